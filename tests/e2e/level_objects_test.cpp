// The level objects' playground (tests/e2e/fixtures/playground.tmj) played through the real
// game with --map: the replay tests/e2e/replays/playground.replay (composed from its .plan)
// rides the ferry, hops on the swing, goes through the portal past a wall, breaks the
// bricks with a bear's punch and wins at the exit door. Cut at the plan's marks, the end
// state (the girl's place and every object) shows each of those steps.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/playground.replay";
const std::string kMap = DREAMHOP_SOURCE_DIR "/tests/e2e/fixtures/playground.tmj";

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

// Plays the replay on the playground to `frames` (0: all of it) and returns the end state.
Json play(int frames, const std::string& screenshot = "") {
  std::vector<std::string> args{"--headless", "--map", kMap, "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  if (!screenshot.empty()) args.insert(args.end(), {"--screenshot", screenshot});
  return e2e::runForState(args, kReplay);
}

struct Place {
  double x = 0, y = 0;
};
Place girl(const Json& state) { return {state["player"]["x"].get<double>(), state["player"]["y"].get<double>()}; }
std::optional<Place> object(const Json& state, const std::string& name) {
  const Json* o = e2e::findObject(state, name);
  if (o == nullptr) return std::nullopt;
  return Place{(*o)["x"].get<double>(), (*o)["y"].get<double>()};
}
int countNamed(const Json& state, const std::string& name) { return static_cast<int>(e2e::objectsNamed(state, name).size()); }

TEST(LevelObjectsPlayground, TheFerryCarriesHerOverTheFirstPit) {
  const int ride = markFrame("ride");
  const Json a = play(ride + 20), b = play(ride + 80);
  const Place ferryA = *object(a, "Ferry"), ferryB = *object(b, "Ferry");
  EXPECT_NEAR(ferryB.x - ferryA.x, 2, 0.05) << "a second of the ferry's travel";
  EXPECT_NEAR(girl(b).x - girl(a).x, ferryB.x - ferryA.x, 0.01) << "she stood still and moved with it";
  EXPECT_GT(girl(b).x, 10);
  EXPECT_LT(girl(b).x, 19) << "over the pit";
  EXPECT_NEAR(girl(b).y, ferryB.y + 0.9, 0.05) << "standing on it";
}

TEST(LevelObjectsPlayground, SheStandsOnTheSwingOverTheSecondPitThenGoesThroughThePortal) {
  const Json swing = play(markFrame("swing"));
  EXPECT_NEAR(girl(swing).x, object(swing, "Balanco")->x, 1.0) << "on the seat, in the middle of the pit";
  EXPECT_LT(girl(swing).y, 3.2);
  EXPECT_GT(girl(swing).y, 2.6) << "standing, not falling";

  const Json before = play(markFrame("over")), after = play(markFrame("teleport"));
  EXPECT_LT(girl(before).x, 43);
  EXPECT_GT(girl(after).x, 46) << "past the wall, which she cannot jump";
  EXPECT_EQ(after["lives"], 3);
}

TEST(LevelObjectsPlayground, APunchBreaksTheBricksAndTheExitDoorWinsTheLevel) {
  const Json bricks = play(markFrame("bricks"));
  EXPECT_EQ(countNamed(bricks, "Tijolo"), 2);
  const Json broken = play(markFrame("broken"));
  EXPECT_EQ(countNamed(broken, "Tijolo"), 0) << "one punch reached both";

  const Json atDoor = play(markFrame("exit") + 15);
  EXPECT_NEAR(girl(atDoor).x, object(atDoor, "ExitDoor")->x, 1.6) << "in the exit door";

  e2e::TempDir dir;
  const Json end = play(0, dir.file("end.png"));
  EXPECT_EQ(end["store"].value("level1-3", 0), 1) << "the win opened the next level";
  EXPECT_EQ(end["lives"], 3);
  EXPECT_EQ(end["visited"], Json::array({6})) << "no life lost on the way";
  EXPECT_TRUE(e2e::fileExists(dir.file("end.png")));
}

}  // namespace
