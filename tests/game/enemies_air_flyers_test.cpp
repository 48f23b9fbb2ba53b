// The bee and the bat: their flight paths and turns, and how the girl, her eggs and her
// punches burst them; run headless on the real runtime with real Box2D contacts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/enemies/abelha.h"
#include "game/enemies/flyer.h"
#include "game/enemies/morcego.h"
#include "tests/game/enemies_air_support.h"

namespace {

using airtest::facesRight;
using airtest::place;
using test::TestGame;

struct Turn {
  int frame;
  bool right;
};

// The frame steps (counted from 1) after which the facing changed.
template <class T>
std::vector<Turn> turnsOver(TestGame& game, const airtest::Placed<T>& p, int frames) {
  std::vector<Turn> turns;
  bool last = facesRight(*p.object);
  for (int i = 1; i <= frames; ++i) {
    game.step();
    if (facesRight(*p.object) != last) turns.push_back({i, facesRight(*p.object)});
    last = facesRight(*p.object);
  }
  return turns;
}

TEST(EnemiesAirAbelha, ZigzagsForwardAndTurnsAlternatelyOnItsTimer) {
  TestGame game;
  auto bee = place<game::Abelha>(game, {0, 5, 0});
  bee.behaviour->speed = 2;
  bee.behaviour->speedUpDown = 1;
  bee.behaviour->direction = true;
  bee.behaviour->direction2 = false;  // the first turn faces left
  bee.behaviour->intervalSobeDesce = 1;
  bee.behaviour->intervalDireitaEsquerda = 3;

  game.step(60);  // one second rising, flying right as placed
  EXPECT_NEAR(bee.object->position().y, 6, 0.05f);
  EXPECT_NEAR(bee.object->position().x, 2, 0.05f);
  EXPECT_TRUE(facesRight(*bee.object));
  game.step(60);  // one second sinking
  EXPECT_NEAR(bee.object->position().y, 5, 0.05f);
  EXPECT_FALSE(bee.behaviour->direction) << "it rose, sank and rises again before its first turn";

  const std::vector<Turn> turns = turnsOver(game, bee, 6 * 60);
  ASSERT_EQ(turns.size(), 2u);
  EXPECT_NEAR(turns[0].frame + 120, 180, 1) << "the first turn after 3 seconds";
  EXPECT_FALSE(turns[0].right);
  EXPECT_NEAR(turns[1].frame - turns[0].frame, 180, 1);
  EXPECT_TRUE(turns[1].right);
  // Each reversal may come a frame late (float seconds), so allow a few frames of drift.
  EXPECT_NEAR(bee.object->position().y, 5, 0.25f) << "8 s of 1 s climbs and sinks end near where it began";
}

TEST(EnemiesAirAbelha, TimersOfZeroReverseAndTurnInEveryStep) {
  TestGame game;
  auto bee = place<game::Abelha>(game, {0, 0, 0});
  bee.behaviour->direction2 = true;
  const std::vector<Turn> turns = turnsOver(game, bee, 4);
  EXPECT_EQ(turns.size(), 3u) << "right (no change), left, right, left";
  EXPECT_EQ(bee.behaviour->interval, 0);
  EXPECT_EQ(bee.behaviour->interval2, 0);
}

TEST(EnemiesAirAbelha, ABumpFromTheGirlTurnsItAtOnceWithoutRestartingTheTurnTimer) {
  TestGame game;
  auto bee = place<game::Abelha>(game, {0, 0, 0});
  bee.behaviour->speed = 0;
  bee.behaviour->direction2 = false;
  bee.behaviour->intervalDireitaEsquerda = 1;
  bee.behaviour->intervalSobeDesce = 100;
  // The girl runs into it from the left, at its height.
  eng::GameObject& girl = test::makeGirl(game, {-2, 0, 0}, 0, "Player", {0.8f, 1.4f});
  girl.get<eng::Rigidbody2D>()->setVelocity({6, 0});
  int frame = 0;
  while (facesRight(*bee.object) && frame < 40) {
    game.step();
    ++frame;
  }
  ASSERT_LT(frame, 40) << "the bump turned it";
  ASSERT_TRUE(bee.ref) << "a bump does not burst it";
  EXPECT_TRUE(bee.behaviour->direction2) << "the next turn goes right";
  EXPECT_NEAR(bee.behaviour->interval2, frame * test::kFrame, 1e-3) << "the turn timer ran on";
  EXPECT_EQ(airtest::bursts(game), 0);
}

TEST(EnemiesAirMorcego, FliesBackAndForthTurningEveryFiveSecondsOneStepLate) {
  TestGame game;
  auto bat = place<game::Morcego>(game, {0, 3, 0});
  bat.behaviour->speed = 1;
  bat.behaviour->direction = true;
  const std::vector<Turn> turns = turnsOver(game, bat, 11 * 60);
  ASSERT_EQ(turns.size(), 2u);
  // The timer fires after 300 frame steps; the facing follows in the next one.
  EXPECT_NEAR(turns[0].frame, 301, 1);
  EXPECT_FALSE(turns[0].right);
  EXPECT_NEAR(turns[1].frame - turns[0].frame, 300, 1);
  EXPECT_TRUE(turns[1].right);
  EXPECT_NEAR(bat.object->position().y, 3, 1e-4) << "it keeps its height";
  // 5 s right, 5 s left, 1 s right: back near where it began, 1 unit along.
  EXPECT_NEAR(bat.object->position().x, 1, 0.1f);
}

// Rises or sinks and flies forward each step, in one displacement or in two, turning now and
// then: the one displacement must land exactly where the two do.
class TestZigzag : public game::Flyer {
 public:
  static constexpr const char* kClassName = "TestZigzag";
  bool combined = false;
  void update() override {
    if (combined) {
      MoveUpDownAndForward(1.13f, rising_, 2.37f);
    } else {
      MoveUpDown(1.13f, rising_);
      MoveForward(2.37f);
    }
    CountReversal(interval_, rising_, 0.7f);
    if (++steps_ % 50 == 0) object().setEulerAngles(object().eulerAngles() + eng::Vec3{0, 180, 0});
  }

 private:
  bool rising_ = true;
  float interval_ = 0;
  int steps_ = 0;
};

TEST(EnemiesAirFlyer, OneDisplacementUpAndForwardLandsExactlyWhereTwoDo) {
  struct Case {
    const char* what;
    eng::Vec3 euler;
    bool carried;
  };
  const Case cases[] = {
      {"facing right", {0, 0, 0}, false},
      {"facing left", {0, 180, 0}, false},
      {"turned about the depth axis", {0, 0, 30}, false},
      {"carried by a scaled parent", {0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    eng::GameObject* movers[2];
    for (int i = 0; i < 2; ++i) {
      eng::GameObject& o = game.make(i == 0 ? "one move" : "two moves", "EnemyFly", {0.3f, 5.1f, 0});
      o.add<eng::Rigidbody2D>().type = "kinematic";
      test::addBox(o, false, {0.8f, 0.7f});
      o.setEulerAngles(c.euler);
      o.add<TestZigzag>().combined = i == 0;
      if (c.carried) {
        eng::GameObject& carrier = game.make("carrier", "Untagged", {1.7f, -0.4f, 0});
        carrier.setLocalScale({1.5f, 1.5f, 1});
        o.setParent(&carrier);
      }
      movers[i] = &o;
    }
    for (int step = 1; step <= 240; ++step) {
      game.step();
      ASSERT_EQ(movers[0]->position(), movers[1]->position()) << "after step " << step;
    }
    EXPECT_GT(std::fabs(movers[0]->position().x - 0.3f), 0.5f) << "it did fly";
  }
}

}  // namespace
