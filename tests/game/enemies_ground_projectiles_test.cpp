// The thrown projectiles (slime, banana, boss slime, boss stone), the bone and the tongue:
// their draws, launch and flight, and the tags they burst on; headless with real Box2D.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "game/enemies/banana.h"
#include "game/enemies/gosma.h"
#include "game/enemies/gosma_boss1.h"
#include "game/enemies/lingua.h"
#include "game/enemies/osso.h"
#include "game/enemies/pedra_boss2.h"
#include "tests/game/enemies_ground_support.h"

namespace {

using test::TestGame;

// A projectile as its template makes it: a dynamic body without gravity (so the launch shows
// alone), a trigger circle, an animator.
template <class T>
T& throwOne(TestGame& game, eng::Vec3 at = {0, 0, 0}, eng::Vec3 euler = {0, 0, 0}, float gravityScale = 0) {
  eng::GameObject& o = game.make(T::kClassName, "Projectile", at);
  // The facing is set before the behaviour is added, so the behaviour finds it in place from its
  // first step.
  o.setEulerAngles(euler);
  eng::Rigidbody2D& body = test::addBody(o, gravityScale);
  // With a mass of 1 a force turns directly into speed: 400 applied for one step of 1/60 s gives
  // about 6.67 units per second.
  body.initialMass = 1;
  auto& c = o.add<eng::CircleCollider2D>();
  c.trigger_ = true;
  c.radius = 0.2f;
  o.add<eng::Animator>();
  return o.add<T>();
}

// Throws 300 projectiles and records each draw twice: seen counts every speed and force pair that
// occurs, and byDraw ties the draw number to its pair. A mixed pair would appear as a fourth entry
// in seen even if a later throw overwrote it in byDraw.
template <class T>
void drawsComeFromTheTable() {
  TestGame game;
  std::map<std::pair<float, float>, int> seen;
  std::map<int, std::pair<float, float>> byDraw;
  for (int i = 0; i < 300; ++i) {
    T& p = throwOne<T>(game, {0, float(i) * 3, 0});
    game.step();
    seen[{p.speed, p.altura}]++;
    byDraw[p.ramdom] = {p.speed, p.altura};
    // The values are copied out first, because p must not be used once its object is destroyed.
    game.scene().destroy(p.object());
  }
  const std::map<int, std::pair<float, float>> table{{1, {2, 400}}, {2, {7, 200}}, {3, {4, 600}}};
  EXPECT_EQ(byDraw, table) << "speed and force always from one row, never mixed";
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [row, n] : seen) {
    // With equal odds 300 draws give 100 per row with a standard deviation of about 8, so these
    // limits lie more than three deviations out and still catch a lopsided draw.
    EXPECT_GT(n, 70) << row.first;  // about 100 each
    EXPECT_LT(n, 130) << row.first;
  }
}

TEST(EnemiesGroundProjectiles, SlimeAndBananaDrawOneOfThreeThrowsEquallyOften) {
  drawsComeFromTheTable<game::Gosma>();
  drawsComeFromTheTable<game::Banana>();
}

TEST(EnemiesGroundProjectiles, TheLaunchIsOneForceAndTheFlightFollowsTheThrowersFacing) {
  TestGame game;
  game::Gosma& p = throwOne<game::Gosma>(game, {0, 0, 0}, {0, 180, 0});
  eng::Rigidbody2D& body = *p.object().get<eng::Rigidbody2D>();
  game.step();  // the first frame step applies the force
  EXPECT_TRUE(p.atacou);
  EXPECT_EQ(body.velocity().y, 0);
  game.step();  // integrated by the next physics step
  const float vy = body.velocity().y;
  // The force acts for one step on a mass of 1, so the speed is altura / 60; a draw of 200 gives
  // about 3.33.
  EXPECT_NEAR(vy, p.altura / 60.0f, 0.05f);
  game.step(10);
  // Without gravity nothing else changes the vertical speed, so a force applied again in a later
  // step would show here.
  EXPECT_NEAR(body.velocity().y, vy, 1e-4) << "only once";
  // Twelve steps have run by now (1 + 1 + 10), so a speed of 2 puts it at x = -0.4.
  EXPECT_NEAR(p.object().position().x, -p.speed * 12 / 60.0f, 1e-3) << "forward is left for a left-facing thrower";
}

TEST(EnemiesGroundProjectiles, TheBossSlimeFliesStraightAtItsDrawnSpeed) {
  for (bool boss3 : {false, true}) {
    SCOPED_TRACE(boss3 ? "isBoss3" : "boss 1");
    TestGame game;
    std::map<int, std::pair<float, float>> byDraw;
    // Sixty throws make it practically certain that each of the three draws comes up, which the
    // comparison with the full table needs.
    for (int i = 0; i < 60; ++i) {
      auto& p = throwOne<game::GosmaBoss1>(game, {0, float(i) * 3, 0});
      // Set before the first step, because the flag changes what the draw yields.
      p.isBoss3 = boss3;
      game.step(2);
      byDraw[p.ramdom] = {p.speed, p.altura};
      EXPECT_EQ(p.object().get<eng::Rigidbody2D>()->velocity().y, 0) << "no launch";
      EXPECT_NEAR(p.object().position().x, p.speed * 2 / 60.0f, 1e-4);
      game.scene().destroy(p.object());
    }
    // The flag changes just the first row, from speed 12 to 4. The force column is filled in too,
    // but the check above shows that this slime never gets a vertical speed.
    const std::map<int, std::pair<float, float>> table{{1, {boss3 ? 4.0f : 12.0f, -50}}, {2, {6, 0}}, {3, {3, -50}}};
    EXPECT_EQ(byDraw, table);
  }
}

TEST(EnemiesGroundProjectiles, TheStoneFliesToTheSideItsTemplateSays) {
  for (bool esquerda : {true, false}) {
    TestGame game;
    auto& p = throwOne<game::PedraBoss2>(game);
    // The stone makes no draw, so its speed and force have to be given here.
    p.speed = 5;
    p.altura = 300;
    p.isEsquerda = esquerda;
    game.step(31);
    // A true flag sends it towards positive x: 5 units per second over 31 steps is about 2.58.
    EXPECT_NEAR(p.object().position().x, (esquerda ? 1 : -1) * 5 * 31 / 60.0f, 1e-3);
    EXPECT_GT(p.object().position().y, 1) << "launched up once";
    EXPECT_EQ(p.ramdom, 0) << "no draw";
  }
}

// Which tags make each thrown projectile burst, and how it shows.
TEST(EnemiesGroundProjectiles, ThrownOnesBurstOnTheGirlAndOnKillHoleButNotOnPits) {
  // One row per projectile. The makers return the common Component base, so the same loop can
  // drive four unrelated classes.
  struct Kind {
    const char* name;
    eng::Component& (*make)(TestGame&);
    bool showsBurst;
  };
  const Kind kinds[] = {
      {"Gosma", [](TestGame& g) -> eng::Component& { return throwOne<game::Gosma>(g); }, true},
      {"Banana", [](TestGame& g) -> eng::Component& { return throwOne<game::Banana>(g); }, false},
      {"GosmaBoss1", [](TestGame& g) -> eng::Component& { return throwOne<game::GosmaBoss1>(g); }, true},
      {"PedraBoss2",
       [](TestGame& g) -> eng::Component& {
         auto& stone = throwOne<game::PedraBoss2>(g);
         stone.speed = 4;
         // With this value the stone flies right, towards the zone at x = 1.5.
         stone.isEsquerda = true;
         return stone;
       },
       false},
  };
  struct Tag {
    const char* tag;
    bool bursts;
  };
  for (const Kind& k : kinds) {
    // Tags are compared with exact case: "KillHole" bursts a projectile, while "Killhole" and
    // "player" let it fly on.
    for (const Tag& t : {Tag{"Player", true}, Tag{"KillHole", true}, Tag{"Killhole", false}, Tag{"Enemy", false},
                         Tag{"Floor", false}, Tag{"player", false}}) {
      SCOPED_TRACE(std::string(k.name) + " / " + t.tag);
      TestGame game;
      eng::Component& p = k.make(game);
      eng::ObjectRef ref = p.object().ref();
      eng::GameObject& zone = test::tagged(game, t.tag, {1.5f, 0, 0});
      test::addBox(zone, true, {1, 4});
      eng::Animator& animator = *p.object().get<eng::Animator>();
      bool burst = false;
      int frames = 0;
      for (; frames < 240 && ref; ++frames) {
        // The flag is read before the step and only while ref holds, since the step may destroy
        // the object that owns the animator.
        burst = burst || animator.getBool("explodiu");
        game.step();
      }
      // -1 marks a projectile that is still there after 240 frames, which is 4 s.
      const double gone = ref ? -1 : frames / 60.0;
      if (t.bursts) {
        ASSERT_GT(gone, 0);
        EXPECT_EQ(burst, k.showsBurst);
      } else {
        EXPECT_LT(gone, 0) << "flew on";
      }
    }
  }
}

TEST(EnemiesGroundProjectiles, ASlimeFliesOnThroughTheGirlFor02Seconds) {
  TestGame game;
  auto& p = throwOne<game::Gosma>(game);
  eng::ObjectRef ref = p.object().ref();
  game.step();
  eng::GameObject& girl = test::tagged(game, "Player");
  // The handler is called directly, so the frame of the touch is known exactly and the countdown
  // can be measured from it.
  p.onTriggerEnter(girl);
  const float x = p.object().position().x;
  EXPECT_TRUE(p.object().get<eng::Animator>()->getBool("explodiu"));
  game.step(6);
  EXPECT_GT(p.object().position().x, x) << "still flying";
  // At 60 frames a second 0.2 s is 12 frames; five are taken off for the steps already run, which
  // leaves about 7, give or take one.
  EXPECT_NEAR(test::secondsUntilGone(game, ref), 0.2 - 5 * test::kFrame, test::kFrame + 1e-6);
}

TEST(EnemiesGroundProjectiles, ABoneLivesThreeSecondsOrOneAfterTouchingTheGirl) {
  struct Case {
    int touchAtFrame;  // -1: never
    double gone;
  };
  // A touch at frame 30 (0.5 s) ends it one second later, at 1.5 s. A touch at frame 150 (2.5 s)
  // would allow 3.5 s, but the three-second life runs out first.
  for (const Case& c : {Case{-1, 3.0}, Case{30, 1.5}, Case{150, 3.0}}) {
    SCOPED_TRACE(c.touchAtFrame);
    TestGame game;
    auto& bone = throwOne<game::Osso>(game, {0, 0, 0}, {0, 180, 0});
    bone.speed = 6;
    eng::ObjectRef ref = bone.object().ref();
    eng::GameObject& girl = test::tagged(game, "Player");
    int frame = 0;
    float lastX = 0;
    for (; frame < 400 && ref; ++frame) {
      if (frame == c.touchAtFrame) bone.onTriggerEnter(girl);
      lastX = bone.object().position().x;
      game.step();
    }
    EXPECT_NEAR(frame / 60.0, c.gone, 2.5 / 60);
    // lastX was read before the final step, hence frame - 1. Gone after 180 frames, the bone was
    // last seen near x = -17.9.
    EXPECT_NEAR(lastX, -6 * (frame - 1) / 60.0f, 0.15f) << "straight ahead all the while";
  }
}

TEST(EnemiesGroundProjectiles, ATongueGoesAfterHalfASecondHoweverLongTheGirlTouchesIt) {
  TestGame game;
  auto& tongue = throwOne<game::Lingua>(game, {2, 1, 0});
  eng::ObjectRef ref = tongue.object().ref();
  // She overlaps the tongue from the start, so the test fails if repeated contact restarts the
  // countdown.
  test::makeGirl(game, {2, 1, 0});  // touching it all the while
  const double gone = test::secondsUntilGone(game, ref);
  EXPECT_NEAR(gone, 0.5 + test::kFrame, test::kFrame + 1e-6);
}

}  // namespace
