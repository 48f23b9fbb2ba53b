// Level 3-2, the first night flight, played through the real game: the girl hangs from her
// balloon and strokes her way over the roofs. tests/e2e/replays/3-2.replay (composed from its
// .plan by tools/replays/compose.py) takes the doll and the puzzle piece and flies into the
// door; 3-2-pop.replay sinks into the first street, where the death pops the balloon and the
// level starts again. Their "# mark NAME" comments name the moments the tests cut the runs at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::screenshotPath;
using e2e::expectScreenshot;

using Json = nlohmann::json;

// Checks the balloon flight by cutting recorded runs at chosen frames and reading the JSON state
// each cut leaves. The moment comes from a named mark in the replay or from a fixed frame count,
// play turns it into a run, and withTag and has search the objects in the result. Each snapshot is
// a separate run, so comparing two moments of one replay relies on the same input giving the same
// flight. One replay covers the start and the win, the other the lost life and the restart.
const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";
constexpr int kLevelScene = 24;
constexpr int kWorld3Map = 22;

int mark(const std::string& replay, const std::string& name) { return e2e::markFrame(kReplays + replay, name); }

// A frame count of zero or less adds no frame limit, so the replay runs to its own end. A caller
// that subtracts from a mark must therefore stay above zero, or it gets the end state instead of
// an early one.
Json play(const std::string& replay, int frames = 0, const std::string& screenshot = "") {
  std::vector<std::string> args{"--headless", "--replay", kReplays + replay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  if (!screenshot.empty()) args.insert(args.end(), {"--screenshot", screenshot});
  return e2e::runForState(args, replay);
}

// The pointers refer into the given state, so it must be a named object that outlives them; a
// temporary would leave them dangling. An object without a tag counts as having an empty one.
std::vector<const Json*> withTag(const Json& state, const std::string& tag) {
  std::vector<const Json*> out;
  for (const Json& o : state["objects"]) {
    if (o.value("tag", "") == tag) out.push_back(&o);
  }
  return out;
}

// Compares whole entries, so an object listing only "WaterPlayerController" does not match
// "PlayerController". The object must have a "behaviours" key, because reading a missing key of a
// const Json is undefined.
bool has(const Json& object, const std::string& behaviour) {
  const Json& b = object["behaviours"];
  return std::find(b.begin(), b.end(), behaviour) != b.end();
}

TEST(E2eLevel32, TheGirlFliesUnderHerBalloonWithTheSwimmersController) {
  const std::string shot = screenshotPath("level_3-2_start.png");
  const Json start = play("3-2.replay", 60, shot);
  expectScreenshot(shot);
  EXPECT_EQ(start["scene"], kLevelScene);
  const std::vector<const Json*> girls = withTag(start, "Player");
  // Stops the test here unless there is exactly one girl, which makes the index 0 below valid.
  ASSERT_EQ(girls.size(), 1u);
  EXPECT_TRUE(has(*girls[0], "WaterPlayerController")) << "the flight is driven by the swimmer's controller";
  EXPECT_FALSE(has(*girls[0], "PlayerController"));
  const std::vector<const Json*> balloons = withTag(start, "Balao");
  ASSERT_EQ(balloons.size(), 1u) << "exactly one balloon";
  EXPECT_NEAR((*balloons[0])["x"].get<double>(), (*girls[0])["x"].get<double>(), 0.01) << "she holds it";
  EXPECT_GT((*balloons[0])["y"].get<double>(), (*girls[0])["y"].get<double>() + 1) << "it floats above her";
  // She drifts right by herself: nothing but strokes is pressed in the replay.
  EXPECT_GT(start["player"]["x"].get<double>(), 9);
}

TEST(E2eLevel32, TheFlightTakesTheDollAndThePieceAndWins) {
  const int exit = mark("3-2.replay", "exit");
  const std::string doorShot = screenshotPath("level_3-2_exit.png");
  const Json atDoor = play("3-2.replay", exit, doorShot);
  expectScreenshot(doorShot);
  EXPECT_EQ(atDoor["scene"], kLevelScene);
  EXPECT_EQ(atDoor["store"].value("bonecaTake", 0), 1) << "the doll between the chimneys was taken";
  EXPECT_EQ(atDoor["store"].value("puzzleTake", 0), 1) << "the piece by the moon was taken";
  EXPECT_EQ(atDoor["hp"], 3) << "the way passes every bat and mosquito untouched";
  EXPECT_EQ(withTag(atDoor, "Balao").size(), 1u) << "the balloon is still there at the door";

  const Json end = play("3-2.replay");
  EXPECT_EQ(end["scene"], kWorld3Map) << "a won level of world 3 asks for its level map";
  const Json& store = end["store"];
  EXPECT_EQ(store["level3-2"], 4) << "won with the doll and the puzzle piece";
  EXPECT_EQ(store["level3-3"], 1) << "the next level is open";
  EXPECT_EQ(store["level3-1"], 4) << "other levels are left alone";
  EXPECT_EQ(store["vidas"], 3);
  EXPECT_GT(store["balas"].get<int>(), 30) << "the candies along the way were taken";
  e2e::expectAttemptKeysCleared(store);
}

TEST(E2eLevel32, LosingALifeInTheAirPopsTheBalloonAndTheLevelStartsAgain) {
  const int popped = mark("3-2-pop.replay", "popped");
  // Cuts the run 30 frames ahead of the pop, to have the balloon's place and the girl's height to
  // compare with.
  const Json before = play("3-2-pop.replay", popped - 30);
  ASSERT_EQ(withTag(before, "Balao").size(), 1u) << "still hanging from it while sinking into the street";
  EXPECT_EQ(before["lives"], 3);

  const std::string shot = screenshotPath("level_3-2_pop.png");
  const Json atPop = play("3-2-pop.replay", popped, shot);
  expectScreenshot(shot);
  EXPECT_EQ(atPop["scene"], kLevelScene);
  EXPECT_EQ(atPop["lives"], 2) << "the fall cost a life";
  EXPECT_TRUE(withTag(atPop, "Balao").empty()) << "the death removed the balloon";
  const Json* burst = e2e::findObject(atPop, "BalloonPop");
  ASSERT_NE(burst, nullptr) << "the pop left its burst";
  // The size check on this same state makes index 0 valid, and the pointer outlives the temporary
  // vector because it points into the named state.
  const Json* balloonBefore = withTag(before, "Balao")[0];
  // The two positions are 30 frames apart and she drifts meanwhile, hence the wide tolerance.
  EXPECT_NEAR((*burst)["x"].get<double>(), (*balloonBefore)["x"].get<double>(), 1.5) << "where the balloon was";
  EXPECT_LT(atPop["player"]["y"].get<double>(), before["player"]["y"].get<double>()) << "she falls";

  const Json end = play("3-2-pop.replay");
  EXPECT_EQ(end["scene"], kLevelScene);
  // The scene number is the same before and after a restart, so only the second entry in the
  // visited list proves the reload.
  EXPECT_EQ(end["visited"], Json::array({kLevelScene, kLevelScene})) << "the level was loaded again";
  EXPECT_EQ(end["lives"], 2);
  EXPECT_EQ(end["store"]["vidas"], 2);
  EXPECT_EQ(end["store"]["level3-2"], 1) << "the level stays open, not won";
  EXPECT_EQ(withTag(end, "Balao").size(), 1u) << "a new flight, a new balloon";
  EXPECT_EQ(e2e::findObject(end, "BalloonPop"), nullptr) << "the burst is gone";
}

}  // namespace
