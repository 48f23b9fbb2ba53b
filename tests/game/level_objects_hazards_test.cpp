// The spiked block, the hedgehog, the brick and its burst: run headless on the real runtime
// with real Box2D contacts (also between objects moved by displacement).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/level_objects/bloco_espinho.h"
#include "game/level_objects/porco_espinho.h"
#include "game/level_objects/tijolo.h"
#include "game/level_objects/tijolo_explosion.h"
#include "tests/game/behaviour_test_helpers.h"

namespace {

using test::addBody;
using test::addBox;
using test::makeGirl;
using test::TestGame;

// The tests build small scenes from boxes, set the component's fields before the first step and
// then judge positions, log lines and the objects left in the scene. Blocks, punches and bricks
// meet through their colliders, so the distances below follow from box sizes. A broken brick or a
// spent hedgehog is destroyed, so an ObjectRef taken beforehand tells whether it is still there.
// Bursts are counted by name while they last.
constexpr const char* kBurst = "BrickBurst";

int countNamed(TestGame& game, const std::string& name) {
  const auto all = game.scene().allObjects();
  return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const eng::GameObject* o) { return o->name() == name; }));
}

// The two speeds differ so that a distance shows which one was used. The caller may still change
// the fields, as nothing runs before the first step.
game::BlocoEspinho& placeBlock(TestGame& game, bool rising) {
  eng::GameObject& o = game.make("BlocoEspinho", "EnemySpike");
  addBox(o, false, {1, 1});
  auto& b = o.add<game::BlocoEspinho>();
  b.speedUp = 2;
  b.speedDown = 4;
  b.direction = rising;
  return b;
}

TEST(LevelObjectsBlocoEspinho, RidesBetweenTheFloorAndWallPiecesThatBoundIt) {
  struct Case {
    const char* above;  // the tag of the piece above
    bool trigger;
  };
  for (const Case& c : {Case{"Floor", false}, Case{"Wall", false}, Case{"Wall", true}, Case{"Floor", true}}) {
    SCOPED_TRACE(std::string(c.above) + (c.trigger ? " trigger" : " solid"));
    TestGame game;
    auto& block = placeBlock(game, true);
    addBox(game.make("Top", c.above, {0, 3, 0}), c.trigger, {3, 1});
    addBox(game.make("Bottom", "Floor", {0, -3, 0}), false, {3, 1});
    // The pieces' inner faces are at 2.5 and -2.5 and the block is half a unit from centre to
    // edge, so its centre turns at 2 and -2. Four seconds cover it: 1 s up at 2 per second, 1 s
    // down over 4 units at 4 per second, then 2 s up again.
    float highest = 0, lowest = 0;
    for (int i = 0; i < 240; ++i) {
      game.step();
      highest = std::max(highest, block.object().position().y);
      lowest = std::min(lowest, block.object().position().y);
    }
    EXPECT_NEAR(highest, 2, 0.1f) << "turned back where it met the piece above";
    EXPECT_NEAR(lowest, -2, 0.1f) << "and at the floor below";
    const auto& lines = game.log.captured();
    // One line is expected for a turn, and the ride has at least one turn at the top and one at
    // the bottom.
    EXPECT_GE(std::count(lines.begin(), lines.end(), std::string("colidiu")), 2);
  }
}

TEST(LevelObjectsBlocoEspinho, WithoutBoundsOrWhilePausedItKeepsItsSense) {
  TestGame game;
  auto& block = placeBlock(game, false);
  // This box fills -3.5 to -2.5, right in the block's way, so reaching -4 means the block went
  // through it without turning.
  addBox(game.make("Enemy", "Enemy", {0, -3, 0}), false, {3, 1});
  game.step(60);
  EXPECT_NEAR(block.object().position().y, -4, 1e-3f) << "sinks at speedDown; other tags do not turn it";
  EXPECT_FALSE(block.direction);
  game.runtime.time().setTimeScale(0);
  game.step(30);
  EXPECT_NEAR(block.object().position().y, -4, 1e-3f);
}

TEST(LevelObjectsBlocoEspinho, TheTimedReversalAnswersItsMessage) {
  TestGame game;
  auto& block = placeBlock(game, true);
  block.tempoUp = 0.5f;
  block.tempoDown = 1;
  game.step();
  // No frame is stepped between the messages, so it is the messages that advance the timer: 30 of
  // them at 1/60 s make the 0.5 of tempoUp.
  for (int i = 0; i < 30; ++i) block.object().sendMessage("FlyDirection");
  EXPECT_FALSE(block.direction) << "half a second of rising";
  EXPECT_EQ(block.tempo, 0.5f);
}

TEST(LevelObjectsPorcoEspinho, IsThrownUpOnceAndGoesAfterItsLifetime) {
  TestGame game;
  eng::GameObject& o = game.make("PorcoEspinho", "EnemySpike");
  addBody(o, 2);
  addBox(o, false, {0.8f, 0.8f});
  auto& porco = o.add<game::PorcoEspinho>();
  porco.jumpPower = 600;
  porco.timeToKillObject = 2;
  const eng::ObjectRef ref = o.ref();
  game.step(30);
  // Half a second at 10 per second would be 5 units; the bound of 2.4 leaves room for what gravity
  // takes off.
  EXPECT_GT(o.position().y, 2.4f) << "thrown up by one force of 600 on a mass of 1: 10 units per second";
  EXPECT_EQ(porco.positionY, o.position().y);
  game.step(60);
  EXPECT_LT(o.position().y, 0) << "gravity brings it back down";
  // The 90 frames already stepped are 1.5 s of the lifetime, so they are added to the time still
  // left.
  EXPECT_NEAR(test::secondsUntilGone(game, ref) + 1.5, 2.0, test::kFrame);
}

// A brick on its own, solid, with the burst template.
game::Tijolo& placeBrick(TestGame& game, eng::Vec3 at) {
  eng::GameObject& o = game.make("Tijolo", "Tijolo", at);
  // A tilt other than zero, so that a burst which ignored the brick's rotation would be noticed.
  o.setEulerAngles({0, 0, 15});
  addBox(o, false, {1, 1});
  auto& t = o.add<game::Tijolo>();
  t.tijolo = test::prefabWith<game::TijoloExplosion>(kBurst);
  return t;
}

// A punch as the bear throws it: a kinematic trigger moved by displacement.
eng::GameObject& punch(TestGame& game, eng::Vec3 at) {
  eng::GameObject& p = game.make("Pancada", "Pancada", at);
  p.add<eng::Rigidbody2D>().type = "kinematic";
  addBox(p, true, {0.8f, 0.9f});
  return p;
}

TEST(LevelObjectsTijolo, BreaksUnderAPunchAndLeavesItsBurstWhereItStood) {
  TestGame game;
  auto& brick = placeBrick(game, {2, 1, 0});
  const eng::ObjectRef ref = brick.object().ref();
  eng::GameObject& p = punch(game, {0, 1, 0});
  // The punch needs about 1.1 units, some 11 steps of 0.1, to touch the brick's side. The loop
  // stops as soon as the brick is gone, so the burst is looked up while it still lives.
  for (int i = 0; i < 30 && ref; ++i) {
    p.translate({0.1f, 0, 0});
    game.step();
  }
  EXPECT_FALSE(ref) << "the punch reached the brick";
  ASSERT_EQ(countNamed(game, kBurst), 1);
  eng::GameObject* burst = game.scene().find(kBurst);
  EXPECT_EQ(burst->position(), (eng::Vec3{2, 1, 0}));
  EXPECT_NEAR(burst->eulerAngles().z, 15, 1e-4f) << "turned as the brick was";
  EXPECT_NEAR(test::secondsUntilGone(game, burst->ref()), 0.5, test::kFrame);
}

TEST(LevelObjectsTijolo, AnEggTheGirlOrAnythingElseLeavesItWhole) {
  for (const char* what : {"Ovo", "Player", "Enemy"}) {
    SCOPED_TRACE(what);
    TestGame game;
    const eng::ObjectRef brick = placeBrick(game, {0, 0, 0}).object().ref();
    eng::GameObject& other = std::string(what) == "Player" ? makeGirl(game, {0, 0.5f, 0}) : game.make(what, what, {0, 0.5f, 0});
    // The girl comes from makeGirl with her own body; the others get a body and a trigger here.
    // All overlap the brick's upper half from the start, so a missing contact can't be why it
    // stays whole.
    if (std::string(what) != "Player") {
      addBody(other);
      addBox(other, true, {0.5f, 0.5f});
    }
    game.step(10);
    EXPECT_TRUE(brick) << "only a punch breaks it";
    EXPECT_EQ(countNamed(game, kBurst), 0);
  }
}

TEST(LevelObjectsTijolo, TwoPunchesInOneFrameLeaveTwoBursts) {
  TestGame game;
  placeBrick(game, {0, 0, 0});
  // Both punches overlap the brick from the first step, one above and one below its centre, so
  // both contacts arrive before the brick is removed and each one leaves a burst.
  punch(game, {0, 0.3f, 0});
  punch(game, {0, -0.3f, 0});
  // Two steps are far less than the half second a burst lasts, so both can still be counted.
  game.step(2);
  EXPECT_EQ(countNamed(game, kBurst), 2) << "it goes only at the end of the frame";
}

TEST(LevelObjectsTijolo, ABrickWithoutItsBurstStillBreaksAndSaysWhatIsMissing) {
  TestGame game;
  auto& brick = placeBrick(game, {0, 0, 0});
  // Clears the template that placeBrick set. Breaking must not depend on it: the brick goes, and
  // the log names the missing field.
  brick.tijolo = {};
  const eng::ObjectRef ref = brick.object().ref();
  punch(game, {0, 0, 0});
  game.step(2);
  EXPECT_FALSE(ref);
  const auto& lines = game.log.captured();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("tijolo template") != std::string::npos; }));
}

}  // namespace
