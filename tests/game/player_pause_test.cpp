// Pausing with the on-screen button, resuming and leaving through the pause screen's
// buttons, and the menu button that moves a screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "game/player/cancel_button.h"
#include "game/player/continue_button.h"
#include "game/menus/menu_button.h"
#include "tests/game/player_fixture.h"

namespace test {
namespace {

using eng::TouchPhase;

// Hears "OnPauseGame" like the candies and swings do.
class PauseListener : public eng::Component {
 public:
  static constexpr const char* kClassName = "PlayerTestPauseListener";
  // Binds the message name to the method; the tests read what arrives through it in `heard`.
  static void describe(eng::ClassBuilder<PauseListener>& c) { c.message("OnPauseGame", &PauseListener::OnPauseGame); }
  // Keeps the values in order of arrival, so a test can check both which ones came and how often:
  // 1 arrives on a pause, 2 on a resume.
  void OnPauseGame(int value) { heard.push_back(value); }
  std::vector<int> heard;
};

// The buttons are placed at these points and the touches are aimed at the same ones, so a press
// lands on its button wherever the camera maps it.
constexpr eng::Vec3 kContinueAt{5, 3, 0};
constexpr eng::Vec3 kCancelAt{-1, 3, 0};
const char* const kButtons[] = {"ButtonA", "ButtonB", "ButtonLeft", "ButtonRight", "ButtonPause"};

// The level with a pause screen's two buttons (colliders that take presses) and a listener.
LevelSetup pauseLevel() {
  LevelSetup setup;
  // The callback captures nothing local, so it stays valid after this function returns the setup
  // by value.
  setup.extra = [](eng::Scene& scene, game::PlayerController&) {
    eng::GameObject& cont = scene.createObject("Continue");
    cont.setPosition(kContinueAt);
    cont.add<eng::BoxCollider2D>().trigger_ = true;
    cont.add<game::ContinueButton>();
    eng::GameObject& cancel = scene.createObject("Cancel");
    cancel.setPosition(kCancelAt);
    cancel.add<eng::BoxCollider2D>().trigger_ = true;
    cancel.add<game::CancelButton>();
    scene.createObject("Listener").add<PauseListener>();
  };
  return setup;
}

// Needs a loaded level built from pauseLevel(), since the "Listener" object is created there; the
// result is dereferenced unchecked.
PauseListener& listener(PlayerLevel& level) { return *level.named("Listener").get<PauseListener>(); }

// A touch on a world point, through the main camera.
eng::Touch touchWorld(PlayerLevel& level, eng::Vec3 at, TouchPhase phase) {
  // The camera is looked up in the running scene, so call this after load() and just before the
  // step that uses the touch.
  const auto* camera = level.scene().findWithTag("MainCamera")->get<eng::Camera>();
  return eng::Touch{5, phase, camera->worldToScreen(at.xy(), level.game.runtime.screen())};
}

// Takes two steps because the button works in two stages: the first touch sets isPaused, and the
// next step shows the screen and stops time. After one step inThePause would still be false and
// the time scale 1.
void pause(PlayerLevel& level) {
  level.step(1, PlayerLevel::touches({level.touchOn("ButtonPause", TouchPhase::Began)}));
  level.step(1, PlayerLevel::touches({level.touchOn("ButtonPause", TouchPhase::Stationary)}));
}

eng::InputFrame runRight() {
  eng::InputFrame f;
  f.horizontal = 1;
  return f;
}

// A frame with false is the release. It has to come between two presses, because a key that stays
// down counts once.
eng::InputFrame pauseKey(bool held) {
  eng::InputFrame f;
  f.pause = held;
  return f;
}

eng::InputFrame focusLost() {
  eng::InputFrame f;
  f.focusLost = true;
  return f;
}

// The pause key (Escape, P, a gamepad's Start) pauses like the pause button, with the same
// screen, message and sound; the same key resumes like the continue button. Holding it does
// not toggle again.
TEST(PlayerPause, ThePauseKeyPausesAndTheSameKeyResumes) {
  PlayerLevel level(pauseLevel());
  level.load();
  level.settle();
  // One step is enough here: the key requests the pause and shows the screen in the same step,
  // unlike the button.
  level.step(1, pauseKey(true));
  EXPECT_TRUE(level.pc().isPaused);
  EXPECT_TRUE(level.pc().inThePause);
  EXPECT_EQ(level.game.runtime.time().timeScale(), 0.0f);
  EXPECT_EQ(listener(level).heard, std::vector<int>{1});
  // The pause screen takes the camera's x and y but keeps z at 0, so the camera's own z is left
  // out of the expected position.
  const eng::Vec3 cam = level.scene().findWithTag("MainCamera")->position();
  EXPECT_EQ(level.named("PauseScreen").position(), (eng::Vec3{cam.x, cam.y, 0}));
  for (const char* button : kButtons) EXPECT_EQ(level.colour(button).a, 0.0f) << button;
  EXPECT_EQ(level.played("pause.wav"), 1);

  level.step(30, pauseKey(true));
  EXPECT_TRUE(level.pc().inThePause) << "a held key is one press";
  const float x = level.girl().position().x;
  level.step(5, runRight());
  // Exact equality is right here: with the time scale at 0 she must not drift at all.
  EXPECT_EQ(level.girl().position().x, x) << "the keys do not move her while paused";

  level.step(1, pauseKey(false));
  level.step(1, pauseKey(true));
  EXPECT_FALSE(level.pc().isPaused);
  EXPECT_FALSE(level.pc().inThePause);
  EXPECT_EQ(level.game.runtime.time().timeScale(), 1.0f);
  // This also covers the 30 held steps above: had the held key toggled, more values would stand
  // between the 1 and the 2.
  EXPECT_EQ(listener(level).heard, (std::vector<int>{1, 2}));
  EXPECT_EQ(level.named("PauseScreen").position(), PlayerLevel::kPauseParked);
  // A step without input lets the pause key go before she runs.
  level.step(1);
  level.step(10, runRight());
  EXPECT_GT(level.girl().position().x, x + 0.5f) << "she runs again";
}

// Losing the focus (another window, the app sent to the background) pauses the game; getting
// it back does not resume it: only the player does.
TEST(PlayerPause, LosingTheFocusPausesAndNeverResumesByItself) {
  PlayerLevel level(pauseLevel());
  level.load();
  level.settle();
  level.step(1, focusLost());
  EXPECT_TRUE(level.pc().inThePause);
  EXPECT_EQ(level.game.runtime.time().timeScale(), 0.0f);
  level.step(5, focusLost());
  // These frames have focusLost false, so the focus is back for a full second and the pause must
  // still hold.
  level.step(60);
  EXPECT_TRUE(level.pc().inThePause);
  EXPECT_EQ(listener(level).heard, std::vector<int>{1}) << "paused once";
  level.step(1, pauseKey(true));
  EXPECT_FALSE(level.pc().inThePause);
  EXPECT_EQ(level.game.runtime.time().timeScale(), 1.0f);
}

TEST(PlayerPause, ThePauseButtonStopsTimeHidesTheButtonsAndShowsThePauseScreen) {
  PlayerLevel level(pauseLevel());
  level.load();
  level.settle();

  level.step(1, PlayerLevel::touches({level.touchOn("ButtonPause", TouchPhase::Began)}));
  EXPECT_TRUE(level.logged("Touching Pause"));
  EXPECT_TRUE(level.pc().isPaused);
  EXPECT_FALSE(level.pc().inThePause);  // requested; the next touch loop shows it
  EXPECT_EQ(level.game.runtime.time().timeScale(), 1.0f);

  level.step(1, PlayerLevel::touches({level.touchOn("ButtonPause", TouchPhase::Stationary)}));
  EXPECT_TRUE(level.pc().inThePause);
  EXPECT_EQ(level.game.runtime.time().timeScale(), 0.0f);
  // Hiding changes the alpha to 0 and leaves the colour white; the objects themselves stay in the
  // scene.
  for (const char* b : kButtons) EXPECT_EQ(level.colour(b), (eng::Color{1, 1, 1, 0})) << b;
  EXPECT_EQ(listener(level).heard, std::vector<int>{1});
  EXPECT_EQ(level.named("PauseScreen").position(), (eng::Vec3{PlayerLevel::kCamera.x, PlayerLevel::kCamera.y, 0}));

  // Paused: keys and the hidden buttons do nothing.
  const eng::Vec3 at = level.girl().position();
  // Forgets the lines logged so far, so the check for "Touching Right Control" sees just what
  // happens during the pause.
  level.game.log.clearCaptured();
  level.step(1, PlayerLevel::touches({level.touchOn("ButtonRight", TouchPhase::Began)}));
  // The lambda is called on the spot to build one frame that both runs and jumps.
  level.step(30, [] {
    eng::InputFrame f = runRight();
    f.jump = true;
    return f;
  }());
  EXPECT_FALSE(level.logged("Touching Right Control"));
  EXPECT_FALSE(level.pc().direitaButton);
  EXPECT_EQ(level.girl().position(), at);
  EXPECT_EQ(listener(level).heard, std::vector<int>{1});
}

// Only the pause key pauses from the keyboard: running, jumping and attacking do not.
TEST(PlayerPause, OtherKeysDoNotPause) {
  PlayerLevel level(pauseLevel());
  level.load();
  level.settle();
  eng::InputFrame all = runRight();
  all.jump = true;
  all.fire1 = true;
  level.step(10, all);
  EXPECT_FALSE(level.pc().isPaused);
  EXPECT_EQ(level.game.runtime.time().timeScale(), 1.0f);
}

TEST(PlayerPause, TheContinueButtonResumesWithHalfTransparentButtons) {
  PlayerLevel level(pauseLevel());
  level.load();
  level.settle();
  pause(level);
  ASSERT_EQ(level.game.runtime.time().timeScale(), 0.0f);

  // The press is read although the time scale is 0; otherwise nothing could end the pause from the
  // screen.
  level.step(1, PlayerLevel::touches({touchWorld(level, kContinueAt, TouchPhase::Began)}));
  EXPECT_TRUE(level.logged("sendMessage"));
  EXPECT_FALSE(level.pc().isPaused);
  EXPECT_FALSE(level.pc().inThePause);
  EXPECT_EQ(level.game.runtime.time().timeScale(), 1.0f);
  EXPECT_EQ(listener(level).heard, (std::vector<int>{1, 2}));
  // The buttons come back grey and faint, with alpha 0.2, not in the opaque white they might be
  // expected to have.
  for (const char* b : kButtons) EXPECT_EQ(level.colour(b), (eng::Color{0.5f, 0.5f, 0.5f, 0.2f})) << b;
  EXPECT_EQ(level.named("PauseScreen").position(), PlayerLevel::kPauseParked);

  const float x = level.girl().position().x;
  level.step(10, runRight());
  // At 7 units a second, 10 steps of 1/60 s cover about 1.17, so this bound leaves room for one
  // lost step (1.05) but not for two (0.93).
  EXPECT_GT(level.girl().position().x, x + 1.0f);
}

TEST(PlayerPause, TheCancelButtonLeavesForTheWorldSelectionWithoutStoringProgress) {
  PlayerLevel level(pauseLevel());
  eng::Store& store = level.game.store;
  store.setInt("vidas", 3);
  store.setInt("balas", 4);
  store.setInt("bonecaTake", 1);
  store.setInt("puzzleTake", 1);
  // Stored as 0 on purpose: the later hasKey check tells a removed key from one that merely holds
  // 0.
  store.setInt("checkPoint", 0);
  store.setFloat("time", 500);
  level.load();
  level.settle();
  level.addTrigger("Bala", level.girl().position());
  level.addTrigger("Star", level.girl().position());
  level.step(1);
  // Makes sure the pickups counted before she leaves. Without this, finding "balas" still at 4
  // would prove nothing.
  ASSERT_EQ(level.pc().currentScore, 5);
  pause(level);

  level.step(1, PlayerLevel::touches({touchWorld(level, kCancelAt, TouchPhase::Began)}));
  EXPECT_TRUE(level.logged("sendMessage"));
  EXPECT_EQ(level.sceneIndex(), 2);
  // Leaving must also restart time, or the next scene would begin frozen.
  EXPECT_EQ(level.game.runtime.time().timeScale(), 1.0f);
  for (const char* key : {"bonecaTake", "puzzleTake", "checkPoint", "time"}) EXPECT_FALSE(store.hasKey(key)) << key;
  EXPECT_EQ(store.getInt("vidas"), 3);
  EXPECT_EQ(store.getInt("balas"), 4);
}

TEST(PlayerPause, PauseControlsIgnoresEveryOtherCommand) {
  PlayerLevel level(pauseLevel());
  // Serves as a witness: leaving through the cancel button removes this key, so its presence at
  // the end shows that no command was taken for leaving.
  level.game.store.setInt("checkPoint", 1);
  level.load();
  level.step(1);
  pause(level);
  // Capitals and a two-letter string are in the list, so the match has to respect case and the
  // whole string.
  for (const char* command : {"x", "P", "Q", "", "pq"}) {
    // The explicit std::string matters: the message then carries a string object, not a bare
    // character pointer.
    level.girl().sendMessage("PauseControls", std::string(command));
  }
  // Gives a resume or a scene change a step to take effect before the checks.
  level.step(1);
  EXPECT_TRUE(level.pc().isPaused);
  EXPECT_TRUE(level.pc().inThePause);
  EXPECT_EQ(level.game.runtime.time().timeScale(), 0.0f);
  EXPECT_EQ(level.sceneIndex(), PlayerLevel::kLevelScene);
  EXPECT_TRUE(level.game.store.hasKey("checkPoint"));
  EXPECT_EQ(listener(level).heard, std::vector<int>{1});
}

TEST(PlayerPause, MenuButtonsMoveTheirScreen) {
  // `to` is where the panel must end up; a null `line` means that the button logs none of the four
  // digits.
  struct Case {
    int button;
    eng::Vec3 to;
    const char* line;
  };
  // Buttons 1 and 2 both move the panel to the origin, so the logged digit tells them apart. 7 and
  // 0 have no action and leave it at its start, (5, 5, 0).
  const Case cases[] = {{1, {0, 0, 0}, "1"}, {2, {0, 0, 0}, "2"}, {3, {0, 20, 0}, "3"},
                        {4, {0, -20, 0}, "4"}, {7, {5, 5, 0}, nullptr}, {0, {5, 5, 0}, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // A fresh game for each case, so neither the panel's position nor the captured lines carry
    // over.
    TestGame game;
    eng::GameObject& cam = game.make("Camera", "MainCamera");
    auto& camera = cam.add<eng::Camera>();
    // No working button sends the panel to this start, so a panel still here has not moved.
    eng::GameObject& panel = game.make("Panel", "Untagged", {5, 5, 0});
    eng::GameObject& buttonObject = game.make("Button", "Untagged", {-3, 3, 0});
    buttonObject.add<eng::BoxCollider2D>();
    auto& button = buttonObject.add<game::MenuButton>();
    button.screen = &panel;
    button.button = c.button;
    game.step(1);

    eng::InputFrame press;
    press.touches = {eng::Touch{0, TouchPhase::Began, camera.worldToScreen({-3, 3}, game.runtime.screen())}};
    game.step(1, press);
    EXPECT_EQ(panel.position(), c.to);
    const auto& lines = game.log.captured();
    for (const char* line : {"1", "2", "3", "4"}) {
      // The null test comes first because building a std::string from a null pointer is undefined
      // behaviour.
      const bool expected = c.line != nullptr && std::string(line) == c.line;
      // Counts exact matches over the whole log: the button's own digit once, the other digits not
      // at all.
      EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(line)), expected ? 1 : 0) << line;
    }
  }
}

}  // namespace
}  // namespace test
