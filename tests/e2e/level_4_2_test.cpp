// Level 4-2, spikes in the sky, played through the real game: the replay
// tests/e2e/replays/4-2.replay (composed from its .plan) passes the spiked blocks while they
// are down and the hedgehog nests between two hedgehogs, on cloud and then over the gaps,
// takes the doll above a block and the piece high over a hedgehog gap, and wins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";
const std::string kReplay = kReplays + "4-2.replay";
constexpr int kWorld4Map = 31;

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames) {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  return e2e::runForState(args, "4-2.replay");
}

double playerX(const Json& state) { return state["player"]["x"].get<double>(); }

// The object of `name` nearest to x, or null when there is none within a unit.
Json nearest(const Json& state, const std::string& name, double x) {
  Json best;
  for (const Json& obj : e2e::objectsNamed(state, name)) {
    const double dx = std::abs(obj["x"].get<double>() - x);
    if (dx < 1.0 && (best.is_null() || dx < std::abs(best["x"].get<double>() - x))) best = obj;
  }
  return best;
}

TEST(Level42, TheFirstBlockRidesUpAndComesDownOntoTheCloud) {
  const Json high = play(markFrame("block1"));
  const Json down = play(markFrame("jump1") + 20);  // she is in the air over it
  EXPECT_EQ(e2e::objectsNamed(down, "BlocoEspinho").size(), 4u);
  EXPECT_EQ(e2e::objectsNamed(down, "RespawnObject").size(), 4u) << "four hedgehog nests";
  const Json blockHigh = nearest(high, "BlocoEspinho", 20.5);
  const Json blockDown = nearest(down, "BlocoEspinho", 20.5);
  ASSERT_FALSE(blockHigh.is_null());
  ASSERT_FALSE(blockDown.is_null());
  EXPECT_EQ(blockDown["tag"], "EnemySpike");
  EXPECT_GT(blockHigh["y"].get<double>(), 5.0) << "up over the girl's head";
  EXPECT_LT(blockDown["y"].get<double>(), 3.0) << "back down on the cloud, not through it";
  EXPECT_GT(blockDown["y"].get<double>(), 2.2);
  EXPECT_GT(down["player"]["y"].get<double>(), blockDown["y"].get<double>() + 1.5) << "she jumps over it";
}

TEST(Level42, TheNestsThrowHedgehogsThatAreGoneAgain) {
  const Json waiting = play(markFrame("nest1"));
  const Json hedgehog = nearest(waiting, "PorcoEspinho", 38.5);
  ASSERT_FALSE(hedgehog.is_null()) << "a hedgehog out of the first nest while she waits";
  EXPECT_GT(hedgehog["y"].get<double>(), 2.2) << "it springs up from the cloud";
  EXPECT_EQ(hedgehog["tag"], "EnemySpike");
  const Json past = play(markFrame("doll"));
  EXPECT_GT(playerX(past), 40.0) << "she walked on past the nest";
  EXPECT_EQ(past["hp"], 3) << "between two hedgehogs, untouched";
  const Json next = nearest(past, "PorcoEspinho", 38.5);
  ASSERT_FALSE(next.is_null()) << "the nest throws again behind her";
  EXPECT_GT(next["y"].get<double>(), 2.2);
}

TEST(Level42, TheDollAboveABlockAndThePieceOverAHedgehogGap) {
  const Json atGap = play(markFrame("gap1"));
  EXPECT_EQ(atGap["store"].value("bonecaTake", 0), 1) << "the doll above the block's path";
  EXPECT_EQ(atGap["store"].value("puzzleTake", 0), 0);
  const Json beforePiece = play(markFrame("piece"));
  EXPECT_GT(beforePiece["player"]["y"].get<double>(), 5.8) << "up on the high cloud beside the path";
  EXPECT_EQ(beforePiece["store"].value("puzzleTake", 0), 0);
  const Json atPair = play(markFrame("pair"));
  EXPECT_EQ(atPair["store"].value("puzzleTake", 0), 1) << "the piece high over the hedgehog gap";
  EXPECT_GT(playerX(atPair), 159.0) << "past the star, the swing and the last nest";
  EXPECT_EQ(atPair["lives"], 3);
}

TEST(Level42, TheWinStoresFourAndOpensTheNextLevel) {
  const Json end = play(0);
  EXPECT_EQ(end["scene"], kWorld4Map) << "world 4's level map after the win";
  const Json& store = end["store"];
  EXPECT_EQ(store.value("level4-2", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(store.value("level4-3", 0), 1) << "the next level is open";
  EXPECT_EQ(store.value("bonecasWorld4", 0), 1);
  EXPECT_EQ(store.value("puzzlesWorld4", 0), 1);
  EXPECT_EQ(end["visited"], Json::array({33, kWorld4Map})) << "no life lost on the way";
}

// Every jump is timed against a block or a nest: made 4 frame steps earlier or later, each
// still wins the level with both items.
TEST(Level42, TheWinningRouteWinsWithEveryJumpFourFramesEarlyOrLate) {
  const std::vector<e2e::ShiftedRun> runs = e2e::playShiftedPresses(kReplays + "4-2.plan", {"jump"});
  for (const e2e::ShiftedRun& run : runs) {
    SCOPED_TRACE(run.what);
    ASSERT_FALSE(run.end.is_null()) << "the run wrote no end state";
    EXPECT_EQ(run.end["scene"], kWorld4Map) << "the level was not won";
    EXPECT_EQ(run.end["store"].value("level4-2", 0), 4) << "won without both items";
  }
  EXPECT_GE(runs.size() / 2, 12u) << "the plan has fewer jumps than the route needs";
}

}  // namespace
