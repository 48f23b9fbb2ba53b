// Level 3-1, the first night, played through the real game: its replay (composed from
// tests/e2e/replays/3-1.plan) crosses the street and the roofs, takes the doll on the high
// roof and the puzzle piece behind the row of candles, and wins.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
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

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";
const std::string kMap = DREAMHOP_SOURCE_DIR "/data/scenes/level_3-1.tmj";
constexpr int kLevelScene = 43;
constexpr int kWorld3Map = 22;

int markFrame(const std::string& name) { return e2e::markFrame(kReplays + "3-1.replay", name); }

Json play(int frames = 0, const std::string& screenshot = "") {
  return e2e::playReplay(kReplays + "3-1.replay", frames, screenshot);
}

using e2e::hasBehaviour;

TEST(E2eLevel31, TheFullRunTakesTheDollAndThePieceAndWins) {
  const int exit = markFrame("exit");

  const std::string winShot = screenshotPath("level_3-1_win_screen.png");
  const Json atDoor = play(exit + 150, winShot);
  EXPECT_EQ(atDoor["scene"], kLevelScene);
  EXPECT_EQ(atDoor["store"].value("bonecaTake", 0), 1) << "the doll was taken";
  EXPECT_EQ(atDoor["store"].value("puzzleTake", 0), 1) << "the puzzle piece was taken";
  EXPECT_EQ(atDoor["store"]["level3-1"], 4) << "the result is stored 2 s after the exit";
  EXPECT_EQ(atDoor["lives"], 3) << "no life lost on the way";
  expectScreenshot(winShot);

  const Json end = play();
  EXPECT_EQ(end["scene"], kWorld3Map) << "a won level of world 3 asks for its level map";
  const Json& store = end["store"];
  EXPECT_EQ(store["level3-1"], 4) << "won with the doll and the puzzle piece";
  EXPECT_EQ(store["level3-2"], 1) << "the next level is open";
  EXPECT_EQ(store["level2-8"], 4) << "other levels are left alone";
  EXPECT_EQ(store["bonecasWorld3"], 1);
  EXPECT_EQ(store["puzzlesWorld3"], 1);
  EXPECT_EQ(store["vidas"], 3);
  EXPECT_GT(store["balas"].get<int>(), 60) << "the night candies she took are stored";
  e2e::expectAttemptKeysCleared(store);
}

// The doll is a reward for looking around: it is still there when she has crossed the lane
// (it is not on the way along the roofs), and taken only after the climb from the chimney.
// The piece waits behind the candles: not taken while she is on the roof above them.
TEST(E2eLevel31, TheDollIsTakenOnTheHighRoofAndThePieceBehindTheCandles) {
  const auto doll = e2e::mapPoint(kMap, "bonecaPosition");
  const auto piece = e2e::mapPoint(kMap, "puzzlePosition");
  ASSERT_TRUE(doll && piece);

  const Json lane = play(markFrame("lane"));
  EXPECT_FALSE(lane["store"].contains("bonecaTake"));

  const std::string dollShot = screenshotPath("level_3-1_high_roof.png");
  const Json roof = play(markFrame("chimney") + 60, dollShot);
  expectScreenshot(dollShot);
  EXPECT_EQ(roof["store"].value("bonecaTake", 0), 1);
  EXPECT_GT(roof["player"]["y"].get<double>(), 7.5) << "she stands on the high roof";
  EXPECT_NEAR(roof["player"]["x"].get<double>(), doll->first, 1.5);

  const std::string candlesShot = screenshotPath("level_3-1_candles.png");
  const Json above = play(markFrame("candles") + 100, candlesShot);
  expectScreenshot(candlesShot);
  EXPECT_FALSE(above["store"].contains("puzzleTake")) << "the piece is not on the roof";
  EXPECT_GT(above["player"]["y"].get<double>(), 4.5) << "she walks on the roof over the candles";
  EXPECT_LT(above["player"]["x"].get<double>(), piece->first);
  int candles = 0;
  for (const Json& o : above["objects"]) {
    if (o.value("name", "") == "Vela" && o["x"].get<double>() < piece->first) ++candles;
  }
  EXPECT_EQ(candles, 4) << "all four candles are still in the street before the piece";
}

// The night's own cast is in the level with its behaviours: three bats, four candles, and
// night candies (never the tinted ones of the day).
TEST(E2eLevel31, TheNightCastIsInTheLevel) {
  e2e::TempDir dir;
  const std::string shot = screenshotPath("level_3-1_start.png");
  const e2e::RunResult r = e2e::runDreamhop({"--headless", "--scene", std::to_string(kLevelScene), "--frames", "60",
                                             "--store", dir.file("p.store"), "--state", dir.file("s.json"),
                                             "--screenshot", shot});
  ASSERT_EQ(r.status, 0) << r.err;
  expectScreenshot(shot);
  const Json s = Json::parse(e2e::readFile(dir.file("s.json")));
  EXPECT_EQ(s["scene"], kLevelScene);
  const auto begin = e2e::mapPoint(kMap, "BeginSpawn");
  ASSERT_TRUE(begin);
  EXPECT_NEAR(s["player"]["x"].get<double>(), begin->first, 0.05);
  std::map<std::string, int> count;
  for (const Json& o : s["objects"]) {
    const std::string name = o.value("name", "");
    if (name == "Morcego" && hasBehaviour(o, "Morcego") && o["tag"] == "EnemyFly") ++count[name];
    if (name == "Vela" && hasBehaviour(o, "Vela") && o["tag"] == "EnemySpike") ++count[name];
    if (name == "BalaNoite" && hasBehaviour(o, "BalaNoite") && o["tag"] == "Bala") ++count[name];
    if (hasBehaviour(o, "Bala")) ++count["Bala"];
  }
  EXPECT_EQ(count["Morcego"], 3);
  EXPECT_EQ(count["Vela"], 4);
  EXPECT_GT(count["BalaNoite"], 60);
  EXPECT_EQ(count["Bala"], 0) << "the night has only night candies";
}

// The winning route is not a knife's edge: every jump of its plan made 4 frame steps earlier
// or later still wins the level with both items.
TEST(E2eLevel31, TheWinningRouteWinsWithEveryJumpFourFramesEarlyOrLate) {
  const std::vector<e2e::ShiftedRun> runs = e2e::playShiftedPresses(kReplays + "3-1.plan", {"jump"});
  for (const e2e::ShiftedRun& run : runs) {
    SCOPED_TRACE(run.what);
    ASSERT_FALSE(run.end.is_null()) << "the run wrote no end state";
    EXPECT_EQ(run.end["scene"], kWorld3Map) << "the level was not won";
    EXPECT_EQ(run.end["store"].value("level3-1", 0), 4) << "won without both items";
  }
  EXPECT_GE(runs.size() / 2, 9u) << "the plan has fewer jumps than the route needs";
}

}  // namespace
