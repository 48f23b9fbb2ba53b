// The water camera: the follow camera kept 5 units ahead of the girl between the end markers.
#include <gtest/gtest.h>

#include "game/camera/camera_water_script.h"
#include "tests/game/behaviour_test_helpers.h"

namespace {

using test::TestGame;

struct Level {
  eng::GameObject* camera;
  eng::GameObject* girl;
};

Level waterLevel(TestGame& game, float girlX, float girlY = 0) {
  game.make("begin", "CamBeginBarrier", {-10, 0, 0});
  game.make("finish", "CamFinishBarrier", {50, 0, 0});
  eng::GameObject& girl = game.make("Player", "Player", {girlX, girlY, 0});
  eng::GameObject& camera = game.make("Main Camera", "MainCamera", {0, 5, -10});
  camera.add<game::CameraWaterScript>();
  return {&camera, &girl};
}

// Ahead of her between the markers, not limited by them; on a marker's x past them.
TEST(CameraWater, LooksFiveUnitsAheadBetweenTheEndMarkers) {
  struct Case {
    float girlX;
    float cameraX;
  };
  for (const Case& c : {Case{-20, -10}, Case{-10, -10}, Case{-9.5f, -4.5f}, Case{5, 10}, Case{49.5f, 54.5f},
                        Case{50, 50}, Case{80, 50}}) {
    SCOPED_TRACE(c.girlX);
    TestGame game;
    Level level = waterLevel(game, c.girlX, 30);
    game.step(70);
    EXPECT_NEAR(level.camera->position().x, c.cameraX, 1e-4f);
    EXPECT_EQ(level.camera->position().y, 5) << "the girl's height never moves it";
    EXPECT_EQ(level.camera->position().z, -10);
  }
}

TEST(CameraWater, FollowsHerEveryFrameAfterTheFirstSecond) {
  TestGame game;
  Level level = waterLevel(game, 0);
  game.step(61);
  for (float x : {3.0f, 3.5f, 12.0f, 49.9f, 50.0f}) {
    SCOPED_TRACE(x);
    level.girl->setPosition({x, 0, 0});
    game.step(1);
    EXPECT_NEAR(level.camera->position().x, x < 50 ? x + 5 : 50, 1e-4f);
  }
}

}  // namespace
