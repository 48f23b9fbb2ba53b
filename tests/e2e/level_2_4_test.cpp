// Level 2-4, the deep current, played through the real game: the replay
// tests/e2e/replays/2-4.replay (composed from its .plan) only strokes; the girl swims over
// the trenches, through the jaws of two gates of slabs that the current carries up and down,
// over the shark under the shelf and the snail on its ledge, down through the slab door
// into the cave for the doll, up over the last slab while it is down for the puzzle piece,
// and into the exit arch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/2-4.replay";
const std::string kPlan = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/2-4.plan";
const std::string kCompose = DREAMHOP_SOURCE_DIR "/tools/replays/compose.py";
constexpr int kScene = 17;
constexpr int kWorld2Map = 13;

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(int frames) {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  return e2e::runForState(args, "2-4.replay");
}

double girlX(const Json& s) { return s["player"]["x"].get<double>(); }
double girlY(const Json& s) { return s["player"]["y"].get<double>(); }
int taken(const Json& s, const char* key) { return s["store"].value(key, 0); }

// The slabs of the level ordered by x, then by height (the lower jaw of a gate first).
std::vector<Json> slabs(const Json& s) {
  std::vector<Json> out = e2e::objectsNamed(s, "CurrentSlab");
  std::sort(out.begin(), out.end(), [](const Json& a, const Json& b) {
    const double ax = a["x"].get<double>(), bx = b["x"].get<double>();
    if (std::abs(ax - bx) > 0.01) return ax < bx;
    return a["y"].get<double>() < b["y"].get<double>();
  });
  return out;
}

using e2e::hasBehaviour;

TEST(Level24, TheCurrentCarriesTheJawsOfTheFirstGateShutAndOpenAgain) {
  const Json start = play(2);
  ASSERT_EQ(start["scene"], kScene);
  const Json* girl = e2e::findObject(start, "Player");
  ASSERT_NE(girl, nullptr);
  EXPECT_TRUE(hasBehaviour(*girl, "WaterPlayerController"));
  for (const char* cast : {"Tubarao", "Peixe", "Baiacu", "Caracol"})
    EXPECT_FALSE(e2e::objectsNamed(start, cast).empty()) << cast;
  const std::vector<Json> at0 = slabs(start);
  ASSERT_GE(at0.size(), 2u);
  ASSERT_TRUE(hasBehaviour(at0[0], "GenericMotion2"));
  const auto gap = [](const std::vector<Json>& s) {
    return s[1]["y"].get<double>() - s[0]["y"].get<double>() - 2.0;  // slabs are 2 high
  };
  EXPECT_GT(gap(at0), 2.5) << "the jaws start parted";
  // Half a swing later they have met in the middle; another half and they have parted again.
  const std::vector<Json> shut = slabs(play(2 + 130));
  EXPECT_LT(gap(shut), 0.8) << "the jaws close the way";
  const std::vector<Json> open = slabs(play(2 + 260));
  EXPECT_GT(gap(open), 2.5) << "the markers turned them back apart";
}

TEST(Level24, ASwimmerWhoSinksIntoATrenchLosesALifeAndStartsAgain) {
  // Without a stroke she sinks into the first trench: the first strip takes her hit points,
  // the one far under it starts the level again.
  const Json end = e2e::runForState({"--headless", "--scene", std::to_string(kScene), "--frames", "600"},
                                    "the sinking run");
  EXPECT_EQ(end["visited"], Json::array({kScene, kScene})) << "the level was loaded again";
  EXPECT_EQ(end["lives"], 2);
  EXPECT_LT(girlX(end), 20) << "she is back at the start, before the trench";
}

TEST(Level24, TheSharkUnderTheShelfAndTheSnailNeverTouchHer) {
  const Json past = play(markFrame("checkpoint"));
  EXPECT_EQ(past["hp"], 3);
  const std::vector<Json> sharks = e2e::objectsNamed(past, "Tubarao");
  ASSERT_FALSE(sharks.empty());
  EXPECT_LT(sharks.front()["x"].get<double>(), 86 - 3) << "the shark charged at her";
  EXPECT_LT(sharks.front()["y"].get<double>(), 5) << "under the shelf";
}

// The winning route followed past the checkpoint, then no more strokes: she sinks into the
// trench under the second gate and starts again at the checkpoint, so the flag is on the way.
TEST(Level24, ASinkAfterTheCheckpointStartsAgainThere) {
  const std::string plan = e2e::readFile(kPlan);
  const std::size_t at = plan.find("mark checkpoint");
  ASSERT_NE(at, std::string::npos);
  e2e::TempDir dir;
  const std::string replay = dir.file("sink.replay");
  e2e::writeFile(dir.file("sink.plan"), plan.substr(0, at) + "wait 250\n");
  const std::string command = "python3 '" + kCompose + "' '" + dir.file("sink.plan") + "' -o '" + replay + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const Json end = e2e::runForState({"--headless", "--replay", replay}, "the sinking run");
  EXPECT_EQ(end["visited"], Json::array({kScene, kScene})) << "the level was loaded again";
  EXPECT_EQ(end["lives"], 2);
  EXPECT_EQ(end["store"].value("checkPoint", 0), 1);
  EXPECT_GT(girlX(end), 106) << "she starts again at the checkpoint";
  EXPECT_LT(girlX(end), 112);
}

TEST(Level24, TheDollIsInTheCaveBehindTheSlabDoor) {
  const Json entering = play(markFrame("cave"));
  EXPECT_EQ(taken(entering, "bonecaTake"), 0);
  const Json inside = play((markFrame("cave") + markFrame("climb")) / 2);
  EXPECT_GT(girlX(inside), 166);
  EXPECT_LT(girlX(inside), 182);
  EXPECT_LT(girlY(inside), 4) << "under the cave's roof, not over it";
  EXPECT_EQ(taken(play(markFrame("climb")), "bonecaTake"), 1);
}

TEST(Level24, ThePieceIsHighOverTheLastSlab) {
  const Json before = play(markFrame("piece"));
  EXPECT_EQ(taken(before, "puzzleTake"), 0);
  const Json after = play(markFrame("exit"));
  EXPECT_EQ(taken(after, "puzzleTake"), 1);
  EXPECT_EQ(after["hp"], 3) << "the last shark and pufferfish never touched her";
}

TEST(Level24, TheWinStoresFourAndOpensTheNextLevel) {
  const std::string shot = e2e::screenshotPath("level_2-4_win.png");
  const Json end = e2e::runForState({"--headless", "--replay", kReplay, "--screenshot", shot}, "2-4.replay");
  e2e::expectScreenshot(shot);
  EXPECT_EQ(end["scene"], kWorld2Map) << "world 2's level map after the win";
  EXPECT_EQ(end["store"].value("level2-4", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(end["store"].value("level2-5", 0), 1) << "the next level is open";
  EXPECT_EQ(end["visited"], Json::array({kScene, kWorld2Map})) << "no life lost on the way";
}

}  // namespace
