// Level 1-4, the brick garden, played through the real game: the replay
// tests/e2e/replays/1-4.replay (composed from its .plan) runs right all the way, stomps the
// frogs, jumps for the puzzle piece on the falling bridge, punches through the brick walls as
// the bear and climbs the brick pillar to the doll's cloud.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/1-4.replay";

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames) {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  return e2e::runForState(args, "1-4.replay");
}

int countNamed(const Json& state, const std::string& name) {
  return static_cast<int>(e2e::objectsNamed(state, name).size());
}

TEST(Level14, TheBridgeFallsBehindHerAndOnlyThePunchOpensTheWall) {
  const Json start = play(2);
  const int slabs = countNamed(start, "FallPlatformer");
  const int bricks = countNamed(start, "Tijolo");
  EXPECT_EQ(slabs, 9);

  const Json pastBridge = play(markFrame("wall1") - 60);
  EXPECT_EQ(pastBridge["store"].value("puzzleTake", 0), 1) << "the piece over the falling bridge";
  EXPECT_LT(countNamed(pastBridge, "FallPlatformer"), slabs) << "slabs she stepped on have fallen away";

  const Json atWall = play(markFrame("wall1"));
  EXPECT_EQ(countNamed(atWall, "Tijolo"), bricks) << "running into the wall breaks nothing";
  EXPECT_LT(atWall["player"]["x"].get<double>(), 82) << "the wall holds her back";
  const Json punched = play(markFrame("wall1") + 20);
  EXPECT_EQ(countNamed(punched, "Tijolo"), bricks - 2) << "one punch opens a gap her height";
  EXPECT_GT(punched["player"]["x"].get<double>(), 82) << "and she walks through it";
}

TEST(Level14, TheDollWaitsAboveThePillarAndTheWinStoresFour) {
  const Json beforePillar = play(markFrame("pillar"));
  EXPECT_EQ(beforePillar["store"].value("bonecaTake", 0), 0);
  const Json afterCloud = play(markFrame("wall2"));
  EXPECT_EQ(afterCloud["store"].value("bonecaTake", 0), 1) << "the doll on the cloud above the pillar";

  const Json end = play(0);
  EXPECT_EQ(end["scene"], 3) << "world 1's level map after the win";
  EXPECT_EQ(end["store"].value("level1-4", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(end["store"].value("level1-5", 0), 1) << "the next level is open";
  EXPECT_EQ(end["visited"], Json::array({8, 3})) << "no life lost on the way";
}

}  // namespace
