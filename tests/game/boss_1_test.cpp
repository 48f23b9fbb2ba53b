// The first boss: its airborne start, the landing with its two ground shocks, the 1.2 s wait
// and the jump aimed at the girl, stomps and what is not a stomp, the defeat that bursts it
// and moves the exit, walls, pause, missing level data, and its templates; headless on real
// Box2D with a floor under it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/bosses/boss_1.h"
#include "game/common/facing.h"
#include "game/enemies/gosma_boss1.h"
#include "game/player_objects/explosion.h"
#include "tests/game/behaviour_test_helpers.h"

namespace {

using test::TestGame;

// The boss's own sound and its damage sound are different files, so the plays of each can be
// counted apart.
constexpr const char* kOwnClip = "boss_1_wobble.wav";
constexpr const char* kDamageClip = "boss_1_hurt.wav";
constexpr const char* kShock = "Shock";
constexpr const char* kBurst = "Burst";
constexpr float kRestY = 2.0f;  // its centre when it stands on the floor (top at 0)

// Matches the exact name, which is how the shocks and bursts made from the templates below are
// found. The pointers hold only while their objects exist, so take a new list after steps that may
// remove some.
std::vector<eng::GameObject*> named(TestGame& game, const std::string& name) {
  std::vector<eng::GameObject*> out;
  for (eng::GameObject* o : game.scene().allObjects()) {
    if (o->name() == name) out.push_back(o);
  }
  return out;
}

// Counts matching log lines, not matches within a line, so a result of 1 means the message was
// logged once.
int linesWith(const TestGame& game, const std::string& text) {
  int n = 0;
  for (const auto& line : game.log.captured()) n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}

// A flat floor with its top at y 0, the girl standing still at `girlX` and the exit far
// right; the boss appears 1 unit above the floor, as its template builds it.
struct Arena {
  TestGame game;
  eng::GameObject* girl = nullptr;
  eng::GameObject* exit = nullptr;
  eng::GameObject* floor = nullptr;
  game::Boss1* boss = nullptr;

  // Leaving out the girl or the exit keeps that pointer null, so only tests that ask for both may
  // use them. The boss is built last, when the floor and the objects it looks for by tag are
  // there.
  explicit Arena(float girlX, bool withGirl = true, bool withExit = true) {
    floor = &game.make("Floor", "Floor", {0, -0.5f, 0});
    test::addBox(*floor, false, {80, 1});
    // Her box is one unit high and she has no gravity, so at 0.7 she hangs with her lower edge at
    // 0.2 and stays where the test puts her.
    if (withGirl) girl = &test::makeGirl(game, {girlX, 0.7f, 0});
    if (withExit) exit = &game.make("Exit", "Exit", {40, 1, 0});
    eng::GameObject& o = game.make("Boss1", "Boss1", {0, kRestY + 1, 0});
    eng::Rigidbody2D& body = test::addBody(o, 2);
    body.initialMass = 20;
    eng::BoxCollider2D& box = test::addBox(o, false, {2.4f, 2.45f});
    // This offset gives the resting height: the box reaches 0.775 + 2.45 / 2 = 2 units below the
    // centre, so on a floor at 0 the centre is at kRestY. Change either number and kRestY must
    // follow.
    box.offset = {0, -0.775f};
    o.add<eng::Animator>();
    test::addSound(o, kOwnClip);
    boss = &o.add<game::Boss1>();
    // The templates and values are filled in before the first step, so the boss already has them
    // when it starts.
    boss->explosion = test::prefabWith<game::Explosion>(kBurst);
    boss->terremoto = test::prefabWith<game::GosmaBoss1>(kShock);
    boss->damageSound = test::testSound(kDamageClip);
    boss->speed = 4;
    boss->altura = 15600;
    boss->hp = 5;
  }
  eng::GameObject& self() const { return boss->object(); }
  float x() const { return self().position().x; }
  float y() const { return self().position().y; }
  bool anim(const char* p) const { return self().get<eng::Animator>()->getBool(p); }
  // Steps until it lands (the frame step in which its floor wait begins).
  void land() {
    // Returns at once if the boss is already on the floor, so a test that wants the next landing
    // must first let it take off. The limit of 300 steps, five seconds, keeps a boss that stays up
    // from hanging the run.
    for (int i = 0; i < 300 && !boss->inTheFloor; ++i) game.step();
    ASSERT_TRUE(boss->inTheFloor) << "it never landed";
  }
  // Steps through the wait until it takes off; returns the frame steps it took.
  int waitForTakeOff() {
    // Gives 0 when the boss is in the air already and 300 when it does not leave the floor in
    // time.
    int frames = 0;
    while (boss->inTheFloor && frames < 300) {
      game.step();
      ++frames;
    }
    return frames;
  }
  // Calls the contact handler directly with a passing second "Player", so the height is exactly
  // the one asked for and no physics is involved. That object is destroyed again, which leaves the
  // arena's girl as the one to aim at.
  void touch(float aboveBoss) {
    eng::GameObject& g = game.make("Player", "Player", {x(), y() + aboveBoss, 0});
    boss->onCollisionEnter(g);
    game.scene().destroy(g);
  }
};

TEST(Boss1, ItStartsInTheAirDriftingRightAndEachLandingSendsTwoShocksAlongTheFloor) {
  Arena a(-10);
  a.game.step(5);
  EXPECT_TRUE(a.boss->pulou);
  EXPECT_TRUE(a.anim("pulou"));
  // At speed 4 five steps cover about 4 * 5 / 60 = 0.33 units, so 0.2 leaves room for a late
  // start.
  EXPECT_GT(a.x(), 0.2f) << "it drifts right before its first landing, with no jump force";
  EXPECT_LT(a.y(), kRestY + 1) << "and only falls";
  EXPECT_TRUE(named(a.game, kShock).empty());

  a.land();
  EXPECT_FALSE(a.boss->pulou);
  EXPECT_FALSE(a.anim("pulou"));
  EXPECT_EQ(linesWith(a.game, "caiu no chao"), 1);
  // Taken right after land(), which stops in the landing step itself, so the shocks are still
  // close to where they were made.
  const std::vector<eng::GameObject*> shocks = named(a.game, kShock);
  ASSERT_EQ(shocks.size(), 2u);
  // Made in the contacts of this frame step, they have flown one frame step already: at
  // most 12 units per second.
  std::set<int> sides;
  for (const eng::GameObject* s : shocks) {
    const float dx = s->position().x - a.boss->terremotoLocal.x;
    sides.insert(dx > 0 ? 1 : -1);
    // One step at 12 units per second is 0.2, so a shock may be between 0.8 and 1.2 units from the
    // centre.
    EXPECT_NEAR(std::abs(dx), 1, 12 * test::kFrame + 1e-4) << "one unit to either side";
    EXPECT_NEAR(s->position().y, a.boss->terremotoLocal.y - 2, 1e-4) << "two units below its centre: on the floor";
    EXPECT_EQ(s->eulerAngles(), (eng::Vec3{0, 0, 0})) << "they leave the way it faces";
  }
  // Two shocks with two different signs mean one on each side.
  EXPECT_EQ(sides, (std::set<int>{-1, 1}));
  EXPECT_NEAR(a.boss->terremotoLocal.y, kRestY, 0.05f);
  EXPECT_FALSE(a.boss->direction) << "it notes the girl on its left";
  EXPECT_EQ(a.self().eulerAngles(), (eng::Vec3{0, 0, 0})) << "but turns only when it jumps";

  const float shockX = shocks[0]->position().x;
  a.game.step(10);
  EXPECT_GT(shocks[0]->position().x, shockX) << "the shocks run its way";
}

TEST(Boss1, ItWaitsOnTheFloorFor12SecondsThenJumpsTowardsTheGirlAsSheStandsAtTakeOff) {
  enum class Move { Stays, StepsOverBeforeTheJump, StepsOverAsItLeavesTheFloor };
  for (const Move move : {Move::Stays, Move::StepsOverBeforeTheJump, Move::StepsOverAsItLeavesTheFloor}) {
    SCOPED_TRACE(static_cast<int>(move));
    Arena a(-12);
    a.land();
    const float x = a.x();
    const float restY = a.y();
    // She stands left of it; she may step to its right in the last frame step of the wait,
    // or just after the jump force, before the physics step lifts it off the floor.
    int frames = 0;
    // Written out instead of using waitForTakeOff(), because the girl has to be moved in the
    // middle of the wait and the boss's position checked at each step of it.
    while (a.boss->inTheFloor && frames < 300) {
      if (a.boss->intervalCount.elapsed >= 1.19f && move == Move::StepsOverBeforeTheJump) {
        a.girl->setPosition({a.x() + 12, 0.7f, 0});
      }
      a.game.step();
      ++frames;
      if (a.boss->inTheFloor) {
        EXPECT_NEAR(a.x(), x, 1e-4) << "it does not travel while it waits";
      }
    }
    // Together the two limits allow 72 or 73 steps: 72 / 60 is exactly 1.2, and one step more is
    // allowed for the step in which the timer is read.
    EXPECT_GE(frames * test::kFrame, 1.2 - 1e-4);
    EXPECT_LT(frames * test::kFrame, 1.2 + test::kFrame + 1e-4);
    EXPECT_TRUE(a.boss->pulou);
    // The jump has been given but the boss is not yet off the floor. Moving her now must still
    // change its direction, so the aim may not be settled with the jump force.
    if (move == Move::StepsOverAsItLeavesTheFloor) a.girl->setPosition({a.x() + 12, 0.7f, 0});
    const bool right = move != Move::Stays;
    // 20 steps at speed 4 carry it about 1.33 units, enough for the one-unit checks on either
    // side.
    a.game.step(20);
    EXPECT_GT(a.y(), restY + 1.5f) << "the jump force lifts it";
    EXPECT_EQ(a.self().eulerAngles(), game::facing(right));
    if (right) EXPECT_GT(a.x(), x + 1);
    else EXPECT_LT(a.x(), x - 1);
    a.land();
    // The first two shocks are still in the scene, so the count goes from 2 to 4.
    EXPECT_EQ(named(a.game, kShock).size(), 4u) << "the next landing sends two more";
  }
}

TEST(Boss1, OnlyATouchFromMoreThanOneUnitAboveIsAStomp) {
  struct Case {
    float above;
    bool stomp;
  };
  // The cases close in on the limit: 1.01 is a stomp and 1.0 is not, so the comparison is strict.
  // A new arena for each starts again from 5 hit points and no sounds played.
  for (const Case c : {Case{1.5f, true}, Case{1.01f, true}, Case{1.0f, false}, Case{0.5f, false}, Case{-1.0f, false}}) {
    SCOPED_TRACE(c.above);
    Arena a(-10);
    a.land();
    a.touch(c.above);
    EXPECT_EQ(a.boss->hp, c.stomp ? 4 : 5);
    EXPECT_EQ(a.anim("damage"), c.stomp);
    EXPECT_EQ(a.boss->isDamaged, c.stomp);
    EXPECT_EQ(test::timesPlayed(a.game, kDamageClip), c.stomp ? 1 : 0);
    EXPECT_EQ(test::timesPlayed(a.game, kOwnClip), c.stomp ? 1 : 0);
  }
}

TEST(Boss1, StompsCloseTogetherAllCountAndTheHurtShowEnds04SecondsAfterTheFirst) {
  Arena a(-10);
  a.land();
  a.touch(1.5f);
  a.game.step(12);  // 0.2 s
  a.touch(1.5f);
  EXPECT_EQ(a.boss->hp, 3) << "no invulnerability after a stomp";
  // Now 23 steps, about 0.38 s, after the first stomp, so the hurt show is still on.
  a.game.step(11);
  EXPECT_TRUE(a.anim("damage"));
  // At 25 steps, about 0.42 s, it is over. Had the second stomp restarted the timer, it would have
  // lasted until 0.6 s.
  a.game.step(2);  // 0.4 s after the first stomp, not after the second
  EXPECT_FALSE(a.anim("damage"));
  EXPECT_FALSE(a.boss->isDamaged);
  EXPECT_EQ(test::timesPlayed(a.game, kDamageClip), 2);
}

TEST(Boss1, TheLastStompBurstsItTwiceMovesTheExitToItsExitPointAndRemovesIt) {
  struct Case {
    const char* what;
    bool setPoint;
    eng::Vec2 expected;
  };
  for (const Case c : {Case{"the point the arena gives", true, {12.5f, 3}}, Case{"the default point", false, {0, -1}}}) {
    SCOPED_TRACE(c.what);
    Arena a(-10);
    if (c.setPoint) a.boss->exitPoint = {12.5f, 3};
    a.boss->hp = 3;
    a.land();
    // The reference is taken while the boss lives, because it turns false on removal, whereas the
    // arena's own pointer to the boss may not be used after that.
    const eng::ObjectRef ref = a.self().ref();
    a.touch(1.5f);
    a.touch(1.5f);
    EXPECT_TRUE(named(a.game, kBurst).empty());
    EXPECT_EQ(a.exit->position(), (eng::Vec3{40, 1, 0})) << "the exit stays out of reach until the end";
    // Noted before the last stomp, as the bursts are placed relative to where the boss stood: one
    // on it and one a unit to the left.
    const eng::Vec3 at = a.self().position();
    a.touch(1.5f);
    EXPECT_EQ(a.boss->speed, 0);
    const std::vector<eng::GameObject*> bursts = named(a.game, kBurst);
    ASSERT_EQ(bursts.size(), 2u);
    // A set of positions, so the order in which the two bursts were made does not matter.
    std::set<std::pair<float, float>> where;
    for (const eng::GameObject* b : bursts) where.insert({b->position().x, b->position().y});
    EXPECT_EQ(where, (std::set<std::pair<float, float>>{{at.x, at.y}, {at.x - 1, at.y}}));
    EXPECT_EQ(a.exit->position(), (eng::Vec3{c.expected.x, c.expected.y, 0}));
    // Three stomps give three cries and the defeat a fourth.
    EXPECT_EQ(test::timesPlayed(a.game, kOwnClip), 4) << "its cry at each stomp and once more as it bursts";
    a.game.step();
    EXPECT_FALSE(ref) << "gone at the end of the frame step";
  }
  EXPECT_EQ(game::Boss1{}.exitPoint, (eng::Vec2{0, -1}));
}

TEST(Boss1, AWallTurnsItBackInTheAirWhileOnTheFloorTheNextJumpDecides) {
  // "Floor" is the counter-example: the same contact with that tag must leave direction, travel
  // and facing as they were.
  for (const char* tag : {"Wall", "Wall2", "Floor"}) {
    SCOPED_TRACE(tag);
    Arena a(10);
    a.land();
    a.waitForTakeOff();
    a.game.step(5);
    ASSERT_TRUE(a.boss->direction) << "it jumped at the girl, to its right";
    const float x = a.x();
    eng::GameObject& wall = a.game.make(tag, tag, {x + 1, a.y(), 0});
    // The wall has no collider, so the handler is called by hand and nothing but its tag can turn
    // the boss.
    a.boss->onTriggerEnter(wall);
    a.game.step(5);
    const bool turns = std::string(tag) != "Floor";
    EXPECT_EQ(a.boss->direction, !turns);
    if (turns) EXPECT_LT(a.x(), x) << "back the way it came";
    else EXPECT_GT(a.x(), x);
    EXPECT_EQ(a.self().eulerAngles(), game::facing(!turns));
  }
  // The same contact during the floor wait does flip the direction at once, but the aim at the
  // girl, on the right at 10, overrides it before the jump.
  Arena a(10);
  a.land();
  a.boss->onTriggerEnter(a.game.make("Wall2", "Wall2"));
  EXPECT_FALSE(a.boss->direction);
  a.waitForTakeOff();
  a.game.step(5);
  EXPECT_TRUE(a.boss->direction) << "on the floor the wait turns it to the girl again";
  EXPECT_EQ(a.self().eulerAngles(), game::facing(true));
}

TEST(Boss1, WhileTheGameIsPausedItHangsStillAndItsTimersStop) {
  Arena a(-10);
  a.game.step(3);
  // Steps go on at time scale 0, so anything that moved or counted by steps instead of game time
  // would show up here.
  a.game.runtime.time().setTimeScale(0);
  const eng::Vec3 inAir = a.self().position();
  a.game.step(60);
  EXPECT_EQ(a.self().position(), inAir);
  a.game.runtime.time().setTimeScale(1);
  a.land();
  // Half a second into the 1.2 s wait, then a stomp and 0.1 s more: both timers are part way
  // through when the game is paused.
  a.game.step(30);
  a.touch(1.5f);
  a.game.step(6);
  a.game.runtime.time().setTimeScale(0);
  const float waited = a.boss->intervalCount.elapsed;
  const float hurt = a.boss->intervalDamage.elapsed;
  // Two seconds, longer than the wait and the hurt show, so a timer that kept running would have
  // ended.
  a.game.step(120);
  EXPECT_EQ(a.boss->intervalCount.elapsed, waited);
  EXPECT_EQ(a.boss->intervalDamage.elapsed, hurt);
  EXPECT_TRUE(a.boss->inTheFloor);
  EXPECT_TRUE(a.anim("damage"));
  a.game.runtime.time().setTimeScale(1);
  a.game.step(30);
  EXPECT_FALSE(a.anim("damage"));
}

TEST(Boss1, WithoutAGirlOrAnExitItStillHopsAndDiesAndSaysOnceWhatIsMissing) {
  Arena a(0, false, false);
  a.boss->hp = 1;
  a.land();
  EXPECT_GT(a.waitForTakeOff(), 0);
  a.game.step(10);
  EXPECT_TRUE(a.boss->direction) << "with nobody to aim at it keeps its sense";
  EXPECT_GT(a.y(), kRestY + 1);
  // The boss lands and jumps more than once without a girl, yet the message about her is expected
  // a single time at the end.
  a.land();
  const eng::ObjectRef ref = a.self().ref();
  a.touch(1.5f);
  a.game.step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(named(a.game, kBurst).size(), 2u);
  EXPECT_EQ(linesWith(a.game, "missing object tagged \"Player\""), 1);
  EXPECT_EQ(linesWith(a.game, "missing object tagged \"Exit\""), 1);
}

// The boss as its template builds it, with its shock and burst templates.
struct TemplateArena {
  TestGame game;
  eng::GameObject* boss = nullptr;
  explicit TemplateArena(unsigned seed) {
    // The generator is seeded before anything is made, so no draw comes from an earlier state and
    // equal seeds give equal fights.
    game.runtime.random().reseed(seed);
    eng::GameObject& floor = game.make("Floor", "Floor", {0, -0.5f, 0});
    // The floor is wide and the girl 60 units away, so the boss can make several hops in one
    // direction before it gets near her.
    test::addBox(floor, false, {200, 1});
    test::makeGirl(game, {-60, 0.7f, 0});
    game.make("Exit", "Exit", {60, 1, 0});
    eng::TemplateRef t = game.templ("boss_1");
    boss = game.scene().instantiate(*t, {0, 4, 0}, t->euler);
  }
  // The speeds of the shocks of the next `landings` landings, in the order they were made.
  std::vector<float> shockSpeeds(int landings) {
    std::vector<float> speeds;
    std::set<const eng::GameObject*> seen;
    // Allows 240 steps, four seconds, for each landing and stops early at two speeds per landing:
    // 4 landings mean at most 960 steps and 8 speeds.
    for (int i = 0; i < 60 * 4 * landings && static_cast<int>(speeds.size()) < 2 * landings; ++i) {
      game.step();
      for (eng::GameObject* o : game.scene().allObjects()) {
        // The insert succeeds the first time an object is met, so a shock that lives through many
        // steps adds its speed once.
        if (auto* s = o->get<game::GosmaBoss1>(); s != nullptr && seen.insert(o).second) speeds.push_back(s->speed);
      }
    }
    return speeds;
  }
};

TEST(Boss1, ItsTemplatesHopShakeAndBurstWithDrawsFromTheSeededGenerator) {
  TemplateArena a(7);
  ASSERT_NE(a.boss, nullptr);
  EXPECT_EQ(a.boss->tag(), "Boss1");
  const std::vector<float> speeds = a.shockSpeeds(4);
  ASSERT_EQ(speeds.size(), 8u) << "two shocks at each of four landings";
  // The slow draws of the boss slime: a child can see a wave coming and jump it.
  for (const float s : speeds) EXPECT_TRUE(s == 4 || s == 6 || s == 3) << s;
  for (eng::GameObject* o : a.game.scene().allObjects()) {
    if (o->get<game::GosmaBoss1>() != nullptr) {
      EXPECT_EQ(o->tag(), "Projectile") << "the girl's shot handling hurts her";
    }
  }
  EXPECT_LT(a.boss->position().x, -5) << "it hopped towards the girl";
  // A whole new arena is built from the same seed and the lists are compared in order, so a
  // changed number or order of draws between two runs would fail here.
  EXPECT_EQ(TemplateArena(7).shockSpeeds(4), speeds) << "the same seed gives the same fight";
  EXPECT_NE(TemplateArena(8).shockSpeeds(4), speeds);

  game::Boss1* boss = a.boss->get<game::Boss1>();
  // Takes away all remaining hit points in one call, which brings on the defeat without playing
  // out the stomps.
  boss->LifeManager(boss->hp);
  a.game.step();
  EXPECT_EQ(named(a.game, "Boss1Burst").size(), 2u);
  EXPECT_EQ(test::timesPlayed(a.game, "boss_1_defeat.wav"), 2);
  a.game.step(42);  // 0.7 s
  EXPECT_TRUE(named(a.game, "Boss1Burst").empty()) << "the bursts remove themselves";
  // This arena has a girl and an exit, so a message here would mean that the boss's template lacks
  // something it needs.
  EXPECT_EQ(linesWith(a.game, "missing"), 0);
}

}  // namespace
