// The second boss, headless on the real runtime: its rise, hover and sink, the spots it comes
// up at and the two stones it throws there, when a stomp counts and when a sink takes it back,
// its death with the exit moved into the arena, and a paused game.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/bosses/boss_2.h"
#include "game/player_objects/explosion.h"
#include "tests/game/behaviour_test_helpers.h"

namespace {

using test::TestGame;

// Drives a Boss2 frame by frame in a small built scene and checks its public state, the objects it
// makes and the lines it logs. Most tests call arena() first, which wires up the boss before its
// first step, then advance with game.step() and either call stomp() between steps or wait with
// stepToReappearance(). Expected frame counts follow from 60 steps a second: 2 s is 120 frames and
// the 0.6 s hover is 36. After a step that may kill the boss, bossRef has to be tested before the
// raw boss pointer is used again.
constexpr eng::Vec3 kRight{6, -3, 0.5f};
constexpr eng::Vec3 kLeft{-6, -3, 0};
constexpr eng::Vec3 kCentre{0, -2.5f, 0};

struct Arena {
  game::Boss2* boss = nullptr;
  // Turns false once the boss is removed, which the raw pointer above can't show.
  eng::ObjectRef bossRef;
  eng::GameObject* exit = nullptr;
  eng::GameObject* girl = nullptr;
};

// A boss as its template makes it (kinematic body, solid box, animator, its hurt sound), the
// three spot markers, the exit out of reach, and stones and explosions that stand still
// where they are made.
Arena arena(TestGame& game, int life = 3, float firstDuration = 2.0f, float speed = 1.0f) {
  Arena a;
  eng::GameObject& right = game.make("Right", "Untagged", kRight);
  eng::GameObject& left = game.make("Left", "Untagged", kLeft);
  eng::GameObject& centre = game.make("Centre", "Untagged", kCentre);
  a.exit = &game.make("Exit", "Exit", {40, 30, 0});
  a.girl = &game.make("Player", "Player", {-20, 0, 0});
  eng::GameObject& o = game.make("Boss2", "Boss1", {0, 0, 0});
  auto& body = o.add<eng::Rigidbody2D>();
  body.type = "kinematic";
  test::addBox(o, false, {2, 2});
  o.add<eng::Animator>();
  test::addSound(o, "boss_2_hurt.wav");
  game::Boss2& boss = o.add<game::Boss2>();
  boss.localDireita = right.ref();
  boss.localEsquerda = left.ref();
  boss.localCentro = centre.ref();
  boss.attack1 = test::prefabWith<game::Explosion>("Stone1");
  boss.attack2 = test::prefabWith<game::Explosion>("Stone2");
  boss.explosion = test::prefabWith<game::Explosion>("Boom");
  boss.exit = a.exit->ref();
  boss.bossLife = life;
  // Covers only the first rise and first sink; the boss sets this field to 2 s itself when it
  // comes up again.
  boss.positionDuration = firstDuration;
  boss.speed = speed;
  a.boss = &boss;
  a.bossRef = o.ref();
  return a;
}

// Leaves out objects already marked removed but still listed in the scene. The result keeps the
// scene's order, which the death test relies on to tell the two explosions apart.
std::vector<eng::GameObject*> named(TestGame& game, const std::string& name) {
  std::vector<eng::GameObject*> out;
  for (eng::GameObject* o : game.scene().allObjects()) {
    if (o->name() == name && !o->isRemoved()) out.push_back(o);
  }
  return out;
}

// Compares whole lines, so looking for "2" doesn't count a longer message that merely contains a
// 2.
int logged(const TestGame& game, const std::string& line) {
  int n = 0;
  for (const auto& l : game.log.captured()) n += l == line ? 1 : 0;
  return n;
}

bool damageShown(const game::Boss2& boss) { return boss.object().get<eng::Animator>()->getBool("Damage"); }

// The girl lands on it: she stands two units above its centre.
void stomp(Arena& a) {
  // Goes straight to the collision handler, with no physics step between, so the caller picks the
  // exact frame. Two units is clear of the limit of one unit above the centre.
  eng::Vec3 at = a.boss->object().position();
  a.girl->setPosition({at.x, at.y + 2, 0});
  a.boss->onCollisionEnter(*a.girl);
}

// Steps until the boss has come up again somewhere (a fresh draw); returns the frames taken.
int stepToReappearance(TestGame& game, Arena& a, int maxFrames = 2000) {
  for (int i = 1; i <= maxFrames; ++i) {
    // Has to be read before the step: the end of the sink and the new rise fall within one step,
    // so afterwards only the flip of position shows it. Called just after a reappearance, the
    // helper therefore measures a whole cycle.
    const bool sinking = !a.boss->position && a.boss->emMovimento;
    game.step();
    if (sinking && a.boss->position) return i;
  }
  // ADD_FAILURE doesn't end the test, so the caller carries on with -1, which also fails any frame
  // count it is compared with.
  ADD_FAILURE() << "it never came up again";
  return -1;
}

TEST(Boss2, FirstRisesAtTheRightSpotHoversSinksAndThrowsOnlyWhenItComesUpAgain) {
  TestGame game;
  Arena a = arena(game, 3, 1.0f, 1.5f);
  game.step();
  const eng::Vec3 p = a.boss->object().position();
  EXPECT_FLOAT_EQ(p.x, kRight.x);
  EXPECT_NEAR(p.y, kRight.y + 1.5f / 60, 1e-5) << "it rises from the marker in its first step";
  EXPECT_FLOAT_EQ(p.z, kRight.z) << "all three coordinates of the marker";

  // Starts at 1 because the step that put the boss on the marker already belongs to the rise.
  int frames = 1;
  while (!a.boss->emAtaque && frames < 200) {
    game.step();
    ++frames;
  }
  EXPECT_NEAR(frames, 60, 1) << "the first rise lasts the designer's duration";
  const float top = a.boss->object().position().y;
  // One second at 1.5 units a second ends near -1.5; the tolerance allows for one step more or
  // less, 0.025 units.
  EXPECT_NEAR(top, kRight.y + 1.5f, 0.03f);
  // 30 frames are 0.5 s, still inside the hover. The 10 after them make 40, past the 36 of the
  // hover, so the boss is then about 4 frames into its sink.
  game.step(30);
  EXPECT_FLOAT_EQ(a.boss->object().position().y, top) << "it hovers motionless";
  game.step(10);
  EXPECT_FALSE(a.boss->position) << "after 0.6 s it sinks";
  EXPECT_LT(a.boss->object().position().y, top);
  EXPECT_TRUE(named(game, "Stone1").empty() && named(game, "Stone2").empty()) << "nothing thrown yet";
  EXPECT_EQ(logged(game, "desce"), 0);

  const eng::Vec3 before = a.boss->object().position();
  const int sink = stepToReappearance(game, a);
  // The 40 frames already stepped since the top are added back: 36 of hover and 60 of sink make
  // 96, so about 56 are left for the helper to count.
  EXPECT_NEAR(sink + 40, 60 + 36, 2) << "the first sink lasts the designer's duration too";
  EXPECT_EQ(logged(game, "desce"), 1);
  EXPECT_EQ(a.boss->positionDuration, 2.0f) << "every later rise and sink lasts 2 s";
  // Which marker each drawn number stands for.
  const std::map<int, eng::Vec3> spots{{1, kLeft}, {2, kRight}, {3, kCentre}};
  ASSERT_EQ(spots.count(a.boss->ramdom), 1u);
  const eng::Vec3 spot = spots.at(a.boss->ramdom);
  const eng::Vec3 now = a.boss->object().position();
  EXPECT_FLOAT_EQ(now.x, spot.x);
  EXPECT_NEAR(now.y, spot.y + 1.5f / 60, 1e-5) << "on the marker, and already rising in that same step";
  for (const char* stone : {"Stone1", "Stone2"}) {
    SCOPED_TRACE(stone);
    const auto made = named(game, stone);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FLOAT_EQ(made[0]->position().x, spot.x) << "thrown from the new place, not from " << before.x;
    EXPECT_FLOAT_EQ(made[0]->position().y, spot.y);
    // The right marker lies at z 0.5, so a stone thrown there shows that the marker's depth isn't
    // passed on.
    EXPECT_EQ(made[0]->position().z, 0);
  }
  EXPECT_TRUE(a.boss->object().get<eng::Animator>()->getBool("Attack")) << "its throwing pose";

  // The regular cycle from now on: 2 s up, 0.6 s still, 2 s down.
  EXPECT_NEAR(stepToReappearance(game, a), 276, 3);
  EXPECT_EQ(named(game, "Stone1").size(), 1u) << "two stones at each reappearance (the old ones are gone)";
}

TEST(Boss2, ComesUpAtEachOfTheThreeSpotsInTheSameOrderForTheSameSeed) {
  std::vector<int> first, second;
  for (std::vector<int>* draws : {&first, &second}) {
    TestGame game;
    // A speed of 0 keeps the boss on its marker, as only the draws matter here.
    Arena a = arena(game, 3, 0.1f, 0);
    for (int i = 0; i < 40; ++i) {
      stepToReappearance(game, a);
      draws->push_back(a.boss->ramdom);
    }
  }
  EXPECT_EQ(first, second) << "the draws come from the game's seeded generator";
  std::map<int, int> count;
  for (int d : first) count[d]++;
  EXPECT_EQ(count.size(), 3u);
  // An even draw would give about 13 of the 40 to each spot, so 5 leaves wide room for chance.
  for (const auto& [spot, n] : count) EXPECT_GE(n, 5) << "spot " << spot;
}

// A stomp at a frame of the regular cycle (rise frames 1-120, hover to about 157, sink to
// about 277, where it comes up again), and what it has done later.
TEST(Boss2, AStompCountsTwoSecondsLaterUnlessTheBossComesUpElsewhereFirst) {
  struct Case {
    const char* what;
    int life;
    // Must be in ascending order: the loop below waits for one entry at a time and would never get
    // past a frame already gone.
    std::vector<int> stompFrames;
    int checkFrame;
    // Not compared when aliveThen is false, since the boss is gone by then.
    int lifeThen;
    bool aliveThen;
  };
  // Each check falls just after the outcome is due. A stomp at 10 counts near 130 and is checked
  // at 135; one at 200 would count near 320, but the boss comes up near 277 and drops it, which
  // the check at 330 confirms. With stomps at 10, 60 and 100, extra counts would show by 220, well
  // before the check at 270.
  const Case cases[] = {
      {"a stomp while it rises counts", 3, {10}, 135, 2, true},
      {"a stomp while it hovers counts", 3, {130}, 255, 2, true},
      {"a stomp while it sinks is taken back", 3, {200}, 330, 3, true},
      {"a second stomp while one waits adds nothing", 3, {10, 60, 100}, 270, 2, true},
      {"with no hit points left the first stomp kills, even in a sink", 0, {200}, 201, 0, false},
      {"the last counted stomp leaves it alive at 0", 1, {10}, 135, 0, true},
      {"and the next one kills it", 1, {10, 140}, 141, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    Arena a = arena(game, c.life);
    std::size_t next = 0;
    for (int frame = 1; frame <= c.checkFrame; ++frame) {
      game.step();
      // The stomp lands after this frame's step, so the boss acts on it in the next one: a fatal
      // stomp at 200 shows at 201.
      if (next < c.stompFrames.size() && frame == c.stompFrames[next]) {
        stomp(a);
        EXPECT_TRUE(damageShown(*a.boss)) << "a stomp always shows at once";
        ++next;
      }
    }
    EXPECT_EQ(bool(a.bossRef), c.aliveThen);
    if (!a.bossRef) continue;
    EXPECT_EQ(a.boss->bossLife, c.lifeThen);
    EXPECT_FALSE(a.boss->isDamaged);
    EXPECT_FALSE(damageShown(*a.boss)) << "counted or taken back, the hurt clip ends";
    EXPECT_EQ(logged(game, std::to_string(c.lifeThen)), c.lifeThen == c.life ? 0 : 1) << "the new life is logged";
  }
}

TEST(Boss2, ATouchFromTheSideOrBelowOrByAnythingElseDoesNothing) {
  TestGame game;
  Arena a = arena(game);
  game.step(5);
  const eng::Vec3 at = a.boss->object().position();
  // Three units up is high enough for a stomp, so only its not being the girl rules it out.
  eng::GameObject& enemy = game.make("Rat", "Enemy", {at.x, at.y + 3, 0});
  // Beside it, exactly one unit above, and below: the middle one pins the limit as exclusive.
  for (eng::Vec3 girlAt : {eng::Vec3{at.x + 1.5f, at.y, 0}, eng::Vec3{at.x, at.y + 1, 0}, eng::Vec3{at.x, at.y - 2, 0}}) {
    a.girl->setPosition(girlAt);
    a.boss->onCollisionEnter(*a.girl);
  }
  a.boss->onCollisionEnter(enemy);
  EXPECT_FALSE(a.boss->isDamaged) << "only a girl more than one unit above its centre stomps it";
  EXPECT_FALSE(damageShown(*a.boss));
  EXPECT_EQ(test::timesPlayed(game, "boss_2_hurt.wav"), 0);
}

TEST(Boss2, TheGirlLandingOnItThroughPhysicsRegistersAStompWithItsSound) {
  TestGame game;
  Arena a = arena(game, 3, 2.0f, 0);
  // The arena's girl has no body to fall with, so a physical one takes her place; a.girl must not
  // be used from here on.
  game.scene().destroy(*a.girl);
  eng::GameObject& girl = test::makeGirl(game, {kRight.x, kRight.y + 4, 0}, 1.0f, "Player", {0.8f, 1.4f});
  // Stops at the first contact, so a later bounce can't add a second sound to the count below.
  for (int i = 0; i < 120 && !a.boss->isDamaged; ++i) game.step();
  EXPECT_TRUE(a.boss->isDamaged);
  EXPECT_TRUE(damageShown(*a.boss));
  EXPECT_EQ(test::timesPlayed(game, "boss_2_hurt.wav"), 1);
  EXPECT_GT(girl.position().y, a.boss->object().position().y + 1);
}

TEST(Boss2, ItsDeathExplodesTwiceRemovesItAndMovesTheExitToItsExitPoint) {
  struct Case {
    const char* what;
    bool setPoint;
    eng::Vec2 expected;
  };
  for (const Case& c : {Case{"the arena's point", true, {30.5f, 2}}, Case{"the default point", false, {0, -1}}}) {
    SCOPED_TRACE(c.what);
    TestGame game;
    Arena a = arena(game, 0);
    if (c.setPoint) a.boss->exitPoint = c.expected;
    game.step(20);
    stomp(a);
    // Read before the fatal step, as the boss is gone after it. It may still rise 1/60 of a unit
    // in that step, hence the 0.02 tolerance on the heights below.
    const eng::Vec3 at = a.boss->object().position();
    game.step();
    EXPECT_FALSE(a.bossRef) << "gone at the end of the step after the stomp";
    const auto booms = named(game, "Boom");
    ASSERT_EQ(booms.size(), 2u);
    EXPECT_FLOAT_EQ(booms[0]->position().x, at.x);
    EXPECT_NEAR(booms[0]->position().y, at.y, 0.02f);
    EXPECT_FLOAT_EQ(booms[1]->position().x, at.x);
    EXPECT_NEAR(booms[1]->position().y, at.y - 2, 0.02f);
    const eng::Vec3 exit = a.exit->position();
    EXPECT_EQ(exit.x, c.expected.x);
    EXPECT_EQ(exit.y, c.expected.y);
    EXPECT_EQ(exit.z, 0);
  }
  EXPECT_EQ(game::Boss2{}.exitPoint.y, -1) << "the default lies under the map: every arena sets its own";
}

TEST(Boss2, DyingInTheStepWhereItWouldComeUpAgainThrowsNothing) {
  TestGame game;
  Arena a = arena(game, 0);
  // The loop below stops one step short of the end of a sink, so the next step is both the one
  // that would bring the boss up and the one that handles the stomp. Death has to win, or stones
  // would appear.
  const float dt = 1.0f / 60;
  while (a.boss->position || !a.boss->emMovimento || a.boss->time + dt < a.boss->positionDuration) game.step();
  stomp(a);
  game.step();
  EXPECT_FALSE(a.bossRef);
  EXPECT_TRUE(named(game, "Stone1").empty());
  EXPECT_TRUE(named(game, "Stone2").empty());
  EXPECT_EQ(named(game, "Boom").size(), 2u);
}

TEST(Boss2, WhilePausedItAndItsCountsStandStill) {
  TestGame game;
  Arena a = arena(game, 2);
  game.step(30);
  stomp(a);
  game.step(30);
  const eng::Vec3 at = a.boss->object().position();
  const float waited = a.boss->intervalDamage;
  const float into = a.boss->time;
  game.runtime.time().setTimeScale(0);
  // Ten seconds' worth of frames, five times what the stomp needs to count, so a count that ran on
  // during the pause would show.
  game.step(600);
  EXPECT_EQ(a.boss->object().position().y, at.y);
  EXPECT_EQ(a.boss->intervalDamage, waited);
  EXPECT_EQ(a.boss->time, into);
  EXPECT_TRUE(a.boss->isDamaged);
  EXPECT_EQ(a.boss->bossLife, 2);
  game.runtime.time().setTimeScale(1);
  // 30 frames before the pause and 95 after make 125, just over the 120 needed. A count restarted
  // by the pause would reach only 95 and leave the life at 2.
  game.step(95);
  EXPECT_EQ(a.boss->bossLife, 1) << "the count goes on where it stood";
}

TEST(Boss2, MissingLevelDataIsReportedOnceAndNothingBreaks) {
  TestGame game;
  eng::GameObject& o = game.make("Boss2", "Boss1", {1, 2, 0});
  game::Boss2& boss = o.add<game::Boss2>();
  boss.speed = 1;
  boss.positionDuration = 0.2f;
  eng::GameObject& girl = game.make("Player", "Player", {1, 10, 0});
  eng::ObjectRef ref = o.ref();
  // Long enough to come up again about three times, near frames 60, 336 and 612, so a report
  // repeated at each throw would be caught by the count below.
  for (int i = 0; i < 700; ++i) game.step();
  EXPECT_EQ(o.position().x, 1) << "with no marker it stays where it was placed";
  // She is still far more than one unit above the boss, so this is a stomp, and a fatal one: the
  // death runs without an explosion or an exit to use.
  boss.onCollisionEnter(girl);
  game.step();
  EXPECT_FALSE(ref);
  for (const char* what : {"localDireita", "attack1", "attack2", "explosion", "exit", "Animator", "AudioSource"}) {
    int n = 0;
    for (const auto& line : game.log.captured()) n += line.find(std::string("missing ") + what) != std::string::npos;
    // Exactly one: a silent gap fails as much as a repeated line.
    EXPECT_EQ(n, 1) << what;
  }
}

}  // namespace
