// The fourth boss on the real runtime headless with real Box2D floors and walls: its opening
// and first shot, its random actions, the run and the jump, the stomps that defeat it and
// where its defeat puts the exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/bosses/boss_4.h"
#include "game/enemies/osso.h"
#include "game/player_objects/explosion.h"
#include "tests/game/behaviour_test_helpers.h"

namespace {

using test::TestGame;

constexpr const char* kShot = "BossShot";
constexpr const char* kBurst = "BossBurst";
constexpr const char* kOwnClip = "rat_die.wav";
constexpr const char* kShotClip = "slime_throw.wav";
constexpr const char* kHurtClip = "stomp.wav";
constexpr float kBossHalfHeight = 0.8f;

// A closed arena: a floor whose top is y = 0 from x -20 to 20 and walls at x = -6 and 6,
// or the boss alone in the air (no floor, no gravity) for what it does before it stands.
struct Arena {
  TestGame game;
  game::Boss4* boss = nullptr;
  eng::GameObject* girl = nullptr;
  eng::GameObject* exitDoor = nullptr;

  explicit Arena(bool withFloor, float bossX = 0, unsigned seed = 1) {
    // Reseeding comes before anything is created, so everything the boss draws in this arena
    // follows from the seed.
    game.runtime.random().reseed(seed);
    if (withFloor) {
      eng::GameObject& floor = game.make("Ground", "Floor", {0, -0.5f, 0});
      test::addBox(floor, false, {40, 1});
      for (float x : {-6.5f, 6.5f}) {
        eng::GameObject& wall = game.make("Wall", "Wall", {x, 5, 0});
        test::addBox(wall, false, {1, 10});
      }
    }
    // The girl gets no body and no collider here, so physics cannot bring the two together; each
    // contact with her is made through touchFrom().
    girl = &game.make("Player", "Player", {4, 0.5f, 0});
    exitDoor = &game.make("Exit", "Exit", {0, 30, 0});
    eng::GameObject& o = game.make("Boss4", "Boss1", {bossX, withFloor ? kBossHalfHeight : 3.0f, 0});
    auto& body = test::addBody(o, withFloor ? 2.0f : 0.0f);
    body.initialMass = 5;
    body.fixedRotation = true;
    test::addBox(o, false, {1.4f, 2 * kBossHalfHeight});
    o.add<eng::Animator>();
    test::addSound(o, kOwnClip);
    boss = &o.add<game::Boss4>();
    // The prefab's tag is what shots() counts, and its name is what the tests look up with find().
    boss->attack = test::prefabWith<game::Osso>(kShot, "Projectile");
    boss->explosion = test::prefabWith<game::Explosion>(kBurst);
    // The door waits at (0, 30) and the exit point is (10, 2.5), so both coordinates show whether
    // the defeat moved it.
    boss->exit = exitDoor;
    boss->exitPoint = {10, 2.5f};
    boss->speed = 3;
    boss->altura = 3000;
    boss->hp = 3;
    boss->attackSound = test::testSound(kShotClip);
    boss->damageSound = test::testSound(kHurtClip);
  }

  bool anim(const char* p) const { return boss->object().get<eng::Animator>()->getBool(p); }
  eng::Vec3 at() const { return boss->object().position(); }
  // Counts the shots present in the scene now, not those fired so far; the tests count plays of
  // the throw sound for that.
  int shots() { return static_cast<int>(game.scene().findAllWithTag("Projectile").size()); }
  // The girl lands on it (her centre `above` units over its centre) or walks into it.
  void touchFrom(float above) {
    girl->setPosition({at().x, at().y + above, 0});
    // Calls the handler directly, without a physics step, so hit points, flags and sounds can be
    // checked before the next frame step.
    boss->onCollisionEnter(*girl);
  }
  // Steps until it stands on the floor, whatever its first landing chose.
  void settle() {
    game.step(2);
    // Waits at most 300 frames, 5 s. A failed ASSERT below leaves only settle(); the calling test
    // still goes on.
    for (int i = 0; i < 300 && !boss->touchTheFloor; ++i) game.step();
    ASSERT_TRUE(boss->touchTheFloor);
  }
  // Only the run, from now on, on the shared timer.
  void startRun(bool right) {
    // The opening and the other two actions must be off, or they would mix with the run; the timer
    // is reset last so that the run gets its whole 3 s.
    boss->emInicio = false;
    boss->atacou = boss->emPulo = false;
    boss->emRun = true;
    boss->direction = right;
    boss->intervalCount.reset();
  }
  int logged(const std::string& line) const {
    int n = 0;
    // Compares whole lines, so "1" does not match a longer line that merely contains a 1.
    for (const auto& l : game.log.captured()) n += l == line ? 1 : 0;
    return n;
  }
};

TEST(Boss4, OpensForThreeSecondsFacingLeftThenFiresOneShotAheadAndBelow) {
  Arena a(false);
  const eng::Vec3 start = a.at();
  int frames = 0;
  // The cap of 400 frames ends the loop if no shot comes; the upper bound below then fails instead
  // of the test hanging.
  while (a.shots() == 0 && frames < 400) {
    a.game.step();
    ++frames;
  }
  // 3 s are 180 frame steps; float sums may need one more.
  EXPECT_GE(frames, 180);
  EXPECT_LE(frames, 181);
  EXPECT_TRUE(a.anim("pulou")) << "the opening shows it in the air";
  EXPECT_TRUE(a.anim("atacou"));
  EXPECT_NEAR(a.at().x, start.x, 1e-5) << "it stays where it was placed";
  eng::GameObject* shot = a.game.scene().find(kShot);
  ASSERT_NE(shot, nullptr);
  // From the start at (0, 3) the shot appears at (-1, 2.5), read in the very frame that created
  // it, before it has travelled.
  EXPECT_NEAR(shot->position().x, start.x - 1, 1e-4);
  EXPECT_NEAR(shot->position().y, start.y - 0.5f, 1e-4);
  EXPECT_NEAR(shot->eulerAngles().y, 180, 1e-4) << "the shot takes its left-facing turn";
  EXPECT_EQ(test::timesPlayed(a.game, kShotClip), 1);

  // One shot per attack; the pose lasts 2 s, and a boss that does not stand chooses nothing.
  a.game.step(130);
  EXPECT_EQ(a.shots(), 1);
  EXPECT_EQ(test::timesPlayed(a.game, kShotClip), 1);
  EXPECT_FALSE(a.boss->atacou);
  EXPECT_FALSE(a.anim("atacou"));
  EXPECT_FALSE(a.boss->emRun || a.boss->emPulo) << "idle until a floor contact chooses";
  a.game.step(300);
  EXPECT_EQ(test::timesPlayed(a.game, kShotClip), 1) << "no shot without a new attack";
}

TEST(Boss4, TheStompThatTakesTheLastHitPointDefeatsItInTheNextFrameStep) {
  struct Case {
    const char* what;
    int hp;
    int framesBetween;  // between two stomps
    bool setExitPoint;
    eng::Vec2 exitAt;
  };
  const Case cases[] = {
      {"one hit point", 1, 0, true, {10, 2.5f}},
      {"three stomps within a second", 3, 6, true, {10, 2.5f}},
      {"three stomps far apart", 3, 90, true, {10, 2.5f}},
      {"the exit point left at its default", 2, 10, false, {0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arena a(false);
    a.boss->hp = c.hp;
    // Takes the default from a freshly built boss, because the arena has already overwritten this
    // one's exit point.
    if (!c.setExitPoint) a.boss->exitPoint = game::Boss4{}.exitPoint;
    a.game.step();
    // This reference turns false once the object is destroyed. The plain a.boss pointer does not,
    // so nothing may read through it after the last step below.
    eng::ObjectRef boss = &a.boss->object();
    // Lands all stomps but the last. With 3 hit points and 6 frames between, they fall at frames 0
    // and 6, and the final one at frame 42, still within the hurt look of the first; with 90
    // between, at 0, 90 and 210.
    for (int i = 1; i < c.hp; ++i) {
      a.touchFrom(1.3f);
      a.game.step(c.framesBetween);
    }
    a.game.step(30);
    ASSERT_TRUE(boss) << "it lives while a hit point is left";
    EXPECT_EQ(a.game.scene().find(kBurst), nullptr);
    EXPECT_NEAR(a.exitDoor->position().y, 30, 1e-5) << "the exit waits out of reach";

    // Saved now because the boss is gone when the explosion's place is compared.
    const eng::Vec3 place = a.at();
    a.touchFrom(1.3f);
    EXPECT_EQ(a.boss->hp, 0);
    // Each stomp sounds and costs a hit point, also one that lands while the hurt look is still
    // on.
    EXPECT_EQ(test::timesPlayed(a.game, kHurtClip), c.hp);
    a.game.step();
    EXPECT_FALSE(boss) << "gone at the end of the frame step after the last stomp";
    eng::GameObject* burst = a.game.scene().find(kBurst);
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(burst->position().x, place.x, 1e-4);
    EXPECT_NEAR(burst->position().y, place.y, 1e-4);
    EXPECT_NEAR(a.exitDoor->position().x, c.exitAt.x, 1e-5);
    EXPECT_NEAR(a.exitDoor->position().y, c.exitAt.y, 1e-5);
  }
}

TEST(Boss4, OnlyALandingFromMoreThanOneUnitAboveHurtsIt) {
  Arena a(false);
  a.game.step();
  // The limit itself is harmless: at 1.0 nothing happens, while 1.01 below takes a hit point. The
  // value -1.5 puts her under the boss, so the sign of the distance matters too.
  for (float above : {0.0f, 0.5f, 1.0f, -1.5f}) a.touchFrom(above);
  EXPECT_EQ(a.boss->hp, 3);
  EXPECT_FALSE(a.boss->isDamaged);
  EXPECT_FALSE(a.anim("damaged"));
  EXPECT_EQ(test::timesPlayed(a.game, kHurtClip), 0);
  a.touchFrom(1.01f);
  EXPECT_EQ(a.boss->hp, 2);
  EXPECT_TRUE(a.anim("damaged")) << "a hit always shows";
}

TEST(Boss4, TheHurtLookLastsOneSecondFromTheFirstStompAndLogsWhatIsLeft) {
  Arena a(false);
  a.game.step();
  a.touchFrom(1.3f);
  a.game.step(30);
  a.touchFrom(1.3f);  // does not start the second again
  // 30 + 28 = 58 frames is just short of the second and the 4 below make 62, just past it. Had the
  // second stomp restarted the look, it would last until about frame 90.
  a.game.step(28);
  EXPECT_TRUE(a.anim("damaged"));
  a.game.step(4);
  EXPECT_FALSE(a.anim("damaged"));
  EXPECT_FALSE(a.boss->isDamaged);
  EXPECT_EQ(a.boss->hp, 1);
  // Two stomps took 3 down to 1, yet there is one line, because the log belongs to the end of the
  // look and not to each hit.
  EXPECT_EQ(a.logged("1"), 1) << "the hit points left, once, when the hurt look ends";
}

TEST(Boss4, ADefeatWithoutAnExitSaysSoAndStillEndsTheBoss) {
  Arena a(false);
  a.boss->exit = nullptr;
  a.boss->hp = 1;
  a.game.step();
  eng::ObjectRef boss = &a.boss->object();
  a.touchFrom(1.3f);
  a.game.step();
  EXPECT_FALSE(boss);
  EXPECT_NE(a.game.scene().find(kBurst), nullptr);
  bool said = false;
  for (const auto& l : a.game.log.captured()) said = said || l.find("missing exit") != std::string::npos;
  EXPECT_TRUE(said);
}

TEST(Boss4, APitRemovesItWithoutAnExplosionAndLeavesTheExit) {
  Arena a(false);
  a.game.step();
  eng::ObjectRef boss = &a.boss->object();
  eng::GameObject& pit = a.game.make("Killhole", "Killhole", {0, -5, 0});
  // The pit has no collider, so the trigger is reported by hand; its position plays no part.
  a.boss->onTriggerEnter(pit);
  a.game.step();
  EXPECT_FALSE(boss);
  EXPECT_EQ(a.game.scene().find(kBurst), nullptr);
  EXPECT_NEAR(a.exitDoor->position().y, 30, 1e-5);
}

// Which action each draw started, from the flags it left.
int action(const game::Boss4& b) { return b.atacou ? 1 : b.emPulo ? 2 : b.emRun ? 3 : 0; }

std::vector<int> draws(unsigned seed, int n) {
  Arena a(false, 0, seed);
  a.game.step();
  // Set by hand, since this arena has no floor and the boss chooses only while standing. No frame
  // step runs between the draws, so physics and the timer cannot change the flags.
  a.boss->touchTheFloor = true;
  std::vector<int> out;
  for (int i = 0; i < n; ++i) {
    a.boss->RamdomAtaque();
    const int flags = int(a.boss->atacou) + int(a.boss->emPulo) + int(a.boss->emRun);
    // EXPECT rather than ASSERT, because ASSERT compiles only in functions that return void.
    EXPECT_EQ(flags, 1) << "exactly one action at a time";
    out.push_back(action(*a.boss));
  }
  return out;
}

TEST(Boss4, ChoosesItsActionsFromTheSeededGeneratorAndOnlyWhileStanding) {
  const std::vector<int> first = draws(7, 60);
  EXPECT_EQ(first, draws(7, 60)) << "a replay sees the same fight";
  EXPECT_NE(first, draws(8, 60));
  for (int kind : {1, 2, 3}) EXPECT_NE(std::count(first.begin(), first.end(), kind), 0) << kind;

  Arena a(false);
  a.game.step();
  // With the opening switched off as well, being in the air is what keeps it from choosing.
  a.boss->emInicio = false;
  a.boss->touchTheFloor = false;
  a.boss->RamdomAtaque();
  EXPECT_EQ(action(*a.boss), 0) << "in the air it chooses nothing";
}

TEST(Boss4, EveryFloorContactChoosesAnewWithoutResettingTheTimer) {
  Arena a(false);
  a.game.step(60);
  a.boss->touchTheFloor = true;
  eng::GameObject& floor = a.game.make("Ground", "Floor", {0, -10, 0});
  int chosen = 0;
  for (int i = 0; i < 12; ++i) {
    // Cleared before each contact, so a flag found afterwards was set by that contact.
    a.boss->atacou = a.boss->emPulo = a.boss->emRun = false;
    a.boss->onCollisionEnter(floor);
    chosen += action(*a.boss) != 0 ? 1 : 0;
  }
  EXPECT_EQ(chosen, 12);
  EXPECT_EQ(a.logged("caiu no chao"), 12);
  // 60 frames gave 1 s and the contacts add no frame steps. The tolerance is little more than one
  // frame, so a reset to 0 would show.
  EXPECT_NEAR(a.boss->intervalCount.elapsed, 1.0f, 0.02f) << "the opening goes on where it stood";
}

TEST(Boss4, RunsTheWayItFacesAndTurnsOnlyAtAWallNeverTowardsTheGirl) {
  Arena a(true, 0);
  a.settle();
  a.startRun(false);
  a.girl->setPosition({5, 0.5f, 0});  // behind it: it runs away from her all the same
  float leftmost = a.at().x;
  bool turned = false;
  // 240 frames are 4 s, longer than a run, so a run that failed to end would still be on at the
  // last check.
  for (int i = 0; i < 240 && a.boss->emRun; ++i) {
    a.game.step();
    leftmost = std::min(leftmost, a.at().x);
    if (a.boss->direction) turned = true;
  }
  EXPECT_TRUE(turned) << "the wall turned it";
  // The wall's inner face is at -6 and the boss is 0.7 wide on each side, so its centre can get to
  // about -5.3.
  EXPECT_LT(leftmost, -4.0f) << "it ran up to the wall at -6";
  EXPECT_GT(a.at().x, leftmost + 1.0f) << "and back the other way";
  EXPECT_NEAR(a.boss->object().eulerAngles().y, 0, 1e-4) << "now facing right";
  EXPECT_FALSE(a.boss->emRun) << "a run lasts 3 s";
}

TEST(Boss4, AJumpPushesOffOnceFliesForwardAndTheLandingChoosesAgain) {
  Arena a(true, 0);
  a.settle();
  a.boss->emInicio = false;
  a.boss->atacou = a.boss->emRun = false;
  a.boss->emPulo = true;
  ASSERT_TRUE(a.boss->touchTheFloor);
  // Landings are recognised by their log line; the earlier ones from settling are counted first
  // and taken off.
  const int landings = a.logged("caiu no chao");
  const eng::Vec3 start = a.at();
  float highest = start.y;
  a.game.step();
  EXPECT_FALSE(a.boss->touchTheFloor);
  for (int i = 0; i < 240 && a.logged("caiu no chao") == landings; ++i) {
    a.game.step();
    highest = std::max(highest, a.at().y);
  }
  EXPECT_GT(highest, start.y + 1.0f) << "it leaves the floor";
  EXPECT_LT(a.at().x, start.x - 0.5f) << "forward, to the left";
  EXPECT_EQ(a.logged("caiu no chao"), landings + 1) << "it landed";
  EXPECT_NE(action(*a.boss), 0) << "the landing chose the next action (maybe another jump)";
}

TEST(Boss4, StandsStillWhilePaused) {
  Arena a(true, 0);
  a.settle();
  a.startRun(false);
  a.game.step(10);
  const eng::Vec3 before = a.at();
  const float timer = a.boss->intervalCount.elapsed;
  a.game.runtime.time().setTimeScale(0);
  // 300 paused frames would be 5 s of play, more than the 3 s run. That the run is still on
  // afterwards shows that its timer stood still as well.
  a.game.step(300);
  EXPECT_NEAR(a.at().x, before.x, 1e-5);
  EXPECT_NEAR(a.at().y, before.y, 1e-5);
  EXPECT_FLOAT_EQ(a.boss->intervalCount.elapsed, timer);
  EXPECT_TRUE(a.boss->emRun);
  a.game.runtime.time().setTimeScale(1);
  a.game.step(10);
  EXPECT_LT(a.at().x, before.x);
}

}  // namespace
