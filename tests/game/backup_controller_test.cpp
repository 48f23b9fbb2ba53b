// The girl of the timed levels: the level clock (counts down, stands still while paused,
// kills at zero, carries into the reload, red and ticking at the end), where her level flow
// leads (world 1's level map, the main menu from the pause screen), and her moves that
// differ from the platform girl's: the dash that carries her, the chicken's floating jump,
// no running during an attack.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/sound_asset.h"
#include "engine/render/gui_text.h"
#include "tests/game/player_fixture.h"

namespace test {
namespace {

using eng::TouchPhase;
constexpr float kStep = 1.0f / 60.0f;

class PauseEar : public eng::Component {
 public:
  static constexpr const char* kClassName = "BackupTestPauseEar";
  static void describe(eng::ClassBuilder<PauseEar>& c) { c.message("OnPauseGame", &PauseEar::OnPauseGame); }
  void OnPauseGame(int value) { heard.push_back(value); }
  std::vector<int> heard;
};

eng::SoundRef tick() {
  auto s = std::make_shared<eng::SoundAsset>();
  s->path = "sounds/clock_tick.wav";
  s->fullPath = std::string(DREAMHOP_SOURCE_DIR "/data/sounds/clock_tick.wav");
  return s;
}

// The timed girl on the fixture's floor, a pit far below, the tick sound and a pause ear.
LevelSetup timedLevel() {
  LevelSetup setup;
  setup.backup = true;
  setup.pitAt = -6;
  setup.extra = [](eng::Scene& scene, game::PlayerController& pc) {
    static_cast<game::BackupPlayerController&>(pc).tickSound = tick();
    scene.createObject("Ear").add<PauseEar>();
  };
  return setup;
}

eng::InputFrame keys(float h, bool jump = false, bool fire = false) {
  eng::InputFrame f;
  f.horizontal = h;
  f.jump = jump;
  f.fire1 = fire;
  return f;
}

bool stepUntilSceneChanges(PlayerLevel& level, int maxFrames = 900) {
  const eng::ObjectRef girl = &level.girl();
  for (int i = 0; girl && i < maxFrames; ++i) level.step();
  return !girl;
}

eng::Color clockColour(PlayerLevel& level) { return level.named("Clock").get<eng::GuiText>()->color; }
bool clockIsRed(PlayerLevel& level) { return clockColour(level).g < 0.5f; }

TEST(BackupClock, ShowsWholeSecondsRoundingAHalfToTheEvenOne) {
  struct Case {
    float seconds;
    const char* text;
  };
  const Case cases[] = {{300, "  x300"}, {299.6f, "  x300"}, {20.5f, "  x20"}, {21.5f, "  x22"},
                        {9.49f, "  x9"},  {0.4f, "  x0"},     {-0.01f, "  x0"}};
  for (const Case& c : cases) EXPECT_EQ(game::clockText(c.seconds), c.text) << c.seconds;
}

// A new attempt has the full clock at once; it runs with the game's time.
TEST(BackupClock, ANewAttemptStartsFullAndCountsDown) {
  PlayerLevel level(timedLevel());
  level.load();
  level.step(1);
  EXPECT_NEAR(level.backup().currentTime, 300 - kStep, 1e-3f);
  EXPECT_EQ(level.text("Clock"), "  x300");
  EXPECT_FALSE(clockIsRed(level));
  level.step(120);
  EXPECT_NEAR(level.backup().currentTime, 300 - 121 * kStep, 1e-3f);
  EXPECT_EQ(level.text("Clock"), "  x298");
}

// Red only below 20 (not at 20 itself), then for good; each of the last ten seconds ticks.
TEST(BackupClock, TurnsRedBelowTwentyAndTicksInTheLastTenSeconds) {
  PlayerLevel level(timedLevel());
  level.game.store.setFloat("time", 25);
  level.load();
  level.step(1);
  EXPECT_LT(level.backup().currentTime, 25.0f);
  // Paused, the clock shows exactly 20.
  level.step(1, PlayerLevel::touches({level.touchOn("ButtonPause", TouchPhase::Began)}));
  level.step(1, PlayerLevel::touches({level.touchOn("ButtonPause", TouchPhase::Stationary)}));
  level.backup().currentTime = 20;
  level.step(1);
  EXPECT_EQ(level.text("Clock"), "  x20");
  EXPECT_FALSE(clockIsRed(level)) << "20 itself is not below 20";
  level.girl().sendMessage("PauseControls", std::string("p"));
  level.step(1);
  EXPECT_TRUE(clockIsRed(level));
  EXPECT_EQ(level.played("clock_tick.wav"), 0);
  // From 20 to a little above 7.5: the clock shows 10, 9 and 8 (from 10.5, 9.5 and 8.5 on).
  while (level.backup().currentTime > 7.6f) level.step(1);
  EXPECT_EQ(level.text("Clock"), "  x8");
  EXPECT_EQ(level.played("clock_tick.wav"), 3);
  EXPECT_TRUE(clockIsRed(level));
}

// Time stops while the pause screen is up, and the scene is not told (objects that listen to
// the pause keep moving); after a resume the clock goes on and all five buttons show again.
TEST(BackupClock, StandsStillWhilePaused) {
  PlayerLevel level(timedLevel());
  level.load();
  level.settle();
  level.step(1, PlayerLevel::touches({level.touchOn("ButtonPause", TouchPhase::Began)}));
  level.step(1, PlayerLevel::touches({level.touchOn("ButtonPause", TouchPhase::Stationary)}));
  ASSERT_TRUE(level.backup().inThePause);
  const float paused = level.backup().currentTime;
  level.step(180);
  EXPECT_EQ(level.backup().currentTime, paused);
  EXPECT_TRUE(level.named("Ear").get<PauseEar>()->heard.empty());

  level.girl().sendMessage("PauseControls", std::string("p"));
  EXPECT_TRUE(level.named("Ear").get<PauseEar>()->heard.empty());
  for (const char* button : {"ButtonA", "ButtonB", "ButtonLeft", "ButtonRight", "ButtonPause"}) {
    const eng::Color c = level.colour(button);
    EXPECT_EQ(c.a, 0.4f) << button;
    EXPECT_EQ(c.r, 0.5f) << button;
  }
  level.step(60);
  EXPECT_NEAR(level.backup().currentTime, paused - 60 * kStep, 1e-3f);
}

// Running out kills her whatever hit points she has, costs one life, and the reload starts
// the clock full again instead of killing her at once, life after life.
TEST(BackupClock, RunningOutCostsOneLifeAndTheReloadStartsFull) {
  for (const int maxHp : {3, 5}) {
    SCOPED_TRACE(maxHp);
    LevelSetup setup = timedLevel();
    setup.maxHp = maxHp;
    PlayerLevel level(setup);
    level.game.store.setInt("vidas", 3);
    level.game.store.setFloat("time", 0.05f);
    level.load();
    level.step(4);
    EXPECT_TRUE(level.backup().isDead);
    EXPECT_TRUE(level.anim().getBool("Dead"));
    EXPECT_LE(level.backup().currentHp, 0);
    EXPECT_EQ(level.game.store.getInt("vidas"), 2);
    EXPECT_EQ(level.played("hurt.wav"), 1);

    ASSERT_TRUE(stepUntilSceneChanges(level)) << "she falls into the pit and the level reloads";
    level.step(30);
    EXPECT_FALSE(level.backup().isDead);
    EXPECT_GT(level.backup().currentTime, 299.0f);
    EXPECT_EQ(level.game.store.getInt("vidas"), 2);
  }
}

// A lost life keeps what is left on the clock, at the start or at the checkpoint.
TEST(BackupClock, CarriesTheRemainingTimeIntoTheReload) {
  for (const bool checkpointed : {false, true}) {
    SCOPED_TRACE(checkpointed);
    PlayerLevel level(timedLevel());
    level.game.store.setInt("vidas", 3);
    level.load();
    level.settle();
    if (checkpointed) {
      level.addTrigger("CheckPoint", level.girl().position(), {2, 2});
      level.step(1);
    }
    level.step(60);
    level.addTrigger("Killhole", level.girl().position(), {2, 2});
    ASSERT_TRUE(stepUntilSceneChanges(level));
    const float stored = level.game.store.getFloat("time");
    EXPECT_LT(stored, 299.0f);
    EXPECT_GT(stored, 280.0f);
    EXPECT_EQ(level.game.store.getInt("checkPoint"), checkpointed ? 1 : 0);
    level.step(1);
    EXPECT_NEAR(level.backup().currentTime, stored, 2 * kStep);
    if (checkpointed) {
      EXPECT_NEAR(level.girl().position().x, PlayerLevel::kCheckSpot.x, 0.01f);
    }
  }
}

// The clock stops at the exit, so a win with a second left is still a win; the level map of
// world 1 comes next, with the lives she had.
TEST(BackupFlow, AWinStopsTheClockAndReturnsToWorldOnesMap) {
  LevelSetup setup = timedLevel();
  setup.dreamLevel = "1-1";
  setup.nextDreamLevel = "1-2";
  PlayerLevel level(setup);
  eng::Store& store = level.game.store;
  store.setInt("level1-1", 1);
  store.setInt("vidas", 3);
  // Less than the two seconds before the win screen's time bonus: only a clock that stops
  // at the exit lets her win.
  store.setFloat("time", 1.5f);
  level.load();
  level.settle();
  ASSERT_GT(level.backup().currentTime, 1.0f);
  level.addTrigger("Exit", level.girl().position(), {2, 2});
  level.step(2);
  ASSERT_TRUE(level.backup().playerWin);
  const float atExit = level.backup().currentTime;
  level.step(100);
  EXPECT_FALSE(level.backup().isDead);
  ASSERT_TRUE(stepUntilSceneChanges(level, 300));
  EXPECT_EQ(level.sceneIndex(), 3);
  EXPECT_GT(atExit, 0.9f);
  EXPECT_GE(level.game.store.getInt("vidas"), 3);
  EXPECT_EQ(store.getInt("vidas"), 3);
  EXPECT_EQ(store.getInt("level1-1"), 1);
  EXPECT_EQ(store.getInt("level1-2"), 1);
  EXPECT_FALSE(store.hasKey("time"));
}

// Game over leads to world 1's map too; leaving from the pause screen opens the main menu and
// keeps the attempt's keys for the play button there to end.
TEST(BackupFlow, GameOverAndLeavingTheLevel) {
  {
    PlayerLevel level(timedLevel());
    level.game.store.setInt("vidas", 1);
    level.load();
    level.settle();
    level.addTrigger("Killhole", level.girl().position(), {2, 2});
    ASSERT_TRUE(stepUntilSceneChanges(level));
    EXPECT_EQ(level.sceneIndex(), 3);
    EXPECT_EQ(level.game.store.getInt("vidas"), 3);
    EXPECT_FALSE(level.game.store.hasKey("time"));
  }
  {
    PlayerLevel level(timedLevel());
    eng::Store& store = level.game.store;
    store.setFloat("time", 123);
    store.setInt("checkPoint", 1);
    store.setInt("bonecaTake", 1);
    store.setInt("puzzleTake", 1);
    level.load();
    level.step(1);
    level.girl().sendMessage("PauseControls", std::string("q"));
    level.step(1);
    EXPECT_EQ(level.sceneIndex(), 1);
    for (const char* key : {"time", "checkPoint", "bonecaTake", "puzzleTake"}) EXPECT_TRUE(store.hasKey(key)) << key;
    EXPECT_EQ(store.getFloat("time"), 123.0f);
  }
}

// The cat's dash carries her forward at 20 units a second for its half second, with a puff
// and no sound; running is held while it lasts.
TEST(BackupMoves, TheCatsDashCarriesHerForward) {
  PlayerLevel level(timedLevel());
  level.load();
  level.settle();
  level.addTrigger("Gato", level.girl().position());
  level.step(2);
  ASSERT_EQ(level.backup().playerSkin, game::GirlForm::Cat);
  const int puffs = level.count(made::Puff);
  const float x0 = level.girl().position().x;
  level.step(1, keys(1, false, true));
  EXPECT_TRUE(level.backup().atacouDash);
  EXPECT_EQ(level.count(made::Puff), puffs + 1);
  EXPECT_EQ(level.count(made::Dash), 1);
  EXPECT_EQ(level.played("dash.wav"), 0);
  int frames = 1;
  for (; level.backup().atacouDash && frames < 40; ++frames) level.step(1, keys(1));
  EXPECT_FALSE(level.backup().atacouDash) << "the dash ends with its attack interval";
  // Half a second at 20 (the run step before the dash began is all the running there is).
  EXPECT_NEAR(level.girl().position().x, x0 + 10 * kStep + 20 * 0.5f, 0.35f);
  EXPECT_LE(frames, 32);
  level.step(1, keys(1));
  const float x1 = level.girl().position().x;
  level.step(6, keys(1));
  EXPECT_NEAR(level.girl().position().x, x1 + 10 * 6 * kStep, 0.05f) << "then she runs at the cat's 10";
}

// A hit during the dash ends it at once.
TEST(BackupMoves, AHurtPoseStopsTheDash) {
  PlayerLevel level(timedLevel());
  level.load();
  level.settle();
  level.addTrigger("Gato", level.girl().position());
  level.step(2);
  level.step(1, keys(0, false, true));
  ASSERT_TRUE(level.backup().atacouDash);
  level.step(3);
  level.addTrigger("Projectile", level.girl().position(), {3, 3});
  level.step(2);
  EXPECT_FALSE(level.backup().atacouDash);
  const float x = level.girl().position().x;
  level.step(5);
  EXPECT_LT(std::abs(level.girl().position().x - x), 0.2f) << "only the knock-back moves her";
}

// A dash that reaches the exit ends there: she stays in the door for the win instead of
// flying on through the whole win sequence.
TEST(BackupMoves, TheDashEndsAtTheExit) {
  PlayerLevel level(timedLevel());
  level.load();
  level.settle();
  level.addTrigger("Gato", level.girl().position());
  level.step(2);
  const eng::Vec3 at = level.girl().position();
  level.addTrigger("Exit", {at.x + 2, at.y, 0}, {1, 2});
  level.step(1, keys(1, false, true));
  ASSERT_TRUE(level.backup().atacouDash);
  for (int i = 0; i < 20 && !level.backup().playerWin; ++i) level.step(1);
  ASSERT_TRUE(level.backup().playerWin);
  level.step(1);
  EXPECT_FALSE(level.backup().atacouDash);
  const float x = level.girl().position().x;
  level.step(60);
  EXPECT_NEAR(level.girl().position().x, x, 0.05f);
  EXPECT_LT(x, at.x + 3.5f) << "she stopped at the door";
}

// The chicken's floor jump floats (light gravity, heavy body); the others jump as usual.
// Any attack holds her where she is until its interval ends.
TEST(BackupMoves, TheChickenFloatsAndAnAttackHoldsHer) {
  struct Case {
    const char* form;  // pickup tag, or "" for her own form
    float gravity, mass;
  };
  const Case cases[] = {{"", 4, 1}, {"Galinha", 1, 2}, {"Urso", 4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    PlayerLevel level(timedLevel());
    level.load();
    level.settle();
    if (*c.form != 0) {
      level.addTrigger(c.form, level.girl().position());
      level.step(2);
    }
    level.step(1, keys(0, true));
    EXPECT_EQ(level.body().gravityScale(), c.gravity);
    EXPECT_EQ(level.body().mass(), c.mass);
  }

  PlayerLevel level(timedLevel());
  level.load();
  level.settle();
  level.addTrigger("Galinha", level.girl().position());
  level.step(2);
  level.step(1, keys(1, false, true));
  EXPECT_EQ(level.count(made::Egg), 1);
  EXPECT_EQ(level.played("egg.wav"), 0) << "the attacks make no sound";
  const float x0 = level.girl().position().x;
  level.step(20, keys(1));
  EXPECT_NEAR(level.girl().position().x, x0, 0.01f);
  level.step(20, keys(1));
  EXPECT_GT(level.girl().position().x, x0 + 1);
}

}  // namespace
}  // namespace test
