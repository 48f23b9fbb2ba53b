// The frog: rests while the girl is far, hops about while she is near, spits when she is
// close, and dies under a stomp, an egg or a punch; headless with real Box2D floors.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/enemies/lingua.h"
#include "game/enemies/sapo.h"
#include "tests/game/enemies_ground_support.h"

namespace {

using test::TestGame;

// The name given to the spit prefab; looking it up in the scene tells whether the frog has fired.
constexpr const char* kShot = "Spit";

// A frog resting on a wide floor, with the girl as a bare object at a chosen x. She has no body or
// collider, so moving her changes her distance to the frog and nothing else.
struct Pond {
  TestGame game;
  eng::GameObject* girl = nullptr;
  game::Sapo* frog = nullptr;

  explicit Pond(float girlX) {
    // Centred at -0.5 and one unit thick, so the top of the floor lies at y = 0.
    eng::GameObject& floor = test::tagged(game, "Floor", {0, -0.5f, 0});
    test::addBox(floor, false, {60, 1});
    girl = &game.make("Player", "Player", {girlX, 0, 0});
    frog = &test::placeEnemy<game::Sapo>(game, {0, 0.36f, 0}, 2);  // resting on the floor
    frog->speed = 3;
    frog->attackInterval = 1;
    frog->attackDistance = 3;
    // These two distances split the behaviour: within 3 it spits, from there to 8 it hops, and
    // beyond that it rests. A girl at 6 therefore makes it hop and one at 20 leaves it alone.
    frog->jumpDistance = 8;
    frog->attack = test::prefabWith<game::Lingua>(kShot);
    frog->player = girl;
  }
  bool anim(const char* p) const { return frog->object().get<eng::Animator>()->getBool(p); }
  float x() const { return frog->object().position().x; }
  float y() const { return frog->object().position().y; }
};

TEST(EnemiesGroundSapo, RestsWhileTheGirlIsFar) {
  Pond p(20);
  p.game.step(120);
  EXPECT_TRUE(p.frog->touchTheFloor);
  EXPECT_NEAR(p.x(), 0, 1e-4);
  EXPECT_LT(p.y(), 0.45f);
  EXPECT_FALSE(p.anim("sapoJump"));
  EXPECT_FALSE(p.anim("sapoAttack"));
  EXPECT_EQ(p.game.scene().find(kShot), nullptr);
}

TEST(EnemiesGroundSapo, HopsWhileTheGirlIsNearEachTakeOffKeepingOrReversingItsSense) {
  Pond p(6);
  std::set<int> draws;
  int takeOffs = 0, reversals = 0;
  bool wasStanding = false, sense = p.frog->direction;
  float highest = 0;
  bool moved = false;
  for (int i = 0; i < 600; ++i) {
    // She is moved along before each step because the frog travels; otherwise a few hops could
    // bring her into spitting range or out of reach.
    p.girl->setPosition({p.x() + 6, 0, 0});  // she keeps near, out of spitting range
    const float before = p.x();
    p.game.step();
    highest = std::max(highest, p.y());
    // A take-off is the step in which touchTheFloor goes from true to false, so the draw and the
    // sense are compared once per hop.
    if (wasStanding && !p.frog->touchTheFloor) {
      ++takeOffs;
      draws.insert(p.frog->ladoPulo);
      if (p.frog->direction != sense) ++reversals;
      EXPECT_EQ(p.frog->direction != sense, p.frog->ladoPulo == 1) << "only a 1 reverses it";
    }
    if (!p.frog->touchTheFloor && p.x() != before) moved = true;
    wasStanding = p.frog->touchTheFloor;
    sense = p.frog->direction;
  }
  EXPECT_GE(takeOffs, 4);
  EXPECT_EQ(draws, (std::set<int>{1, 2})) << "both sides come up";
  EXPECT_GT(reversals, 0);
  // Strictly fewer reversals than hops, so at least one hop kept its sense.
  EXPECT_LT(reversals, takeOffs);
  EXPECT_GT(highest, 1.0f) << "it leaves the floor";
  EXPECT_TRUE(moved) << "it flies sideways while in the air";
  EXPECT_EQ(p.game.scene().find(kShot), nullptr);
}

TEST(EnemiesGroundSapo, SpitsFromWhereItStandsWhenTheGirlIsClose) {
  Pond p(-20);
  // The girl stays far off for these steps, so the frog has settled on the floor before she comes
  // close.
  p.game.step(20);
  ASSERT_TRUE(p.frog->touchTheFloor);
  // In a straight line she is about 5.6 units away, beyond the range of 3. The frog still spits,
  // so only the horizontal 2.5 counts.
  p.girl->setPosition({-2.5f, 5, 0});
  p.game.step();
  ASSERT_TRUE(p.frog->atacou);
  EXPECT_TRUE(p.anim("sapoAttack"));
  eng::GameObject* spit = p.game.scene().find(kShot);
  ASSERT_NE(spit, nullptr);
  EXPECT_NEAR(spit->position().x, p.x() - 1.5f, 1e-4);
  EXPECT_EQ(spit->eulerAngles(), (eng::Vec3{0, 180, 0}));
  EXPECT_EQ(p.frog->object().eulerAngles(), (eng::Vec3{0, 180, 0}));
}

TEST(EnemiesGroundSapo, ItsPauseOnlyRunsWhileTheGirlIsNear) {
  Pond p(-20);
  p.game.step(20);
  p.girl->setPosition({2, 0, 0});
  p.game.step();
  ASSERT_TRUE(p.frog->atacou);
  p.girl->setPosition({30, 0, 0});
  const float count = p.frog->intervalCount;
  // Three seconds, three times the pause, so the count would have run out if it went on while she
  // is far.
  p.game.step(180);
  EXPECT_TRUE(p.frog->atacou) << "still pausing";
  EXPECT_EQ(p.frog->intervalCount, count);
  EXPECT_FALSE(p.anim("sapoAttack")) << "resting shows neither";
  p.girl->setPosition({2, 0, 0});
  p.game.step(30);
  // Thirty steps add half a second to the stored count; had it restarted from zero, the sum would
  // not match.
  EXPECT_NEAR(p.frog->intervalCount, count + 0.5f, 1e-3) << "and goes on where it stopped";
}

TEST(EnemiesGroundSapo, InTheAirItKeepsFlyingTheWayItFacesEvenWhenTheGirlIsFar) {
  Pond p(-20);
  p.game.step(20);
  // The state is forced by hand: off the floor, 3 units up, facing left, with direction set the
  // other way, so that the drift shows which of the two it follows.
  p.frog->touchTheFloor = false;  // as if just taken off
  p.frog->object().setPosition({0, 3, 0});
  p.frog->object().setEulerAngles({0, 180, 0});
  p.frog->direction = true;  // the sense it would take on the ground; in the air it keeps its facing
  const float x = p.x();
  p.game.step(10);
  // Ten steps at speed 3 are 0.5 units; the limit of 0.4 leaves some slack.
  EXPECT_LT(p.x(), x - 0.4f) << "facing left, it drifts left";
  EXPECT_TRUE(p.anim("sapoJump"));
}

TEST(EnemiesGroundSapo, AStompAnEggOrAPunchKillsItIn05Seconds) {
  for (const char* how : {"stomp", "Ovo", "Pancada", "side"}) {
    SCOPED_TRACE(how);
    const std::string h = how;
    Pond p(-20);
    eng::ObjectRef ref = p.frog->object().ref();
    p.game.step(20);
    // Read before the hit, because dying lowers the mass and the check below compares the two.
    const float mass = p.frog->object().get<eng::Rigidbody2D>()->mass();
    if (h == "stomp" || h == "side") {
      // The girl's height decides: 1.5 above the frog is a stomp, 0.5 is a side touch that does
      // not kill.
      p.frog->onCollisionEnter(test::tagged(p.game, "Player", {0, p.y() + (h == "stomp" ? 1.5f : 0.5f), 0}));
    } else {
      p.frog->onTriggerEnter(test::tagged(p.game, how));
    }
    const bool dies = h != "side";
    const test::Aftermath a = test::aftermath(p.game, *p.frog);
    EXPECT_EQ(a.morreu, dies);
    EXPECT_EQ(a.trigger, dies);
    EXPECT_EQ(a.deadPlayed, dies ? 1 : 0);
    EXPECT_EQ(a.ownPlayed, 0);
    EXPECT_FALSE(a.burst);
    EXPECT_EQ(p.frog->speed, dies ? 0 : 3);
    EXPECT_EQ(p.frog->object().get<eng::Rigidbody2D>()->mass() < mass, dies);
    // direction starts false, so true means that a touch reversed it, and that happens on the
    // fatal stomp as well.
    EXPECT_EQ(p.frog->direction, h == "stomp" || h == "side") << "the girl's touch turns it, an egg does not";
    // Waits at most 60 frames; a negative result means the frog is still there.
    const double gone = test::secondsUntilGone(p.game, ref, 60);
    if (dies) EXPECT_NEAR(gone, 0.5 + test::kFrame, test::kFrame + 1e-6);
    else EXPECT_LT(gone, 0);
  }
}

TEST(EnemiesGroundSapo, PitsRemoveIt) {
  for (bool trigger : {false, true}) {
    Pond p(-20);
    eng::ObjectRef ref = p.frog->object().ref();
    p.game.step();
    if (trigger) p.frog->onTriggerEnter(test::tagged(p.game, "Killhole"));
    else p.frog->onCollisionEnter(test::tagged(p.game, "Killhole"));
    p.game.step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(test::timesPlayed(p.game, test::kDeadClip), 0);
  }
}

TEST(EnemiesGroundSapo, WithoutAGirlLinkItRestsAndSaysSoOnce) {
  Pond p(1);
  // She stands one unit away, well inside spitting range, so the frog rests because the link is
  // empty and not because of distance.
  p.frog->player = {};
  p.game.step(120);
  EXPECT_FALSE(p.frog->atacou);
  EXPECT_TRUE(p.frog->touchTheFloor) << "it never hops";
  EXPECT_EQ(p.game.scene().find(kShot), nullptr);
  int reports = 0;
  // Adds 1 for each log line that mentions the link, so a report repeated every frame would give
  // far more than one.
  for (const auto& line : p.game.log.captured()) reports += line.find("player") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

}  // namespace
