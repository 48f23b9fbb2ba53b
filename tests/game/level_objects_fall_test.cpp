// The falling platform: stepped on by the girl, it waits, falls once and is gone a second
// after it started to fall. Real Box2D contacts, headless.
#include <gtest/gtest.h>

#include "game/level_objects/fall_platformer.h"
#include "tests/game/behaviour_test_helpers.h"

namespace {

using test::makeGirl;
using test::TestGame;

// These tests put a solid platform at the origin, drop a body on it and count frames against its
// timers. A placed platform stands still until it is touched, so the girl is made or renamed
// afterwards. The object destroys itself, so its end is watched through an ObjectRef taken early,
// not through the component reference.
game::FallPlatformer& placeFall(TestGame& game, float timeToFall, float speed) {
  eng::GameObject& o = game.make("FallPlatform", "Floor");
  test::addBox(o, false, {2, 0.4f});
  test::addSound(o, "fall.wav");
  auto& f = o.add<game::FallPlatformer>();
  f.timeToFall = timeToFall;
  f.speed = speed;
  return f;
}

TEST(LevelObjectsFallPlatformer, WaitsAfterHerTouchFallsOnceAndIsGoneASecondLater) {
  TestGame game;
  auto& fall = placeFall(game, 0.5f, 3);
  const eng::ObjectRef ref = fall.object().ref();
  game.step(60);
  EXPECT_FALSE(fall.stepped) << "nobody touched it yet";
  EXPECT_EQ(fall.object().position().y, 0);

  // Her box ends at 0.25 and the platform's top is at 0.2, so three steps are enough to land.
  eng::GameObject& girl = makeGirl(game, {0, 0.75f, 0}, 4, "Player", {0.8f, 1});
  game.step(3);
  ASSERT_TRUE(fall.stepped);
  // She jumps away at once: it falls all the same.
  girl.setPosition({10, 10, 0});
  girl.get<eng::Rigidbody2D>()->setGravityScale(0);
  // Starts at 3 because the landing steps already belong to the wait: 0.5 s is 30 frames. The cap
  // ends the loop if nothing falls.
  int frames = 3;
  while (fall.object().position().y == 0 && frames < 120) {
    game.step();
    ++frames;
  }
  EXPECT_NEAR(frames, 30, 2) << "half a second after her touch";
  EXPECT_EQ(test::timesPlayed(game, "fall.wav"), 1) << "the crack once, as it starts to fall";
  const double gone = test::secondsUntilGone(game, ref);
  EXPECT_NEAR(gone, 1.0, test::kFrame / 2) << "a second after the fall began";
  EXPECT_EQ(test::timesPlayed(game, "fall.wav"), 1);
}

TEST(LevelObjectsFallPlatformer, OnlyTheGirlByNameStartsItAndPauseHoldsIt) {
  TestGame game;
  auto& fall = placeFall(game, 0, 3);
  eng::GameObject& rat = makeGirl(game, {0, 0.75f, 0}, 4, "Rato", {0.8f, 1});
  rat.setTag("Player");
  game.step(20);
  EXPECT_FALSE(fall.stepped) << "a tag is not enough";

  rat.setName("Player");
  // Lifted so that she lands anew under the right name.
  rat.setPosition({0, 1.5f, 0});
  game.step(30);
  ASSERT_TRUE(fall.stepped);
  game.runtime.time().setTimeScale(0);
  const float y = fall.object().position().y;
  const float t = fall.time;
  // Two seconds, longer than the one second a falling platform lasts.
  game.step(120);
  EXPECT_EQ(fall.object().position().y, y);
  EXPECT_EQ(fall.time, t);
  EXPECT_TRUE(fall.object().ref()) << "its removal waits for game time too";
}

}  // namespace
