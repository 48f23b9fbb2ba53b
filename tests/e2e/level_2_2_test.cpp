// Level 2-2, the first dive, played through the real game: the replay
// tests/e2e/replays/2-2.replay (composed from its .plan) only strokes; the girl swims forward
// by herself under the high fish and the high pufferfish, down into the side cave for the
// doll, up through the gap between the rocks, over the low pufferfish and up among the weeds
// for the puzzle piece, and into the exit arch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/2-2.replay";
constexpr int kScene = 15;
constexpr int kWorld2Map = 13;

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames) {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  return e2e::runForState(args, "2-2.replay");
}

double girlX(const Json& s) { return s["player"]["x"].get<double>(); }
double girlY(const Json& s) { return s["player"]["y"].get<double>(); }
int taken(const Json& s, const char* key) { return s["store"].value(key, 0); }

using e2e::hasBehaviour;

TEST(Level22, SheSwimsWithTheWaterControllerAndNoBalloon) {
  const Json start = play(60);
  ASSERT_EQ(start["scene"], kScene);
  const Json* girl = e2e::findObject(start, "Player");
  ASSERT_NE(girl, nullptr);
  EXPECT_TRUE(hasBehaviour(*girl, "WaterPlayerController"));
  EXPECT_FALSE(hasBehaviour(*girl, "PlayerController"));
  for (const Json& o : start["objects"]) EXPECT_NE(o["tag"], "Balao") << o["name"];
  // Swimmers and pufferfish are the level's cast.
  EXPECT_FALSE(e2e::objectsNamed(start, "Peixe").empty());
  EXPECT_FALSE(e2e::objectsNamed(start, "Baiacu").empty());

  // Without a key she moves forward by herself at 3 units a second.
  const Json later = play(360);
  EXPECT_NEAR(girlX(later) - girlX(start), 300 * 3 / 60.0, 0.5);
}

TEST(Level22, TheDollIsInTheCaveUnderTheShelf) {
  const Json entering = play(markFrame("cave"));
  EXPECT_EQ(taken(entering, "bonecaTake"), 0);
  // Half-way along the cave she is down on the sand under the shelf (its underside is at 4).
  const Json inside = play((markFrame("cave") + markFrame("climb")) / 2);
  EXPECT_GT(girlX(inside), 122);
  EXPECT_LT(girlX(inside), 137);
  EXPECT_LT(girlY(inside), 3.3) << "under the shelf, not over it";
  const Json out = play(markFrame("climb"));
  EXPECT_EQ(taken(out, "bonecaTake"), 1);
  EXPECT_EQ(out["hp"], 3) << "the fish and the first pufferfish never touched her";
}

TEST(Level22, ThePieceIsHighAmongTheWeeds) {
  const Json before = play(markFrame("piece"));
  EXPECT_EQ(taken(before, "puzzleTake"), 0);
  const Json after = play(markFrame("exit"));
  EXPECT_EQ(taken(after, "puzzleTake"), 1);
  EXPECT_EQ(after["hp"], 3) << "passed the low pufferfish and the fish untouched";
  // The fish on the reef swam at her and stopped for good once she came near.
  const std::vector<Json> fish = e2e::objectsNamed(after, "Peixe");
  ASSERT_FALSE(fish.empty());
  EXPECT_LT(fish.back()["x"].get<double>(), 188 - 2) << "the reef's fish came towards her";
}

TEST(Level22, TheWinStoresFourAndOpensTheNextLevel) {
  const Json end = play(0);
  EXPECT_EQ(end["scene"], kWorld2Map) << "world 2's level map after the win";
  EXPECT_EQ(end["store"].value("level2-2", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(end["store"].value("level2-3", 0), 1) << "the next level is open";
  EXPECT_EQ(end["store"].value("vidas", 0), 3);
  EXPECT_EQ(end["visited"], Json::array({kScene, kWorld2Map})) << "no life lost on the way";
}

}  // namespace
