// Level 4-1, the sky begins, played through the real game: the replay
// tests/e2e/replays/4-1.replay (composed from its .plan) rides the sky swings (Balanco2, here
// cloud cushions to stand on) and crosses the gaps on the spinning star platforms, takes the
// doll on the star beside the path and the piece at the top of the climb, and wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/4-1.replay";

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames) {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  return e2e::runForState(args, "4-1.replay");
}

double playerX(const Json& state) { return state["player"]["x"].get<double>(); }
double playerY(const Json& state) { return state["player"]["y"].get<double>(); }

TEST(Level41, TheSkySwingsAreGroundThatCarriesHerUp) {
  const Json start = play(2);
  const std::vector<Json> swings = e2e::objectsNamed(start, "Balanco2");
  ASSERT_EQ(swings.size(), 3u);
  for (const Json& swing : swings) EXPECT_EQ(swing["tag"], "Floor") << "a swing is stood on, it does not hurt";
  EXPECT_EQ(e2e::objectsNamed(start, "StarPlatform").size(), 6u);

  // Standing on the first swing as it rises: it lifts her towards the high bank.
  const Json boarded = play(markFrame("swing1") + 20);
  const Json lifted = play(markFrame("bank"));
  EXPECT_NEAR(playerX(lifted), playerX(boarded), 0.05) << "she stands still on the swing";
  EXPECT_GT(playerY(lifted), playerY(boarded) + 1.0) << "the swing carried her up";
  EXPECT_GT(playerY(lifted), 6.0) << "high enough to jump onto the bank";
  const Json onBank = play(markFrame("gap1") - 100);
  EXPECT_GT(playerY(onBank), 6.5) << "she landed on the high bank";
  EXPECT_EQ(onBank["lives"], 3);
}

TEST(Level41, TheStarsAndSwingsCarryHerOverTheGapsToTheDollAndThePiece) {
  const Json pastGap = play(markFrame("gap1") + 360);
  EXPECT_GT(playerX(pastGap), 72.0) << "across the first gap on its star";
  EXPECT_EQ(pastGap["lives"], 3);

  const Json atDoll = play(markFrame("doll") + 40);  // walking over the star
  EXPECT_EQ(atDoll["store"].value("bonecaTake", 0), 1) << "the doll on the star beside the path";
  EXPECT_EQ(atDoll["store"].value("puzzleTake", 0), 0);

  const Json pastWide = play(markFrame("climb") - 90);
  EXPECT_GT(playerX(pastWide), 144.0) << "over the wide gap on a star, a swing and a star";
  EXPECT_EQ(pastWide["lives"], 3) << "no life lost on the way";
  EXPECT_EQ(pastWide["store"].value("puzzleTake", 0), 0);

  const Json atExit = play(markFrame("exit"));
  EXPECT_EQ(atExit["store"].value("puzzleTake", 0), 1) << "the piece at the top of the climb";
  EXPECT_EQ(atExit["scene"], 44);
}

TEST(Level41, TheWinStoresFourAndOpensTheNextLevel) {
  const Json end = play(0);
  EXPECT_EQ(end["scene"], 31) << "world 4's level map after the win";
  const Json& store = end["store"];
  EXPECT_EQ(store.value("level4-1", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(store.value("level4-2", 0), 1) << "the next level is open";
  EXPECT_EQ(store.value("bonecasWorld4", 0), 1);
  EXPECT_EQ(store.value("puzzlesWorld4", 0), 1);
  EXPECT_EQ(store.value("vidas", 0), 3);
  EXPECT_FALSE(store.contains("bonecaTake")) << "the attempt's keys are cleared by the win";
  EXPECT_EQ(end["visited"], Json::array({44, 31})) << "no life lost on the way";
}

}  // namespace
