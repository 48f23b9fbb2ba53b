#include "game/menus/play_button.h"

#include "engine/render/camera.h"
#include "game/common/store_keys.h"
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

  eng::GameObject* cameraObject = scene().findWithTag(tag::MainCamera);
  const eng::Camera* camera = cameraObject != nullptr ? cameraObject->get<eng::Camera>() : nullptr;
  for (int i = 0; i < input().touchCount(); ++i) {
    const eng::Touch& t = input().touch(i);
    if (t.phase != eng::TouchPhase::Began) continue;
    if (camera == nullptr) {
      reportMissing("camera tagged \"MainCamera\" (touches are not tested)");
      return;
    }
    bool onButton = false;
    for (eng::GameObject* hit : physics().overlapPointAll(camera->screenToWorld(t.position, runtime().screen()))) {
      log(hit->name());
      onButton = onButton || hit->name() == objname::PlayButton;
    }
    if (onButton) Press();
  }
}

}  // namespace game
