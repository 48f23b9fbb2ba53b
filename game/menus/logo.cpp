/*
 * Waits, resets and saves the stored count, then loads the menu; done_ keeps later frames from
 * repeating it.
 */
#include "game/menus/logo.h"

#include "game/common/store_keys.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr float kShowSeconds = 5.0f;
}

void Logo::update() {
  if (done_) return;
  interval += time().deltaTime();
  if (interval < kShowSeconds) return;
  done_ = true;
  store().setInt(std::string(key::Ads), 0);
  store().save();
  runtime().loadScene(scene::MainMenu);
}

}  // namespace game
