// Level 1-5, the garden path chase, played through the real game: the car drives itself and
// the replay tests/e2e/replays/1-5.replay (composed from its .plan) only presses jump. It
// takes the doll with the jump off the raised lawn's edge, is thrown onto the high clouds by
// the mushroom for the puzzle piece, and wins at the exit door without losing a life.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/1-5.replay";

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames) {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  return e2e::runForState(args, "1-5.replay");
}

TEST(Level15, TheDollNeedsTheJumpFromTheLawnsEdgeAndTheMushroomGivesThePiece) {
  const Json beforeEdge = play(markFrame("doll"));
  EXPECT_EQ(beforeEdge["store"].value("bonecaTake", 0), 0);
  const Json overPit = play(markFrame("doll") + 30);
  EXPECT_EQ(overPit["store"].value("bonecaTake", 0), 1) << "the doll hangs over the pit after the lawn";

  const Json pastClouds = play(markFrame("rat2"));
  EXPECT_EQ(pastClouds["store"].value("puzzleTake", 0), 1) << "the piece on the clouds the mushroom reaches";
  EXPECT_EQ(pastClouds["lives"], 3) << "no life lost over the cloud stair";
}

TEST(Level15, TheWinningDriveStoresFourAndOpensTheNextLevel) {
  const Json atExit = play(markFrame("exit") + 5);
  const Json* door = e2e::findObject(atExit, "Exit");
  ASSERT_NE(door, nullptr);
  EXPECT_NEAR(atExit["player"]["x"].get<double>(), (*door)["x"].get<double>(), 1.6) << "the car stops at the door";

  const Json end = play(0);
  EXPECT_EQ(end["scene"], 3) << "world 1's level map after the win";
  EXPECT_EQ(end["store"].value("level1-5", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(end["store"].value("level1-6", 0), 1) << "the next level is open";
  EXPECT_EQ(end["visited"], Json::array({9, 3})) << "no life lost on the way";
}

}  // namespace
