// Level 2-6, over the waves, played through the real game: the replay
// tests/e2e/replays/2-6.replay (composed from its .plan) rides the rafts between their buoys
// standing still, climbs with the lifting raft to the doll, and jumps from the swing chair
// through the puzzle piece.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/2-6.replay";

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames) {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  return e2e::runForState(args, "2-6.replay");
}

double girlX(const Json& state) { return state["player"]["x"].get<double>(); }

TEST(Level26, TheRaftsCarryHerBetweenTheirBuoys) {
  // Standing still on the first raft, she crosses most of the sea with it.
  const int boarded = markFrame("raft1") + 31 + 14;
  const Json on = play(boarded + 5);
  const Json across = play(boarded + 185);
  EXPECT_GT(girlX(across), girlX(on) + 4) << "the raft took her along";
  EXPECT_GT(across["player"]["y"].get<double>(), 2.5) << "on the raft, not in the sea";

  // The climbing raft lifts her where no jump from the sand reaches.
  const Json low = play(markFrame("lift") + 125);
  const Json high = play(markFrame("ledge"));
  EXPECT_GT(high["player"]["y"].get<double>(), low["player"]["y"].get<double>() + 2.5);
  EXPECT_EQ(play(markFrame("raft2"))["store"].value("bonecaTake", 0), 1) << "the doll on the high pier";
}

TEST(Level26, TheLateJumpFromTheChairTakesThePieceAndTheWinStoresFour) {
  EXPECT_EQ(play(markFrame("chair2"))["store"].value("puzzleTake", 0), 0);
  EXPECT_EQ(play(markFrame("crab1"))["store"].value("puzzleTake", 0), 1);
  const Json end = play(0);
  EXPECT_EQ(end["scene"], 13) << "world 2's level map after the win";
  EXPECT_EQ(end["store"].value("level2-6", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(end["store"].value("level2-7", 0), 1) << "the next level is open";
  EXPECT_EQ(end["visited"], Json::array({19, 13})) << "no life lost on the way";
}

}  // namespace
