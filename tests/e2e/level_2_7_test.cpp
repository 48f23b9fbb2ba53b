// Level 2-7, the whole beach together, played through the real game: the replay
// tests/e2e/replays/2-7.replay (composed from its .plan) meets again the rats, the crabs,
// the clam, a ship and a raft, and wins with the doll and the puzzle piece.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/2-7.replay";

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames) {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  return e2e::runForState(args, "2-7.replay");
}

TEST(Level27, TheDollOnTheClamsPierAndThePieceOffTheRaft) {
  const Json onLowPier = play(markFrame("clam"));
  EXPECT_GT(onLowPier["player"]["y"].get<double>(), 4.8) << "the clam threw her up there";
  EXPECT_EQ(play(markFrame("ship"))["store"].value("bonecaTake", 0), 1);
  const Json rafting = play(markFrame("piece"));
  EXPECT_EQ(rafting["store"].value("puzzleTake", 0), 0);
  EXPECT_GT(rafting["player"]["x"].get<double>(), 99) << "the raft took her out to sea";
  EXPECT_EQ(play(markFrame("piece") + 40)["store"].value("puzzleTake", 0), 1);
}

TEST(Level27, TheWinStoresFourAndOpensTheBossLevel) {
  const Json end = play(0);
  EXPECT_EQ(end["scene"], 13) << "world 2's level map after the win";
  EXPECT_EQ(end["store"].value("level2-7", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(end["store"].value("level2-8", 0), 1) << "the crab's arena is open";
  EXPECT_EQ(end["visited"], Json::array({20, 13})) << "no life lost on the way";
}

}  // namespace
