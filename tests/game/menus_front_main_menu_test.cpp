// The boot scene's logo, the main menu's buttons and decorations, and the settings screen.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/gui_text.h"
#include "game/menus/balao_menu.h"
#include "game/menus/button_sound.h"
#include "game/menus/menu_part.h"
#include "game/menus/config_button.h"
#include "game/menus/letras_menu.h"
#include "game/menus/logo.h"
#include "game/menus/menu_label.h"
#include "game/menus/play_button.h"
#include "game/menus/policy_button.h"
#include "game/menus/quit_button.h"
#include "game/menus/settings_language.h"
#include "game/menus/settings_toggle.h"
#include "game/menus/settings_volume.h"
#include "tests/game/behaviour_test_helpers.h"

namespace test {
namespace {

using eng::TouchPhase;

// Runs the front menus in a small scene against the real catalogues and checks what a press leaves
// behind: stored keys, save counts, the scene asked for, sounds and label texts. MenuScene
// supplies the camera, the locale folder and touches aimed in world units, and the play and reset
// menus build on it. Most tests step once before acting so that the behaviours have started, and
// delayed effects are checked on both sides of their deadline.
const std::string kLocale = DREAMHOP_SOURCE_DIR "/data/locale";

// The camera belongs to the game and is kept here only to turn world positions into touches.
struct MenuScene {
  TestGame game;
  eng::Camera* camera = nullptr;
  MenuScene() {
    camera = &game.make("Main Camera", "MainCamera").add<eng::Camera>();
    camera->orthographicSize = 5;
    game.runtime.translations().setLocaleDir(kLocale);
  }
  // Tests name a point in the world, and the camera turns it into the screen position a real
  // finger would report.
  eng::InputFrame touchAt(eng::Vec2 world, TouchPhase phase = TouchPhase::Began) {
    eng::InputFrame f;
    f.touches.push_back(eng::Touch{1, phase, camera->worldToScreen(world, game.runtime.screen())});
    return f;
  }
  // Empty until a scene is asked for, which keeps "no request" apart from a request for scene 0.
  std::optional<int> requestedScene() const { return game.runtime.failedScene(); }  // no provider: every request "fails"
};

// The vertical value lets a test press jump together with the up direction, as the up arrow does.
eng::InputFrame jump(float vertical = 0) {
  eng::InputFrame f;
  f.jump = true;
  f.vertical = vertical;
  return f;
}

// Counts keys that start with "level"; currentLevel is not among them, as the word must stand at
// the very beginning. A full set is 32, four worlds of eight levels.
int levelKeyCount(const eng::Store& store) {
  int n = 0;
  for (const auto& [key, value] : store.values()) n += key.rfind("level", 0) == 0 ? 1 : 0;
  return n;
}

TEST(Logo, OpensTheMainMenuAfterFiveSecondsWithTheAdCountReset) {
  MenuScene s;
  s.game.store.setInt("Ads", 4);
  s.game.make("Logo").add<game::Logo>();
  // 298 and then 302 frames stand on either side of the five-second mark at frame 300. Before it
  // the ad count must still be untouched.
  s.game.step(298);
  EXPECT_FALSE(s.requestedScene());
  EXPECT_EQ(s.game.store.getInt("Ads"), 4);
  s.game.step(4);
  EXPECT_EQ(s.requestedScene(), 1);
  EXPECT_EQ(s.game.store.getInt("Ads"), 0);
  // Shows that the zero was written, rather than the key being erased.
  EXPECT_TRUE(s.game.store.hasKey("Ads"));
  EXPECT_EQ(s.game.store.saveCount(), 1);
}

// Play is 3 wide around x = 0 and the other button 2 wide around x = 4, so a touch at either
// centre hits just one. The step at the end starts the behaviours before any input arrives.
struct PlayMenu : MenuScene {
  game::PlayButton* play = nullptr;
  PlayMenu() {
    eng::GameObject& b = game.make("PlayButton", "Untagged", {0, -1, 0});
    addBox(b, true, {3, 1});
    addSound(b, "jump.wav");
    play = &b.add<game::PlayButton>();
    eng::GameObject& other = game.make("Quit", "Untagged", {4, -1, 0});
    addBox(other, true, {2, 1});
    game.step(1);
  }
};

TEST(PlayButton, TheFirstPlayWritesEveryLevelKeyThenOpensTheWorldSelectionHalfASecondLater) {
  PlayMenu m;
  // Leftovers of an earlier run, which the play must erase.
  for (const char* k : {"checkPoint", "time", "bonecaTake", "puzzleTake"}) m.game.store.setInt(k, 1);
  m.game.step(1, jump());
  EXPECT_TRUE(m.play->buttonPressed);
  EXPECT_EQ(timesPlayed(m.game, "jump.wav"), 1);
  // With the press this makes 29 frames, one short of half a second. The level keys are not
  // written yet, so the work is done at the deadline and not at the press.
  m.game.step(28);
  EXPECT_FALSE(m.requestedScene());
  EXPECT_EQ(levelKeyCount(m.game.store), 0);
  m.game.step(3);
  EXPECT_EQ(m.requestedScene(), 2);
  // All 32 keys exist and only the first level of world 1 is open, with the value 1.
  EXPECT_EQ(levelKeyCount(m.game.store), 32);
  EXPECT_EQ(m.game.store.getInt("level1-1"), 1);
  for (const char* k : {"level1-2", "level1-8", "level2-1", "level3-5", "level4-8"}) EXPECT_EQ(m.game.store.getInt(k), 0) << k;
  // Lives and bullets were never set here, and starting to play must not create them.
  for (const char* k : {"checkPoint", "time", "bonecaTake", "puzzleTake", "vidas", "balas"}) EXPECT_FALSE(m.game.store.hasKey(k)) << k;
  EXPECT_EQ(m.game.store.saveCount(), 1);
}

TEST(PlayButton, ALaterPlayKeepsTheLevelKeysAsTheyAre) {
  PlayMenu m;
  // Level keys already in the store mean this is not a first play. The two stay as they are, the
  // other thirty are not filled in, and nothing is saved.
  m.game.store.setInt("level1-1", 4);
  m.game.store.setInt("level1-2", 3);
  m.game.step(1, jump());
  m.game.step(40);
  EXPECT_EQ(m.requestedScene(), 2);
  EXPECT_EQ(m.game.store.getInt("level1-1"), 4);
  EXPECT_EQ(m.game.store.getInt("level1-2"), 3);
  EXPECT_EQ(levelKeyCount(m.game.store), 2);
  EXPECT_EQ(m.game.store.saveCount(), 0);
}

TEST(PlayButton, OnlyATouchThatBeginsOnItCountsAndPressingAgainOnlyReplaysTheSound) {
  PlayMenu m;
  m.game.step(1, m.touchAt({4, -1}));  // another button
  m.game.step(1, m.touchAt({0, -1}, TouchPhase::Stationary));  // a finger already down
  m.game.step(1, m.touchAt({0, 3}));   // nothing there
  EXPECT_FALSE(m.play->buttonPressed);
  // A touch on another button leaves that object's name in the log as a line of its own.
  EXPECT_TRUE(m.game.log.captured().end() !=
              std::find(m.game.log.captured().begin(), m.game.log.captured().end(), "Quit"));

  // Half a unit off centre, still inside the button's width of 3.
  m.game.step(1, m.touchAt({0.5f, -1}));
  EXPECT_TRUE(m.play->buttonPressed);
  m.game.step(1, jump());  // a press during the half second: the sound only
  m.game.step(1, m.touchAt({0, -1}));
  // The two sounds come from the touch that pressed the button and the touch that followed.
  EXPECT_EQ(timesPlayed(m.game, "jump.wav"), 2);  // the jump press on a pressed button plays nothing
  m.game.step(40);
  EXPECT_EQ(m.requestedScene(), 2);
}

TEST(PlayButton, TheUpArrowAndTheGamepadsSubmitAreTheMenuFocussNotAPlay) {
  PlayMenu m;
  m.game.step(1, jump(1));
  EXPECT_FALSE(m.play->buttonPressed);
  // A frame without input, so that the next jump counts as a new press and not as one still held.
  m.game.step(1);
  // The gamepad's button reports jump and submit in the same frame. Submit marks it as the menu
  // focus's to handle, so the play button must leave it alone.
  eng::InputFrame gamepadA = jump();
  gamepadA.submit = true;
  m.game.step(1, gamepadA);
  EXPECT_FALSE(m.play->buttonPressed);
  m.game.step(1);
  m.game.step(1, jump());
  EXPECT_TRUE(m.play->buttonPressed);
}

// The same behaviour in two roles: with a confirmScreen it asks, and with confirmed set it carries
// out the reset. The question waits out of view at y = 20.
struct ResetMenu : MenuScene {
  eng::GameObject* confirm = nullptr;
  game::ConfigButton* ask = nullptr;
  game::ConfigButton* yes = nullptr;
  ResetMenu() {
    confirm = &game.make("ConfirmReset", "Untagged", {0, 20, 0});
    ask = &game.make("ResetButton").add<game::ConfigButton>();
    ask->confirmScreen = confirm->ref();
    yes = &game.make("Yes").add<game::ConfigButton>();
    yes->confirmed = true;
    game.step(1);
  }
};

TEST(ConfigButton, AsksFirstThenResetsProgressButNotTheSettingsAndRestartsTheBootScene) {
  ResetMenu m;
  eng::Store& st = m.game.store;
  // Keys the reset must leave alone. They are read back as ints, so a value of another type in
  // this map would throw.
  const std::map<std::string, eng::Store::Value> kept = {
      {"Ads", 2}, {"currentLevel", 23}, {"Final", 1}, {"bonecasWorld1", 5}, {"puzzlesWorld4", 2}};
  for (const auto& [k, v] : kept) st.setInt(k, std::get<int>(v));
  for (const char* k : {"checkPoint", "bonecaTake", "puzzleTake"}) st.setInt(k, 1);
  st.setFloat("time", 12.5f);
  st.setInt("vidas", 7);
  st.setInt("balas", 42);
  st.setInt("level1-1", 4);
  st.setInt("level2-1", 1);
  m.game.runtime.settings().values().musicVolume = 0.3f;

  // Asking only brings the question to the origin; nothing is changed or saved until the answer.
  m.ask->onPress();
  EXPECT_EQ(m.confirm->position(), (eng::Vec3{0, 0, 0}));
  EXPECT_EQ(st.getInt("vidas"), 7);
  EXPECT_EQ(st.saveCount(), 0);

  // The answer restores the starting values: 3 lives, no bullets, and the level keys rewritten, so
  // level1-1 falls from 4 to 1 and level2-1 from 1 to 0.
  m.yes->onPress();
  m.game.step(1);
  EXPECT_EQ(m.requestedScene(), 0);
  EXPECT_EQ(st.getInt("vidas"), 3);
  EXPECT_EQ(st.getInt("balas"), 0);
  EXPECT_EQ(st.getFloat("time"), 500.0f);  // a float key
  EXPECT_EQ(st.getInt("level1-1"), 1);
  EXPECT_EQ(st.getInt("level2-1"), 0);
  EXPECT_EQ(levelKeyCount(st), 32);
  for (const char* k : {"checkPoint", "bonecaTake", "puzzleTake"}) EXPECT_FALSE(st.hasKey(k)) << k;
  for (const auto& [k, v] : kept) EXPECT_EQ(st.getInt(k), std::get<int>(v)) << k;
  EXPECT_EQ(st.saveCount(), 1);
  // The volume belongs to the settings values, apart from the store's progress keys, so the reset
  // does not reach it.
  EXPECT_FLOAT_EQ(m.game.runtime.settings().values().musicVolume, 0.3f);
}

TEST(ConfigButton, WithoutItsQuestionScreenItErasesNothing) {
  MenuScene s;
  s.game.store.setInt("level1-1", 4);
  auto& button = s.game.make("ResetButton").add<game::ConfigButton>();
  s.game.step(1);
  button.onPress();
  // A second press shows that a missing question never counts as an answer, and that the report is
  // not repeated.
  button.onPress();
  s.game.step(1);
  EXPECT_EQ(s.game.store.getInt("level1-1"), 4);
  EXPECT_FALSE(s.requestedScene());
  int reports = 0;
  for (const auto& l : s.game.log.captured()) reports += l.find("missing confirmScreen") != std::string::npos ? 1 : 0;
  EXPECT_EQ(reports, 1);
}

TEST(QuitButton, ResetsTheAdCountSavesAndEndsTheGame) {
  MenuScene s;
  s.game.store.setInt("Ads", 3);
  auto& quit = s.game.make("QuitButton").add<game::QuitButton>();
  s.game.step(1);
  EXPECT_FALSE(s.game.runtime.quitRequested());
  // There is no step after the press: the ad count, the save and the quit request are all done by
  // the time it returns.
  quit.onPress();
  EXPECT_TRUE(s.game.runtime.quitRequested());
  EXPECT_EQ(s.game.store.getInt("Ads"), 0);
  EXPECT_EQ(s.game.store.saveCount(), 1);
}

TEST(PolicyButton, OpensThePrivacyAddressOfTheSettings) {
  MenuScene s;
  auto& policy = s.game.make("PolicyButton").add<game::PolicyButton>();
  s.game.step(1);
  policy.onPress();
  s.game.runtime.settings().values().privacyPolicyUrl = "https://example.org/privacy";
  // The address is read at each press, so a change to the settings counts at once without making
  // the button again.
  policy.onPress();
  EXPECT_EQ(s.game.services.opened,
            (std::vector<std::string>{eng::SettingsValues::kDefaultPrivacyPolicyUrl, "https://example.org/privacy"}));
}

TEST(LetrasMenu, BobsAlongItsOwnUpAxisTurningEveryThreeTenthsOfASecond) {
  MenuScene s;
  eng::GameObject& letter = s.game.make("D", "Untagged", {1, 2, 0});
  auto& l = letter.add<game::LetrasMenu>();
  l.speed = 0.6f;
  l.direction = true;
  s.game.step(1);  // the first step moves up, as do the next 17: 18 steps of 0.3 s
  s.game.step(17);
  // Eighteen frames at 0.6 units a second make 0.18, so the letter stands at 2.18 when it turns.
  // The next eighteen bring it back to 2.
  EXPECT_NEAR(letter.position().y, 2 + 0.6f * 18 / 60.0f, 1e-4);
  EXPECT_FALSE(l.direction);
  s.game.step(18);
  EXPECT_NEAR(letter.position().y, 2, 1e-4);
  EXPECT_TRUE(l.direction);
  EXPECT_NEAR(letter.position().x, 1, 1e-6);
}

TEST(BalaoMenu, SwellsAndShrinksByAFixedStepTurningEveryFifthOfASecond) {
  MenuScene s;
  eng::GameObject& balloon = s.game.make("Balao");
  auto& b = balloon.add<game::BalaoMenu>();
  // These hold the current scale. At 0.01 a frame, twelve frames take them from 1.0 and 1.1 to
  // 1.12 and 1.22, where the direction turns.
  b.moveX = 1.0f;
  b.moveY = 1.1f;
  b.direction = true;
  s.game.step(12);  // 0.2 s
  EXPECT_NEAR(balloon.localScale().x, 1.12f, 1e-4);
  EXPECT_NEAR(balloon.localScale().y, 1.22f, 1e-4);
  EXPECT_FALSE(b.direction);
  s.game.step(12);
  EXPECT_NEAR(balloon.localScale().x, 1.0f, 1e-4);
  s.game.runtime.time().setTimeScale(0);  // a fixed step per frame, not per second
  // The second turn left the balloon growing again, so one frame with time stopped still takes it
  // from 1.0 to 1.01.
  s.game.step(1);
  EXPECT_NEAR(balloon.localScale().x, 1.01f, 1e-4);
}

// A settings row: a button and the label that shows its value.
template <class Widget>
Widget& widget(MenuScene& s, const std::string& name, eng::GameObject*& label) {
  // The label pointer is an output, set here so the test can read the text. The label is wired to
  // the button before the first step, as the opening value must show without a press.
  label = &s.game.make(name + "Value");
  label->add<eng::GuiText>();
  label->add<game::MenuLabel>();
  auto& w = s.game.make(name).add<Widget>();
  w.valueLabel = label->ref();
  return w;
}

TEST(SettingsScreen, TogglesFlipSaveAndTakeEffect) {
  MenuScene s;
  eng::GameObject* label = nullptr;
  auto& mute = widget<game::SettingsToggle>(s, "MusicMute", label);
  mute.setting = "musicMuted";
  s.game.step(1);
  EXPECT_EQ(label->get<eng::GuiText>()->text, "Off");
  mute.onPress();
  EXPECT_TRUE(s.game.runtime.settings().values().musicMuted);
  EXPECT_EQ(s.game.audio.musicLevel(), 0.0f);
  EXPECT_EQ(label->get<eng::GuiText>()->text, "On");
  EXPECT_EQ(s.game.runtime.settings().saveCount(), 1);
  mute.onPress();
  // Muting leaves the chosen volume alone, so turning the sound back on returns to 0.8.
  EXPECT_FLOAT_EQ(s.game.audio.musicLevel(), 0.8f);
}

TEST(SettingsScreen, FullscreenIsOfferedOnlyWhereThereIsADesktopWindow) {
  MenuScene s;  // the test services have no desktop window
  eng::GameObject& row = s.game.make("FullscreenRow");
  eng::GameObject* label = nullptr;
  auto& full = widget<game::SettingsToggle>(s, "Fullscreen", label);
  full.setting = "fullscreen";
  // The row is an object apart from the button, and it is the row that must be switched off.
  full.row = row.ref();
  s.game.step(1);
  EXPECT_FALSE(row.activeSelf());
}

TEST(SettingsScreen, VolumeStepsInTenthsBetweenSilenceAndFull) {
  MenuScene s;
  eng::GameObject* label = nullptr;
  auto& louder = widget<game::SettingsVolume>(s, "SoundUp", label);
  louder.setting = "soundVolume";
  louder.step = 0.1f;
  auto& quieter = s.game.make("SoundDown").add<game::SettingsVolume>();
  quieter.setting = "soundVolume";
  quieter.step = -0.1f;
  s.game.step(1);
  EXPECT_EQ(label->get<eng::GuiText>()->text, "100%");
  // Already at full, so the step up must stop at 1.0.
  louder.onPress();
  EXPECT_EQ(s.game.runtime.settings().values().soundVolume, 1.0f);
  for (int i = 0; i < 7; ++i) quieter.onPress();
  // Compared exactly. Seven plain float subtractions of 0.1 would drift away from 0.3, so the
  // setting has to be rounded to tenths at each step.
  EXPECT_EQ(s.game.runtime.settings().values().soundVolume, 0.3f);
  EXPECT_FLOAT_EQ(s.game.audio.soundLevel(), 0.3f);
  // Three presses reach zero from 0.3 and the other two must stay there instead of going negative.
  for (int i = 0; i < 5; ++i) quieter.onPress();
  EXPECT_EQ(s.game.runtime.settings().values().soundVolume, 0.0f);
  louder.onPress();
  EXPECT_EQ(label->get<eng::GuiText>()->text, "10%");
}

TEST(SettingsScreen, TheLanguageGoesRoundTheCataloguesAndBackToTheSystems) {
  MenuScene s;
  eng::GameObject* label = nullptr;
  auto& language = widget<game::SettingsLanguage>(s, "Language", label);
  eng::GameObject& play = s.game.make("PlayLabel");
  play.add<eng::GuiText>();
  // A label that has nothing to do with the language button, to show that a change of language
  // reaches the rest of the screen.
  play.add<game::MenuLabel>().msgid = "Play";
  s.game.step(1);
  const auto text = [&] { return label->get<eng::GuiText>()->text; };
  EXPECT_EQ(text(), "System language");
  // The code stored, the name shown on the button's label, and the word for Play after each press.
  // An empty code stands for the system's language and closes the round.
  const struct {
    const char* code;
    const char* shown;
    const char* play;
  } rounds[] = {{"en", "English", "Play"},
                {"pt", "Português", "Jogar"},
                {"", "System language", "Play"}};  // the test system names no language: English
  for (const auto& r : rounds) {
    language.onPress();
    // Labels are read only after a step, which gives them a frame to take up the new language.
    s.game.step(1);
    EXPECT_EQ(s.game.runtime.settings().values().language, r.code);
    EXPECT_EQ(text(), r.shown);
    EXPECT_EQ(play.get<eng::GuiText>()->text, r.play);
  }
}

TEST(MenuParts, APartHangsUnderItsPanelWhereItStandsAndAButtonClicks) {
  MenuScene s;
  eng::GameObject& panel = s.game.make("Panel", "Untagged", {0, 20, 0});
  eng::GameObject& button = s.game.make("Back", "Untagged", {2, 17, 0});
  button.add<game::MenuPart>().panel = panel.ref();
  addSound(button, "menu_click.wav");
  auto& click = button.add<game::ButtonSound>();
  // A part with no panel set must stay without a parent.
  auto& lost = s.game.make("Lost").add<game::MenuPart>();
  s.game.step(1);
  EXPECT_EQ(button.parent(), &panel);
  // Hanging the button under its panel keeps its place in the world, an offset of (2, -3) from the
  // panel at (0, 20). When the panel comes to the origin, the button therefore stands at (2, -3).
  EXPECT_EQ(button.position(), (eng::Vec3{2, 17, 0}));
  panel.setPosition({0, 0, 0});
  EXPECT_EQ(button.position(), (eng::Vec3{2, -3, 0}));
  EXPECT_EQ(lost.object().parent(), nullptr);
  click.onPress();
  EXPECT_EQ(timesPlayed(s.game, "menu_click.wav"), 1);
}

}  // namespace
}  // namespace test
