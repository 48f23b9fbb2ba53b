// Level 4-3, the hives of the sky garden, played through the real game: the replay
// tests/e2e/replays/4-3.replay (composed from its .plan) meets the hives, each of which lets
// out one bee when she comes near, stomps or jumps the bees on cloud and over the gaps, rides
// the moving cloud, takes the doll on the branch and the piece at the top of the climb, and
// wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";
const std::string kReplay = kReplays + "4-3.replay";
constexpr int kWorld4Map = 31;
constexpr double kFirstHive = 24.0;  // its bee patrols the six units to the hive's right

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames) {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  return e2e::runForState(args, "4-3.replay");
}

double playerX(const Json& state) { return state["player"]["x"].get<double>(); }
double playerY(const Json& state) { return state["player"]["y"].get<double>(); }

// The bees flying between x0 and x1.
int beesBetween(const Json& state, double x0, double x1) {
  int n = 0;
  for (const Json& bee : e2e::objectsNamed(state, "Abelha")) {
    const double x = bee["x"].get<double>();
    if (x >= x0 && x <= x1) ++n;
  }
  return n;
}

TEST(Level43, AHiveLetsOutItsBeeOnlyWhenSheComesNearAndTheStompEndsIt) {
  const Json start = play(2);
  EXPECT_EQ(e2e::objectsNamed(start, "EnemyGenerator").size(), 7u) << "seven hives";
  EXPECT_TRUE(e2e::objectsNamed(start, "Abelha").empty()) << "no bee before she comes near";

  const Json near = play(markFrame("bee1"));
  EXPECT_EQ(e2e::objectsNamed(near, "EnemyGenerator").size(), 6u) << "the first hive let out its one bee";
  ASSERT_EQ(beesBetween(near, kFirstHive, kFirstHive + 6.5), 1);
  EXPECT_EQ(e2e::objectsNamed(near, "Abelha").size(), 1u) << "the other hives wait for her";

  const Json after = play(markFrame("bee2"));
  EXPECT_EQ(beesBetween(after, kFirstHive, kFirstHive + 6.5), 0) << "stomped";
  EXPECT_EQ(after["hp"], 3) << "the stomp did not hurt her";
  EXPECT_EQ(beesBetween(after, 38.0, 45.0), 1) << "the second hive's bee over its gap";
}

TEST(Level43, TheDollOnTheBranchTheMovingCloudAndThePieceAtTheTop) {
  const Json atDoll = play(markFrame("doll") + 15);
  EXPECT_EQ(atDoll["store"].value("bonecaTake", 0), 1) << "the doll past the branch's hive";
  EXPECT_GT(playerY(atDoll), 5.8) << "up on the branch";

  const Json boarded = play(markFrame("plank"));
  const Json carried = play(markFrame("plank") + 150);  // no input: she stands on the cloud
  EXPECT_GT(playerX(carried), playerX(boarded) + 3.0) << "the moving cloud carried her over the gap";
  EXPECT_GT(playerY(carried), 2.4) << "riding on it, not falling";

  const Json atTop = play(markFrame("piece"));
  EXPECT_EQ(atTop["store"].value("puzzleTake", 0), 1) << "the piece at the top of the climb";
  EXPECT_GT(playerY(atTop), 7.5);
  EXPECT_EQ(atTop["lives"], 3);
}

TEST(Level43, TheWinStoresFourAndOpensTheNextLevel) {
  const Json end = play(0);
  EXPECT_EQ(end["scene"], kWorld4Map) << "world 4's level map after the win";
  const Json& store = end["store"];
  EXPECT_EQ(store.value("level4-3", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(store.value("level4-4", 0), 1) << "the next level is open";
  EXPECT_EQ(store.value("bonecasWorld4", 0), 1);
  EXPECT_EQ(store.value("puzzlesWorld4", 0), 1);
  EXPECT_EQ(end["visited"], Json::array({34, kWorld4Map})) << "no life lost on the way";
}

// The stomps and the jumps over the bees are timed against their flight: made 4 frame steps
// earlier or later, each still wins the level with both items.
TEST(Level43, TheWinningRouteWinsWithEveryJumpFourFramesEarlyOrLate) {
  const std::vector<e2e::ShiftedRun> runs = e2e::playShiftedPresses(kReplays + "4-3.plan", {"jump"});
  for (const e2e::ShiftedRun& run : runs) {
    SCOPED_TRACE(run.what);
    ASSERT_FALSE(run.end.is_null()) << "the run wrote no end state";
    EXPECT_EQ(run.end["scene"], kWorld4Map) << "the level was not won";
    EXPECT_EQ(run.end["store"].value("level4-3", 0), 4) << "won without both items";
  }
  EXPECT_GE(runs.size() / 2, 12u) << "the plan has fewer jumps than the route needs";
}

}  // namespace
