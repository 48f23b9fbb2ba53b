// Level 1-2 played through the real game: the replays in tests/e2e/replays (composed from
// the .plan files beside them by tools/replays/compose.py) win the level with the doll and
// the puzzle piece, lose a life after the checkpoint, pause and leave, and lose every life.
// Each replay carries "# mark NAME" comments before the frame steps its plan named, so a
// run can be cut at such a moment with --frames.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::screenshotPath;
using e2e::expectScreenshot;

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";
const std::string kMap = DREAMHOP_SOURCE_DIR "/data/scenes/level_1-2.tmj";
const char* const kAttemptKeys[] = {"bonecaTake", "puzzleTake", "checkPoint", "time"};

int markFrame(const std::string& replay, const std::string& name) { return e2e::markFrame(kReplays + replay, name); }

struct Play {
  int frames = 0;  // 0: the whole replay
  std::string screenshot;
};

// Plays a replay headless and returns the end state.
Json play(const std::string& replay, const Play& how = {}) {
  std::vector<std::string> args{"--headless", "--replay", kReplays + replay};
  if (how.frames > 0) args.insert(args.end(), {"--frames", std::to_string(how.frames)});
  if (!how.screenshot.empty()) args.insert(args.end(), {"--screenshot", how.screenshot});
  return e2e::runForState(args, replay);
}

// Where a point object of the level's map stands in the world (y up from the map's bottom).
struct Point {
  double x = 0, y = 0;
};
std::optional<Point> mapPoint(const std::string& name) {
  const Json map = Json::parse(e2e::readFile(kMap));
  const double height = map["height"].get<double>() * map["tileheight"].get<double>();
  for (const Json& layer : map["layers"]) {
    if (!layer.contains("objects")) continue;
    for (const Json& o : layer["objects"]) {
      if (o.value("name", "") == name) return Point{o["x"].get<double>() / 100, (height - o["y"].get<double>()) / 100};
    }
  }
  return std::nullopt;
}

void expectNoAttemptKeys(const Json& store) {
  e2e::expectAttemptKeysCleared(store);
}

TEST(E2eLevel12, TheFullRunTakesTheDollAndThePieceAndWins) {
  const int exit = markFrame("1-2.replay", "exit");

  // Standing in the door: both items were taken on the way and stored at once.
  const std::string winShot = screenshotPath("level_1-2_win_screen.png");
  const Json atDoor = play("1-2.replay", {exit + 150, winShot});
  EXPECT_EQ(atDoor["scene"], 6);
  EXPECT_EQ(atDoor["store"].value("bonecaTake", 0), 1) << "the doll was taken";
  EXPECT_EQ(atDoor["store"].value("puzzleTake", 0), 1) << "the puzzle piece was taken";
  EXPECT_EQ(atDoor["store"]["level1-2"], 4) << "the result is stored 2 s after the exit";
  EXPECT_EQ(atDoor["lives"], 4) << "three lives and the star's";
  expectScreenshot(winShot);

  const Json end = play("1-2.replay");
  EXPECT_EQ(end["scene"], 3) << "a won level of world 1 asks for its level map";
  EXPECT_EQ(play("1-2.replay", {exit + 234})["scene"], 6) << "the level map comes about 4 s after the exit";
  EXPECT_EQ(play("1-2.replay", {exit + 251})["scene"], 3);
  const Json& store = end["store"];
  EXPECT_EQ(store["level1-2"], 4) << "won with the doll and the puzzle piece";
  EXPECT_EQ(store["level1-3"], 1) << "the next level is open";
  EXPECT_EQ(store["level1-1"], 4) << "other levels are left alone";
  EXPECT_EQ(store["vidas"], 4);
  EXPECT_GT(store["balas"].get<int>(), 0) << "the candies she took are stored";
  expectNoAttemptKeys(store);
}

TEST(E2eLevel12, ALifeLostAfterTheCheckpointRestartsThereWithTheDollKept) {
  const std::optional<Point> flag = mapPoint("CheckPointSpawn");
  ASSERT_TRUE(flag) << "the map has no CheckPointSpawn";

  const std::string raisedShot = screenshotPath("level_1-2_checkpoint_raised.png");
  const Json passed =
      play("1-2-checkpoint.replay", {markFrame("1-2-checkpoint.replay", "checkpoint passed") - 30, raisedShot});
  expectScreenshot(raisedShot);
  EXPECT_GT(passed["player"]["x"].get<double>(), flag->x) << "she is past the checkpoint";
  EXPECT_EQ(passed["store"].value("bonecaTake", 0), 1);
  EXPECT_FALSE(passed["store"].contains("checkPoint")) << "only a lost life stores the checkpoint";
  EXPECT_EQ(passed["lives"], 3);

  const Json end = play("1-2-checkpoint.replay");
  EXPECT_EQ(end["scene"], 6) << "a lost life reloads the level";
  EXPECT_EQ(end["lives"], 2);
  EXPECT_EQ(end["store"]["vidas"], 2);
  EXPECT_EQ(end["store"]["checkPoint"], 1);
  EXPECT_EQ(end["store"]["bonecaTake"], 1) << "the doll taken before the fall stays taken";
  EXPECT_FALSE(end["store"].contains("puzzleTake"));
  EXPECT_EQ(end["store"]["level1-2"], 1);
  EXPECT_NEAR(end["player"]["x"].get<double>(), flag->x, 0.3) << "she starts again at the checkpoint";
  EXPECT_NEAR(end["player"]["y"].get<double>(), flag->y, 0.3);
  EXPECT_EQ(end["candies"], end["store"]["balas"]) << "the candies were stored before the reload";
}

TEST(E2eLevel12, PauseStopsTimeContinueGoesOnAndCancelLeavesTheLevel) {
  const int paused = markFrame("1-2-pause.replay", "paused");
  const std::string pausedShot = screenshotPath("level_1-2_paused.png");
  const Json early = play("1-2-pause.replay", {paused + 5});
  const Json late = play("1-2-pause.replay", {paused + 50, pausedShot});
  expectScreenshot(pausedShot);
  const std::optional<Point> flag = mapPoint("CheckPointSpawn");
  ASSERT_TRUE(flag);
  EXPECT_GT(early["player"]["y"].get<double>(), flag->y + 1) << "she was paused in the air";
  EXPECT_EQ(early["player"], late["player"]) << "nothing moves while the game is paused";

  const Json again = play("1-2-pause.replay", {markFrame("1-2-pause.replay", "paused again")});
  EXPECT_GT(again["player"]["x"].get<double>(), late["player"]["x"].get<double>() + 2)
      << "after continue she ran on";
  EXPECT_EQ(again["scene"], 6);

  const Json end = play("1-2-pause.replay");
  EXPECT_EQ(end["scene"], 2) << "leaving asks for the dream world selection";
  expectNoAttemptKeys(end["store"]);
  EXPECT_EQ(end["store"]["level1-2"], 1);
  EXPECT_EQ(end["store"]["vidas"], 3) << "leaving stores neither lives nor candies";
  EXPECT_EQ(end["store"]["balas"], 10);
}

TEST(E2eLevel12, LosingTheLastLifeEndsTheGame) {
  const Json afterFirst = play("1-2-gameover.replay", {markFrame("1-2-gameover.replay", "again")});
  EXPECT_EQ(afterFirst["scene"], 6) << "the first fall reloads the level";
  EXPECT_EQ(afterFirst["lives"], 1);
  EXPECT_EQ(afterFirst["store"]["checkPoint"], 0) << "she had not reached the checkpoint";

  const Json end = play("1-2-gameover.replay");
  EXPECT_EQ(end["scene"], 52) << "game over";
  EXPECT_EQ(end["store"]["vidas"], 3) << "a new game starts with three lives";
  EXPECT_EQ(end["store"]["balas"], 0) << "and no candy";
  expectNoAttemptKeys(end["store"]);
  EXPECT_EQ(end["store"]["level1-2"], 1) << "the level stays open";
}

// What the game means to keep reaches the file: leaving through the pause screen deletes the
// attempt keys there too, so the next launch offers the doll again and starts at the start.
TEST(E2eLevel12, LeavingFromThePauseScreenLeavesNoAttemptKeyInTheFile) {
  e2e::TempDir dir;
  const e2e::RunResult r = e2e::runDreamhop(
      {"--headless", "--replay", kReplays + "1-2-pause.replay", "--store", dir.file("p.store")}, 120);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string file = e2e::readFile(dir.file("p.store"));
  ASSERT_FALSE(file.empty());
  for (const char* key : kAttemptKeys) {
    EXPECT_EQ(file.find(std::string("\"") + key + "\""), std::string::npos) << key << " is left in the file";
  }
  EXPECT_NE(file.find("\"level1-2\""), std::string::npos);
}

// The winning run saves a handful of times (the doll, the piece, the result, the end), not in
// every frame step of the win screen. Counted as renames of the store file, where strace is
// installed.
TEST(E2eLevel12, TheWinningRunSavesTheStoreAHandfulOfTimes) {
  if (std::system("command -v strace > /dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
  e2e::TempDir dir;
  // The leak checker cannot run under strace; the run is checked for leaks elsewhere.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
                              "strace -f -e trace=rename,renameat,renameat2 -o '" + dir.file("trace") + "' '" +
                              DREAMHOP_BINARY + "' --headless --replay '" + kReplays + "1-2.replay' --store '" +
                              dir.file("p.store") + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::istringstream trace(e2e::readFile(dir.file("trace")));
  int renames = 0;
  for (std::string line; std::getline(trace, line);) {
    if (line.find("p.store.tmp") != std::string::npos && line.find("= 0") != std::string::npos) ++renames;
  }
  EXPECT_GE(renames, 4);
  EXPECT_LE(renames, 10);
}

// The winning route is not a knife's edge: every jump and every attack of its plan made 4
// frame steps earlier or later still wins the level with both items. A change to the level or
// to the girl that leaves the route this narrow shows here before a player feels it.
TEST(E2eLevel12, TheWinningRouteWinsWithEveryPressFourFramesEarlyOrLate) {
  const std::vector<e2e::ShiftedRun> runs = e2e::playShiftedPresses(kReplays + "1-2.plan", {"jump", "fire"});
  for (const e2e::ShiftedRun& run : runs) {
    SCOPED_TRACE(run.what);
    ASSERT_FALSE(run.end.is_null()) << "the run wrote no end state";
    EXPECT_EQ(run.end["scene"], 3) << "the level was not won";
    EXPECT_EQ(run.end["store"].value("level1-2", 0), 4) << "won without both items";
  }
  EXPECT_GE(runs.size() / 2, 10u) << "the plan has fewer presses than the route needs";
}

TEST(E2eLevel12, TheLevelStartsWithTheGirlAtTheBeginPoint) {
  const std::optional<Point> begin = mapPoint("BeginSpawn");
  ASSERT_TRUE(begin);
  e2e::TempDir dir;
  const std::string shot = screenshotPath("level_1-2_start.png");
  const e2e::RunResult r = e2e::runDreamhop({"--headless", "--scene", "6", "--frames", "60", "--store",
                                             dir.file("p.store"), "--state", dir.file("s.json"), "--screenshot",
                                             shot});
  ASSERT_EQ(r.status, 0) << r.err;
  const Json s = Json::parse(e2e::readFile(dir.file("s.json")));
  EXPECT_EQ(s["scene"], 6);
  EXPECT_NEAR(s["player"]["x"].get<double>(), begin->x, 0.05);
  EXPECT_NEAR(s["player"]["y"].get<double>(), begin->y, 0.2) << "she stands on the ground";
  EXPECT_EQ(s["lives"], 3) << "an empty store gives three lives";
  expectScreenshot(shot);
}

}  // namespace
