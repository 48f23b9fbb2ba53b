// The two movers: travel, reversal by timer or at markers, and riders (the girl and a rat
// named "Rato") carried while they stand on the platform and let go when they leave it.
// Real Box2D contacts, headless.
#include <gtest/gtest.h>

#include "game/level_objects/generic_motion.h"
#include "game/level_objects/generic_motion2.h"
#include "tests/game/behaviour_test_helpers.h"

namespace {

using test::addBox;
using test::makeGirl;
using test::TestGame;

// One template places either mover, since both have the same fields, and the tests compare
// distances of speed times frames / 60. The field position picks the positive or negative sense
// and vertical picks the axis. Riders are dropped just above the platform's top and become its
// children on landing, so their parent and their offset from it show whether they are carried.
template <class T>
T& placeMover(TestGame& game, eng::Vec3 at, float speed, bool position, bool vertical, float duration = 0) {
  eng::GameObject& o = game.make("Platform", "Floor", at);
  addBox(o, false, {3, 0.4f});
  auto& m = o.add<T>();
  m.speed = speed;
  m.position = position;
  m.vertical = vertical;
  m.positionDuration = duration;
  return m;
}

TEST(LevelObjectsGenericMotion, TravelsEachWayForItsDurationThenTurnsBack) {
  struct Case {
    bool position, vertical;
    eng::Vec2 firstLeg;  // where it is after its first second
  };
  // The four pairs of flags give right, left, up and down, at 2 units per second.
  for (const Case& c : {Case{true, false, {2, 0}}, Case{false, false, {-2, 0}}, Case{true, true, {0, 2}},
                        Case{false, true, {0, -2}}}) {
    SCOPED_TRACE(testing::Message() << "position " << c.position << " vertical " << c.vertical);
    TestGame game;
    auto& m = placeMover<game::GenericMotion>(game, {0, 0, 0}, 2, !c.position, c.vertical, 1);
    // The designer's sense is inverted at the very first reversal, after one second; the
    // first second goes the designer's way.
    m.position = c.position;
    // One frame short of the timer, so no reversal has happened: 2 x 59 / 60 is about 1.97 units.
    game.step(59);
    EXPECT_NEAR(m.object().position().x, c.firstLeg.x * 59 / 60, 1e-3f);
    EXPECT_NEAR(m.object().position().y, c.firstLeg.y * 59 / 60, 1e-3f);
    // Now at frame 119, about as many frames out as back. The tolerance of 0.1 is three frames of
    // travel, enough for a reversal that comes a frame early or late.
    game.step(60);
    EXPECT_NEAR(m.object().position().x, 0, 0.1f) << "back where it started after the second leg";
    EXPECT_NEAR(m.object().position().y, 0, 0.1f);
  }
}

TEST(LevelObjectsGenericMotion, WithoutADurationItTremblesInPlace) {
  TestGame game;
  auto& m = placeMover<game::GenericMotion>(game, {0, 0, 0}, 3, true, false, 0);
  // A frame moves it 3 / 60 = 0.05. With a turn in every frame the moves cancel in pairs, and the
  // odd 61st leaves one over. It is negative although position starts true, because the turn comes
  // before the first move.
  game.step(61);
  EXPECT_NEAR(m.object().position().x, -0.05f, 1e-4f) << "reverses in every frame";
}

TEST(LevelObjectsGenericMotion2, TurnsBackOnlyAtPlatformMarkers) {
  TestGame game;
  // The duration of 0.01 s would make a timed mover turn almost at once; here it must have no
  // effect.
  auto& m = placeMover<game::GenericMotion2>(game, {0, 0, 0}, 3, true, false, 0.01f);
  eng::GameObject& marker = game.make("End", "WallPlataforma", {4, 0, 0});
  addBox(marker, true, {0.2f, 2});
  eng::GameObject& wall = game.make("Wall", "Wall", {-4, 0, 0});
  addBox(wall, true, {0.2f, 2});
  double rightmost = 0;
  for (int i = 0; i < 240; ++i) {
    game.step();
    rightmost = std::max<double>(rightmost, m.object().position().x);
  }
  // Half the platform is 1.5 and half the marker 0.1, so the centre turns 1.6 before the marker.
  EXPECT_NEAR(rightmost, 4 - 1.6, 0.1) << "its edge turned it at the marker; the duration is not read";
  // After the turn about 3.2 s remain, some 9.6 units at 3 per second, which takes the centre well
  // past the wall at -4.
  EXPECT_LT(m.object().position().x, -4) << "a marker of another tag does not turn it";
}

TEST(LevelObjectsMovers, CarryTheGirlWhileSheStandsOnThemAndLetHerGoWhenSheJumps) {
  struct Case {
    bool timed;
    const char* body;  // "" for a platform without a body of its own
  };
  for (const Case& c : {Case{true, ""}, Case{false, ""}, Case{true, "kinematic"}, Case{false, "static"}}) {
    SCOPED_TRACE(testing::Message() << (c.timed ? "GenericMotion " : "GenericMotion2 ") << c.body);
    TestGame game;
    // The duration of 100 s keeps the timed mover from turning during the test. The other has no
    // marker to meet, so both simply go right.
    eng::GameObject& platform = c.timed ? placeMover<game::GenericMotion>(game, {0, 0, 0}, 2, true, false, 100).object()
                                        : placeMover<game::GenericMotion2>(game, {0, 0, 0}, 2, true, false).object();
    if (*c.body != 0) platform.add<eng::Rigidbody2D>().type = c.body;
    eng::GameObject& girl = makeGirl(game, {0, 0.75f, 0}, 4, "Player", {0.8f, 1.0f});
    game.step(20);
    EXPECT_EQ(girl.parent(), &platform);
    // Measured after she has landed and been taken as a child, so that the landing itself doesn't
    // count as slipping.
    const float offset = girl.position().x - platform.position().x;
    game.step(40);
    // 20 and 40 frames make one second at 2 units per second.
    EXPECT_NEAR(platform.position().x, 2, 1e-3f);
    EXPECT_NEAR(girl.position().x - platform.position().x, offset, 1e-3f) << "carried along";
    EXPECT_NEAR(girl.position().y, 0.7f, 0.05f) << "standing on it";

    girl.get<eng::Rigidbody2D>()->addForce({0, 600});
    game.step(10);
    EXPECT_EQ(girl.parent(), nullptr) << "let go once she is off it";
    // Taken once she has no parent; the platform goes on for 10 more frames, 0.33 units, and she
    // must not follow.
    const float x = girl.position().x;
    game.step(10);
    EXPECT_NEAR(girl.position().x, x, 1e-3f) << "in the air she no longer moves with it";
  }
}

TEST(LevelObjectsMovers, CarryARatNamedRatoButNoOtherName) {
  struct Case {
    const char* name;
    bool carried;
  };
  for (const Case& c : {Case{"Rato", true}, Case{"Rato(Clone)", false}, Case{"Enemy", false}}) {
    SCOPED_TRACE(c.name);
    TestGame game;
    // Position false with vertical true sends the platform down, so a rider has to be taken along
    // to stay 0.7 above its centre: 0.2 to the top and half of the rat's height of 1.
    eng::GameObject& platform = placeMover<game::GenericMotion>(game, {0, 0, 0}, 2, false, true, 100).object();
    eng::GameObject& rat = makeGirl(game, {0, 0.75f, 0}, 4, c.name, {0.8f, 1.0f});
    rat.setTag("Enemy");
    game.step(30);
    EXPECT_EQ(rat.parent() == &platform, c.carried);
    if (c.carried) {
      EXPECT_NEAR(rat.position().y, platform.position().y + 0.7f, 0.05f) << "goes down with it";
    }
  }
}

TEST(LevelObjectsMovers, ARiderThatStepsOntoTheNextMoverStaysWithThatOne) {
  TestGame game;
  auto& a = placeMover<game::GenericMotion2>(game, {0, 0, 0}, 0, true, false);
  // Platform a ends at 1.5 and b begins at 2. The girl is 0.8 wide, so she touches b from x = 1.6
  // and leaves a at 1.9: she bridges the gap and meets b first.
  auto& b = placeMover<game::GenericMotion2>(game, {3.5f, 0, 0}, 0, true, false);
  eng::GameObject& girl = makeGirl(game, {0.8f, 0.75f, 0}, 4, "Player", {0.8f, 1.0f});
  game.step(10);
  ASSERT_EQ(girl.parent(), &a.object());
  // She walks across the gap onto b: the exit from a comes after b took her, and b keeps her
  // in every frame step from then on.
  int framesLetGo = 0;
  // From 0.8 to 2.6 takes about 36 steps of 0.05; the remaining ones check that b keeps her while
  // she stands still.
  for (int i = 0; i < 60; ++i) {
    if (girl.position().x < 2.6f) girl.translate({0.05f, 0, 0});
    game.step();
    if (girl.parent() == nullptr) ++framesLetGo;  // she always stands on one of them
  }
  EXPECT_EQ(girl.parent(), &b.object());
  EXPECT_EQ(framesLetGo, 0);
}

TEST(LevelObjectsMovers, StandStillWhilePaused) {
  TestGame game;
  auto& m = placeMover<game::GenericMotion>(game, {0, 0, 0}, 2, true, false, 1);
  game.step(10);
  const float x = m.object().position().x;
  game.runtime.time().setTimeScale(0);
  game.step(30);
  EXPECT_EQ(m.object().position().x, x);
  // Only the 10 frames before the pause were counted.
  EXPECT_NEAR(m.time, 10.0f / 60, 1e-4f) << "the timer waits too";
}

}  // namespace
