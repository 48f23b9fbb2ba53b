// Level 1-6, the bee garden, played through the real game: the replay
// tests/e2e/replays/1-6.replay (composed from its .plan) rides the planks: one across the
// first pit, the rising one up to the doll's ledge, two over the long pit through the puzzle
// piece, and runs under the bees to the exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/1-6.replay";

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames) {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  return e2e::runForState(args, "1-6.replay");
}

double girlY(const Json& state) { return state["player"]["y"].get<double>(); }

TEST(Level16, ThePlanksCarryHerWhileSheStandsStill) {
  // Standing on the rising plank with no key held, she goes up with it.
  const Json low = play(markFrame("ledge") - 80);
  const Json high = play(markFrame("ledge"));
  EXPECT_NEAR(low["player"]["x"].get<double>(), high["player"]["x"].get<double>(), 0.05);
  EXPECT_GT(girlY(high), girlY(low) + 2) << "the plank lifted her";
  EXPECT_EQ(high["store"].value("bonecaTake", 0), 0);
  const Json onLedge = play(markFrame("ledge") + 70);
  EXPECT_EQ(onLedge["store"].value("bonecaTake", 0), 1) << "the doll on the ledge only the plank reaches";

  // Over the long pit the plank takes her across while she stands.
  const Json boarded = play(markFrame("longpit") + 130);
  const Json carried = play(markFrame("piece"));
  EXPECT_GT(carried["player"]["x"].get<double>(), boarded["player"]["x"].get<double>() + 2);
  EXPECT_GT(girlY(carried), 2.5) << "still on the plank, not in the pit";
  EXPECT_EQ(play(markFrame("piece") + 40)["store"].value("puzzleTake", 0), 1);
}

TEST(Level16, TheWinStoresFourAndOpensTheNextLevel) {
  const Json end = play(0);
  EXPECT_EQ(end["scene"], 3) << "world 1's level map after the win";
  EXPECT_EQ(end["store"].value("level1-6", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(end["store"].value("level1-7", 0), 1) << "the next level is open";
  EXPECT_EQ(end["visited"], Json::array({10, 3})) << "no life lost on the way";
}

}  // namespace
