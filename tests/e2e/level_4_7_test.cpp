// Level 4-7, the whole sky together, played through the real game: the replay
// tests/e2e/replays/4-7.replay (composed from its .plan) meets the star platforms, the sky
// swings, the spiked blocks, the hedgehogs' nests, two hives, the drifting planks with their
// mosquitoes, the bouncy cloud and the portal door through the toy wall; it takes the doll on
// the low cloud under a plank's track and the piece on the high shelf, and wins.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";
const std::string kReplay = kReplays + "4-7.replay";
constexpr int kLevelScene = 38;
constexpr int kWorld4Map = 31;

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames, const std::string& screenshot = "") {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  if (!screenshot.empty()) args.insert(args.end(), {"--screenshot", screenshot});
  return e2e::runForState(args, "4-7.replay");
}

double playerX(const Json& state) { return state["player"]["x"].get<double>(); }
double playerY(const Json& state) { return state["player"]["y"].get<double>(); }
int taken(const Json& state, const std::string& key) { return state["store"].value(key, 0); }

std::set<std::string> behavioursIn(const Json& state) {
  std::set<std::string> out;
  for (const Json& o : state["objects"]) {
    for (const Json& b : o.value("behaviours", Json::array())) out.insert(b.get<std::string>());
  }
  return out;
}

TEST(Level47, TheWholeSkyIsInTheLevelAndTheBeesComeOutOfTheirHivesOnlyAsSheNears) {
  const Json start = play(2);
  const std::set<std::string> present = behavioursIn(start);
  for (const char* thing : {"StarPlatform", "Balanco2", "BlocoEspinho", "RespawnObject", "EnemyGenerator",
                            "GenericMotion2", "Mosquito", "PortalDoor"}) {
    EXPECT_TRUE(present.count(thing)) << thing << " is missing from the level";
  }
  for (const Json& swing : e2e::objectsNamed(start, "Balanco2")) EXPECT_EQ(swing["tag"], "Floor") << "a swing is ground";
  EXPECT_TRUE(e2e::objectsNamed(start, "Abelha").empty()) << "no bee is out before she comes near a hive";

  // At the first hive: both its bees are out, stomped one after the other without a hit.
  const Json atHive = play(markFrame("hive"));
  EXPECT_EQ(e2e::objectsNamed(atHive, "Abelha").size(), 2u) << "the first hive let out its two bees";
  const Json onSwing = play(markFrame("swing") + 20);
  EXPECT_TRUE(e2e::objectsNamed(onSwing, "Abelha").empty()) << "both bees were stomped";
  EXPECT_EQ(onSwing["hp"], 3);
  EXPECT_GT(playerX(onSwing), 68.0) << "on the swing over the gap after the hive";
}

TEST(Level47, TheStarForTheBraveFloatsOverTheSpikedBlock) {
  const int brave = markFrame("brave");
  const Json before = play(brave);
  EXPECT_EQ(before["lives"], 3);
  const Json over = play(brave + 60);
  EXPECT_EQ(over["lives"], 4) << "the star over the spiked block gives a life";
  EXPECT_EQ(over["hp"], 3) << "jumped over the block as it sank, not into it";
  EXPECT_GT(playerX(over), 89.0);
}

TEST(Level47, TheDollWaitsOnTheLowCloudAndTheBouncyCloudThrowsHerBackUp) {
  const int doll = markFrame("doll");
  EXPECT_EQ(taken(play(doll), "bonecaTake"), 0);
  const Json below = play(doll + 85);
  EXPECT_EQ(taken(below, "bonecaTake"), 1) << "the doll on the low cloud in the gap";
  EXPECT_LT(playerY(below), 2.5) << "she went down off the path for it";
  const Json bank = play(markFrame("plank2"));
  EXPECT_GT(playerY(bank), 4.5) << "the bouncy cloud threw her up onto the far bank";
  EXPECT_EQ(bank["lives"], 4) << "no life lost for the doll";
}

TEST(Level47, ThePieceOnTheHighShelfAndThePortalThroughTheToyWall) {
  const int portal = markFrame("portal");
  const Json shelf = play(portal);
  EXPECT_GT(playerY(shelf), 6.5) << "the bouncy cloud threw her onto the high shelf";
  EXPECT_EQ(taken(shelf, "puzzleTake"), 1) << "the piece on the shelf";
  const Json* door = e2e::findObject(shelf, "PortalIn");
  ASSERT_NE(door, nullptr);
  EXPECT_LT(playerX(shelf), (*door)["x"].get<double>()) << "she is on the near side of the toy wall";

  // Down off the shelf's end into the door, and out of the other one beyond the wall.
  const Json through = play(portal + 30);
  const Json* out = e2e::findObject(through, "PortalOut");
  ASSERT_NE(out, nullptr);
  EXPECT_GT(playerX(through), (*out)["x"].get<double>() - 0.5) << "the portal door put her beyond the wall";
  EXPECT_LT(playerY(through), 3.5) << "on the cloud beyond the wall";
  EXPECT_EQ(through["lives"], shelf["lives"]);
}

TEST(Level47, TheWinStoresFourAndOpensTheCloudKingsLevel) {
  const std::string shot = e2e::screenshotPath("level_4-7_at_the_gate.png");
  const Json atGate = play(markFrame("exit"), shot);
  EXPECT_EQ(atGate["scene"], kLevelScene);
  EXPECT_NEAR(playerX(atGate), e2e::findObject(atGate, "Exit")->at("x").get<double>(), 1.5) << "at the gate";
  e2e::expectScreenshot(shot);

  const Json end = play(0);
  EXPECT_EQ(end["scene"], kWorld4Map) << "world 4's level map after the win";
  const Json& store = end["store"];
  EXPECT_EQ(store.value("level4-7", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(store.value("level4-8", 0), 1) << "the Cloud King's level is open";
  EXPECT_EQ(store.value("bonecasWorld4", 0), 1);
  EXPECT_EQ(store.value("puzzlesWorld4", 0), 1);
  EXPECT_FALSE(store.contains("bonecaTake")) << "the attempt's keys are cleared by the win";
  EXPECT_EQ(end["visited"], Json::array({kLevelScene, kWorld4Map})) << "no life lost on the way";
}

// The winning route is not a knife's edge: every jump of its plan made 4 frame steps earlier
// or later still wins the level with both items.
TEST(Level47, TheWinningRouteWinsWithEveryJumpFourFramesEarlyOrLate) {
  const std::vector<e2e::ShiftedRun> runs = e2e::playShiftedPresses(kReplays + "4-7.plan", {"jump"});
  for (const e2e::ShiftedRun& run : runs) {
    SCOPED_TRACE(run.what);
    ASSERT_FALSE(run.end.is_null()) << "the run wrote no end state";
    EXPECT_EQ(run.end["scene"], kWorld4Map) << "the level was not won";
    EXPECT_EQ(run.end["store"].value("level4-7", 0), 4) << "won without both items";
  }
  EXPECT_GE(runs.size() / 2, 17u) << "the plan has fewer jumps than the route needs";
}

}  // namespace
