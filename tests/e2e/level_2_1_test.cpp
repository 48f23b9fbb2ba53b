// Level 2-1, the first beach, played through the real game: the replay
// tests/e2e/replays/2-1.replay (composed from its .plan) jumps the beach rats and the spiky
// crabs, rides the clam up for the doll and takes the puzzle piece over the long pier.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/2-1.replay";

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames) {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  return e2e::runForState(args, "2-1.replay");
}

TEST(Level21, TheClamThrowsHerOntoTheLowPierOnTheWayToTheDoll) {
  // With no jump pressed since the pier over the first pit, she is up on the low pier: the
  // clam threw her there.
  const Json onLowPier = play(markFrame("clam"));
  EXPECT_GT(onLowPier["player"]["y"].get<double>(), 4.8);
  EXPECT_EQ(onLowPier["store"].value("bonecaTake", 0), 0);
  EXPECT_EQ(play(markFrame("longpier"))["store"].value("bonecaTake", 0), 1) << "the doll on the high pier";

  // Every crab is still there at the end: spiked, they are jumped and never stomped.
  const Json atExit = play(markFrame("exit"));
  EXPECT_EQ(e2e::objectsNamed(atExit, "Siri").size(), 4u);
  EXPECT_EQ(atExit["hp"], 3) << "no crab or rat touched her";
}

TEST(Level21, TheWinStoresFourAndOpensTheNextLevel) {
  EXPECT_EQ(play(markFrame("crab2"))["store"].value("puzzleTake", 0), 1) << "the piece over the long pier";
  const Json end = play(0);
  EXPECT_EQ(end["scene"], 13) << "world 2's level map after the win";
  EXPECT_EQ(end["store"].value("level2-1", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(end["store"].value("level2-2", 0), 1) << "the next level is open";
  EXPECT_EQ(end["visited"], Json::array({42, 13})) << "no life lost on the way";
}

}  // namespace
