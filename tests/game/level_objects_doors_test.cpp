// The portal door, the exit door and the spawner, headless with real Box2D contacts; and the
// data check that refuses a portal without its partner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/data/tiled_map.h"
#include "game/camera/camera_script.h"
#include "game/level_objects/exit_door.h"
#include "game/level_objects/portal_door.h"
#include "game/level_objects/respawn_object.h"
#include "game/level_objects/tijolo_explosion.h"
#include "tests/game/behaviour_test_helpers.h"

namespace {

using test::addBox;
using test::makeGirl;
using test::TestGame;

// Builds small scenes around a door or a spawner, steps them and reads positions, sound counts and
// log lines. In the portal tests the girl is made before the door, because a door sends the girl
// it found at its creation and not whoever touches it; `Destino` is filled in once its target
// exists. The exit door and the spawner depend on summed frame times of a sixtieth of a second, so
// their step counts lie just beside the nominal moment. The map check runs no scene and only loads
// text.
game::PortalDoor& placePortal(TestGame& game, const std::string& name, eng::Vec3 at) {
  eng::GameObject& o = game.make(name, "Untagged", at);
  addBox(o, true, {1, 2});
  test::addSound(o, "teleport.wav");
  return o.add<game::PortalDoor>();
}

TEST(LevelObjectsPortalDoor, SendsTheGirlToItsPartnerWhichLetsHerArriveAndTheCameraIsThere) {
  TestGame game;
  game.make("begin", "CamBeginBarrier", {-10, 0, 0});
  game.make("finish", "CamFinishBarrier", {100, 0, 0});
  eng::GameObject& girl = makeGirl(game, {-3, 0, 0});
  eng::GameObject& camera = game.make("Main Camera", "MainCamera", {0, 5, -10});
  camera.add<game::CameraScript>();
  auto& a = placePortal(game, "DoorA", {0, 0, 0});
  auto& b = placePortal(game, "DoorB", {20, 0.5f, 0});
  // Linked only now because each door needs a ref to the other, so both have to exist first.
  a.Destino = b.object().ref();
  b.Destino = a.object().ref();
  game.step(70);  // the camera's first second of easing in is over

  bool sentOnce = false;
  // Sixty moves of 0.1 take her from -3 to 3 at most, so an x above 10 can only come from the
  // portal.
  for (int i = 0; i < 60 && !sentOnce; ++i) {
    girl.translate({0.1f, 0, 0});
    game.step();
    sentOnce = girl.position().x > 10;
    if (sentOnce) {
      EXPECT_NEAR(camera.position().x, girl.position().x, 1e-4f) << "the camera is over her in the very frame she arrives";
    }
  }
  ASSERT_TRUE(sentOnce);
  EXPECT_EQ(girl.position(), (eng::Vec3{20, 0.5f, 0}));
  game.step(60);
  EXPECT_NEAR(girl.position().x, 20, 1e-3f) << "the partner did not send her straight back";
  // One sound for the whole trip: arriving at the partner plays nothing.
  EXPECT_EQ(test::timesPlayed(game, "teleport.wav"), 1);

  // She leaves the partner and walks back into it: now it sends her.
  girl.setPosition({23, 0.5f, 0});
  // At x 23 she is well clear of the door at 20, whose box is 1 wide. The steps let that contact
  // end, so that putting her back counts as a new entry.
  game.step(5);
  girl.setPosition({20, 0.5f, 0});
  game.step(3);
  EXPECT_NEAR(girl.position().x, 0, 1e-3f);
  EXPECT_EQ(test::timesPlayed(game, "teleport.wav"), 2);
}

TEST(LevelObjectsPortalDoor, SendsTheGirlFoundAtCreationWhoeverEnters) {
  TestGame game;
  eng::GameObject& girl = makeGirl(game, {-5, 0, 0});
  auto& a = placePortal(game, "Door", {0, 0, 0});
  eng::GameObject& spot = game.make("Spot", "Untagged", {7, 3, 0});
  a.Destino = spot.ref();
  // Only this object overlaps the door; the girl stands 5 units away and is sent all the same.
  eng::GameObject& other = makeGirl(game, {0, 0, 0}, 0, "Other");
  game.step(2);
  EXPECT_EQ(girl.position(), (eng::Vec3{7, 3, 0})) << "a marker as the destination";
  EXPECT_EQ(other.position(), (eng::Vec3{0, 0, 0}));
}

TEST(LevelObjectsPortalDoor, WithoutADestinationItSaysSoAndKeepsTheGirl) {
  TestGame game;
  eng::GameObject& girl = makeGirl(game, {0, 0, 0});
  placePortal(game, "Door", {0, 0, 0});
  // She overlaps the door for three steps, yet the missing destination is reported a single time.
  game.step(3);
  EXPECT_EQ(girl.position(), (eng::Vec3{0, 0, 0}));
  const auto& lines = game.log.captured();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Destino") != std::string::npos; }), 1)
      << "logged once";
}

TEST(LevelObjectsPortalDoor, AMapWithAPortalWithoutItsPartnerIsADataError) {
  TestGame game;
  // The object has no Destino property, which has to be caught while the map is read and not when
  // a girl walks in.
  const std::string map = R"({ "type": "map", "orientation": "orthogonal", "infinite": false, "width": 10,
    "height": 5, "tilewidth": 100, "tileheight": 100, "layers": [ { "id": 1, "name": "Objects",
    "type": "objectgroup", "objects": [
      { "id": 3, "name": "Door", "type": "PortalDoor", "x": 200, "y": 400, "width": 100, "height": 200 } ] } ] })";
  eng::TiledMapLoader loader(DREAMHOP_SOURCE_DIR "/data", game.resources, game.registry);
  eng::SceneDesc desc;
  std::vector<std::string> problems;
  EXPECT_FALSE(loader.loadText("scenes/portal.tmj", map, desc, problems));
  // Has to stop the test on failure, since the next line reads problems[0].
  ASSERT_EQ(problems.size(), 1u);
  // The message carries the object's id and name as well as the field, so the entry can be found
  // in the map.
  EXPECT_NE(problems[0].find("object 3 \"Door\": PortalDoor.Destino: is empty"), std::string::npos) << problems[0];
}

TEST(LevelObjectsExitDoor, BobsWithAOneSecondHalfPeriodAndCreaksWhenTheGirlComesIn) {
  TestGame game;
  eng::GameObject& o = game.make("ExitDoor", "Exit", {0, 0, 0});
  addBox(o, true, {1, 2});
  test::addSound(o, "exit_door.wav");
  auto& door = o.add<game::ExitDoor>();
  door.speed = 0.3f;
  door.direction = true;
  // A second of sixtieths adds up to a hair under 1.0: the turn comes in the 61st frame step.
  game.step(61);
  // One second upwards at speed 0.3 gives 0.3; the extra step adds 0.005, which the tolerance
  // covers.
  EXPECT_NEAR(o.position().y, 0.3f, 0.01f);
  EXPECT_FALSE(door.direction);
  game.step(61);
  // The second run of 61 steps goes down and cancels the first, so the bobbing does not drift.
  EXPECT_NEAR(o.position().y, 0, 0.01f);
  EXPECT_TRUE(door.direction);
  const float y = o.position().y;
  game.runtime.time().setTimeScale(0);
  game.step(30);
  EXPECT_EQ(o.position().y, y) << "stands still while paused, without a message";
  game.runtime.time().setTimeScale(1);

  EXPECT_EQ(test::timesPlayed(game, "exit_door.wav"), 0);
  // Made with the girl's parts so that it overlaps the door just as she does, but under another
  // name and tag.
  eng::GameObject& rat = makeGirl(game, {0, 0, 0}, 0, "Rato");
  rat.setTag("Enemy");
  game.step(2);
  EXPECT_EQ(test::timesPlayed(game, "exit_door.wav"), 0) << "only for the girl";
  makeGirl(game, {0, 0, 0});
  game.step(2);
  EXPECT_EQ(test::timesPlayed(game, "exit_door.wav"), 1);
}

// Counts by tag, so the spawner, which is tagged differently, is left out.
int copies(TestGame& game) { return static_cast<int>(game.scene().findAllWithTag("Copy").size()); }

TEST(LevelObjectsRespawnObject, MakesACopyEveryIntervalWhereItStandsTurnedAsTheTemplate) {
  struct Case {
    float respawnTime;
    int frames;
    int copies;
  };
  // Rounding may cost a frame per interval, and the counts allow for it: at 0.5 s four copies need
  // at most 4 x 31 = 124 of the 125 frames, and at 1 s three need 183 of 215. An interval of 0
  // makes one copy every frame.
  for (const Case& c : {Case{1, 59, 0}, Case{1, 61, 1}, Case{1, 215, 3}, Case{0.5f, 125, 4}, Case{0, 10, 10}}) {
    SCOPED_TRACE(testing::Message() << c.respawnTime << " s, " << c.frames << " frames");
    TestGame game;
    eng::GameObject& o = game.make("Spawner", "Untagged", {4, 2, 1});
    auto& spawner = o.add<game::RespawnObject>();
    spawner.respawnTime = c.respawnTime;
    eng::Prefab templ = test::prefabWith<game::TijoloExplosion>("Copy", "Copy");
    // A copy of the template's description, so the angles and components can be changed without
    // touching the original.
    auto desc = std::make_shared<eng::ObjectDesc>(*templ.templ);
    desc->euler = {0, 180, 0};
    desc->components.clear();  // a copy that stays
    spawner.objeto = eng::Prefab{desc, {}};
    game.step(c.frames);
    ASSERT_EQ(copies(game), c.copies);
    for (eng::GameObject* copy : game.scene().findAllWithTag("Copy")) {
      // The copy takes x and y from the spawner but lies at z 0, although the spawner stands at z
      // 1.
      EXPECT_EQ(copy->position(), (eng::Vec3{4, 2, 0}));
      EXPECT_EQ(copy->eulerAngles(), (eng::Vec3{0, 180, 0}));
    }
  }
}

TEST(LevelObjectsRespawnObject, WithoutATemplateItSaysSoOnceAndMakesNothing) {
  TestGame game;
  auto& spawner = game.make("Spawner").add<game::RespawnObject>();
  // Sixty steps are ten intervals of 0.1 s, so a message repeated per interval would show up in
  // the count.
  spawner.respawnTime = 0.1f;
  const std::size_t before = game.scene().objectCount();
  game.step(60);
  EXPECT_EQ(game.scene().objectCount(), before);
  const auto& lines = game.log.captured();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("objeto") != std::string::npos; }), 1);
}

}  // namespace
