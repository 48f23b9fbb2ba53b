#include "game/enemies/rato_muda_contoller.h"

#include <string>

#include "engine/core/resources.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr float kBeeFrom = 4;
constexpr float kSnakeFrom = 8;
}  // namespace

void RatoMudaContoller::update() {
  intervalCount += time().deltaTime();
  const int look = intervalCount >= kSnakeFrom ? 2 : intervalCount >= kBeeFrom ? 1 : 0;
  // Swapped once per change: a new set restarts its clip, so it must not be set every step.
  if (look != look_) {
    look_ = look;
    const std::string name(look == 1 ? resource::Abelha : resource::Cobra);
    std::string error;
    eng::AnimatorControllerRef set = runtime().resources().animatorController(name, error);
    if (!set) reportMissing("animation set \"" + name + "\"");
    else if (animator != nullptr) animator->setController(std::move(set));
  }
  Walker::update();
}

}  // namespace game
