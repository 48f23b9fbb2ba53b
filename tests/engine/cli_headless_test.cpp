// The headless run in-process: when it stops, what it feeds, and the end state it reports.
#include <gtest/gtest.h>

#include "app/end_state.h"
#include "app/headless_runner.h"
#include "engine/input/recording.h"
#include "tests/engine/core_probe.h"
#include "tests/support/test_game.h"

namespace {

using coretest::Probe;

// Each test starts with scene 3 already loaded through the provider set here, so the girl stands
// at (3, 6). The provider reads `behaviour` only while it builds a scene, and that member is still
// empty during this first load. A test that sets it must therefore load scene 3 again before
// running, or its probe keeps the empty one.
struct CliHeadless : ::testing::Test {
  CliHeadless() {
    // Scene N: a girl at (N, 2N) whose probe runs `behaviour`; 40 has no scene yet.
    game.runtime.setSceneProvider([this](int index, eng::Scene& scene, std::string& error) {
      // Returning false with the error filled in is how a load fails; the failed scene request
      // test relies on this index.
      if (index == 40) {
        error = "build index 40 has no scene";
        return false;
      }
      eng::GameObject& girl = scene.createObject("Player");
      girl.setTag("Player");
      girl.setPosition({static_cast<float>(index), 2.0f * static_cast<float>(index), 0});
      Probe& probe = girl.add<Probe>();
      probe.onUpdate = behaviour;
      return true;
    });
    std::string error;
    // An ASSERT cannot stand here, because it returns from the function and a constructor does not
    // allow that.
    EXPECT_TRUE(game.runtime.loadSceneNow(3, error)) << error;
  }
  test::TestGame game;
  std::function<void(Probe&)> behaviour;
  app::NoInput none;
};

TEST_F(CliHeadless, StopsAfterTheFrameLimit) {
  app::HeadlessLimits limits;
  limits.maxFrames = 25;
  const app::HeadlessResult r = app::runHeadless(game.runtime, none, limits);
  EXPECT_EQ(r.frames, 25);
  EXPECT_EQ(r.end, app::HeadlessEnd::Frames);
  EXPECT_EQ(game.runtime.time().frameCount(), 25);

  // Zero means no frames at all, not "no limit". The runtime has already counted 25 frames, so the
  // 0 also shows that the result counts its own run only.
  limits.maxFrames = 0;
  EXPECT_EQ(app::runHeadless(game.runtime, none, limits).frames, 0);
}

TEST_F(CliHeadless, StopsWhenTheGameQuits) {
  behaviour = [](Probe& self) {
    // The frame that asks to quit is still completed and counted, hence 10 frames and not 9.
    if (self.updates == 10) self.runtime().quit();
  };
  std::string error;
  ASSERT_TRUE(game.runtime.loadSceneNow(3, error));
  const app::HeadlessResult r = app::runHeadless(game.runtime, none, {});
  EXPECT_EQ(r.frames, 10);
  EXPECT_EQ(r.end, app::HeadlessEnd::Quit);
}

TEST_F(CliHeadless, FeedsTheReplayAndStopsWhenItIsFinished) {
  eng::InputFrame right;
  right.horizontal = 1;
  eng::InputFrame jump;
  jump.jump = true;
  std::vector<eng::InputFrame> seen;
  // The probe keeps a reference to the local `seen`, so no frame may be stepped after this test
  // body returns.
  behaviour = [&seen](Probe& self) { seen.push_back(self.runtime().input().frame()); };
  std::string error;
  ASSERT_TRUE(game.runtime.loadSceneNow(3, error));
  // The last frame is empty but still counts: the run ends after 4 frames, well before the limit
  // of 100.
  const std::vector<eng::InputFrame> frames = {right, right, jump, {}};
  eng::ReplaySource replay(frames);
  std::vector<eng::InputFrame> recorded;
  app::HeadlessLimits limits;
  limits.maxFrames = 100;
  // The replay is passed twice: as the input source of the run, and here as a limit, so that its
  // end stops the run.
  limits.replay = &replay;
  limits.record = &recorded;
  const app::HeadlessResult r = app::runHeadless(game.runtime, replay, limits);
  EXPECT_EQ(r.end, app::HeadlessEnd::ReplayFinished);
  EXPECT_EQ(r.frames, 4);
  EXPECT_EQ(seen, frames) << "each frame step gets its frame of the replay, in order";
  EXPECT_EQ(recorded, frames);
}

TEST_F(CliHeadless, AFailedSceneRequestEndsTheRunAndTheStateNamesTheRequest) {
  behaviour = [](Probe& self) {
    if (self.updates == 5) self.runtime().loadScene(40);
  };
  std::string error;
  ASSERT_TRUE(game.runtime.loadSceneNow(3, error));
  app::HeadlessLimits limits;
  limits.maxFrames = 1000;
  const app::HeadlessResult r = app::runHeadless(game.runtime, none, limits);
  EXPECT_EQ(r.end, app::HeadlessEnd::SceneFailed);
  EXPECT_EQ(r.frames, 5);
  const auto state = app::endState(game.runtime, {});
  EXPECT_EQ(state["scene"], 40) << "the scene that was asked for";
  EXPECT_EQ(state["frame"], 5);
  EXPECT_TRUE(state["player"].is_null()) << "the failed scene is empty";
}

TEST_F(CliHeadless, TheEndStateHoldsSceneFrameGirlAndTheWholeStore) {
  // Set out of alphabetical order on purpose of the check below, where the store's keys come out
  // sorted.
  game.store.setInt("vidas", 3);
  game.store.setFloat("time", 0.1f);
  game.store.setInt("level1-1", 4);
  app::HeadlessLimits limits;
  limits.maxFrames = 7;
  app::runHeadless(game.runtime, none, limits);
  const auto state = app::endState(game.runtime, {3});
  // The whole text is compared, so a new, renamed or reordered field changes this expectation too.
  EXPECT_EQ(state.dump(),
            R"({"scene":3,"frame":7,"player":{"x":3.0,"y":6.0},"lives":null,"hp":null,"candies":null,)"
            R"("store":{"level1-1":4,"time":0.1,"vidas":3},"visited":[3],"textures":0,"textureBytes":0,)"
            R"("objects":[{"name":"Player","tag":"Player","x":3.0,"y":6.0,"active":true,"behaviours":["CoreProbe"]}]})")
      << "floats as the shortest text that reads back; no girl's controller: null lives, hit points and candies";

  // Without a girl the player is null.
  game.scene().allObjects()[0]->setTag("Untagged");
  // The object is still named Player; only its tag changed, so the girl is found by tag.
  EXPECT_TRUE(app::endState(game.runtime, {})["player"].is_null());
}

TEST_F(CliHeadless, TheObjectsOfTheEndStateSayWhereTheyAreAndWhetherTheyTakePart) {
  eng::GameObject& box = game.make("Box", "Crate", {1.5f, -2, 0});
  eng::GameObject& lid = game.make("Lid", "Untagged", {0, 1, 0});
  lid.setParent(&box);
  // Set after the parent, so it is an offset from the box: -2 + 1 gives the world y of -1 expected
  // below.
  lid.setLocalPosition({0, 1, 0});
  box.add<Probe>();
  box.setActive(false);
  const auto objects = app::endState(game.runtime, {})["objects"];
  // The girl from the fixture's scene comes first, so the box is at index 1 and the lid at 2.
  ASSERT_EQ(objects.size(), 3u) << "every object, in creation order";
  EXPECT_EQ(objects[1].dump(), R"({"name":"Box","tag":"Crate","x":1.5,"y":-2.0,"active":false,"behaviours":["CoreProbe"]})");
  EXPECT_EQ(objects[2]["name"], "Lid");
  EXPECT_EQ(objects[2]["y"], -1.0) << "the world position, under its parent";
  EXPECT_FALSE(objects[2]["active"]) << "on itself, but under a parent that is off";
  EXPECT_EQ(objects[2]["behaviours"], nlohmann::ordered_json::array());
}

}  // namespace
