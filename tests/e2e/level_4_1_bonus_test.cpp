// The bonus form of level 4-1 (build index 48), the clouds at sunset, played through the real
// game: its replay (composed from tests/e2e/replays/4-1-bonus.plan) starts from a store in
// which every level of world 4 holds 3, takes the doll on the high cloud above the second
// swing, and wins with 4.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::expectScreenshot;
using e2e::hasBehaviour;
using e2e::screenshotPath;

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";
const std::string kScenes = DREAMHOP_SOURCE_DIR "/data/scenes/";
constexpr int kBonusScene = 48;
constexpr int kWorld4PuzzleComplete = 56;

int markFrame(const std::string& name) { return e2e::markFrame(kReplays + "4-1-bonus.replay", name); }

Json play(int frames = 0, const std::string& screenshot = "") {
  return e2e::playReplay(kReplays + "4-1-bonus.replay", frames, screenshot);
}


const std::vector<std::string> kCast{"StarPlatform", "Balanco2",       "BlocoEspinho", "RespawnObject",
                                     "EnemyGenerator", "Boneca", "Puzzle"};

std::map<std::string, int> cast(const Json& state) {
  std::map<std::string, int> count;
  for (const std::string& cls : kCast) count[cls] = 0;
  for (const Json& o : state["objects"]) {
    for (const std::string& cls : kCast) {
      if (hasBehaviour(o, cls)) ++count[cls];
    }
  }
  return count;
}

// The rides from left to right: 'S' a star platform, 'B' a sky swing; with `skipNearDoll`,
// leaving out the one that carries the doll (the ride nearest to it).
std::string rides(const Json& state, bool skipNearDoll = false) {
  std::vector<std::pair<double, char>> found;
  double dollX = 0;
  bool hasDoll = false;
  for (const Json& o : state["objects"]) {
    if (hasBehaviour(o, "StarPlatform")) found.emplace_back(o["x"].get<double>(), 'S');
    if (hasBehaviour(o, "Balanco2")) found.emplace_back(o["x"].get<double>(), 'B');
    if (hasBehaviour(o, "Boneca")) {
      dollX = o["x"].get<double>();
      hasDoll = true;
    }
  }
  std::sort(found.begin(), found.end());
  if (skipNearDoll && hasDoll && !found.empty()) {
    const auto nearest = std::min_element(found.begin(), found.end(), [&](const auto& a, const auto& b) {
      return std::abs(a.first - dollX) < std::abs(b.first - dollX);
    });
    found.erase(nearest);
  }
  std::string order;
  for (const auto& [x, kind] : found) order += kind;
  return order;
}

// A map's "#rrggbb" background colour: red minus blue, above 0 for a warm sky.
int warmth(const std::string& map) {
  const std::string colour = Json::parse(e2e::readFile(kScenes + map))["backgroundcolor"].get<std::string>();
  const std::string rgb = colour.substr(colour.size() - 6);
  return std::stoi(rgb.substr(0, 2), nullptr, 16) - std::stoi(rgb.substr(4, 2), nullptr, 16);
}

TEST(E2eLevel41Bonus, TheOrdinaryGirlTakesTheDollAndWinsWithFour) {
  const Json start = play(2);
  EXPECT_EQ(start["scene"], kBonusScene);
  const Json* girl = e2e::findObject(start, "Player");
  ASSERT_NE(girl, nullptr);
  EXPECT_TRUE(hasBehaviour(*girl, "PlayerController")) << "the bonus of world 4 is played on foot, not timed";
  EXPECT_FALSE(hasBehaviour(*girl, "BackupPlayerController"));

  const Json onHighCloud = play(markFrame("doll") + 50);
  EXPECT_EQ(onHighCloud["store"].value("bonecaTake", 0), 1) << "the doll is on the high cloud";
  EXPECT_GT(onHighCloud["player"]["y"].get<double>(), 7.0) << "she stands up there, above the swing's top";
  EXPECT_EQ(onHighCloud["lives"], 3);

  const std::string winShot = screenshotPath("level_4-1-bonus_win_screen.png");
  const Json atDoor = play(markFrame("exit") + 150, winShot);
  expectScreenshot(winShot);
  EXPECT_EQ(atDoor["store"].value("level4-1", 0), 4) << "the doll turns a 3 into a 4";

  e2e::expectBonusWon(play(), 4, kBonusScene, kWorld4PuzzleComplete);
}

// The same place made harder, not a copy: a warm sunset sky where 4-1's is cool, 4-1's rides
// in 4-1's order, and spiked blocks, nests and hives between them that 4-1 has none of; the
// piece already taken in 4-1 is not offered again.
TEST(E2eLevel41Bonus, TheSunsetCloudsKeepFourOnesRidesAndAddItsDangers) {
  EXPECT_GT(warmth("level_4-1-bonus.tmj"), 0) << "a warm sunset sky";
  EXPECT_LT(warmth("level_4-1.tmj"), 0) << "4-1's sky is cool";

  const std::string shot = screenshotPath("level_4-1-bonus_wide_gap.png");
  play(markFrame("wide"), shot);
  expectScreenshot(shot);
  const Json bonus = play(30);
  const Json plain = e2e::runForState({"--headless", "--replay", kReplays + "4-1.replay", "--frames", "30"}, "4-1.replay");
  EXPECT_EQ(rides(bonus), rides(plain, true)) << "4-1's stars and swings in 4-1's order, less the star of 4-1's doll";
  EXPECT_FALSE(rides(bonus).empty());

  const std::map<std::string, int> b = cast(bonus);
  const std::map<std::string, int> p = cast(plain);
  for (const char* danger : {"BlocoEspinho", "RespawnObject", "EnemyGenerator"}) {
    EXPECT_EQ(p.at(danger), 0) << danger;
    EXPECT_GE(b.at(danger), 2) << danger << ": met on solid cloud first, then again";
  }
  EXPECT_EQ(b.at("Puzzle"), 0) << "the piece was taken in 4-1";
  EXPECT_EQ(b.at("Boneca"), 1);
}

}  // namespace
