// Level 3-5, the second night flight, played through the real game: the girl hangs from her
// balloon over the forest and the river, among bats flying in columns and flocks.
// tests/e2e/replays/3-5.replay (composed from its .plan by tools/replays/compose.py) takes the
// doll in the hollow between two pines and the puzzle piece over a small flock, and flies into
// the door; its "# mark NAME" comments name the moments the tests cut the run at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::expectScreenshot;
using e2e::screenshotPath;

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";
const std::string kMap = DREAMHOP_SOURCE_DIR "/data/scenes/level_3-5.tmj";
constexpr int kLevelScene = 27;
constexpr int kWorld3Map = 22;

int mark(const std::string& name) { return e2e::markFrame(kReplays + "3-5.replay", name); }

Json play(int frames = 0, const std::string& screenshot = "") {
  return e2e::playReplay(kReplays + "3-5.replay", frames, screenshot);
}

double x(const Json& o) { return o["x"].get<double>(); }
double y(const Json& o) { return o["y"].get<double>(); }

// How many bats the map places: the count the flight must keep from the start to the door.
int batsInTheMap() {
  std::ifstream in(kMap);
  const Json map = Json::parse(in);
  int n = 0;
  for (const Json& layer : map["layers"]) {
    if (layer.value("name", "") != "Enemies") continue;
    for (const Json& o : layer["objects"]) n += o.value("type", "") == "morcego";
  }
  return n;
}

// The bats of the state grouped by x: a column is two or more of them one above the other.
std::map<long, std::vector<Json>> columnsOfBats(const Json& state) {
  std::map<long, std::vector<Json>> byX;
  for (const Json& bat : e2e::objectsNamed(state, "Morcego")) byX[std::lround(x(bat) * 10)].push_back(bat);
  std::erase_if(byX, [](const auto& entry) { return entry.second.size() < 2; });
  return byX;
}

TEST(E2eLevel35, TheGirlFliesUnderHerBalloonAmongColumnsOfBats) {
  const std::string shot = screenshotPath("level_3-5_start.png");
  const Json start = play(60, shot);
  expectScreenshot(shot);
  EXPECT_EQ(start["scene"], kLevelScene);
  const Json* girl = e2e::findObject(start, "Player");
  ASSERT_NE(girl, nullptr);
  const Json& behaviours = (*girl)["behaviours"];
  EXPECT_NE(std::find(behaviours.begin(), behaviours.end(), "WaterPlayerController"), behaviours.end())
      << "the flight is driven by the swimmer's controller";
  ASSERT_EQ(e2e::objectsNamed(start, "Balao").size(), 1u) << "she hangs from one balloon";
  EXPECT_EQ(static_cast<int>(e2e::objectsNamed(start, "Morcego").size()), batsInTheMap());
  EXPECT_GE(columnsOfBats(start).size(), 6u) << "three columns alone and three side by side in the flock";

  // Between the two columns that fly towards each other: one passed, one ahead, no heart lost.
  const Json between = play(mark("columns"));
  const double girlX = between["player"]["x"].get<double>();
  int behind = 0, ahead = 0;
  for (const auto& [key, bats] : columnsOfBats(between)) {
    const double at = x(bats.front());
    behind += at < girlX && at > girlX - 8;
    ahead += at > girlX && at < girlX + 15;
  }
  EXPECT_EQ(behind, 1) << "she came through the first column's gap";
  EXPECT_EQ(ahead, 1) << "the second column is ahead of her";
  EXPECT_EQ(between["hp"], 3);
  EXPECT_EQ(between["store"].value("bonecaTake", 0), 1) << "the doll in the hollow was taken on the way";
}

TEST(E2eLevel35, ThePieceOverTheSmallFlockAndTheWayUnderTheFlocksMosquito) {
  const Json over = play(mark("piece"));
  EXPECT_EQ(over["store"].value("puzzleTake", 0), 0);
  const double girlX = over["player"]["x"].get<double>();
  const double girlY = over["player"]["y"].get<double>();
  int under = 0;
  for (const Json& bat : e2e::objectsNamed(over, "Morcego")) {
    if (std::abs(x(bat) - girlX) < 4) {
      ++under;
      EXPECT_LT(y(bat), girlY - 1) << "she climbed over the flock";
    }
  }
  EXPECT_GE(under, 2) << "the small flock is under her";

  // In the flock's gap she passes under its mosquito while it is high.
  const Json inFlock = play(mark("flock"));
  EXPECT_EQ(inFlock["store"].value("puzzleTake", 0), 1) << "the piece over the flock was taken";
  const double flockX = inFlock["player"]["x"].get<double>();
  const double flockY = inFlock["player"]["y"].get<double>();
  int mosquitoesOver = 0;
  for (const Json& m : e2e::objectsNamed(inFlock, "Mosquito")) {
    mosquitoesOver += std::abs(x(m) - flockX) < 1 && y(m) > flockY + 1.4;
  }
  EXPECT_EQ(mosquitoesOver, 1) << "the mosquito of the flock rose out of her way";
  int batsOver = 0, batsUnder = 0;
  for (const Json& bat : e2e::objectsNamed(inFlock, "Morcego")) {
    if (std::abs(x(bat) - flockX) > 1.5) continue;
    batsOver += y(bat) > flockY;
    batsUnder += y(bat) < flockY;
  }
  EXPECT_GT(batsOver, 0) << "the flock is above her";
  EXPECT_GT(batsUnder, 0) << "and below her";
  EXPECT_EQ(inFlock["hp"], 3);
}

TEST(E2eLevel35, TheFlightTakesTheDollAndThePieceAndWins) {
  const std::string doorShot = screenshotPath("level_3-5_exit.png");
  const Json atDoor = play(mark("exit"), doorShot);
  expectScreenshot(doorShot);
  EXPECT_EQ(atDoor["scene"], kLevelScene);
  EXPECT_EQ(atDoor["store"].value("bonecaTake", 0), 1);
  EXPECT_EQ(atDoor["store"].value("puzzleTake", 0), 1);
  EXPECT_EQ(atDoor["hp"], 3) << "the way passes every bat and mosquito untouched";
  EXPECT_EQ(static_cast<int>(e2e::objectsNamed(atDoor, "Morcego").size()), batsInTheMap())
      << "through the gaps: no bat was stomped on the way";
  EXPECT_EQ(e2e::objectsNamed(atDoor, "Balao").size(), 1u) << "the balloon is still there at the door";

  const Json end = play();
  EXPECT_EQ(end["scene"], kWorld3Map) << "a won level of world 3 asks for its level map";
  EXPECT_EQ(end["visited"], Json::array({kLevelScene, kWorld3Map})) << "no life lost on the way";
  const Json& store = end["store"];
  EXPECT_EQ(store["level3-5"], 4) << "won with the doll and the puzzle piece";
  EXPECT_EQ(store["level3-6"], 1) << "the next level is open";
  EXPECT_EQ(store["level3-4"], 4) << "other levels are left alone";
  EXPECT_EQ(store["vidas"], 3);
  EXPECT_GT(store["balas"].get<int>(), 30) << "the candies along the way were taken";
  e2e::expectAttemptKeysCleared(store);
}

// The winning route is not a knife's edge: a stroke of its plan made 4 frame steps earlier or
// later still wins the level with both items. Every third stroke, spread over the whole flight,
// is tried (all of them, ninety flights, won when the plan was made).
TEST(E2eLevel35, TheWinningRouteWinsWithStrokesFourFramesEarlyOrLate) {
  const std::vector<e2e::ShiftedRun> runs = e2e::playShiftedPresses(kReplays + "3-5.plan", {"jump"}, false, 4, 3);
  for (const e2e::ShiftedRun& run : runs) {
    SCOPED_TRACE(run.what);
    ASSERT_FALSE(run.end.is_null()) << "the run wrote no end state";
    EXPECT_EQ(run.end["scene"], kWorld3Map) << "the level was not won";
    EXPECT_EQ(run.end["store"].value("level3-5", 0), 4) << "won without both items";
  }
  EXPECT_GE(runs.size() / 2 * 3, 30u) << "the plan has fewer strokes than the flight needs";
}

}  // namespace
