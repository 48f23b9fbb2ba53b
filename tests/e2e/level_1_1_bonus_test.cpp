// The bonus form of level 1-1 (build index 45) played through the real game: the timed girl
// wins it with the doll and the puzzle piece well inside the clock, the win leads back to
// world 1's level map, and a girl left standing at the start loses one life to the clock and
// starts again with it full. The replays in tests/e2e/replays are composed from the .plan
// files beside them by tools/replays/compose.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::screenshotPath;
using e2e::expectScreenshot;

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";

int markFrame(const std::string& replay, const std::string& name) { return e2e::markFrame(kReplays + replay, name); }

Json play(const std::string& replay, int frames = 0, const std::string& screenshot = "") {
  std::vector<std::string> args{"--headless", "--replay", kReplays + replay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  if (!screenshot.empty()) args.insert(args.end(), {"--screenshot", screenshot});
  return e2e::runForState(args, replay);
}

const Json* findObject(const Json& state, const std::string& name) {
  for (const Json& o : state["objects"]) {
    if (o["name"] == name) return &o;
  }
  return nullptr;
}

TEST(E2eLevel11Bonus, TheTimedGirlTakesTheDollAndThePieceAndWins) {
  const std::string replay = "1-1-bonus.replay";
  const Json start = play(replay, 2);
  EXPECT_EQ(start["scene"], 45);
  const Json* girl = findObject(start, "Player");
  ASSERT_NE(girl, nullptr);
  const Json& classes = (*girl)["behaviours"];
  EXPECT_NE(std::find(classes.begin(), classes.end(), "BackupPlayerController"), classes.end())
      << "the bonus level is played by the timed girl";

  const int exit = markFrame(replay, "exit");
  const std::string winShot = screenshotPath("level_1-1-bonus_win_screen.png");
  const Json atDoor = play(replay, exit + 150, winShot);
  expectScreenshot(winShot);
  EXPECT_EQ(atDoor["scene"], 45);
  EXPECT_EQ(atDoor["store"].value("bonecaTake", 0), 1) << "the doll was taken";
  EXPECT_EQ(atDoor["store"].value("puzzleTake", 0), 1) << "the puzzle piece was taken";
  EXPECT_EQ(atDoor["store"]["level1-1"], 4) << "the result is stored 2 s after the door";
  EXPECT_EQ(atDoor["lives"], 4) << "three lives and the star's";

  const Json end = play(replay);
  EXPECT_EQ(end["scene"], 3) << "the bonus level leads back to world 1's level map";
  EXPECT_EQ(end["visited"], Json::array({45, 3})) << "no life was lost on the way";
  const Json& store = end["store"];
  EXPECT_EQ(store["level1-1"], 4) << "won with the doll and the puzzle piece";
  EXPECT_EQ(store["level1-2"], 1) << "the next level is open";
  EXPECT_EQ(store["vidas"], 4);
  EXPECT_GT(store["balas"].get<int>(), 0) << "the candies she took are stored";
  e2e::expectAttemptKeysCleared(store);
}

// Out of time: one life goes, the level starts again at the start, and the clock is full
// again (a clock carried in at zero would kill her again at once, life after life).
TEST(E2eLevel11Bonus, TheClockRunningOutCostsOneLife) {
  const std::string replay = "1-1-bonus-time-up.replay";
  const Json before = play(replay, markFrame(replay, "time up") - 60);
  EXPECT_EQ(before["visited"], Json::array({45})) << "she is alive until the clock runs out";
  EXPECT_EQ(before["lives"], 3);

  const Json end = play(replay);
  EXPECT_EQ(end["scene"], 45);
  EXPECT_EQ(end["visited"], Json::array({45, 45})) << "one reload, and she lives on after it";
  EXPECT_EQ(end["lives"], 2);
  EXPECT_EQ(end["store"]["vidas"], 2);
  EXPECT_EQ(end["store"]["checkPoint"], 0);
  EXPECT_LE(end["store"]["time"].get<double>(), 0.0) << "the time carried into the reload was used up";
  EXPECT_EQ(end["store"]["level1-1"], 1);
}

}  // namespace
