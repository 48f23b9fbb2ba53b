// The bonus form of level 3-1 (build index 47), the town at midnight, played through the
// real game: its replay (composed from tests/e2e/replays/3-1-bonus.plan) starts from a store
// in which every level of world 3 holds 3, takes the doll on the little roof above the
// candles, and wins with 4.
#include <gtest/gtest.h>

#include <algorithm>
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
const std::string kScenes = DREAMHOP_SOURCE_DIR "/data/scenes/";
constexpr int kBonusScene = 47;
constexpr int kWorld3PuzzleComplete = 55;

int markFrame(const std::string& name) { return e2e::markFrame(kReplays + "3-1-bonus.replay", name); }

Json play(int frames = 0, const std::string& screenshot = "") {
  return e2e::playReplay(kReplays + "3-1-bonus.replay", frames, screenshot);
}

using e2e::hasBehaviour;

std::map<std::string, int> cast(const Json& state) {
  std::map<std::string, int> count;
  for (const Json& o : state["objects"]) {
    for (const char* cls : {"Morcego", "Vela", "Caracol", "Cogumelo", "Boneca", "Puzzle"}) {
      if (hasBehaviour(o, cls)) ++count[cls];
    }
  }
  return count;
}

// The brightness of a map's "#rrggbb" background colour, 0 to 765.
int brightness(const std::string& map) {
  const std::string colour = Json::parse(e2e::readFile(kScenes + map))["backgroundcolor"].get<std::string>();
  int sum = 0;
  for (int i = 1; i + 1 < static_cast<int>(colour.size()); i += 2) sum += std::stoi(colour.substr(i, 2), nullptr, 16);
  return sum;
}

TEST(E2eLevel31Bonus, TheOrdinaryGirlTakesTheDollAndWinsWithFour) {
  const Json start = play(2);
  EXPECT_EQ(start["scene"], kBonusScene);
  const Json* girl = e2e::findObject(start, "Player");
  ASSERT_NE(girl, nullptr);
  EXPECT_TRUE(hasBehaviour(*girl, "PlayerController")) << "the bonus of world 3 is not timed";
  EXPECT_FALSE(hasBehaviour(*girl, "BackupPlayerController"));

  const Json onLittleRoof = play(markFrame("doll") + 50);
  EXPECT_EQ(onLittleRoof["store"].value("bonecaTake", 0), 1) << "the doll is on the little roof";
  EXPECT_GT(onLittleRoof["player"]["y"].get<double>(), 6.5) << "she stands up there, above the candles' roof";

  const std::string winShot = screenshotPath("level_3-1-bonus_win_screen.png");
  const Json atDoor = play(markFrame("exit") + 150, winShot);
  expectScreenshot(winShot);
  EXPECT_EQ(atDoor["store"].value("level3-1", 0), 4) << "the doll turns a 3 into a 4";

  e2e::expectBonusWon(play(), 3, kBonusScene, kWorld3PuzzleComplete);
}

// The same town made harder and richer, not a copy: a darker night, more bats and candles
// than 3-1, a snail in the lane; the piece already taken in 3-1 is not offered again.
TEST(E2eLevel31Bonus, TheTownAtMidnightIsDarkerAndRicherThanThreeOne) {
  EXPECT_LT(brightness("level_3-1-bonus.tmj"), brightness("level_3-1.tmj"));

  const std::string shot = screenshotPath("level_3-1-bonus_lane.png");
  const Json bonus = play(markFrame("lane"), shot);
  expectScreenshot(shot);
  const Json plain = e2e::runForState({"--headless", "--replay", kReplays + "3-1.replay", "--frames", "30"}, "3-1.replay");
  const std::map<std::string, int> b = cast(bonus);
  const std::map<std::string, int> p = cast(plain);
  EXPECT_GT(b.at("Morcego"), p.at("Morcego"));
  EXPECT_GT(b.at("Vela"), p.at("Vela"));
  EXPECT_EQ(b.count("Caracol") ? b.at("Caracol") : 0, 1) << "the snail at the bottom of the lane";
  EXPECT_EQ(b.at("Cogumelo"), p.at("Cogumelo")) << "the same two moon mushrooms";
  EXPECT_EQ(b.count("Puzzle"), 0u) << "the piece was taken in 3-1";
  EXPECT_EQ(b.at("Boneca"), 1);
}

// The winning route is not a knife's edge: every jump of its plan made 4 frame steps earlier
// or later still wins with the doll.
TEST(E2eLevel31Bonus, TheWinningRouteWinsWithEveryJumpFourFramesEarlyOrLate) {
  const std::vector<e2e::ShiftedRun> runs = e2e::playShiftedPresses(kReplays + "3-1-bonus.plan", {"jump"});
  for (const e2e::ShiftedRun& run : runs) {
    SCOPED_TRACE(run.what);
    ASSERT_FALSE(run.end.is_null()) << "the run wrote no end state";
    EXPECT_EQ(run.end["scene"], kWorld3PuzzleComplete) << "the level was not won";
    EXPECT_EQ(run.end["store"].value("level3-1", 0), 4) << "won without the doll";
  }
  EXPECT_GE(runs.size() / 2, 13u) << "the plan has fewer jumps than the route needs";
}

}  // namespace
