#include "game/menus/play_button.h"

#include "game/common/store_keys.h"
#include "game/common/touch_hits.h"
#include "game/common/vocabulary.h"
#include "game/menus/level_keys.h"

namespace game {

namespace {
constexpr float kDelaySeconds = 0.5f;
}

void PlayButton::start() { sound_ = ownPart<eng::AudioSource>("AudioSource"); }

void PlayButton::Press() {
  buttonPressed = true;
  if (sound_ != nullptr) sound_->play();
}

void PlayButton::update() {
  // The Up arrow is also "Jump", and so is the gamepad's A with "Submit": on a menu those
  // move or press the keyboard focus, which may be on another button, so they do not count.
  const bool menuKey = input().axisRaw("Vertical") > 0 || input().button("Submit");
  if (input().buttonDown(button::Jump) && !menuKey && !buttonPressed) Press();

  if (buttonPressed && !loading_) {
    interval += time().deltaTime();
    if (interval >= kDelaySeconds) {
      loading_ = true;
      deleteAttemptKeys(store());
      if (!store().hasKey(key::level("1-1"))) {
        writeFreshLevelKeys(store());
        store().save();
      }
      runtime().loadScene(scene::WorldSelection);
    }
  }

  forEachBegunTouch(*this, [this](const std::vector<eng::GameObject*>& hits) {
    bool onButton = false;
    for (eng::GameObject* hit : hits) {
      log(hit->name());
      onButton = onButton || hit->name() == objname::PlayButton;
    }
    if (onButton) Press();
  });
}

}  // namespace game
