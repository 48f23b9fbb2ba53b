// Level 1-7, the dog's yard, played through the real game: the replay
// tests/e2e/replays/1-7.replay (composed from its .plan) jumps the dogs' bones onto the dogs,
// clears the changing rats, takes the puzzle piece over the raised lawn and the doll on the
// kennel roof, crosses the pit the burrow drops its rats into, and leaves by the bobbing door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/1-7.replay";

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames) {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  return e2e::runForState(args, "1-7.replay");
}

int countNamed(const Json& state, const std::string& name) {
  return static_cast<int>(e2e::objectsNamed(state, name).size());
}

TEST(Level17, TheDogsGoUnderHerFeetAndTheBurrowDropsItsRatsIntoThePit) {
  const Json start = play(2);
  EXPECT_EQ(countNamed(start, "Cachorro"), 3);
  EXPECT_EQ(countNamed(start, "Rato"), 0) << "the burrow has sent out nobody yet";

  EXPECT_EQ(countNamed(play(markFrame("rat1")), "Cachorro"), 2) << "the first dog was stomped";

  // Rats come out of the burrow every three seconds and fall into the pit below it: there
  // are never more than the few on their way down.
  const Json atPit = play(markFrame("burrow"));
  EXPECT_LE(countNamed(atPit, "Rato"), 3);
  EXPECT_EQ(countNamed(atPit, "Cachorro"), 0) << "all three dogs stomped";
  const Json across = play(markFrame("rat3"));
  EXPECT_EQ(across["hp"], 3) << "no falling rat touched her over the pit";
}

TEST(Level17, TheLawnAndTheRoofHoldThePieceAndTheDollAndTheDoorEndsIt) {
  EXPECT_EQ(play(markFrame("roof"))["store"].value("puzzleTake", 0), 1);
  EXPECT_EQ(play(markFrame("rat2"))["store"].value("bonecaTake", 0), 1) << "the doll on the kennel roof";

  const Json end = play(0);
  EXPECT_EQ(end["scene"], 3) << "world 1's level map after the win";
  EXPECT_EQ(end["store"].value("level1-7", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(end["store"].value("level1-8", 0), 1) << "the boss level is open";
  EXPECT_EQ(end["visited"], Json::array({11, 3})) << "no life lost on the way";
}

}  // namespace
