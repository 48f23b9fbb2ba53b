// The girl's car: it drives right by itself, jumps only from the floor, loses a whole life
// to an enemy or a spike, wins at the exit also in the air and pauses without telling the
// scene; everything else is the girl core's, with the same store keys.
#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "tests/game/player_fixture.h"

namespace test {
namespace {

// The length of one frame step in seconds; speed x frames x kStep is the distance the car should
// cover.
constexpr float kStep = 1.0f / 60.0f;
constexpr int kWinFrames = 120;

// Keeps each value that arrives as an OnPauseGame message. An empty list after a pause and a
// resume shows that no such message was sent to it.
class PauseEar : public eng::Component {
 public:
  static constexpr const char* kClassName = "CarTestPauseEar";
  static void describe(eng::ClassBuilder<PauseEar>& c) { c.message("OnPauseGame", &PauseEar::OnPauseGame); }
  void OnPauseGame(int value) { heard.push_back(value); }
  std::vector<int> heard;
};

LevelSetup carLevel() {
  LevelSetup setup;
  setup.car = true;
  setup.pitAt = -6;  // a dead car falls into it
  return setup;
}

eng::InputFrame keys(float h, bool jump, bool fire = false) {
  // Whatever is not set here, such as the pause key, keeps its default.
  eng::InputFrame f;
  f.horizontal = h;
  f.jump = jump;
  f.fire1 = fire;
  return f;
}

bool stepUntilSceneChanges(PlayerLevel& level, int maxFrames) {
  // The reference turns false when the girl is destroyed with her scene, which also works for a
  // reload of the same level, where the scene index would not change. After a true result
  // level.girl() and level.car() must be asked for again.
  const eng::ObjectRef girl = &level.girl();
  for (int i = 0; girl && i < maxFrames; ++i) level.step();
  return !girl;
}

TEST(CarController, DrivesRightByItselfWhateverTheKeysSay) {
  PlayerLevel level(carLevel());
  level.load();
  level.settle();
  EXPECT_EQ(level.car().currentTime, 0.0f) << "a car level has no level time";
  const float x0 = level.girl().position().x;
  // Left and fire are held for all 30 frames. The car still covers 7 x 0.5 s = 3.5 units to the
  // right, does not turn and throws no egg.
  level.step(30, keys(-1, false, true));
  EXPECT_NEAR(level.girl().position().x, x0 + 7 * 30 * kStep, 0.02f);
  EXPECT_EQ(level.girl().eulerAngles(), (eng::Vec3{0, 0, 0}));
  EXPECT_FALSE(level.car().direction);
  EXPECT_EQ(level.count(made::Egg), 0);
  EXPECT_FALSE(level.anim().getBool("Walking"));

  // A cat pickup makes it drive at 10.
  level.addTrigger("Gato", level.girl().position());
  // Two frames for the pickup to be noticed before the new starting point is taken, so the 5 units
  // below are driven wholly at speed 10.
  level.step(2);
  EXPECT_EQ(level.car().speed, 10.0f);
  const float x1 = level.girl().position().x;
  level.step(30);
  EXPECT_NEAR(level.girl().position().x, x1 + 10 * 30 * kStep, 0.02f);
}

TEST(CarController, JumpsOnlyFromTheFloor) {
  PlayerLevel level(carLevel());
  level.load();
  level.settle();
  level.step(1, keys(0, true));
  level.step(1, keys(0, false));
  // 500 x 1/60 is about 8.3 units a second; the wide tolerance leaves room for what gravity has
  // taken off by the time it is read.
  EXPECT_NEAR(level.body().velocity().y, 500 * kStep, 1.0f);
  EXPECT_TRUE(level.anim().getBool("Jumping"));
  EXPECT_EQ(level.played("jump.wav"), 1);
  // The key is up during these frames, so the next press is a new one and is refused because of
  // the air, not because the key was still held.
  level.step(5, keys(0, false));
  ASSERT_FALSE(level.car().inTheFloor);
  level.step(1, keys(0, true));
  EXPECT_EQ(level.played("jump.wav"), 1) << "a press in the air does nothing";
  EXPECT_FALSE(level.car().jumpButton);

  // It lands, the jump pose ends, and it can jump again.
  level.step(1, keys(0, false));
  level.settle();
  EXPECT_FALSE(level.anim().getBool("Jumping"));
  level.step(1, keys(0, true));
  EXPECT_EQ(level.played("jump.wav"), 2);
}

TEST(CarController, WhatItRunsIntoCosts) {
  struct Case {
    const char* tag;
    int hpLeft;
  };
  const Case cases[] = {{"Enemy", 0}, {"EnemySpike", 0}, {"EnemyFly", 0}, {"Projectile", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    PlayerLevel level(carLevel());
    // Stored before load(), because the level reads its lives when it starts.
    level.game.store.setInt("vidas", 3);
    level.load();
    level.settle();
    const eng::Vec3 at = level.girl().position();
    // Level with the car, so it is hit from the side and not stomped. At 7 units a second the 30
    // frames below cover 3.5 units, enough to reach it.
    level.addSolid(c.tag, {at.x + 1.5f, at.y, 0});
    // Stops at the first loss, so the counts below describe a single hit.
    for (int i = 0; i < 30 && level.car().currentHp == 3; ++i) level.step();
    EXPECT_EQ(level.car().currentHp, c.hpLeft);
    EXPECT_EQ(level.played("hurt.wav"), 1);
    EXPECT_EQ(level.count(made::Puff), 0) << "a hit makes no puff";
    if (c.hpLeft == 0) {
      EXPECT_TRUE(level.car().isDead);
      EXPECT_EQ(level.game.store.getInt("vidas"), 2);
      // The dead car jumps once and keeps driving while it falls.
      level.step(2);
      EXPECT_TRUE(level.anim().getBool("Dead"));
      EXPECT_TRUE(level.girl().get<eng::BoxCollider2D>()->isTrigger()) << "it falls through the floor";
      const float x = level.girl().position().x;
      // Ten frames of driving are about 1.17 units; the check sets only a lower bound.
      level.step(10);
      // Its drive, and the knock-back of the hit on top.
      EXPECT_GE(level.girl().position().x, x + 7 * 10 * kStep - 0.001f);
    } else {
      EXPECT_FALSE(level.car().isDead);
      EXPECT_TRUE(level.anim().getBool("DamagedJump"));
    }
  }
}

TEST(CarController, StompingAnEnemyBouncesWithoutHarm) {
  PlayerLevel level(carLevel());
  level.load();
  level.settle();
  const eng::Vec3 at = level.girl().position();
  // Dropped onto an enemy from well above it.
  level.girl().setPosition({at.x, at.y + 4, 0});
  // Any speed left from before is cleared, so the car simply falls from its new height.
  level.body().setVelocity({0, 0});
  // The block's top is at 1.3 + 0.6 = 1.9 above the car's old place and the car starts at 4, so it
  // comes down from above. The width of 3 keeps the block under the car while it drives on.
  level.addSolid("Enemy", {at.x + 1, at.y + 1.3f, 0}, {3, 1.2f});
  for (int i = 0; i < 40 && level.played("stomp.wav") == 0; ++i) level.step();
  EXPECT_EQ(level.played("stomp.wav"), 1);
  EXPECT_EQ(level.car().currentHp, 3);
}

TEST(CarController, APitCostsTheLifeAndTheReloadKeepsTheKeys) {
  LevelSetup setup = carLevel();
  setup.withFloor = false;
  PlayerLevel level(setup);
  eng::Store& store = level.game.store;
  store.setInt("vidas", 3);
  store.setInt("balas", 4);
  level.load();
  // Without a floor the car falls from the start; 120 frames are the limit for reaching the pit.
  for (int i = 0; i < 120 && !level.car().isDeadHole; ++i) level.step();
  ASSERT_TRUE(level.car().isDeadHole);
  EXPECT_EQ(level.car().currentHp, 0);
  EXPECT_TRUE(level.anim().getBool("Dead"));
  EXPECT_EQ(store.getInt("vidas"), 2);

  // Thrown up once, it falls back into the pit and the level starts again.
  ASSERT_TRUE(stepUntilSceneChanges(level, 600));
  EXPECT_EQ(store.getInt("checkPoint"), 0);
  EXPECT_EQ(store.getFloat("time"), 0.0f) << "the car's level time, never 500";
  EXPECT_EQ(store.getInt("balas"), 4);
  // One frame in the reloaded level, so that the new car has read the store: 3 lives less the one
  // lost.
  level.step(1);
  EXPECT_EQ(level.car().currentLife, 2);
  EXPECT_EQ(level.car().currentTime, 0.0f);
}

TEST(CarController, WinsAtTheExitInTheAirAndStops) {
  PlayerLevel level(carLevel());
  eng::Store& store = level.game.store;
  store.setInt("level1-3", 1);
  level.load();
  level.settle();
  // The doll is picked up on the ground, before the jump; it is what makes the win below show the
  // WinDoll and what bonecaTake remembers.
  level.addTrigger("Boneca", level.girl().position());
  level.step(1, keys(0, true));
  level.step(8);
  // Both floor flags must be off, or a win further down would say nothing about winning in the
  // air.
  ASSERT_FALSE(level.car().inTheFloor);
  ASSERT_FALSE(level.car().touchTheFloor);
  level.addTrigger("Exit", level.girl().position(), {2, 2});
  level.step(2);
  ASSERT_TRUE(level.car().playerWin);
  EXPECT_EQ(level.car().speed, 0.0f);
  EXPECT_FALSE(level.anim().getBool("Win"));
  EXPECT_EQ(level.count(made::Puff), 0);
  const float x = level.girl().position().x;
  level.step(30);
  EXPECT_NEAR(level.girl().position().x, x, 0.001f) << "the car stops at once";

  level.step(kWinFrames);
  EXPECT_EQ(level.count(made::WinDoll), 1);
  // Winning turns the finished level from 1 to 2 and opens the next one with 1.
  EXPECT_EQ(store.getInt("level1-3"), 2);
  EXPECT_EQ(store.getInt("level1-4"), 1);
  EXPECT_EQ(level.car().currentTime, 4.0f) << "a low level time is raised by 4";
  ASSERT_TRUE(stepUntilSceneChanges(level, kWinFrames + 10));
  EXPECT_EQ(level.sceneIndex(), 3);
  EXPECT_FALSE(store.hasKey("bonecaTake"));
}

TEST(CarController, PausesByTimeScaleAloneAndShowsOnlyItsButtonsAfter) {
  LevelSetup setup = carLevel();
  setup.carExtra = [](eng::Scene& scene, game::CarroPlayerController&) {
    scene.createObject("Ear").add<PauseEar>();
  };
  PlayerLevel level(setup);
  level.load();
  level.settle();
  eng::InputFrame pauseKey;
  pauseKey.pause = true;
  level.step(1, pauseKey);
  EXPECT_TRUE(level.car().inThePause);
  EXPECT_EQ(level.game.runtime.time().timeScale(), 0.0f);
  const float x = level.girl().position().x;
  // Ten frames without the key also make the next press count as a new one, which ends the pause.
  level.step(10);
  EXPECT_EQ(level.girl().position().x, x) << "time scale 0 stops the car";

  level.step(1, pauseKey);
  EXPECT_FALSE(level.car().isPaused);
  EXPECT_EQ(level.game.runtime.time().timeScale(), 1.0f);
  EXPECT_TRUE(level.named("Ear").get<PauseEar>()->heard.empty()) << "the scene is not told";
  // After the pause the buttons that the car uses come back at alpha 0.4, while fire and the two
  // directions stay invisible at 0.
  for (const char* shown : {"ButtonA", "ButtonPause"}) EXPECT_FLOAT_EQ(level.colour(shown).a, 0.4f) << shown;
  for (const char* gone : {"ButtonB", "ButtonLeft", "ButtonRight"}) EXPECT_EQ(level.colour(gone).a, 0.0f) << gone;
  level.step(10);
  EXPECT_GT(level.girl().position().x, x);
}

}  // namespace
}  // namespace test
