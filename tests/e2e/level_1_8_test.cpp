// Level 1-8, the first boss's arena, played through the real game: the replay
// tests/e2e/replays/1-8.replay (composed from its .plan) takes the doll on the run-up, meets
// the boss that drops in when she comes near, takes the puzzle piece from a stomp high over
// the arena, beats the boss and leaves through the exit that the defeat brought onto the
// arena floor. Each "# mark NAME" of the replay names a moment to stop at with --frames.
#include <gtest/gtest.h>

#include <cstdlib>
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
const std::string kReplay = kReplays + "1-8.replay";
constexpr double kRightEdge = 52;  // the level's right wall: nothing beyond it is in reach
constexpr double kExitX = 46.5, kExitY = 3;  // where the defeat puts the exit

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames = 0, const std::string& screenshot = "") {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  if (!screenshot.empty()) args.insert(args.end(), {"--screenshot", screenshot});
  return e2e::runForState(args, "1-8.replay");
}

std::vector<Json> tagged(const Json& state, const std::string& tag) {
  std::vector<Json> out;
  for (const Json& o : state["objects"]) {
    if (o["tag"] == tag) out.push_back(o);
  }
  return out;
}

TEST(E2eLevel18, TheBossDropsInOnlyWhenSheComesNearAndTheExitWaitsOutOfReach) {
  const Json before = play(markFrame("boss") - 1);
  EXPECT_TRUE(tagged(before, "Boss1").empty()) << "no boss while she is on the run-up";
  EXPECT_EQ(before["store"].value("bonecaTake", 0), 1) << "the doll on the cloud of the run-up";
  const std::vector<Json> exits = tagged(before, "Exit");
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_GT(exits[0]["x"].get<double>(), kRightEdge) << "behind the right edge until the boss is beaten";

  const std::string shot = screenshotPath("level_1-8_boss_drops_in.png");
  const Json dropping = play(markFrame("boss") + 30, shot);
  expectScreenshot(shot);
  const std::vector<Json> boss = tagged(dropping, "Boss1");
  ASSERT_EQ(boss.size(), 1u);
  EXPECT_GT(boss[0]["y"].get<double>(), 6) << "it comes down from the sky";
  EXPECT_EQ(dropping["lives"], 3);
}

TEST(E2eLevel18, AStompAsTheBossJumpsThrowsHerUpToThePuzzlePiece) {
  const Json under = play(markFrame("piece") - 30);
  EXPECT_FALSE(under["store"].contains("puzzleTake"));
  const std::string shot = screenshotPath("level_1-8_stomp_to_the_piece.png");
  const Json up = play(markFrame("piece") + 4, shot);
  expectScreenshot(shot);
  EXPECT_EQ(up["store"].value("puzzleTake", 0), 1) << "taken, and stored at once";
  EXPECT_GT(up["player"]["y"].get<double>(), 7.5) << "high over the arena, out of reach of a plain jump";
  EXPECT_EQ(tagged(up, "Boss1").size(), 1u) << "the boss is still fighting";
}

TEST(E2eLevel18, TheDefeatBurstsTheBossAndBringsTheExitOntoTheArenaFloor) {
  const Json fighting = play(markFrame("beaten") - 10);
  EXPECT_EQ(tagged(fighting, "Boss1").size(), 1u);
  EXPECT_GT(tagged(fighting, "Exit").at(0)["x"].get<double>(), kRightEdge);

  const std::string shot = screenshotPath("level_1-8_boss_bursts.png");
  const Json beaten = play(markFrame("beaten") + 3, shot);
  expectScreenshot(shot);
  EXPECT_TRUE(tagged(beaten, "Boss1").empty());
  EXPECT_EQ(e2e::objectsNamed(beaten, "Boss1Burst").size(), 2u) << "it bursts twice";
  const std::vector<Json> exits = tagged(beaten, "Exit");
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_NEAR(exits[0]["x"].get<double>(), kExitX, 1e-4);
  EXPECT_NEAR(exits[0]["y"].get<double>(), kExitY, 1e-4);
  EXPECT_EQ(beaten["lives"], 3) << "the route loses no life";
}

TEST(E2eLevel18, TheFullRunWinsWithTheDollAndThePieceAndOpensTheNextWorld) {
  const std::string shot = screenshotPath("level_1-8_win_screen.png");
  const Json atDoor = play(markFrame("exit") + 150, shot);
  expectScreenshot(shot);
  EXPECT_EQ(atDoor["scene"], 12);
  EXPECT_EQ(atDoor["store"]["level1-8"], 4) << "the result is stored 2 s after the exit";

  const Json end = play();
  EXPECT_EQ(end["scene"], 3) << "a won level of world 1 asks for its level map";
  const Json& store = end["store"];
  EXPECT_EQ(store["level1-8"], 4) << "won with the doll and the puzzle piece";
  EXPECT_EQ(store["level2-1"], 1) << "the first level of world 2 is open";
  EXPECT_EQ(store["level1-7"], 4) << "other levels are left alone";
  EXPECT_EQ(store["vidas"], 3);
  e2e::expectAttemptKeysCleared(store);
}

}  // namespace
