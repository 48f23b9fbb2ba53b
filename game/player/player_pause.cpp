// PlayerController: the pause half. The pause button stops time, tells every object of the
// scene, hides the on-screen buttons and brings the pause screen over the camera; the
// pause screen's buttons answer through "PauseControls".
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/gui_texture.h"
#include "game/common/vocabulary.h"
#include "game/player/player_controller.h"

namespace game {

namespace {
constexpr eng::Color kHidden{1, 1, 1, 0};
constexpr eng::Color kPlaying{0.5f, 0.5f, 0.5f, 0.2f};
constexpr std::size_t kPauseScreen = 4;
constexpr eng::Vec3 kParked{0, 20, 0};  // above the view
}  // namespace

void PlayerController::SetButtonColours(eng::Color colour) {
  const std::pair<const eng::ObjectRef*, const char*> buttons[] = {
      {&buttonA, "buttonA"}, {&buttonB, "buttonB"}, {&buttonLeft, "buttonLeft"},
      {&buttonRight, "buttonRight"}, {&buttonPause, "buttonPause"}};
  for (const auto& [ref, name] : buttons) {
    eng::GameObject* o = ref->get();
    eng::GuiTexture* texture = o != nullptr ? o->get<eng::GuiTexture>() : nullptr;
    if (texture != nullptr) texture->color = colour;
    else reportMissing(name);
  }
}

void PlayerController::MovePauseScreen(eng::Vec3 to) {
  eng::GameObject* pauseScreen = kPauseScreen < screen.size() ? screen[kPauseScreen].object.get() : nullptr;
  if (pauseScreen == nullptr) {
    reportMissing("screen[4] (the pause screen object)");
    return;
  }
  pauseScreen->setPosition(to);
}

void PlayerController::ShowPauseScreen() {
  SetButtonColours(kHidden);
  time().setTimeScale(0);
  scene().broadcast(msg::OnPauseGame, msg::kPaused);
  const eng::Vec3 c = cameraPosition();
  MovePauseScreen({c.x, c.y, 0});
  inThePause = true;
}

void PlayerController::PauseControls(const std::string& command) {
  if (command == "p") {
    isPaused = false;
    inThePause = false;
    time().setTimeScale(1);
    scene().broadcast(msg::OnPauseGame, msg::kResumed);
    SetButtonColours(kPlaying);
    MovePauseScreen(kParked);
  }
  if (command == "q") {
    time().setTimeScale(1);
    scene().broadcast(msg::OnPauseGame, msg::kResumed);
    DeleteAttemptKeys();  // leaving ends the attempt; lives and candies are not stored
    runtime().loadScene(scene::WorldSelection);
  }
}

}  // namespace game
