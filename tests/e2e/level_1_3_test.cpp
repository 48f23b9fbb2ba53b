// Level 1-3, the ladybird garden, played through the real game: the replay
// tests/e2e/replays/1-3.replay (composed from its .plan) runs right all the way, jumps the
// ladybirds and the snails' slime onto their shells, climbs the stair of clouds for the doll
// and swings over the pond through the puzzle piece.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/1-3.replay";

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames) {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  return e2e::runForState(args, "1-3.replay");
}

int countNamed(const Json& state, const std::string& name) {
  return static_cast<int>(e2e::objectsNamed(state, name).size());
}

TEST(Level13, SnailsGoUnderHerFeetAndTheCloudsAndTheSwingHoldTheDollAndPiece) {
  const Json start = play(2);
  EXPECT_EQ(countNamed(start, "Caracol"), 3);
  EXPECT_EQ(countNamed(start, "Balanco"), 1);

  const Json afterClouds = play(markFrame("snail1"));
  EXPECT_EQ(afterClouds["store"].value("bonecaTake", 0), 1) << "the doll on the top cloud";
  const Json pastSnail = play(markFrame("ledge"));
  EXPECT_EQ(countNamed(pastSnail, "Caracol"), 2) << "the first snail was stomped";

  const Json beforeSwing = play(markFrame("piece"));
  EXPECT_EQ(beforeSwing["store"].value("puzzleTake", 0), 0);
  EXPECT_GT(beforeSwing["player"]["y"].get<double>(), 3.8) << "standing on the swing's plank over the pond";
  const Json pastPond = play(markFrame("piece") + 60);
  EXPECT_EQ(pastPond["store"].value("puzzleTake", 0), 1);
  EXPECT_EQ(pastPond["lives"], 3);
}

TEST(Level13, TheWinStoresFourAndOpensTheNextLevel) {
  const Json end = play(0);
  EXPECT_EQ(end["scene"], 3) << "world 1's level map after the win";
  EXPECT_EQ(end["store"].value("level1-3", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(end["store"].value("level1-4", 0), 1) << "the next level is open";
  EXPECT_EQ(end["visited"], Json::array({7, 3})) << "no life lost on the way";
}

}  // namespace
