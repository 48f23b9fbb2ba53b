// The girl's attack objects and the explosion effects, run headless on the real runtime.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/player_objects/dash.h"
#include "game/player_objects/explosion.h"
#include "game/player_objects/explosion_bomba.h"
#include "game/player_objects/ovo.h"
#include "game/player_objects/pancada.h"
#include "game/player_objects/pancada_voadora.h"
#include "tests/game/behaviour_test_helpers.h"

namespace {

using test::addBody;
using test::addBox;
using test::kFrame;
using test::TestGame;

// A half turn about the vertical axis, which the tests use for facing left; zero rotation is
// facing right.
constexpr eng::Vec3 kFacingLeft{0, 180, 0};

// Plain pointers to one thrown egg and the parts the tests read. The egg removes itself, so the
// lifetime checks take its ref() first and wait on that instead of on these pointers.
struct Egg {
  eng::GameObject* object;
  game::Ovo* ovo;
  eng::Rigidbody2D* body;
  eng::Animator* animator;
};

// Builds an egg as a trigger with a body, turned before its components are added. The speed is set
// after the component exists but before the first frame step. Gravity is off by default, so the
// flight and the lift can be measured alone.
Egg throwEgg(TestGame& game, eng::Vec3 at, eng::Vec3 euler, float speed, float gravityScale = 0) {
  eng::GameObject& o = game.make("ovo", "Ovo", at);
  o.setEulerAngles(euler);
  auto& body = addBody(o, gravityScale);
  addBox(o, true, {0.4f, 0.4f});
  auto& animator = o.add<eng::Animator>();
  auto& ovo = o.add<game::Ovo>();
  ovo.speed = speed;
  return {&o, &ovo, &body, &animator};
}

// A negative elapsed time means the object outlasted the wait. Removal shows up in whole frame
// steps, so the result may be off by one of them, plus a little rounding. A failed ASSERT leaves
// this helper but not the test that called it.
void expectLifetime(double elapsed, double seconds) {
  ASSERT_GE(elapsed, 0) << "still there";
  EXPECT_NEAR(elapsed, seconds, kFrame + 1e-4);
}

TEST(ObjectsEgg, FliesTheWayTheGirlFaces) {
  struct Case {
    const char* facing;
    eng::Vec3 euler;
    float sign;
  };
  for (const Case& c : {Case{"right", {0, 0, 0}, 1.0f}, Case{"left", kFacingLeft, -1.0f}}) {
    SCOPED_TRACE(c.facing);
    TestGame game;
    Egg egg = throwEgg(game, {0, 0, 0}, c.euler, 6);
    game.step(30);
    // Half a second at 6 units per second.
    EXPECT_NEAR(egg.object->position().x, c.sign * 3.0f, 0.15f);
    EXPECT_GT(egg.object->position().y, 0) << "the lift pushes it up when nothing pulls it down";
  }
}

TEST(ObjectsEgg, GetsALiftOfFiveEveryFrameStep) {
  TestGame game;
  // Speed 0 and no gravity leave the lift as the one thing that changes the vertical speed.
  Egg egg = throwEgg(game, {0, 0, 0}, kFacingLeft, 0);
  // The first ten steps are left out of the measurement, so what happens at start-up does not
  // count.
  game.step(10);
  const float before = egg.body->velocity().y;
  game.step(30);
  const float mass = egg.body->mass();
  ASSERT_GT(mass, 0);
  // A force of 5 adds 5 / mass * kFrame to the speed in each step. Over 30 steps, half a second, a
  // mass of 1 would gain 2.5.
  const float expected = 30 * 5.0f / mass * static_cast<float>(kFrame);
  EXPECT_NEAR(egg.body->velocity().y - before, expected, expected * 0.02f);
}

TEST(ObjectsEgg, ThatHitsNothingIsGoneAfterTwoSeconds) {
  TestGame game;
  Egg egg = throwEgg(game, {0, 0, 0}, {0, 0, 0}, 4, 1);
  expectLifetime(test::secondsUntilGone(game, egg.object->ref()), 2.0);
}

TEST(ObjectsEgg, BreaksOnFloorEnemiesAndBricksAndPassesThroughTheRest) {
  struct Case {
    const char* tag;
    bool breaks;
  };
  // The lower-case "floor" shows that the tag has to match in case as well.
  const Case cases[] = {{"Floor", true},     {"Enemy", true},   {"EnemyFly", true}, {"EnemySpike", true},
                        {"Tijolo", true},    {"Wall", false},   {"Player", false},  {"Cogumelo", false},
                        {"Killhole", false}, {"floor", false},  {"Untagged", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    TestGame game;
    eng::GameObject& target = game.make("target", c.tag, {2, 0, 0});
    // The box is 4 tall so that the lift cannot carry the egg over it. Its near side is at 1.5 and
    // the egg reaches 0.2 ahead of its centre, so they meet after 1.3 units, or 13 steps of 0.1.
    addBox(target, false, {1, 4});
    Egg egg = throwEgg(game, {0, 0, 0}, {0, 0, 0}, 6);
    // It reaches the target after about 13 frame steps; a broken egg goes 18 later.
    game.step(25);
    // At step 25 a broken egg is about 12 steps into its last 18, so its flags can still be read.
    ASSERT_TRUE(egg.object->ref());
    EXPECT_EQ(egg.ovo->impacto, c.breaks);
    EXPECT_EQ(egg.animator->getBool("ovoCollision"), c.breaks);
    if (c.breaks) {
      EXPECT_LT(egg.object->position().x, 2.0f) << "it stops where it hit";
    } else {
      // Fifteen more steps make 40, or about 4 units of flight, well beyond the far side of the
      // target at 2.5.
      game.step(15);
      EXPECT_GT(egg.object->position().x, 3.5f) << "it flies on through";
      EXPECT_FALSE(egg.ovo->impacto);
    }
  }
}

TEST(ObjectsEgg, ImpactFreezesItWhereItHitAndRemovesItSoonAfter) {
  TestGame game;
  eng::GameObject& floor = game.make("floor", "Floor", {2, 0, 0});
  addBox(floor, false, {1, 4});
  Egg egg = throwEgg(game, {0, 0, 0}, {0, 0, 0}, 6, 1);
  // Stops in the very step of the impact, so the clock read below marks the hit. The limit of 60
  // keeps a missed hit from looping for ever.
  for (int i = 0; i < 60 && !egg.ovo->impacto; ++i) game.step();
  ASSERT_TRUE(egg.ovo->impacto);
  const double hitAt = game.runtime.time().time();
  EXPECT_EQ(egg.body->mass(), 0);
  // The egg was thrown with a gravity scale of 1, so the impact itself must have cleared it.
  EXPECT_EQ(egg.body->gravityScale(), 0);

  const eng::Vec3 where = egg.object->position();
  game.step(10);
  EXPECT_NEAR(egg.object->position().x, where.x, 1e-3f);
  EXPECT_NEAR(egg.object->position().y, where.y, 1e-3f) << "it hangs there instead of falling or drifting";

  // This wait starts ten steps after the hit, so its result is checked just for success; the 0.3
  // seconds are taken from the clock.
  ASSERT_GE(test::secondsUntilGone(game, egg.object->ref()), 0);
  expectLifetime(game.runtime.time().time() - hitAt, 0.3);
}

// The punch and the dash are held one unit in front of the girl.
template <class T>
class ObjectsHeldInFront : public ::testing::Test {};
using HeldInFrontTypes = ::testing::Types<game::Pancada, game::Dash>;
// Each TYPED_TEST below runs once with TypeParam as Pancada and once as Dash.
TYPED_TEST_SUITE(ObjectsHeldInFront, HeldInFrontTypes);

TYPED_TEST(ObjectsHeldInFront, StaysInFrontOfTheGirlAndChangesSideAfterATurn) {
  TestGame game;
  eng::GameObject& girl = game.make("Player", "Player", {3, 1, 0});
  eng::GameObject& punch = game.make("punch", "Pancada", {3, 1, 0});
  punch.add<TypeParam>();

  game.step();
  EXPECT_EQ(punch.position(), (eng::Vec3{4, 1, 0}));

  girl.setEulerAngles(kFacingLeft);
  game.step();
  EXPECT_EQ(punch.position(), (eng::Vec3{2, 1, 0})) << "on her left the frame step after she turned";

  girl.setPosition({-5, 7, 2});
  game.step();
  EXPECT_EQ(punch.position(), (eng::Vec3{-6, 7, 0})) << "follows her, always at depth 0";

  girl.setEulerAngles({0, 90, 0});
  game.step();
  EXPECT_EQ(punch.position().x, -6) << "only a rotation of exactly 0 counts as facing right";
}

TYPED_TEST(ObjectsHeldInFront, WithoutAGirlStaysPutAndStillExpires) {
  TestGame game;
  eng::GameObject& punch = game.make("punch", "Pancada", {3, 1, 0});
  punch.add<TypeParam>();
  game.step(5);
  EXPECT_EQ(punch.position(), (eng::Vec3{3, 1, 0}));
  bool logged = false;
  for (const auto& line : game.log.captured()) logged = logged || line.find("\"Player\"") != std::string::npos;
  EXPECT_TRUE(logged);
  // The wait starts after five steps have passed, so they are added back to get the whole
  // lifetime.
  expectLifetime(test::secondsUntilGone(game, punch.ref()) + 5 * kFrame, 0.5);
}

TEST(ObjectsFlyingPunch, SitsOnTheGirlWhileSheFalls) {
  TestGame game;
  // In each step the punch covers a share of the gap equal to the game time, as the next test
  // works out. Past one second that share is the whole gap, so no lag is left.
  game.step(61);  // past the first second of play
  eng::GameObject& girl = game.make("Player", "Player", {2, 10, 0});
  eng::GameObject& punch = game.make("voadora", "Pancada", {0, 0, 4});
  punch.add<game::PancadaVoadora>();
  for (int i = 0; i < 20; ++i) {
    girl.setPosition({2, 10 - 0.3f * static_cast<float>(i), 0});
    game.step();
    ASSERT_NEAR(punch.position().x, 2, 1e-5f) << "frame " << i;
    ASSERT_NEAR(punch.position().y, girl.position().y, 1e-5f) << "frame " << i;
    ASSERT_EQ(punch.position().z, 4) << "keeps its own depth";
  }
}

TEST(ObjectsFlyingPunch, LagsBehindDuringTheFirstSecondOfPlay) {
  TestGame game;
  game.make("Player", "Player", {6, 0, 0});
  eng::GameObject& punch = game.make("voadora", "Pancada", {0, 0, 0});
  punch.add<game::PancadaVoadora>();
  float expected = 0;
  for (int i = 1; i <= 20; ++i) {
    game.step();
    const float t = static_cast<float>(game.runtime.time().time());
    // At t = 1/60 this adds 6/60 = 0.1; at t = 2/60 it adds 5.9/30, about 0.197. Twenty steps end
    // at a third of a second, so the gap never closes.
    expected += (6 - expected) * t;
    ASSERT_NEAR(punch.position().x, expected, 1e-4f) << "frame " << i;
  }
  EXPECT_LT(punch.position().x, 6);
}

TEST(ObjectsLifetime, EachObjectRemovesItselfAfterItsOwnTime) {
  struct Case {
    const char* name;
    std::function<void(eng::GameObject&)> add;
    double seconds;
  };
  const Case cases[] = {
      {"Pancada", [](eng::GameObject& o) { o.add<game::Pancada>(); }, 0.5},
      {"Dash", [](eng::GameObject& o) { o.add<game::Dash>(); }, 0.5},
      {"PancadaVoadora", [](eng::GameObject& o) { o.add<game::PancadaVoadora>(); }, 0.5},
      {"Explosion", [](eng::GameObject& o) { o.add<game::Explosion>(); }, 0.7},
      {"ExplosionBomba", [](eng::GameObject& o) { o.add<game::ExplosionBomba>(); }, 0.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame game;
    game.make("Player", "Player", {0, 0, 0});
    eng::GameObject& o = game.make(c.name, "Untagged", {1, 1, 0});
    c.add(o);
    expectLifetime(test::secondsUntilGone(game, o.ref()), c.seconds);
  }
}

TEST(ObjectsLifetime, ExplosionMadeFromATemplateGoesWhateverHappens) {
  TestGame game;
  game.step();
  eng::GameObject* boom =
      game.scene().instantiate(test::prefabWith<game::Explosion>("boom"), {1, 2, 0}, {0, 180, 0});
  ASSERT_NE(boom, nullptr);
  const eng::ObjectRef ref = boom->ref();
  game.runtime.time().setTimeScale(0);
  // Sixty steps are longer than the 0.7 second lifetime, so a timer that ignored the time scale
  // would have run out here.
  game.step(60);
  EXPECT_TRUE(ref) << "game time stands still while paused";
  game.runtime.time().setTimeScale(1);
  expectLifetime(test::secondsUntilGone(game, ref), 0.7);
}

}  // namespace
