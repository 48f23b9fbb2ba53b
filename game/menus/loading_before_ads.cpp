/*
 * Adds up frame time and asks for the next scene once the wait has passed.
 */
#include "game/menus/loading_before_ads.h"

#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr float kWaitSeconds = 2.0f;
}  // namespace

void LoadingBeforeAds::update() {
  interval += time().deltaTime();
  if (interval >= kWaitSeconds) runtime().loadScene(scene::AfterShortLoading);
}

}  // namespace game
