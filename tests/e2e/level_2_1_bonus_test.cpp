// Level 2-1 in its bonus form, the beach at high tide, played through the real game: the
// replay tests/e2e/replays/2-1-bonus.replay (composed from its .plan) starts from a store in
// which every level of world 2 holds 3, crosses the sea between the piers on boats and the
// swing chair, takes the doll above the long pier's rat and wins at the hut.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";
const std::string kReplay = kReplays + "2-1-bonus.replay";
const std::string kCompose = DREAMHOP_SOURCE_DIR "/tools/replays/compose.py";
constexpr int kScene = 46;
constexpr int kTwoOne = 42;
constexpr int kWorld2PuzzleComplete = 54;

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames) {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  return e2e::runForState(args, "2-1-bonus.replay");
}

std::size_t count(const Json& s, const char* name) { return e2e::objectsNamed(s, name).size(); }

TEST(Level21Bonus, TheSameBeachWithTheSeaInAndMoreOnIt) {
  const Json bonus = play(2);
  ASSERT_EQ(bonus["scene"], kScene);
  const Json* girl = e2e::findObject(bonus, "Player");
  ASSERT_NE(girl, nullptr);
  const Json& behaviours = (*girl)["behaviours"];
  EXPECT_NE(std::find(behaviours.begin(), behaviours.end(), "PlayerController"), behaviours.end())
      << "the ordinary girl, not the timed one";
  const Json plain = e2e::runForState({"--headless", "--scene", std::to_string(kTwoOne), "--frames", "2"}, "2-1");
  ASSERT_EQ(plain["scene"], kTwoOne);
  // The tide brings boats and a swing chair where 2-1 has sand, and a dog on a high pier.
  EXPECT_EQ(count(plain, "Barco"), 0u);
  EXPECT_GE(count(bonus, "Barco"), 3u);
  EXPECT_GE(count(bonus, "BalancoCadeira"), 1u);
  EXPECT_GE(count(bonus, "CachorroPraia"), 1u);
  // Crabs walk the narrow piers over the water (above the sand, whose crabs stand at 2.4).
  int onPiers = 0;
  for (const Json& crab : e2e::objectsNamed(bonus, "Siri")) onPiers += crab["y"].get<double>() > 3 ? 1 : 0;
  EXPECT_GE(onPiers, 2);
  EXPECT_GE(count(bonus, "RatoPraia"), count(plain, "RatoPraia")) << "the beach rats of 2-1 are all still there";
}

TEST(Level21Bonus, TheSandBeforeTheFirstBoatIsUnderWater) {
  // Running on past the first rat without the jump onto the boat, she falls into the sea.
  e2e::TempDir dir;
  const std::string plan = e2e::readFile(kReplays + "2-1-bonus.plan");
  const std::size_t at = plan.find("mark boat1");
  ASSERT_NE(at, std::string::npos);
  e2e::writeFile(dir.file("sea.plan"), plan.substr(0, at) + "right 150\n");
  const std::string replay = dir.file("sea.replay");
  const std::string command = "python3 '" + kCompose + "' '" + dir.file("sea.plan") + "' -o '" + replay + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const Json end = e2e::runForState({"--headless", "--replay", replay}, "the run into the sea");
  EXPECT_EQ(end["visited"], Json::array({kScene, kScene})) << "the level was loaded again";
  EXPECT_EQ(end["lives"], 2);
}

TEST(Level21Bonus, TheDollIsAboveTheLongPiersRat) {
  const Json before = play(markFrame("longpier"));
  EXPECT_EQ(before["store"].value("bonecaTake", 0), 0);
  EXPECT_EQ(before["hp"], 3) << "the crab pier and the swing chair cost nothing";
  const Json after = play(markFrame("boats"));
  EXPECT_EQ(after["store"].value("bonecaTake", 0), 1);
  EXPECT_EQ(count(after, "RatoPraia"), count(before, "RatoPraia") - 1) << "she stomped the rat to reach it";
  EXPECT_EQ(after["hp"], 3) << "the dog's banana flew over her";
}

TEST(Level21Bonus, TheWinStoresFourAndShowsTheWholePuzzle) {
  const std::string shot = e2e::screenshotPath("level_2-1-bonus_win.png");
  const Json end = e2e::runForState({"--headless", "--replay", kReplay, "--screenshot", shot}, "2-1-bonus.replay");
  e2e::expectScreenshot(shot);
  EXPECT_EQ(end["scene"], kWorld2PuzzleComplete);
  EXPECT_EQ(end["store"].value("level2-1", 0), 4) << "won with the doll; its piece was taken before";
  EXPECT_GE(end["store"].value("level2-2", 0), 1) << "2-2 stays open";
  EXPECT_EQ(end["visited"], Json::array({kScene, kWorld2PuzzleComplete})) << "no life lost on the way";
}

// Every jump of the winning plan made 4 frame steps earlier or later still wins with the doll:
// the boats, the crab on the narrow pier and the swing chair ask for a jump at the right
// moment, not at the right frame.
TEST(Level21Bonus, TheWinningRouteWinsWithEveryJumpFourFramesEarlyOrLate) {
  const std::vector<e2e::ShiftedRun> runs = e2e::playShiftedPresses(kReplays + "2-1-bonus.plan", {"jump"});
  for (const e2e::ShiftedRun& run : runs) {
    SCOPED_TRACE(run.what);
    ASSERT_FALSE(run.end.is_null()) << "the run wrote no end state";
    EXPECT_EQ(run.end["scene"], kWorld2PuzzleComplete) << "the level was not won";
    EXPECT_EQ(run.end["store"].value("level2-1", 0), 4) << "won without the doll";
  }
  EXPECT_GE(runs.size() / 2, 10u) << "the plan has fewer jumps than the route needs";
}

}  // namespace
