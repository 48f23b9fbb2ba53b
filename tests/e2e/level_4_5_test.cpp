// Level 4-5, the drifting clouds, played through the real game: the replay
// tests/e2e/replays/4-5.replay (composed from its .plan) rides the cloud planks and lifts
// (GenericMotion2) over the gaps past hovering mosquitoes and spitting snails, takes the doll
// from the cloud that comes by the high ledge and the piece at the top of the last lift, and
// wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";
const std::string kReplay = kReplays + "4-5.replay";

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

// The end state after `frames` frame steps of the winning replay (all of it for 0), and a
// picture of the last frame when `shot` is given.
Json play(int frames, const std::string& shot = "") {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  if (!shot.empty()) args.insert(args.end(), {"--screenshot", shot});
  return e2e::runForState(args, "4-5.replay");
}

double playerX(const Json& state) { return state["player"]["x"].get<double>(); }
double playerY(const Json& state) { return state["player"]["y"].get<double>(); }
size_t count(const Json& state, const std::string& name) { return e2e::objectsNamed(state, name).size(); }

TEST(Level45, TheCloudsAreGroundThatLiftsAndCarriesHer) {
  const std::string startShot = e2e::screenshotPath("level_4-5_start.png");
  const Json start = play(2, startShot);
  e2e::expectScreenshot(startShot);
  for (const char* name : {"CloudPlank", "CloudLift"}) {
    SCOPED_TRACE(name);
    const std::vector<Json> clouds = e2e::objectsNamed(start, name);
    ASSERT_FALSE(clouds.empty());
    for (const Json& cloud : clouds) EXPECT_EQ(cloud["tag"], "Floor") << "a cloud is stood on";
  }
  EXPECT_EQ(count(start, "CloudLift"), 2u) << "the first lift and the last";

  // The first lift takes her from the cloud up onto the high bank.
  const Json onLift = play(markFrame("lift") + 80);
  const Json onBank = play(markFrame("plank") - 60);
  EXPECT_LT(playerY(onLift), 6.5);
  EXPECT_GT(playerY(onBank), 7.5) << "up on the high bank";

  // Standing still on the plank, she is carried across above the solid cloud.
  const Json boarded = play(markFrame("plank") + 20);
  const Json carried = play(markFrame("mosquito") - 125);
  EXPECT_GT(playerX(carried), playerX(boarded) + 5.0) << "the plank carried her";
  EXPECT_GT(playerY(carried), 7.5) << "still on the plank, not fallen to the cloud below";
  EXPECT_EQ(carried["hp"], 3);
}

TEST(Level45, MosquitoesAndSnailsAreMetOnFirmCloudThenOverTheGaps) {
  const Json start = play(2);
  const size_t mosquitoes = count(start, "Mosquito");
  const size_t snails = count(start, "Caracol");
  ASSERT_EQ(mosquitoes, 3u);
  ASSERT_EQ(snails, 3u);

  const Json pastFirst = play(markFrame("gap"));
  EXPECT_EQ(count(pastFirst, "Mosquito"), mosquitoes - 1) << "the first mosquito was stomped";
  EXPECT_EQ(pastFirst["hp"], 3);

  const Json pastSnail = play(markFrame("beat"));
  EXPECT_EQ(count(pastSnail, "Caracol"), snails - 1) << "the first snail was stomped over its slime";

  // Under the second mosquito's beat on the plank: across the gap without a hit.
  const Json pastBeat = play(markFrame("spit"));
  EXPECT_GT(playerX(pastBeat), 120.0);
  EXPECT_EQ(pastBeat["hp"], 3) << "she rode under the mosquito while it was high";
  EXPECT_EQ(count(pastBeat, "Mosquito"), mosquitoes - 1) << "that one is left hovering";

  // The snail on the far bank spits over the gap while she rides towards it.
  const Json spat = play(markFrame("wide") - 180);
  EXPECT_FALSE(e2e::objectsNamed(spat, "Gosma").empty()) << "a slime in flight over the gap";
  const Json pastSpit = play(markFrame("wide"));
  EXPECT_EQ(count(pastSpit, "Caracol"), snails - 2);
  EXPECT_EQ(pastSpit["hp"], 3) << "the slime flew over her, and she jumped onto the snail";
  EXPECT_EQ(pastSpit["lives"], 3);
}

TEST(Level45, TheDollIsOnTheCloudThatComesByAndThePieceAtTheTopOfTheLift) {
  const std::string rideShot = e2e::screenshotPath("level_4-5_doll_cloud.png");
  const Json riding = play(markFrame("dollride") + 150, rideShot);
  e2e::expectScreenshot(rideShot);
  EXPECT_LT(playerX(riding), 77.0) << "the cloud carries her back out over the gap";
  EXPECT_GT(playerY(riding), 4.5) << "high above the plank she crossed on";
  EXPECT_EQ(riding["store"].value("bonecaTake", 0), 0);
  const Json backOnLedge = play(markFrame("snail"));
  EXPECT_EQ(backOnLedge["store"].value("bonecaTake", 0), 1) << "the doll at the far end of its ride";
  EXPECT_GT(playerX(backOnLedge), 80.0) << "carried back to the ledge";

  const Json beforeTop = play(markFrame("top"));
  EXPECT_EQ(beforeTop["store"].value("puzzleTake", 0), 0);
  const std::string topShot = e2e::screenshotPath("level_4-5_last_lift.png");
  const Json atTop = play(markFrame("top") + 85, topShot);
  e2e::expectScreenshot(topShot);
  EXPECT_EQ(atTop["store"].value("puzzleTake", 0), 1) << "the piece at the top of the last lift";
  EXPECT_GT(playerY(atTop), 5.3) << "up on the high bank";
}

TEST(Level45, TheWinStoresFourAndOpensTheNextLevel) {
  const Json end = play(0);
  EXPECT_EQ(end["scene"], 31) << "world 4's level map after the win";
  const Json& store = end["store"];
  EXPECT_EQ(store.value("level4-5", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(store.value("level4-6", 0), 1) << "the next level is open";
  EXPECT_FALSE(store.contains("bonecaTake")) << "the attempt's keys are cleared by the win";
  EXPECT_EQ(end["visited"], Json::array({36, 31})) << "no life lost on the way";
}

// The slimes thrown over the gaps fall through the clouds; the strip under the map takes them
// away instead of letting them fall for ever.
TEST(Level45, ThrownSlimeIsCaughtUnderTheMap) {
  const Json falling = play(markFrame("wide") - 105);
  bool below = false;
  for (const Json& slime : e2e::objectsNamed(falling, "Gosma")) below = below || slime["y"].get<double>() < 0;
  EXPECT_TRUE(below) << "the snail's last slime falls through the gap";
  EXPECT_TRUE(e2e::objectsNamed(play(markFrame("wide")), "Gosma").empty()) << "and is gone under the map";
}

// Every jump of the winning route moved four frames earlier or later still wins.
TEST(Level45, TheWinningRouteWinsWithEveryJumpFourFramesEarlyOrLate) {
  const std::vector<e2e::ShiftedRun> runs = e2e::playShiftedPresses(kReplays + "4-5.plan", {"jump"});
  for (const e2e::ShiftedRun& run : runs) {
    SCOPED_TRACE(run.what);
    ASSERT_FALSE(run.end.is_null()) << "the run wrote no end state";
    EXPECT_EQ(run.end["scene"], 31) << "the level was not won";
    EXPECT_EQ(run.end["store"].value("level4-5", 0), 4) << "won without both items";
  }
  EXPECT_FALSE(runs.empty());
}

}  // namespace
