// Level 2-5, the pirate ships, played through the real game: the replay
// tests/e2e/replays/2-5.replay (composed from its .plan) runs under the ships between their
// bombs, waiting once for a bomb to burst, climbs the piers for the doll and the piece, and
// jumps the rats and the crab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/2-5.replay";

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames) {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  return e2e::runForState(args, "2-5.replay");
}

TEST(Level25, TheShipsDropBombsThatFallAndBurst) {
  // Over a whole cannon interval, every ship drops a bomb, and bombs fall.
  const int wait = markFrame("ship");
  const Json early = play(wait + 10);
  const Json later = play(wait + 20);
  const auto bombsEarly = e2e::objectsNamed(early, "Bomba");
  const auto bombsLater = e2e::objectsNamed(later, "Bomba");
  ASSERT_FALSE(bombsEarly.empty());
  ASSERT_EQ(bombsEarly.size(), bombsLater.size());
  for (size_t i = 0; i < bombsEarly.size(); ++i) EXPECT_LT(bombsLater[i]["y"], bombsEarly[i]["y"]) << "a bomb falls";
  EXPECT_EQ(e2e::objectsNamed(early, "Navio").size(), 5u);

  // Waiting before the second ship, she lets its bomb burst and passes unhurt.
  EXPECT_EQ(play(markFrame("pier"))["hp"], 3);
}

TEST(Level25, ThePiersHoldTheDollAndThePieceAndTheWinStoresFour) {
  EXPECT_EQ(play(markFrame("steps"))["store"].value("bonecaTake", 0), 1) << "the doll on the high pier";
  EXPECT_EQ(play(markFrame("crab"))["store"].value("puzzleTake", 0), 1) << "the piece over the high step";
  const Json end = play(0);
  EXPECT_EQ(end["scene"], 13) << "world 2's level map after the win";
  EXPECT_EQ(end["store"].value("level2-5", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(end["store"].value("level2-6", 0), 1) << "the next level is open";
  EXPECT_EQ(end["visited"], Json::array({18, 13})) << "no life lost on the way";
}

}  // namespace
