// Level 2-3, the boats of the bay, played through the real game: the replay
// tests/e2e/replays/2-3.replay (composed from its .plan) stomps the beach dogs after their
// bananas, crosses the sea on the rocking boats, climbs the stair of piers to the puzzle
// piece and takes the doll between two boats far out in the last bay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/2-3.replay";

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames) {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  return e2e::runForState(args, "2-3.replay");
}

int countNamed(const Json& state, const std::string& name) {
  return static_cast<int>(e2e::objectsNamed(state, name).size());
}

TEST(Level23, TheDogsGoUnderHerFeetAndTheBoatsCarryHerOverTheSea) {
  const Json start = play(2);
  EXPECT_EQ(countNamed(start, "CachorroPraia"), 3);
  EXPECT_EQ(countNamed(start, "Barco"), 8);
  EXPECT_EQ(countNamed(start, "Siri"), 1);
  EXPECT_EQ(countNamed(start, "RatoPraia"), 1);

  const Json pastDog = play(markFrame("dog1") + 60);
  EXPECT_EQ(countNamed(pastDog, "CachorroPraia"), 2) << "the first dog was stomped";
  EXPECT_EQ(pastDog["hp"], 3) << "its banana flew under her";

  // The first dog's banana fell through the sand long ago: the strip under the map took it.
  const Json atTwoBoats = play(markFrame("two boats"));
  EXPECT_EQ(countNamed(atTwoBoats, "Banana"), 0);
  EXPECT_EQ(atTwoBoats["lives"], 3) << "the boats over the trench and the first pit held her";

  const Json pastPier = play(markFrame("stair"));
  EXPECT_EQ(countNamed(pastPier, "CachorroPraia"), 1) << "the dog on the pier was stomped";
  EXPECT_EQ(pastPier["hp"], 3);

  const Json atBay = play(markFrame("bay"));
  EXPECT_EQ(atBay["store"].value("puzzleTake", 0), 1) << "the piece on the top of the stair";
  EXPECT_EQ(atBay["store"].value("bonecaTake", 0), 0);
  const Json pastDoll = play(markFrame("doll") + 60);
  EXPECT_EQ(pastDoll["store"].value("bonecaTake", 0), 1) << "the doll over the middle boat";
  EXPECT_GT(pastDoll["player"]["y"].get<double>(), 2.5) << "standing on a boat, not in the sea";
  EXPECT_EQ(pastDoll["lives"], 3);

  const Json atExit = play(markFrame("exit"));
  EXPECT_EQ(countNamed(atExit, "CachorroPraia"), 0);
  EXPECT_EQ(countNamed(atExit, "RatoPraia"), 0);
}

TEST(Level23, TheWinStoresFourAndOpensTheNextLevel) {
  const Json end = play(0);
  EXPECT_EQ(end["scene"], 13) << "world 2's level map after the win";
  EXPECT_EQ(end["store"].value("level2-3", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(end["store"].value("level2-4", 0), 1) << "the next level is open";
  EXPECT_EQ(end["store"].value("level2-2", 0), 4) << "other levels are left alone";
  EXPECT_EQ(end["visited"], Json::array({16, 13})) << "no life lost on the way";
}

}  // namespace
