// Level 3-7, the whole night together, played through the real game: its replay (composed
// from tests/e2e/replays/3-7.plan) crosses the roofs and the forest, takes the puzzle piece
// on the highest roof and the doll in the dead-end alley, leaves the alley by its portal
// door, and wins.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::expectScreenshot;
using e2e::screenshotPath;

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";
const std::string kMap = DREAMHOP_SOURCE_DIR "/data/scenes/level_3-7.tmj";
constexpr int kLevelScene = 29;
constexpr int kWorld3Map = 22;

int markFrame(const std::string& name) { return e2e::markFrame(kReplays + "3-7.replay", name); }

Json play(int frames = 0, const std::string& screenshot = "") {
  return e2e::playReplay(kReplays + "3-7.replay", frames, screenshot);
}

using e2e::hasBehaviour;

TEST(E2eLevel37, TheFullRunTakesThePieceAndTheDollAndWins) {
  const std::string winShot = screenshotPath("level_3-7_win_screen.png");
  const Json atDoor = play(markFrame("exit") + 150, winShot);
  expectScreenshot(winShot);
  EXPECT_EQ(atDoor["scene"], kLevelScene);
  EXPECT_EQ(atDoor["store"].value("bonecaTake", 0), 1) << "the doll was taken";
  EXPECT_EQ(atDoor["store"].value("puzzleTake", 0), 1) << "the puzzle piece was taken";
  EXPECT_EQ(atDoor["store"].value("level3-7", 0), 4) << "the result is stored 2 s after the exit";

  const Json end = play();
  EXPECT_EQ(end["scene"], kWorld3Map) << "a won level of world 3 asks for its level map";
  EXPECT_EQ(end["visited"], Json::array({kLevelScene, kWorld3Map})) << "no life lost on the way";
  const Json& store = end["store"];
  EXPECT_EQ(store.value("level3-7", 0), 4) << "won with the doll and the puzzle piece";
  EXPECT_EQ(store.value("level3-8", 0), 1) << "the owl's arena is open";
  EXPECT_EQ(store.value("level3-6", 0), 4) << "other levels are left alone";
  EXPECT_GT(store.value("balas", 0), 0) << "the night candies she took are stored";
  e2e::expectAttemptKeysCleared(store);
}

// The piece is on the highest roof, above the dog's chimney: not taken when she has jumped the
// dog and its bone, taken up there. The doll is at the bottom of the alley, whose walls are too high to
// climb: the portal door at its end is the way out, up onto the roofs beyond.
TEST(E2eLevel37, ThePieceOnTheHighestRoofTheDollInTheAlleyAndThePortalOut) {
  const auto piece = e2e::mapPoint(kMap, "puzzlePosition");
  const auto doll = e2e::mapPoint(kMap, "bonecaPosition");
  const auto out = e2e::mapPoint(kMap, "PortalExit");
  ASSERT_TRUE(piece && doll && out);

  const Json pastDog = play(markFrame("dog") + 60);
  EXPECT_FALSE(pastDog["store"].contains("puzzleTake"));
  const Json* dog = e2e::findObject(pastDog, "Cachorro");
  ASSERT_NE(dog, nullptr) << "the dog keeps watch on its chimney";
  EXPECT_GT(pastDog["player"]["x"].get<double>(), (*dog)["x"].get<double>()) << "she is past it";
  EXPECT_GT(pastDog["player"]["y"].get<double>(), 5.0) << "on the dog's chimney";
  EXPECT_EQ(pastDog["hp"], 3) << "its bone flew under her";
  EXPECT_TRUE(e2e::objectsNamed(pastDog, "Osso").size() > 0) << "it threw a bone at her";

  const Json roof = play(markFrame("high roof") + 50);
  EXPECT_EQ(roof["store"].value("puzzleTake", 0), 1);
  EXPECT_GT(roof["player"]["y"].get<double>(), 7.5) << "she stands on the highest roof";
  EXPECT_NEAR(roof["player"]["x"].get<double>(), piece->first, 1.5);

  const std::string alleyShot = screenshotPath("level_3-7_alley.png");
  const Json alley = play(markFrame("alley"), alleyShot);
  expectScreenshot(alleyShot);
  EXPECT_EQ(alley["store"].value("bonecaTake", 0), 1);
  EXPECT_LT(alley["player"]["y"].get<double>(), 2.5) << "she is down in the alley";
  EXPECT_GT(alley["player"]["x"].get<double>(), doll->first);

  const Json beyond = play(markFrame("alley") + 30);
  EXPECT_NEAR(beyond["player"]["x"].get<double>(), out->first, 3.0) << "the portal door sent her out";
  EXPECT_GT(beyond["player"]["y"].get<double>(), 3.5) << "up on the roofs";
}

// The night's whole cast is in the level with its behaviours, and only night candies.
TEST(E2eLevel37, TheWholeNightCastIsInTheLevel) {
  const std::string shot = screenshotPath("level_3-7_start.png");
  const Json s = play(60, shot);
  expectScreenshot(shot);
  EXPECT_EQ(s["scene"], kLevelScene);
  std::map<std::string, int> count;
  for (const Json& o : s["objects"]) {
    for (const char* cls : {"Morcego", "Mosquito", "Vela", "Caracol", "Sapo", "Cachorro", "Balanco", "FallPlatformer",
                            "PortalDoor", "BalaNoite", "Bala"}) {
      if (hasBehaviour(o, cls)) ++count[cls];
    }
  }
  EXPECT_EQ(count["Morcego"], 2);
  EXPECT_EQ(count["Mosquito"], 4);
  EXPECT_EQ(count["Vela"], 1);
  EXPECT_EQ(count["Caracol"], 1);
  EXPECT_EQ(count["Sapo"], 1);
  EXPECT_EQ(count["Cachorro"], 1);
  EXPECT_EQ(count["Balanco"], 1);
  EXPECT_EQ(count["FallPlatformer"], 3);
  EXPECT_EQ(count["PortalDoor"], 1);
  EXPECT_GT(count["BalaNoite"], 80);
  EXPECT_EQ(count["Bala"], 0) << "the night has only night candies";
}

// The winning route is not a knife's edge: every jump of its plan made 4 frame steps earlier
// or later still wins the level with both items.
TEST(E2eLevel37, TheWinningRouteWinsWithEveryJumpFourFramesEarlyOrLate) {
  const std::vector<e2e::ShiftedRun> runs = e2e::playShiftedPresses(kReplays + "3-7.plan", {"jump"});
  for (const e2e::ShiftedRun& run : runs) {
    SCOPED_TRACE(run.what);
    ASSERT_FALSE(run.end.is_null()) << "the run wrote no end state";
    EXPECT_EQ(run.end["scene"], kWorld3Map) << "the level was not won";
    EXPECT_EQ(run.end["store"].value("level3-7", 0), 4) << "won without both items";
  }
  EXPECT_GE(runs.size() / 2, 17u) << "the plan has fewer jumps than the route needs";
}

}  // namespace
