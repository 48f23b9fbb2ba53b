// GirlController: the pause half. The pause button (or the pause key) stops time, tells every
// object of the scene, hides the on-screen buttons and brings the pause screen over the
// camera; the pause screen's buttons answer through "PauseControls".
#include "engine/behaviour.h"
#include "game/player/girl_controller.h"

namespace game {

namespace {
constexpr eng::Color kHidden{1, 1, 1, 0};
constexpr eng::Color kPlaying{0.5f, 0.5f, 0.5f, 0.2f};
// A girl who only jumps gets the jump and pause buttons back; the rest have no use for her.
constexpr eng::Color kShown{0.5f, 0.5f, 0.5f, 0.4f};
constexpr eng::Color kUnused{0.5f, 0.5f, 0.5f, 0};
constexpr std::size_t kPauseScreen = 4;
constexpr eng::Vec3 kParked{0, 20, 0};  // above the view
}  // namespace

void GirlController::SetButtonColour(const eng::ObjectRef& button, std::string_view name, eng::Color colour) {
  eng::GameObject* o = button.get();
  eng::GuiTexture* texture = o != nullptr ? o->get<eng::GuiTexture>() : nullptr;
  if (texture != nullptr) texture->color = colour;
  else reportMissing(name);
}

void GirlController::SetButtonColours(eng::Color colour) {
  SetButtonColour(buttonA, "buttonA", colour);
  SetButtonColour(buttonB, "buttonB", colour);
  SetButtonColour(buttonLeft, "buttonLeft", colour);
  SetButtonColour(buttonRight, "buttonRight", colour);
  SetButtonColour(buttonPause, "buttonPause", colour);
}

void GirlController::ShowPlayingButtons() { SetButtonColours(kPlaying); }

void GirlController::ShowJumpAndPauseButtons() {
  SetButtonColour(buttonA, "buttonA", kShown);
  SetButtonColour(buttonPause, "buttonPause", kShown);
  SetButtonColour(buttonB, "buttonB", kUnused);
  SetButtonColour(buttonLeft, "buttonLeft", kUnused);
  SetButtonColour(buttonRight, "buttonRight", kUnused);
}

void GirlController::MovePauseScreen(eng::Vec3 to) {
  eng::GameObject* pauseScreen = kPauseScreen < screen.size() ? screen[kPauseScreen].object.get() : nullptr;
  if (pauseScreen == nullptr) {
    reportMissing("screen[4] (the pause screen object)");
    return;
  }
  pauseScreen->setPosition(to);
}

void GirlController::ShowPauseScreen() {
  SetButtonColours(kHidden);
  time().setTimeScale(0);
  if (PauseTellsScene()) scene().broadcast(msg::OnPauseGame, msg::kPaused);
  const eng::Vec3 c = cameraPosition();
  MovePauseScreen({c.x, c.y, 0});
  if (pauseSound) play(pauseSound, "pauseSound");
  inThePause = true;
}

void GirlController::PauseControls(const std::string& command) {
  if (command == "p") {
    isPaused = false;
    inThePause = false;
    time().setTimeScale(1);
    if (PauseTellsScene()) scene().broadcast(msg::OnPauseGame, msg::kResumed);
    ShowPlayingButtons();
    MovePauseScreen(kParked);
  }
  if (command == "q") {
    time().setTimeScale(1);
    if (PauseTellsScene()) scene().broadcast(msg::OnPauseGame, msg::kResumed);
    LeaveFromPause();
  }
}

void GirlController::LeaveFromPause() {
  // Leaving ends the attempt, on disk too; lives and candies are not stored.
  DeleteAttemptKeys();
  store().save();
  runtime().loadScene(scene::WorldSelection);
}

}  // namespace game
