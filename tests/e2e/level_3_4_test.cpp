// Level 3-4, the lantern wood, played through the real game: its replay (composed from
// tests/e2e/replays/3-4.plan) runs over the falling branches, stomps the snails, rides a branch
// down into the hollow for the doll, climbs the tall pine for the puzzle piece, and wins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::expectScreenshot;
using e2e::screenshotPath;

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";
constexpr int kLevelScene = 26;
constexpr int kWorld3Map = 22;

int markFrame(const std::string& name) { return e2e::markFrame(kReplays + "3-4.replay", name); }

Json play(int frames = 0, const std::string& screenshot = "") {
  return e2e::playReplay(kReplays + "3-4.replay", frames, screenshot);
}

TEST(E2eLevel34, TheFullRunTakesTheDollAndThePieceAndWins) {
  const Json end = play();
  EXPECT_EQ(end["scene"], kWorld3Map) << "a won level of world 3 asks for its level map";
  EXPECT_EQ(end["visited"], Json::array({kLevelScene, kWorld3Map})) << "no life lost on the way";
  const Json& store = end["store"];
  EXPECT_EQ(store.value("level3-4", 0), 4) << "won with the doll and the puzzle piece";
  EXPECT_EQ(store.value("level3-5", 0), 1) << "the next level is open";
  EXPECT_EQ(store.value("level3-3", 0), 4) << "other levels are left alone";
  EXPECT_GE(store.value("vidas", 0), 3);
  e2e::expectAttemptKeysCleared(store);
}

// The branches she has run over are gone, dropped a moment after she stood on them, while
// those ahead still lie where they were; the one over the hollow carries her down to the doll,
// and the piece waits at the top of the pine.
TEST(E2eLevel34, TheBranchesDropBehindHerOneCarriesHerDownToTheDollAndThePieceIsUpThePine) {
  const Json atPit = play(markFrame("branches"));
  const double x = atPit["player"]["x"].get<double>();
  int behind = 0, ahead = 0;
  for (const Json& b : e2e::objectsNamed(atPit, "FallPlatformer")) {
    if (b["x"].get<double>() < x - 2) ++behind;
    if (b["x"].get<double>() > x + 2) {
      ++ahead;
      EXPECT_GT(b["y"].get<double>(), 1.7) << "a branch ahead of her has not moved";
    }
  }
  EXPECT_EQ(behind, 0) << "every branch she ran over has dropped away";
  EXPECT_GE(ahead, 7);

  const std::string hollowShot = screenshotPath("level_3-4_hollow.png");
  const Json riding = play(markFrame("hollow") + 55, hollowShot);
  expectScreenshot(hollowShot);
  const double girlX = riding["player"]["x"].get<double>();
  const double girlY = riding["player"]["y"].get<double>();
  EXPECT_LT(girlY, 3.6) << "she is down in the hollow, below the hill's top";
  bool carried = false;
  for (const Json& b : e2e::objectsNamed(riding, "FallPlatformer")) {
    if (std::abs(b["x"].get<double>() - girlX) < 1.0 && b["y"].get<double>() < 3.0 && b["y"].get<double>() < girlY) {
      carried = true;
    }
  }
  EXPECT_TRUE(carried) << "the branch under her is going down with her";
  EXPECT_FALSE(riding["store"].contains("puzzleTake"));
  EXPECT_EQ(play(markFrame("hollow") + 75)["store"].value("bonecaTake", 0), 1) << "the doll is at the bottom";

  const std::string pineShot = screenshotPath("level_3-4_pine.png");
  const Json top = play(markFrame("pine") + 55, pineShot);
  expectScreenshot(pineShot);
  EXPECT_EQ(top["store"].value("puzzleTake", 0), 1) << "the piece is at the top of the pine";
  EXPECT_GT(top["player"]["y"].get<double>(), 7.5) << "she stands on the pine's top bough";
}

// The winning route is not a knife's edge: every jump of its plan made 4 frame steps earlier
// or later still wins the level with both items.
TEST(E2eLevel34, TheWinningRouteWinsWithEveryJumpFourFramesEarlyOrLate) {
  const std::vector<e2e::ShiftedRun> runs = e2e::playShiftedPresses(kReplays + "3-4.plan", {"jump"});
  for (const e2e::ShiftedRun& run : runs) {
    SCOPED_TRACE(run.what);
    ASSERT_FALSE(run.end.is_null()) << "the run wrote no end state";
    EXPECT_EQ(run.end["scene"], kWorld3Map) << "the level was not won";
    EXPECT_EQ(run.end["store"].value("level3-4", 0), 4) << "won without both items";
  }
  EXPECT_GE(runs.size() / 2, 10u) << "the plan has fewer jumps than the route needs";
}

}  // namespace
