// The third boss on the real runtime headless, with real Box2D contacts: its opening and its
// zigzag, how stomps are counted (and when they are not), what bounces it, its burst and the
// exit it moves, and its template meeting the real girl.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "game/bosses/boss_3.h"
#include "game/player_objects/explosion.h"
#include "tests/game/behaviour_test_helpers.h"
#include "tests/game/player_fixture.h"

namespace {

using test::TestGame;

constexpr const char* kBurst = "Boss3Burst";
constexpr eng::Vec3 kExitStart{40, 20, 0};

struct Fight {
  TestGame game;
  eng::GameObject* boss = nullptr;
  game::Boss3* b = nullptr;
  eng::ObjectRef ref;
  eng::GameObject* exit = nullptr;
  double lastTouch = 0;  // game time of the step in which the last touch changed it
};

// A boss at (0, 5) facing right on a kinematic body with a trigger box (as its template has
// it) or a solid one, standing still unless a test gives it speeds, and the level's exit far
// away.
struct Setup {
  bool trigger = true;
  int bossLife = 2;
  bool withExit = true;
};
void build(Fight& f, const Setup& s = {}) {
  f.exit = &f.game.make("Exit", "Exit", kExitStart);
  test::addBox(*f.exit, true, {0.3f, 2});
  eng::GameObject& o = f.game.make("Boss3", "Boss3", {0, 5, 0});
  auto& body = o.add<eng::Rigidbody2D>();
  body.type = "kinematic";
  test::addBox(o, s.trigger, {1.4f, 1.0f});
  o.add<eng::Animator>();
  test::addSound(o, "stomp.wav");
  f.b = &o.add<game::Boss3>();
  f.b->bossLife = s.bossLife;
  f.b->explosion = test::prefabWith<game::Explosion>(kBurst);
  if (s.withExit) f.b->exit = f.exit->ref();
  f.b->intervalSobeDesce = 100;
  f.b->intervalDireitaEsquerda = 100;
  f.boss = &o;
  f.ref = o.ref();
}

int bursts(TestGame& game) {
  int n = 0;
  for (const eng::GameObject* o : game.scene().allObjects()) n += o->name() == kBurst ? 1 : 0;
  return n;
}

bool facesRight(const eng::GameObject& o) { return o.eulerAngles().y == 0; }

bool logged(const TestGame& game, const std::string& line) {
  for (const std::string& l : game.log.captured()) {
    if (l.find(line) != std::string::npos) return true;
  }
  return false;
}

// The girl (a dynamic box without gravity) comes at the boss from `offset` with `velocity`
// until the touch changes it or she is through it, then goes; returns the frame steps it
// took, or -1 when she never got there.
// From above she lands on its top while her centre is more than one unit above its centre:
// a stomp. From the side she is at its height: a bump.
int touchBoss(Fight& f, eng::Vec3 offset, eng::Vec2 velocity) {
  const eng::Vec3 at = f.boss->position() + offset;
  eng::GameObject& girl = test::makeGirl(f.game, at, 0, "Player", {0.8f, 1.4f});
  girl.get<eng::Rigidbody2D>()->setVelocity(velocity);
  const bool damagedBefore = f.b->isDamaged;
  const bool climbBefore = f.b->direction;
  int frames = 0;
  const float along = velocity.x != 0 ? velocity.x : velocity.y;
  auto passed = [&] {
    const eng::Vec3 d = girl.position() - f.boss->position();
    return (velocity.x != 0 ? d.x : d.y) * along > 0;
  };
  for (; frames < 40; ++frames) {
    f.game.step();
    f.lastTouch = f.game.runtime.time().time();
    if (!f.ref || f.b->isDamaged != damagedBefore || f.b->direction != climbBefore) break;
    if (passed()) break;  // through a trigger body without changing it
  }
  f.game.scene().destroy(girl);
  f.game.step();
  return frames < 40 ? frames + 2 : -1;
}
int stomp(Fight& f) { return touchBoss(f, {0, 1.45f, 0}, {0, -6}); }
int bump(Fight& f) { return touchBoss(f, {-1.4f, 0, 0}, {6, 0}); }

TEST(Boss3, HangsStillThroughItsOpeningThenFliesTheZigzagAndTurnsOnItsTimer) {
  Fight f;
  build(f);
  f.b->speed = 2;
  f.b->speedUpDown = 1;
  f.b->direction = true;
  f.b->direction2 = false;  // the first timed turn faces left
  f.b->intervalSobeDesce = 1;
  f.b->intervalDireitaEsquerda = 2;

  f.game.step(178);
  EXPECT_EQ(f.boss->position(), (eng::Vec3{0, 5, 0})) << "still through the first 3 seconds";
  int opening = 178;
  while (f.boss->position().x == 0 && opening < 200) {
    f.game.step();
    ++opening;
  }
  EXPECT_NEAR(opening, 180, 1) << "it sets off in the step its 3 seconds are up (float seconds: maybe one late)";
  EXPECT_FALSE(f.b->inInicio);
  EXPECT_NEAR(f.boss->position().x, 2.0f / 60, 1e-4) << "a full step of flight in that same step";

  f.game.step(59);  // one second rising and flying right
  EXPECT_NEAR(f.boss->position().y, 6, 0.05f);
  EXPECT_NEAR(f.boss->position().x, 2, 0.05f);
  EXPECT_TRUE(facesRight(*f.boss));
  f.game.step(62);  // the second second: sinking, and the first timed turn at its end
  EXPECT_NEAR(f.boss->position().y, 5, 0.1f);
  EXPECT_FALSE(facesRight(*f.boss)) << "turned left after 2 seconds of flight";
  f.game.step(120);
  EXPECT_TRUE(facesRight(*f.boss)) << "turns alternate";
  EXPECT_NEAR(f.boss->position().x, 0, 0.2f) << "2 s right, 2 s left: back where it set off";
  EXPECT_NEAR(f.boss->position().y, 5, 0.2f);
}

TEST(Boss3, AStompCountsOneSecondAfterItLandsAndTheOneAfterTheLastBeatsIt) {
  Fight f;
  build(f, {.bossLife = 2});
  auto& anim = *f.boss->get<eng::Animator>();

  ASSERT_GT(stomp(f), 0);
  const double landed = f.lastTouch;
  EXPECT_TRUE(f.b->isDamaged);
  EXPECT_TRUE(anim.getBool("Damage")) << "the stomp shows at once";
  EXPECT_EQ(test::timesPlayed(f.game, "stomp.wav"), 1) << "and is heard";
  EXPECT_EQ(f.b->bossLife, 2) << "but is not counted yet";

  ASSERT_GT(stomp(f), 0);  // a second stomp while the first is pending
  EXPECT_EQ(test::timesPlayed(f.game, "stomp.wav"), 2);
  int frames = 0;
  while (f.b->isDamaged && frames < 120) {
    f.game.step();
    ++frames;
  }
  EXPECT_EQ(f.b->bossLife, 1) << "two stomps in one second count once";
  EXPECT_FALSE(anim.getBool("Damage"));
  EXPECT_TRUE(logged(f.game, "1")) << "the life left is logged";
  EXPECT_NEAR(f.game.runtime.time().time() - landed, 1.0, 1.5 / 60) << "counted a second after the first stomp landed";

  ASSERT_GT(stomp(f), 0);
  f.game.step(61);
  EXPECT_EQ(f.b->bossLife, 0);
  EXPECT_TRUE(f.ref) << "a life of 0 is not beaten yet";
  EXPECT_EQ(f.boss->position(), (eng::Vec3{0, 5, 0})) << "stomps count during the opening, and it stays put";
  EXPECT_EQ(bursts(f.game), 0);

  f.boss->setEulerAngles({0, 180, 0});
  ASSERT_GT(stomp(f), 0);
  EXPECT_FALSE(f.ref) << "the third stomp beats it";
  const std::vector<eng::GameObject*> all = f.game.scene().allObjects();
  int n = 0;
  for (const eng::GameObject* o : all) {
    if (o->name() != kBurst) continue;
    ++n;
    EXPECT_NEAR(o->position().x, 0, 1e-4);
    EXPECT_NEAR(o->position().y, 5, 1e-4);
    EXPECT_EQ(o->eulerAngles(), (eng::Vec3{0, 180, 0})) << "the burst takes the boss's rotation";
  }
  EXPECT_EQ(n, 1) << "one burst";
}

TEST(Boss3, BeatenItMovesTheExitToItsExitPoint) {
  struct Case {
    const char* what;
    std::optional<eng::Vec2> exitPoint;
    eng::Vec2 expected;
  };
  const Case cases[] = {
      {"the default, under a map's bottom-left corner", std::nullopt, {0, -1}},
      {"the arena's own spot", eng::Vec2{30.5f, 3}, {30.5f, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fight f;
    build(f, {.bossLife = 0});
    if (c.exitPoint) f.b->exitPoint = *c.exitPoint;
    f.game.step();
    EXPECT_EQ(f.exit->position(), kExitStart) << "the exit waits while the boss lives";
    ASSERT_GT(stomp(f), 0);
    EXPECT_FALSE(f.ref) << "with no life left the first stomp beats it";
    EXPECT_EQ(f.exit->position(), (eng::Vec3{c.expected.x, c.expected.y, 0}));
  }
}

TEST(Boss3, OnlyASolidBumpTurnsItsClimbAndOnlyAStompHurtsIt) {
  struct Case {
    bool trigger;
    bool fromAbove;
    bool hurt;
    bool climbTurns;
  };
  const Case cases[] = {
      {true, true, true, false},   // the template's trigger body: a stomp hurts it
      {true, false, false, false}, // a bump on the trigger body changes nothing
      {false, true, true, true},   // a solid body: stomped, it also turns its climb
      {false, false, false, true}, // bumped, it only turns its climb
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.trigger ? "trigger" : "solid") + (c.fromAbove ? " stomp" : " bump"));
    Fight f;
    build(f, {.trigger = c.trigger});
    f.b->direction = true;
    ASSERT_GT(c.fromAbove ? stomp(f) : bump(f), 0) << "she touched it";
    f.game.step(5);
    EXPECT_EQ(f.b->isDamaged, c.hurt);
    EXPECT_EQ(f.b->direction, !c.climbTurns);
    EXPECT_EQ(test::timesPlayed(f.game, "stomp.wav"), c.hurt ? 1 : 0);
  }
}

TEST(Boss3, AWallSetsItsClimbAndFacingTogetherAndTheTimedTurnsRunOn) {
  struct Case {
    const char* wall;
    bool trigger;
    bool rising;      // its climb when it meets the wall
    bool thenRising;  // and afterwards
    bool thenRight;
  };
  const Case cases[] = {
      {"Wall", false, true, false, false},   // rising into a wall: sinks and flies left
      {"Wall", false, false, true, true},    // sinking: rises and flies right
      {"Wall2", true, true, false, false},   // the turning markers bounce it the same way
      {"Wall2", true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wall) + (c.rising ? " met rising" : " met sinking"));
    Fight f;
    build(f, {.trigger = false});  // a solid body meets a wall; a marker is a trigger itself
    f.b->speed = 3;
    f.b->speedUpDown = 0.01f;
    f.b->direction = c.rising;
    f.b->direction2 = true;  // the first timed turn faces right
    f.b->intervalDireitaEsquerda = 3.5f;
    f.b->intervalSobeDesce = 100;
    f.boss->setEulerAngles({0, 180, 0});  // flying left, already the way the bounce may send it
    eng::GameObject& wall = f.game.make(c.wall, c.wall, {-2.2f, 5, 0});
    test::addBox(wall, c.trigger, {0.4f, 6});
    f.game.step(180);  // the opening
    int frames = 0;
    while (f.b->direction == c.rising && frames < 60) {
      f.game.step();
      ++frames;
    }
    ASSERT_LT(frames, 60) << "it met the wall";
    EXPECT_EQ(f.b->direction, c.thenRising);
    EXPECT_EQ(facesRight(*f.boss), c.thenRight);
    EXPECT_TRUE(f.b->direction2) << "a bounce leaves the timed turns alone";
    f.game.scene().destroy(wall);
    f.game.step(int(3.5f * 60) - frames + 2);
    EXPECT_TRUE(facesRight(*f.boss)) << "the first timed turn, 3.5 s into the flight, faces right";
    EXPECT_FALSE(f.b->direction2);
  }
}

TEST(Boss3, EnemiesTurnItsClimbAndAPitRemovesItWithoutMovingTheExit) {
  {
    Fight f;
    build(f, {.trigger = false});
    f.b->direction = true;
    eng::GameObject& enemy = f.game.make("Rato", "Enemy", {-1.4f, 5, 0});
    test::addBody(enemy, 0);
    test::addBox(enemy, false, {0.8f, 0.6f});
    enemy.get<eng::Rigidbody2D>()->setVelocity({4, 0});
    f.game.step(20);
    EXPECT_FALSE(f.b->direction) << "another enemy bumping into it turns its climb";
    EXPECT_TRUE(f.ref);
  }
  {
    Fight f;
    build(f, {.trigger = false});
    eng::GameObject& pit = f.game.make("Pit", "Killhole", {0, 3.6f, 0});
    test::addBody(pit, 0);
    test::addBox(pit, false, {4, 1});
    pit.get<eng::Rigidbody2D>()->setVelocity({0, 3});
    f.game.step(30);
    EXPECT_FALSE(f.ref) << "a pit takes it away";
    EXPECT_EQ(bursts(f.game), 0) << "without a burst";
    EXPECT_EQ(f.exit->position(), kExitStart) << "and the exit stays where it was";
  }
}

TEST(Boss3, PausedItHangsStillAndItsCountWaits) {
  Fight f;
  build(f);
  f.b->speed = 2;
  f.b->speedUpDown = 1;
  f.game.step(200);  // past the opening: it flies
  ASSERT_GT(stomp(f), 0);
  const float pending = f.b->intervalDamage;
  f.game.runtime.time().setTimeScale(0);
  f.game.step(300);
  EXPECT_EQ(f.b->intervalDamage, pending);
  EXPECT_EQ(f.b->bossLife, 2);
  const eng::Vec3 at = f.boss->position();
  f.game.step(300);
  EXPECT_EQ(f.boss->position(), at);
  f.game.runtime.time().setTimeScale(1);
  f.game.step(61);
  EXPECT_EQ(f.b->bossLife, 1) << "counted once the game goes on";
}

TEST(Boss3, WithoutAnExitItStillBurstsAndSaysWhatIsMissing) {
  Fight f;
  build(f, {.bossLife = 0, .withExit = false});
  ASSERT_GT(stomp(f), 0);
  EXPECT_FALSE(f.ref);
  EXPECT_EQ(bursts(f.game), 1);
  int lines = 0;
  for (const std::string& l : f.game.log.captured()) lines += l.find("missing exit") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
}

// The template as the arena places it, met by the girl's real controller.
TEST(Boss3Template, TheGirlBouncesOffItAndHurtsItButRunningIntoItHurtsHer) {
  for (const bool fromAbove : {true, false}) {
    SCOPED_TRACE(fromAbove ? "landing on it" : "running into it");
    test::PlayerLevel level;
    level.load();
    level.settle();
    eng::TemplateRef t = level.game.templ("boss_3");
    ASSERT_TRUE(t);
    const eng::Vec3 girlAt = level.girl().position();
    const eng::Vec3 bossAt = fromAbove ? girlAt + eng::Vec3{0, 0.4f, 0} : girlAt + eng::Vec3{1.6f, 0.2f, 0};
    eng::GameObject* boss = level.scene().instantiate(*t, bossAt, {0, 180, 0});
    ASSERT_NE(boss, nullptr);
    auto* b = boss->get<game::Boss3>();
    ASSERT_NE(b, nullptr);
    if (fromAbove) level.girl().setPosition(bossAt + eng::Vec3{0, 1.6f, 0});  // just over its top
    float rising = 0;
    for (int i = 0; i < 30; ++i) {
      level.step(1, fromAbove ? eng::InputFrame{} : eng::InputFrame{.horizontal = 1});
      rising = std::max(rising, level.body().velocity().y);
    }
    EXPECT_EQ(b->isDamaged, fromAbove);
    EXPECT_EQ(level.pc().currentHp, fromAbove ? 3 : 2);
    if (fromAbove) {
      EXPECT_GT(rising, 1) << "she bounced off it (through a trigger she would only fall)";
    }
    // Each landing on it is heard, also one that comes back down while the first is pending.
    if (fromAbove) EXPECT_GE(level.played("boss_3_hurt.wav"), 1);
    else EXPECT_EQ(level.played("boss_3_hurt.wav"), 0);
  }
}

}  // namespace
