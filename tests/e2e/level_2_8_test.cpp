// Level 2-8, the crab's beach, played through the real game: the replay in
// tests/e2e/replays/2-8.replay (composed from 2-8.plan) takes the puzzle piece on the piers,
// beats the hermit crab with three stomps (the last one's bounce reaches the doll) and
// leaves through the exit that the crab's defeat brings down into the arena.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::screenshotPath;
using e2e::expectScreenshot;

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";
const std::string kMap = DREAMHOP_SOURCE_DIR "/data/scenes/level_2-8.tmj";
constexpr int kScene = 21;
constexpr int kWorld2Map = 13;

int markFrame(const std::string& name) { return e2e::markFrame(kReplays + "2-8.replay", name); }

Json play(int frames = 0, const std::string& screenshot = "") {
  return e2e::playReplay(kReplays + "2-8.replay", frames, screenshot);
}

// The map's object `name`: its world position (y up from the map's bottom) and the value of
// a string property when asked for.
struct MapObject {
  double x = 0, y = 0;
  std::string property;
};
std::optional<MapObject> mapObject(const std::string& name, const std::string& property = "") {
  const Json map = Json::parse(e2e::readFile(kMap));
  const double height = map["height"].get<double>() * map["tileheight"].get<double>();
  for (const Json& layer : map["layers"]) {
    if (!layer.contains("objects")) continue;
    for (const Json& o : layer["objects"]) {
      if (o.value("name", "") != name) continue;
      MapObject out{o["x"].get<double>() / 100, (height - o["y"].get<double>()) / 100, ""};
      for (const Json& p : o.value("properties", Json::array())) {
        if (p["name"] == property) out.property = p["value"].get<std::string>();
      }
      return out;
    }
  }
  return std::nullopt;
}

TEST(E2eLevel28, TheCrabKeepsTheExitOutOfReachUntilItIsBeaten) {
  const std::optional<MapObject> boss = mapObject("Boss2", "exitPoint");
  ASSERT_TRUE(boss) << "the map has no Boss2";
  ASSERT_FALSE(boss->property.empty()) << "the arena sets where the exit appears";
  const double pointX = std::stod(boss->property);
  const double pointY = std::stod(boss->property.substr(boss->property.find(',') + 1));

  // Before the last stomp: the crab is up at a spot and the exit hangs far above the arena.
  const std::string fightShot = screenshotPath("level_2-8_fight.png");
  const Json fight = play(markFrame("last stomp") + 40, fightShot);
  expectScreenshot(fightShot);
  EXPECT_EQ(fight["scene"], kScene);
  EXPECT_EQ(fight["lives"], 3) << "no life lost to the crab or its stones";
  const Json* crab = e2e::findObject(fight, "Boss2");
  ASSERT_NE(crab, nullptr) << "the crab is beaten too early";
  const Json* door = e2e::findObject(fight, "Exit");
  ASSERT_NE(door, nullptr);
  EXPECT_GT((*door)["y"].get<double>(), 12) << "the exit is out of the map while the crab lives";

  // Just after the last stomp: the crab is gone in two bursts and the exit stands in the arena.
  const std::string beatenShot = screenshotPath("level_2-8_beaten.png");
  const Json beaten = play(markFrame("beaten"), beatenShot);
  expectScreenshot(beatenShot);
  EXPECT_EQ(e2e::findObject(beaten, "Boss2"), nullptr);
  EXPECT_EQ(e2e::objectsNamed(beaten, "Boss2Explosion").size(), 2u);
  door = e2e::findObject(beaten, "Exit");
  ASSERT_NE(door, nullptr);
  EXPECT_NEAR((*door)["x"].get<double>(), pointX, 1e-3);
  EXPECT_NEAR((*door)["y"].get<double>(), pointY, 1e-3);
  EXPECT_EQ(beaten["store"].value("bonecaTake", 0), 1) << "the bounce off the crab reached the doll";
}

TEST(E2eLevel28, TheFullRunTakesTheDollAndThePieceAndWins) {
  const int exit = markFrame("exit");
  const std::string winShot = screenshotPath("level_2-8_win_screen.png");
  const Json atDoor = play(exit + 150, winShot);
  expectScreenshot(winShot);
  EXPECT_EQ(atDoor["scene"], kScene);
  EXPECT_EQ(atDoor["store"].value("puzzleTake", 0), 1);
  EXPECT_EQ(atDoor["store"].value("bonecaTake", 0), 1);
  EXPECT_EQ(atDoor["store"]["level2-8"], 4) << "the result is stored 2 s after the exit";

  const Json end = play();
  EXPECT_EQ(end["scene"], kWorld2Map) << "a won level asks for its world's level map";
  const Json& store = end["store"];
  EXPECT_EQ(store["level2-8"], 4) << "won with the doll and the puzzle piece";
  EXPECT_EQ(store["level3-1"], 1) << "the next level is open";
  EXPECT_EQ(store["level2-7"], 4) << "other levels are left alone";
  EXPECT_EQ(store["vidas"], 3);
  e2e::expectAttemptKeysCleared(store);
}

TEST(E2eLevel28, TheLevelStartsWithTheCrabUnderItsRightSpot) {
  const std::optional<MapObject> begin = mapObject("BeginSpawn");
  const std::optional<MapObject> right = mapObject("Boss spot right");
  ASSERT_TRUE(begin && right);
  e2e::TempDir dir;
  const std::string shot = screenshotPath("level_2-8_start.png");
  const e2e::RunResult r = e2e::runDreamhop({"--headless", "--scene", std::to_string(kScene), "--frames", "2",
                                             "--store", dir.file("p.store"), "--state", dir.file("s.json"),
                                             "--screenshot", shot});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.errLines().empty()) << r.err;
  const Json s = Json::parse(e2e::readFile(dir.file("s.json")));
  EXPECT_EQ(s["scene"], kScene);
  EXPECT_NEAR(s["player"]["x"].get<double>(), begin->x, 0.05);
  const Json* crab = e2e::findObject(s, "Boss2");
  ASSERT_NE(crab, nullptr);
  EXPECT_NEAR((*crab)["x"].get<double>(), right->x, 1e-3);
  EXPECT_NEAR((*crab)["y"].get<double>(), right->y, 0.1) << "it starts rising from under the sand";
  expectScreenshot(shot);
}

// The fight is not a knife's edge: every jump of the winning plan made 4 frame steps earlier
// or later (the step before it longer or shorter by as much, the one after it the other way)
// still beats the crab without a life lost and wins with both items.
TEST(E2eLevel28, TheWinningRouteWinsWithEveryJumpFourFramesEarlyOrLate) {
  const std::vector<e2e::ShiftedRun> runs = e2e::playShiftedPresses(kReplays + "2-8.plan", {"jump"}, true);
  for (const e2e::ShiftedRun& run : runs) {
    SCOPED_TRACE(run.what);
    ASSERT_FALSE(run.end.is_null()) << "the run wrote no end state";
    EXPECT_EQ(run.end["scene"], kWorld2Map) << "the level was not won";
    EXPECT_EQ(run.end["store"].value("level2-8", 0), 4) << "won without both items";
    EXPECT_EQ(run.end["store"].value("vidas", 0), 3) << "a life was lost on the way";
  }
  EXPECT_GE(runs.size() / 2, 8u) << "the plan has fewer jumps than the route needs";
}

}  // namespace
