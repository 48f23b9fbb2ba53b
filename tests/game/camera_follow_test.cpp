// The follow camera and the background layers, run headless on the real runtime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/camera/backgroud.h"
#include "game/camera/camera_script.h"
#include "game/camera/parallax_controller.h"
#include "game/camera/parallax_offset.h"
#include "tests/game/behaviour_test_helpers.h"

namespace {

using test::TestGame;

// Looks for a part of a line, so a test can name the tag or component that matters without
// repeating the whole message.
bool loggedWith(const TestGame& game, const std::string& text) {
  for (const auto& line : game.log.captured()) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

struct Level {
  eng::GameObject* camera;
  eng::GameObject* girl;
};

// The camera starts at x = 0 with a height and depth of its own, so a test can tell whether it
// followed the girl and whether y or z was touched. The markers limit it to x from -10 to 50.
Level followLevel(TestGame& game, float girlX, float girlY = 0) {
  game.make("begin", "CamBeginBarrier", {-10, 0, 0});
  game.make("finish", "CamFinishBarrier", {50, 0, 0});
  eng::GameObject& girl = game.make("Player", "Player", {girlX, girlY, 0});
  eng::GameObject& camera = game.make("Main Camera", "MainCamera", {0, 5, -10});
  camera.add<game::CameraScript>();
  return {&camera, &girl};
}

TEST(CameraFollow, KeepsOverTheGirlBetweenTheTwoEndMarkers) {
  struct Case {
    float girlX;
    float cameraX;
  };
  // Covers both sides of each limit: -20 is held at -10 and 80 at 50, the markers' own positions
  // give themselves, and 5 and 49.5 pass through unchanged.
  for (const Case& c : {Case{-20, -10}, Case{-10, -10}, Case{5, 5}, Case{49.5f, 49.5f}, Case{50, 50},
                        Case{80, 50}}) {
    SCOPED_TRACE(c.girlX);
    TestGame game;
    Level level = followLevel(game, c.girlX, 30);
    // 70 frames go past the first second, so this checks the lasting position and not the start.
    game.step(70);
    EXPECT_NEAR(level.camera->position().x, c.cameraX, 1e-4f);
    EXPECT_EQ(level.camera->position().y, 5) << "the girl's height never moves it";
    EXPECT_EQ(level.camera->position().z, -10);
  }
}

TEST(CameraFollow, SnapsToTheGirlEveryFrameAfterTheFirstSecond) {
  TestGame game;
  Level level = followLevel(game, 0);
  game.step(61);
  // Steps of half a unit and of 14 units are both covered in a single frame, which rules out any
  // smoothing.
  for (float x : {3.0f, 3.5f, -2.0f, 12.0f}) {
    level.girl->setPosition({x, 8, 0});
    game.step();
    EXPECT_NEAR(level.camera->position().x, x, 1e-4f);
  }
}

TEST(CameraFollow, AMissingGirlOrMarkerLeavesTheCameraWhereItIs) {
  for (const char* missing : {"Player", "CamBeginBarrier", "CamFinishBarrier"}) {
    SCOPED_TRACE(missing);
    TestGame game;
    Level level = followLevel(game, 20);
    for (eng::GameObject* o : game.scene().allObjects()) {
      // Taking the tag away hides the object from a lookup by tag while it stays in the scene.
      // This happens before the first frame step, so the camera does not get to see it.
      if (o->tag() == missing) o->setTag("Untagged");
    }
    game.step(70);
    // The girl stands at x = 20, so even one frame of following would move the camera away from 0.
    EXPECT_EQ(level.camera->position(), (eng::Vec3{0, 5, -10}));
    EXPECT_TRUE(loggedWith(game, std::string("\"") + missing + "\""));
  }
}

struct Parallax {
  eng::GameObject* camera;
  game::ParallaxController* controller;
  std::vector<eng::GameObject*> pieces;  // cloud, cloud, near hill, far hill
};

Parallax parallaxLevel(TestGame& game, float clouds, float near, float far) {
  Parallax p;
  p.camera = &game.make("Main Camera", "MainCamera", {0, 5, -10});
  for (int i = 0; i < 4; ++i) {
    // The pieces stand at x = 0, 10, 20 and 30 with heights 0 to 3, so each has its own expected
    // place and a vertical shift would show.
    p.pieces.push_back(&game.make("piece", "Untagged", {static_cast<float>(i) * 10, static_cast<float>(i), 3}));
  }
  p.controller = &game.make("parallax").add<game::ParallaxController>();
  p.controller->clouds = {p.pieces[0], p.pieces[1]};
  p.controller->nearHills = {p.pieces[2]};
  p.controller->farHills = {p.pieces[3]};
  p.controller->cloudLayerSpeedModifier = clouds;
  p.controller->nearHillLayerSpeedModifier = near;
  p.controller->farHillLayerSpeedModifier = far;
  return p;
}

// Moves the camera right by `step` before each of `frames` frame steps.
void panCamera(TestGame& game, eng::GameObject& camera, float step, int frames) {
  for (int i = 0; i < frames; ++i) {
    // The move comes before the frame step, so the layers answer it in the same frame and have
    // caught up when this returns.
    camera.translateWorld({step, 0, 0});
    game.step();
  }
}

// The first frame drawn after a load already shows her: the camera starts over the girl, and
// goes there at once again when her controller has placed her (at the checkpoint, after a
// lost life), with the background under it and the parallax layers caught up.
TEST(CameraFollow, StartsOverTheGirlAndGoesWhereHerControllerPlacesHer) {
  TestGame game;
  Level level = followLevel(game, 6);
  eng::GameObject& back = game.make("sky", "Untagged", {-3, -2, 5});
  back.add<game::Backgroud>();
  Parallax p = parallaxLevel(game, 0, -0.5f, 0);
  game.step();
  EXPECT_NEAR(level.camera->position().x, 6, 1e-5f) << "no easing in from where the scene put it";
  EXPECT_NEAR(back.position().x, 6, 1e-5f);
  // The camera went from 0 to 6 and the factor is -0.5, so the hills move by -0.5 x -6 = 3. The
  // layers therefore measure from where the scene put the camera, not from where it jumped to.
  EXPECT_NEAR(p.pieces[2]->position().x, 20 + 3, 1e-4f) << "the near hills moved half the camera's way";

  // Her controller moves her in its creation step and says so; nothing runs a frame step
  // before the next frame is drawn.
  level.girl->setPosition({40, 0, 0});
  // Sent to the camera's object alone, yet the background and the layers must also be in place
  // when the call returns, since the checks below run without a frame step.
  level.camera->sendMessage("GirlPlaced");
  EXPECT_NEAR(level.camera->position().x, 40, 1e-5f);
  EXPECT_EQ(level.camera->position().y, 5);
  EXPECT_NEAR(back.position().x, 40, 1e-5f);
  EXPECT_EQ(back.position().y, -2);
  // 40 units in all since the scene was made, at half the way: 20 + 20. The 3 from the first frame
  // are part of this, not added to it.
  EXPECT_NEAR(p.pieces[2]->position().x, 20 + 20, 1e-4f);
  game.step();
  EXPECT_NEAR(p.pieces[2]->position().x, 20 + 20, 1e-4f) << "the jump is not counted twice";
}

TEST(CameraParallax, EachLayerMovesByItsFactorAgainstTheCamera) {
  TestGame game;
  Parallax p = parallaxLevel(game, 0.5f, 0, -0.25f);
  // One frame before the pan, so that the layers measure from the camera's starting place.
  game.step();
  panCamera(game, *p.camera, 1, 10);
  // The camera went 10 to the right: each layer moves factor x -10.
  EXPECT_NEAR(p.pieces[0]->position().x, 0 - 5, 1e-4f);
  EXPECT_NEAR(p.pieces[1]->position().x, 10 - 5, 1e-4f);
  EXPECT_NEAR(p.pieces[2]->position().x, 20, 1e-4f) << "factor 0 keeps a layer fixed in the world";
  EXPECT_NEAR(p.pieces[3]->position().x, 30 + 2.5f, 1e-4f) << "a negative factor moves it with the camera";
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p.pieces[i]->position().y, static_cast<float>(i));
    EXPECT_EQ(p.pieces[i]->position().z, 3);
  }

  game.step(10);
  EXPECT_NEAR(p.pieces[0]->position().x, -5, 1e-4f) << "a camera standing still leaves the layers alone";
}

TEST(CameraParallax, EmptyLayersAndRemovedPiecesAreSkipped) {
  TestGame game;
  Parallax p = parallaxLevel(game, 0.5f, 1, 1);
  p.controller->nearHills.clear();
  // The empty reference stands before the real piece, so a loop that stopped at it would leave the
  // far hill at 30.
  p.controller->farHills = {eng::ObjectRef{}, p.pieces[3]};
  game.step();
  // Destroyed after the controller has already run with it; its reference stays in the cloud list
  // and has to be passed over from now on.
  game.scene().destroy(*p.pieces[1]);
  panCamera(game, *p.camera, 1, 4);
  EXPECT_NEAR(p.pieces[0]->position().x, -2, 1e-4f) << "the rest of the cloud layer still moves";
  EXPECT_NEAR(p.pieces[2]->position().x, 20, 1e-4f);
  // The camera went 4 to the right, so factor 1 gives 30 - 4 = 26 and the clouds' 0.5 gives -2.
  EXPECT_NEAR(p.pieces[3]->position().x, 26, 1e-4f);
}

TEST(CameraParallax, WithoutACameraNothingMoves) {
  TestGame game;
  Parallax p = parallaxLevel(game, 0.5f, 1, 1);
  p.camera->setTag("Untagged");
  game.step();
  panCamera(game, *p.camera, 1, 4);
  // With a camera the same pan would have taken this cloud to -2.
  EXPECT_EQ(p.pieces[0]->position().x, 0);
  EXPECT_TRUE(loggedWith(game, "\"MainCamera\""));
}

TEST(CameraParallax, TheTextureScrollsByAFixedStepPerFrameEvenWhilePaused) {
  TestGame game;
  eng::GameObject& sky = game.make("sky");
  auto& sprite = sky.add<eng::SpriteRenderer>();
  auto& scroll = sky.add<game::ParallaxOffset>();
  scroll.speed = 2;
  game.step(10);
  // The offset grows by 0.001 a frame and the texture gets it times the speed: 10 frames x 0.001 x
  // 2 = 0.02.
  EXPECT_NEAR(sprite.material.mainTextureOffset.x, 0.02f, 1e-5f);
  EXPECT_EQ(sprite.material.mainTextureOffset.y, 0);
  game.runtime.time().setTimeScale(0);
  // The step is counted in frames and not in time, so time scale 0 does not stop it: after 20
  // frames the offset is 0.02 and the texture stands at 0.04.
  game.step(10);
  EXPECT_NEAR(sprite.material.mainTextureOffset.x, 0.04f, 1e-5f);
  EXPECT_NEAR(scroll.offset, 0.02f, 1e-5f);
}

TEST(CameraParallax, ATextureScrollWithoutASpriteIsLoggedAndHarmless) {
  TestGame game;
  game.make("sky").add<game::ParallaxOffset>().speed = 2;
  game.step(3);
  EXPECT_TRUE(loggedWith(game, "SpriteRenderer"));
}

TEST(CameraBackground, FollowsTheCameraHorizontallyOnly) {
  TestGame game;
  eng::GameObject& camera = game.make("Main Camera", "MainCamera", {0, 5, -10});
  eng::GameObject& back = game.make("background", "Untagged", {3, -2, 5});
  back.add<game::Backgroud>();
  game.step();
  EXPECT_NEAR(back.position().x, 0, 1e-4f) << "it starts under the camera";
  game.step(60);
  // The height changes too, so a background that also followed vertically would fail the check on
  // y.
  camera.setPosition({12, 9, -10});
  game.step();
  EXPECT_NEAR(back.position().x, 12, 1e-4f);
  EXPECT_EQ(back.position().y, -2) << "its own height and depth stay";
  EXPECT_EQ(back.position().z, 5);
}

TEST(CameraBackground, WithoutACameraStaysPut) {
  TestGame game;
  eng::GameObject& back = game.make("background", "Untagged", {3, -2, 5});
  back.add<game::Backgroud>();
  game.step(5);
  // Compared exactly, all three coordinates, after five frames in which it had nothing to follow.
  EXPECT_EQ(back.position(), (eng::Vec3{3, -2, 5}));
  EXPECT_TRUE(loggedWith(game, "\"MainCamera\""));
}

}  // namespace
