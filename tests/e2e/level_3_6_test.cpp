// Level 3-6, the roof dogs, played through the real game: the girl is back on foot on the
// town's roofs, where dogs throw bones at her and swings carry her over the streets.
// tests/e2e/replays/3-6.replay (composed from its .plan by tools/replays/compose.py) stomps the
// three dogs, takes the doll beside the second swing and the puzzle piece in the street under
// the last roof, and walks into the door; its "# mark NAME" comments name the moments the
// tests cut the run at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::expectScreenshot;
using e2e::screenshotPath;

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";
constexpr int kLevelScene = 28;
constexpr int kWorld3Map = 22;
constexpr double kPlankBelowPivot = 1.97;  // where a swing's plank hangs under its pivot
constexpr double kGirlHeight = 1.4;

int mark(const std::string& name) { return e2e::markFrame(kReplays + "3-6.replay", name); }

Json play(int frames = 0, const std::string& screenshot = "") {
  return e2e::playReplay(kReplays + "3-6.replay", frames, screenshot);
}

double x(const Json& o) { return o["x"].get<double>(); }
double y(const Json& o) { return o["y"].get<double>(); }

TEST(E2eLevel36, OnTheSecondSwingTheFarDogsBoneFliesAtThePlank) {
  const std::string shot = screenshotPath("level_3-6_swing.png");
  const Json onSwing = play(mark("doll"), shot);
  expectScreenshot(shot);
  EXPECT_EQ(onSwing["scene"], kLevelScene);
  const double girlX = onSwing["player"]["x"].get<double>();
  const double girlY = onSwing["player"]["y"].get<double>();
  const std::vector<Json> swings = e2e::objectsNamed(onSwing, "Balanco");
  ASSERT_EQ(swings.size(), 2u) << "two swings over the streets";
  EXPECT_NEAR(girlX, x(swings[1]), 1.5) << "she is leaving the second swing";
  const double plank = y(swings[1]) - kPlankBelowPivot;

  const std::vector<Json> dogs = e2e::objectsNamed(onSwing, "Cachorro");
  ASSERT_EQ(dogs.size(), 2u) << "the first dog was stomped on the low roof";
  const Json& farDog = dogs[0];
  EXPECT_GT(x(farDog), girlX) << "the dog waits on the far roof";
  const std::vector<Json> bones = e2e::objectsNamed(onSwing, "Osso");
  ASSERT_EQ(bones.size(), 1u) << "it has thrown at her";
  EXPECT_GT(x(bones[0]), girlX);
  EXPECT_LT(x(bones[0]), x(farDog)) << "the bone flies from the dog towards her";
  EXPECT_GT(y(bones[0]), plank) << "at the height of a girl standing on the plank";
  EXPECT_LT(y(bones[0]), plank + kGirlHeight);
  EXPECT_GT(girlY - kGirlHeight / 2, y(bones[0])) << "she has jumped clear of it";
  EXPECT_EQ(onSwing["store"].value("bonecaTake", 0), 0);
  EXPECT_EQ(onSwing["hp"], 3);

  // Off the swing at once: over the bone, the doll beside the swing, down on the far dog.
  const Json onTheRoof = play(mark("street"));
  EXPECT_EQ(onTheRoof["store"].value("bonecaTake", 0), 1) << "the doll beside the swing was taken";
  EXPECT_EQ(e2e::objectsNamed(onTheRoof, "Cachorro").size(), 1u) << "the far dog was stomped";
  EXPECT_EQ(onTheRoof["hp"], 3) << "the bone flew under her";
}

TEST(E2eLevel36, ThePieceInTheStreetUnderTheLastRoofAndTheWin) {
  const Json inStreet = play(mark("dog"));
  EXPECT_LT(inStreet["player"]["y"].get<double>(), 3.5) << "down in the street, under the roof's way";
  EXPECT_EQ(inStreet["store"].value("puzzleTake", 0), 1) << "the piece in the street was taken";
  const std::vector<Json> dogs = e2e::objectsNamed(inStreet, "Cachorro");
  ASSERT_EQ(dogs.size(), 1u);
  EXPECT_GT(x(dogs[0]), inStreet["player"]["x"].get<double>()) << "the street's dog is still ahead of her";

  const std::string doorShot = screenshotPath("level_3-6_exit.png");
  const Json atDoor = play(mark("exit"), doorShot);
  expectScreenshot(doorShot);
  EXPECT_EQ(atDoor["scene"], kLevelScene);
  EXPECT_EQ(atDoor["hp"], 3) << "every bone jumped";
  EXPECT_TRUE(e2e::objectsNamed(atDoor, "Cachorro").empty()) << "all three dogs were stomped";

  const Json end = play();
  EXPECT_EQ(end["scene"], kWorld3Map) << "a won level of world 3 asks for its level map";
  EXPECT_EQ(end["visited"], Json::array({kLevelScene, kWorld3Map})) << "no life lost on the way";
  const Json& store = end["store"];
  EXPECT_EQ(store["level3-6"], 4) << "won with the doll and the puzzle piece";
  EXPECT_EQ(store["level3-7"], 1) << "the next level is open";
  EXPECT_EQ(store["level3-5"], 4) << "other levels are left alone";
  EXPECT_EQ(store["vidas"], 3);
  EXPECT_GT(store["balas"].get<int>(), 30) << "the candies along the way were taken";
  e2e::expectAttemptKeysCleared(store);
}

// The winning route is not a knife's edge: every jump of its plan made 4 frame steps earlier
// or later still wins the level with both items.
TEST(E2eLevel36, TheWinningRouteWinsWithEveryJumpFourFramesEarlyOrLate) {
  const std::vector<e2e::ShiftedRun> runs = e2e::playShiftedPresses(kReplays + "3-6.plan", {"jump"});
  for (const e2e::ShiftedRun& run : runs) {
    SCOPED_TRACE(run.what);
    ASSERT_FALSE(run.end.is_null()) << "the run wrote no end state";
    EXPECT_EQ(run.end["scene"], kWorld3Map) << "the level was not won";
    EXPECT_EQ(run.end["store"].value("level3-6", 0), 4) << "won without both items";
  }
  EXPECT_GE(runs.size() / 2, 9u) << "the plan has fewer jumps than the route needs";
}

}  // namespace
