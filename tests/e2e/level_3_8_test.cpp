// Level 3-8, the moon owl's arena, played through the real game: the replay
// tests/e2e/replays/3-8.replay (composed from its .plan by tools/replays/compose.py) takes
// the puzzle piece and the doll, stomps the owl three times, and leaves through the exit
// door that the owl's burst brought down from the sky. Its "# mark NAME" comments name the
// moments the tests cut the run at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::screenshotPath;
using e2e::expectScreenshot;

using Json = nlohmann::json;

const std::string kPlan = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/3-8.plan";
const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/3-8.replay";
const std::string kMap = DREAMHOP_SOURCE_DIR "/data/scenes/level_3-8.tmj";
constexpr int kLevelScene = 30;
constexpr int kWorld3Map = 22;

int mark(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames = 0, const std::string& screenshot = "") {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  if (!screenshot.empty()) args.insert(args.end(), {"--screenshot", screenshot});
  return e2e::runForState(args, "3-8.replay");
}

// The owl's exitPoint in the map: where its defeat puts the exit door.
std::optional<std::pair<double, double>> exitPointInMap() {
  const Json map = Json::parse(e2e::readFile(kMap));
  for (const Json& layer : map["layers"]) {
    if (!layer.contains("objects")) continue;
    for (const Json& o : layer["objects"]) {
      if (o.value("type", "") != "boss_3" || !o.contains("properties")) continue;
      for (const Json& p : o["properties"]) {
        if (p["name"] != "exitPoint") continue;
        std::istringstream in(p["value"].get<std::string>());
        double x = 0, y = 0;
        char comma = 0;
        if (in >> x >> comma >> y) return std::make_pair(x, y);
      }
    }
  }
  return std::nullopt;
}

TEST(E2eLevel38, TheReplayBeatsTheOwlTakesBothItemsAndLeavesThroughTheDoorItBringsDown) {
  const std::optional<std::pair<double, double>> exitPoint = exitPointInMap();
  ASSERT_TRUE(exitPoint) << "the map's owl has no exitPoint";

  const Json start = play(2);
  EXPECT_EQ(start["scene"], kLevelScene);
  const Json* owl = e2e::findObject(start, "Boss3");
  ASSERT_NE(owl, nullptr) << "the owl is in the arena";
  EXPECT_EQ((*owl)["tag"], "Boss3");
  const Json* door = e2e::findObject(start, "Exit");
  ASSERT_NE(door, nullptr);
  EXPECT_GT((*door)["y"].get<double>(), 12) << "the exit waits above the map until the owl is beaten";

  const std::string fightShot = screenshotPath("level_3-8_stomp.png");
  const Json stomped = play(mark("stomp1") + 52, fightShot);
  expectScreenshot(fightShot);
  EXPECT_EQ(stomped["store"].value("puzzleTake", 0), 1) << "the piece on the chimney was taken";
  EXPECT_EQ(stomped["store"].value("bonecaTake", 0), 1) << "the doll on the left roof was taken";
  ASSERT_NE(e2e::findObject(stomped, "Boss3"), nullptr) << "one stomp does not beat it";

  const Json beforeLast = play(mark("stomp3"));
  ASSERT_NE(e2e::findObject(beforeLast, "Boss3"), nullptr) << "two stomps do not beat it either";
  EXPECT_GT((*e2e::findObject(beforeLast, "Exit"))["y"].get<double>(), 12);

  const std::string burstShot = screenshotPath("level_3-8_owl_beaten.png");
  const Json beaten = play(mark("beaten") + 20, burstShot);
  expectScreenshot(burstShot);
  EXPECT_EQ(e2e::findObject(beaten, "Boss3"), nullptr) << "the third stomp beat it";
  EXPECT_EQ(e2e::objectsNamed(beaten, "Boss3Defeat").size(), 1u) << "it bursts once";
  door = e2e::findObject(beaten, "Exit");
  ASSERT_NE(door, nullptr);
  EXPECT_NEAR((*door)["x"].get<double>(), exitPoint->first, 1e-3) << "the door came down to the owl's exitPoint";
  EXPECT_NEAR((*door)["y"].get<double>(), exitPoint->second, 1e-3);
  EXPECT_EQ(beaten["lives"], 3) << "the route never costs a life";

  const std::string winShot = screenshotPath("level_3-8_win_screen.png");
  const Json atDoor = play(mark("exit") + 150, winShot);
  expectScreenshot(winShot);
  EXPECT_EQ(atDoor["scene"], kLevelScene);
  EXPECT_EQ(atDoor["store"].value("level3-8", 0), 4) << "the result is stored 2 s after the exit";

  const Json end = play();
  EXPECT_EQ(end["scene"], kWorld3Map) << "a won level of world 3 asks for its level map";
  const Json& store = end["store"];
  EXPECT_EQ(store.value("level3-8", 0), 4) << "won with the doll and the puzzle piece";
  EXPECT_EQ(store.value("level4-1", 0), 1) << "the next level is open";
  EXPECT_EQ(store.value("level3-7", 0), 4) << "other levels are left alone";
  e2e::expectAttemptKeysCleared(store);
}

// The fight is timed against the owl's flight: every jump of the route still wins when it
// comes four frames early or late, so the route is not a lucky one.
TEST(E2eLevel38, TheWinningRouteWinsWithEveryJumpFourFramesEarlyOrLate) {
  const std::vector<e2e::ShiftedRun> runs = e2e::playShiftedPresses(kPlan, {"jump"});
  for (const e2e::ShiftedRun& run : runs) {
    SCOPED_TRACE(run.what);
    ASSERT_FALSE(run.end.is_null()) << "the run wrote no end state";
    EXPECT_EQ(run.end["scene"], kWorld3Map) << "the level was not won";
    EXPECT_EQ(run.end["store"].value("level3-8", 0), 4) << "won without both items";
  }
  EXPECT_GE(runs.size() / 2, 9u) << "the plan has fewer jumps than the route needs";
}

}  // namespace
