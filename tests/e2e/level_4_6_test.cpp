// Level 4-6, the toy castle, played through the real game: the replay
// tests/e2e/replays/4-6.replay (composed from its .plan) goes through the castle's doors
// (PortalDoor) up onto the towers, across the moat and through the keep, jumps the shafts the
// rats (RespawnObject hatches) drop down, waits out the spiked blocks (BlocoEspinho) of the
// corridor, takes the doll in the room behind a door off the path and the piece on the
// highest tower, and wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";
const std::string kReplay = kReplays + "4-6.replay";

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

// The end state after `frames` frame steps of the winning replay (all of it for 0), and a
// picture of the last frame when `shot` is given.
Json play(int frames, const std::string& shot = "") {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  if (!shot.empty()) args.insert(args.end(), {"--screenshot", shot});
  return e2e::runForState(args, "4-6.replay");
}

double playerX(const Json& state) { return state["player"]["x"].get<double>(); }
double playerY(const Json& state) { return state["player"]["y"].get<double>(); }
int taken(const Json& state, const char* key) { return state["store"].value(key, 0); }

// The rats only ever fall down the three shafts beside their hatches: none lands on a floor or
// a tower top and walks the halls, and they do not pile up (the pit takes each one).
void expectRatsOnlyInTheShafts(const Json& state) {
  const std::vector<Json> rats = e2e::objectsNamed(state, "Rato");
  EXPECT_LE(rats.size(), 6u) << "three hatches, a rat or two each on its way down";
  for (const Json& rat : rats) {
    const double x = rat["x"].get<double>();
    const bool firstShaft = x > 45.5 && x < 50.0;
    const bool galleryShaft = x > 126.5 && x < 130.5;
    const bool towerShaft = x > 188.5 && x < 192.0;
    EXPECT_TRUE(firstShaft || galleryShaft || towerShaft) << "a rat out of its shaft at x " << x << ", y " << rat["y"];
  }
}

TEST(Level46, TheCastleHasPairedDoorsHatchesAndSpikedBlocks) {
  const std::string startShot = e2e::screenshotPath("level_4-6_start.png");
  const Json start = play(2, startShot);
  e2e::expectScreenshot(startShot);
  for (const char* pair : {"Gate", "Moat", "Room", "Keep", "Tower"}) {
    SCOPED_TRACE(pair);
    const std::string door = std::string(pair) + " door";
    ASSERT_EQ(e2e::objectsNamed(start, door).size(), 1u);
    ASSERT_EQ(e2e::objectsNamed(start, door + " out").size(), 1u) << "every door has its partner";
    EXPECT_EQ(e2e::objectsNamed(start, door)[0]["behaviours"].back(), "PortalDoor");
  }
  EXPECT_EQ(e2e::objectsNamed(start, "RespawnObject").size(), 3u)
      << "the hatches by the courtyard, under the gallery and on the tower";
  EXPECT_EQ(e2e::objectsNamed(start, "BlocoEspinho").size(), 4u) << "the corridor's spiked blocks";
  EXPECT_TRUE(e2e::objectsNamed(start, "Rato").empty()) << "the first rat drops a while after the start";
}

TEST(Level46, TheDoorsTakeHerUpAndOnAndTheDollIsBehindOneOffThePath) {
  // Off the path: the room's door took her up onto the keep, where the doll is; its partner
  // lets her out on the ground beside the keep's door, not in front of the door she came in by.
  const Json back = play(markFrame("keep") + 1);
  EXPECT_EQ(taken(back, "bonecaTake"), 1) << "the doll in the room on the keep";
  EXPECT_LT(playerY(back), 3.5) << "back down at the keep's foot";
  EXPECT_GT(playerX(back), 104.5) << "past the room's door, which would send her straight back";
  EXPECT_LT(playerX(back), 109.0) << "before the keep's door";
  expectRatsOnlyInTheShafts(back);

  // The keep's door took her through the keep, beside a rat shaft she jumps at once; the
  // four spiked blocks of the corridor are passed one by one while each is up, without a hit.
  const Json atTower = play(markFrame("tower"));
  EXPECT_EQ(atTower["hp"], 3) << "no spiked block nor rat touched her";
  EXPECT_EQ(atTower["lives"], 3);
  EXPECT_GT(playerY(atTower), 6.0) << "the tower's door let her out on the highest tower";
  EXPECT_GT(playerX(atTower), 184.0);
  EXPECT_LT(playerX(atTower), 189.0) << "on the tower's near half, before its shaft";
  EXPECT_EQ(taken(atTower, "puzzleTake"), 0);
  expectRatsOnlyInTheShafts(atTower);
}

TEST(Level46, ThePieceIsOnTheHighestTowerAcrossItsRatShaft) {
  const std::string shot = e2e::screenshotPath("level_4-6_tower.png");
  const Json over = play(markFrame("tower") + 60, shot);
  e2e::expectScreenshot(shot);
  EXPECT_EQ(taken(over, "puzzleTake"), 1) << "the piece on the far half of the tower";
  EXPECT_GT(playerX(over), 192.0) << "over the shaft";
  EXPECT_GT(playerY(over), 6.0) << "still up on the tower";
  EXPECT_EQ(over["hp"], 3) << "between two rats";
}

TEST(Level46, TheWinStoresFourAndOpensTheNextLevel) {
  const Json end = play(0);
  EXPECT_EQ(end["scene"], 31) << "world 4's level map after the win";
  const Json& store = end["store"];
  EXPECT_EQ(store.value("level4-6", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(store.value("level4-7", 0), 1) << "the next level is open";
  EXPECT_FALSE(store.contains("bonecaTake")) << "the attempt's keys are cleared by the win";
  EXPECT_EQ(end["visited"], Json::array({37, 31})) << "no life lost on the way";
}

// The three shaft jumps are timed between falling rats: each moved four frames earlier or later
// still wins.
TEST(Level46, TheWinningRouteWinsWithEveryJumpFourFramesEarlyOrLate) {
  const std::vector<e2e::ShiftedRun> runs = e2e::playShiftedPresses(kReplays + "4-6.plan", {"jump"});
  for (const e2e::ShiftedRun& run : runs) {
    SCOPED_TRACE(run.what);
    ASSERT_FALSE(run.end.is_null()) << "the run wrote no end state";
    EXPECT_EQ(run.end["scene"], 31) << "the level was not won";
    EXPECT_EQ(run.end["store"].value("level4-6", 0), 4) << "won without both items";
  }
  EXPECT_EQ(runs.size(), 6u) << "three jumps, each moved both ways";
}

}  // namespace
