// The rat: walking, turning back, dying by stomp, egg and punch, and pits; run headless on
// the real runtime with real Box2D contacts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/enemies/rato.h"
#include "game/player_objects/explosion.h"
#include "tests/game/behaviour_test_helpers.h"

namespace {

using test::addBody;
using test::addBox;
using test::makeGirl;
using test::TestGame;

// Follows a single rat through real collisions: placeRat builds it, placeBlock builds what it
// meets, and the game is stepped long enough for the two to touch. Only the test of the stomp
// height calls the callback by hand. Cases run in a TestGame of their own, so sound counts and the
// search for the burst by name start from nothing. After a step that may remove the rat, its ref
// has to be asked before its pointers are used.
constexpr const char* kBurst = "RatBurst";

// `object` and `rato` are plain pointers and must not be followed once `ref` tests false.
struct Rat {
  eng::GameObject* object;
  game::Rato* rato;
  eng::ObjectRef ref;
};

// Without gravity, the default, a rat needs no floor under it; the tests where it stands or falls
// pass 1.
Rat placeRat(TestGame& game, eng::Vec3 at, bool right, float speed, float gravityScale = 0) {
  eng::GameObject& o = game.make("Rato", "Enemy", at);
  addBody(o, gravityScale);
  addBox(o, false);
  o.add<eng::Animator>();
  test::addSound(o, "rat_die.wav");
  auto& rato = o.add<game::Rato>();
  rato.speed = speed;
  rato.direction = right;
  // The effect carries the name kBurst, which is how the tests find it in the scene.
  rato.explosion = test::prefabWith<game::Explosion>(kBurst);
  return {&o, &rato, o.ref()};
}

// The tag doubles as the object's name. Only a box is added and no body, so the block stays where
// it is put.
eng::GameObject& placeBlock(TestGame& game, const std::string& tag, eng::Vec3 at, bool trigger,
                            eng::Vec2 size = {1, 3}) {
  eng::GameObject& o = game.make(tag, tag, at);
  addBox(o, trigger, size);
  return o;
}

TEST(EnemiesRato, WalksTheWayItFaces) {
  struct Case {
    bool right;
    float sign;
    float eulerY;
  };
  for (const Case& c : {Case{true, 1, 0}, Case{false, -1, 180}}) {
    SCOPED_TRACE(c.right ? "right" : "left");
    TestGame game;
    Rat rat = placeRat(game, {0, 0, 0}, c.right, 2);
    game.step(30);
    // Thirty steps are 0.5 s, which at speed 2 makes 1 unit to either side.
    EXPECT_NEAR(rat.object->position().x, c.sign * 1.0f, 0.05f);
    EXPECT_EQ(rat.object->eulerAngles(), (eng::Vec3{0, c.eulerY, 0}));
  }
}

TEST(EnemiesRato, TurnsBackAtWallsMarkersMushroomsAndOtherEnemies) {
  struct Case {
    const char* tag;
    bool trigger;
    bool turns;
  };
  // Wall and Wall2 appear both solid and as triggers, because each turns the rat in only one of
  // the two forms.
  const Case cases[] = {
      {"Wall", false, true},       {"Wall2", true, true},       {"Cogumelo", false, true},
      {"Enemy", false, true},      {"EnemySpike", false, true}, {"EnemyFly", false, false},
      {"Floor", false, false},     {"Wall2", false, false},     {"Wall", true, false},
      {"WallPlataforma", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.trigger ? " trigger" : " solid"));
    TestGame game;
    Rat rat = placeRat(game, {0, 0, 0}, true, 3);
    placeBlock(game, c.tag, {2, 0, 0}, c.trigger);
    // 45 steps at speed 3 are 2.25 units of way: enough to meet the block, whose near side is at
    // 1.5, and to come part of the way back.
    game.step(45);
    ASSERT_TRUE(rat.ref);
    EXPECT_EQ(rat.rato->direction, !c.turns);
    if (c.turns) {
      EXPECT_LT(rat.object->position().x, 0.9f) << "it walked back";
    }
  }
}

// The floor spans x -3 to 3. The rat turns when its contact with the floor ends, so its centre
// passes the edge, but must stay within 3.7 and not drop below 0.9.
TEST(EnemiesRato, TurnsBackAtTheEndOfItsFloorAndStaysOnIt) {
  TestGame game;
  placeBlock(game, "Floor", {0, 0, 0}, false, {6, 1});
  Rat rat = placeRat(game, {0, 1.02f, 0}, true, 2, 1);
  int turns = 0;
  bool last = rat.rato->direction;
  float lowest = 10, leftmost = 0, rightmost = 0;
  // At speed 2 the rat covers about 20 units: 3 to the first end, then a little over 6 for each
  // crossing, which leaves room for three turns.
  for (int i = 0; i < 600; ++i) {  // ten seconds: three ends of the platform
    game.step();
    ASSERT_TRUE(rat.ref) << "frame " << i;
    if (rat.rato->direction != last) ++turns;
    last = rat.rato->direction;
    lowest = std::min(lowest, rat.object->position().y);
    leftmost = std::min(leftmost, rat.object->position().x);
    rightmost = std::max(rightmost, rat.object->position().x);
  }
  EXPECT_GE(turns, 3) << "it paces the platform from end to end";
  EXPECT_GT(lowest, 0.9f) << "it never walks off";
  EXPECT_GT(rightmost, 3.0f);
  EXPECT_LT(leftmost, -3.0f);
  EXPECT_LT(rightmost, 3.7f);
  EXPECT_GT(leftmost, -3.7f);
}

TEST(EnemiesRato, AGirlLandingOnItBurstsIt) {
  TestGame game;
  placeBlock(game, "Floor", {0, -1, 0}, false, {8, 1});
  // Facing left with speed 0 keeps it under the girl and gives the burst the 180 degrees checked
  // below.
  Rat rat = placeRat(game, {0, 0.02f, 0}, false, 0, 1);
  // Her box is 1.6 high, so on landing her centre is 0.8 above the rat's top and about 1.3 above
  // its centre, past the limit of one unit.
  makeGirl(game, {0, 3, 0}, 1, "Player", {1, 1.6f});
  // Stops at the frame in which the rat goes; the bound of 1.5 s keeps a failure from looping
  // forever.
  for (int i = 0; i < 90 && rat.ref; ++i) game.step();
  ASSERT_FALSE(rat.ref) << "gone at the end of the frame of the stomp";
  eng::GameObject* burst = game.scene().find(kBurst);
  ASSERT_NE(burst, nullptr);
  EXPECT_NEAR(burst->position().x, 0, 0.05f);
  EXPECT_NEAR(burst->position().y, 0, 0.05f);
  EXPECT_EQ(burst->position().z, 0);
  EXPECT_EQ(burst->eulerAngles(), (eng::Vec3{0, 180, 0})) << "the effect takes the rat's rotation";
  EXPECT_EQ(test::timesPlayed(game, "rat_die.wav"), 1);
}

TEST(EnemiesRato, OnlyAGirlMoreThanOneUnitAboveStompsIt) {
  struct Case {
    float above;
    bool dies;
  };
  // Level with the rat and below it are included, so the sign of the height counts and not just
  // the distance.
  for (const Case& c : {Case{1.0f, false}, Case{1.01f, true}, Case{2.5f, true}, Case{0, false}, Case{-2, false}}) {
    SCOPED_TRACE(c.above);
    TestGame game;
    Rat rat = placeRat(game, {4, 2, 0}, true, 2);
    eng::GameObject& girl = game.make("Player", "Player", {4, 2 + c.above, 0});
    game.step();
    const eng::Vec3 at = rat.object->position();

    // Called by hand because a physical landing could not set a height of exactly 1.0 or 1.01.
    rat.rato->onCollisionEnter(girl);
    EXPECT_FALSE(rat.rato->direction) << "stomped or not, it turns back";
    EXPECT_EQ(rat.object->get<eng::Animator>()->getBool("morreu"), c.dies);
    EXPECT_EQ(rat.object->get<eng::BoxCollider2D>()->isTrigger(), c.dies);
    EXPECT_EQ(rat.rato->speed, c.dies ? 0 : 2);
    EXPECT_EQ(test::timesPlayed(game, "rat_die.wav"), c.dies ? 1 : 0);
    eng::GameObject* burst = game.scene().find(kBurst);
    EXPECT_EQ(burst != nullptr, c.dies);
    if (c.dies) {
      EXPECT_EQ(rat.rato->explosionLocal, (eng::Vec2{at.x, at.y}));
      EXPECT_EQ(burst->position(), (eng::Vec3{at.x, at.y, 0}));
    }
    // Removal waits for this step, which is why the components could still be read after the
    // contact.
    game.step();
    EXPECT_EQ(static_cast<bool>(rat.ref), !c.dies);
  }
}

TEST(EnemiesRato, EggsAndPunchesBurstItOtherTriggersDoNot) {
  struct Case {
    const char* tag;
    bool dies;
  };
  for (const Case& c : {Case{"Ovo", true}, Case{"Pancada", true}, Case{"Projectile", false}, Case{"ovo", false}}) {
    SCOPED_TRACE(c.tag);
    TestGame game;
    Rat rat = placeRat(game, {0, 0, 0}, true, 0);
    // The block spans x 0 to 1 and overlaps the resting rat from the start, so two steps are
    // enough for the contact.
    placeBlock(game, c.tag, {0.5f, 0, 0}, true, {1, 1});
    game.step(2);
    EXPECT_EQ(static_cast<bool>(rat.ref), !c.dies);
    EXPECT_EQ(game.scene().find(kBurst) != nullptr, c.dies);
    EXPECT_EQ(test::timesPlayed(game, "rat_die.wav"), c.dies ? 1 : 0);
  }
}

TEST(EnemiesRato, FallingIntoAPitRemovesItWithoutEffectOrSound) {
  struct Case {
    const char* tag;
    bool trigger;
    bool removed;
  };
  // Solid or trigger makes no difference for Killhole, but the spelling does: KillHole leaves the
  // rat alive.
  for (const Case& c : {Case{"Killhole", true, true}, Case{"Killhole", false, true}, Case{"KillHole", true, false}}) {
    SCOPED_TRACE(std::string(c.tag) + (c.trigger ? " trigger" : " solid"));
    TestGame game;
    Rat rat = placeRat(game, {0, 3, 0}, true, 0, 1);
    placeBlock(game, c.tag, {0, 0, 0}, c.trigger, {4, 1});
    game.step(60);
    EXPECT_EQ(static_cast<bool>(rat.ref), !c.removed);
    EXPECT_EQ(game.scene().find(kBurst), nullptr);
    EXPECT_EQ(test::timesPlayed(game, "rat_die.wav"), 0);
  }
}

TEST(EnemiesRato, BurstsWithoutAnExplosionTemplateWhenNoneIsGiven) {
  TestGame game;
  Rat rat = placeRat(game, {0, 0, 0}, true, 0);
  // Takes away the template placeRat has set. The rat must still be removed, and the log must
  // mention the explosion.
  rat.rato->explosion = {};
  placeBlock(game, "Ovo", {0, 0, 0}, true, {1, 1});
  game.step(2);
  EXPECT_FALSE(rat.ref);
  bool logged = false;
  for (const auto& line : game.log.captured()) logged = logged || line.find("explosion") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
