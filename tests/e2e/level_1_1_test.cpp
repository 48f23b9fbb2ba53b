// Level 1-1 played through the real game: its winning replay (tests/e2e/replays/1-1.replay,
// composed from 1-1.plan by tools/replays/compose.py) takes the doll and the puzzle piece,
// stomps the first rat, drops from the low ledge onto the second, eggs two as the chicken
// and reaches the bobbing door; short plans composed here show that the dip at the start
// cannot kill and that the route is not a knife's edge. Each replay carries "# mark NAME"
// comments before the frame steps its plan named, so a run is cut there with --frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::screenshotPath;
using e2e::expectScreenshot;

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";
const std::string kMap = DREAMHOP_SOURCE_DIR "/data/scenes/level_1-1.tmj";
const std::string kCompose = DREAMHOP_SOURCE_DIR "/tools/replays/compose.py";
constexpr int kScene = 41;

int markFrame(const std::string& name) { return e2e::markFrame(kReplays + "1-1.replay", name); }

// Plays a replay headless, up to `frames` frame steps when given, and returns the end state.
Json play(const std::string& replay, int frames = 0, const std::string& screenshot = "") {
  std::vector<std::string> args{"--headless", "--replay", replay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  if (!screenshot.empty()) args.insert(args.end(), {"--screenshot", screenshot});
  return e2e::runForState(args, replay);
}

Json playRoute(int frames = 0, const std::string& screenshot = "") {
  return play(kReplays + "1-1.replay", frames, screenshot);
}

// Composes a plan written here into a replay in `dir` and returns the replay's path.
std::string compose(const e2e::TempDir& dir, const std::string& name, const std::string& plan) {
  const std::string base = dir.file(name);
  e2e::writeFile(base + ".plan", plan);
  const std::string command = "python3 '" + kCompose + "' '" + base + ".plan' -o '" + base + ".replay' > /dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return base + ".replay";
}

// The start of every plan composed here: 1-1 open and not won, three lives, no candy.
const std::string kPlanHead =
    "seed 1\nscene 41\nstore i \"level1-1\" 1\nstore i \"level1-2\" 0\nstore i \"vidas\" 3\nstore i \"balas\" 0\n";

struct Point {
  double x = 0, y = 0;
};

// Where a point or the centre of a rectangle of the level's map stands in the world (y up
// from the map's bottom; Tiled's y runs down from the top).
std::optional<Point> mapPoint(const std::string& name) {
  const Json map = Json::parse(e2e::readFile(kMap));
  const double height = map["height"].get<double>() * map["tileheight"].get<double>();
  for (const Json& layer : map["layers"]) {
    if (!layer.contains("objects")) continue;
    for (const Json& o : layer["objects"]) {
      if (o.value("name", "") != name) continue;
      const double x = o["x"].get<double>() + o.value("width", 0.0) / 2;
      const double y = o["y"].get<double>() + o.value("height", 0.0) / 2;
      return Point{x / 100, (height - y) / 100};
    }
  }
  return std::nullopt;
}

std::size_t rats(const Json& state) { return e2e::objectsNamed(state, "Rato").size(); }

TEST(E2eLevel11, TheFullRunTakesTheDollAndThePieceAndWins) {
  const int exit = markFrame("exit");

  const std::string winShot = screenshotPath("level_1-1_win_screen.png");
  const Json atDoor = playRoute(exit + 150, winShot);
  EXPECT_EQ(atDoor["scene"], kScene);
  EXPECT_EQ(atDoor["store"].value("bonecaTake", 0), 1) << "the doll was taken";
  EXPECT_EQ(atDoor["store"].value("puzzleTake", 0), 1) << "the puzzle piece was taken";
  EXPECT_EQ(atDoor["store"]["level1-1"], 4) << "the result is stored 2 s after the exit";
  const std::optional<Point> door = mapPoint("Exit door");
  ASSERT_TRUE(door) << "the map has no exit door";
  EXPECT_NEAR(atDoor["player"]["x"].get<double>(), door->x, 0.6) << "she stands in the door";
  expectScreenshot(winShot);

  EXPECT_EQ(playRoute(exit + 234)["scene"], kScene) << "the level map comes about 4 s after the exit";
  const Json end = playRoute();
  EXPECT_EQ(end["scene"], 3) << "a won level of world 1 asks for its level map";
  EXPECT_EQ(end["visited"], (std::vector<int>{kScene, 3}));
  const Json& store = end["store"];
  EXPECT_EQ(store["level1-1"], 4) << "won with the doll and the puzzle piece";
  EXPECT_EQ(store["level1-2"], 1) << "the next level is open";
  EXPECT_EQ(store["vidas"], 3) << "no life lost on the way";
  EXPECT_GT(store["balas"].get<int>(), 50) << "the candies that show the way were taken";
  e2e::expectAttemptKeysCleared(store);
}

// The lessons of the route, each seen in the count of rats: the first is stomped on flat
// ground, the second by a drop from the end of the low ledge it walks under, the next two by
// the chicken's eggs; the three after them are passed, and no life is lost.
TEST(E2eLevel11, TheRouteStompsEggsAndPassesTheRatsItMeets) {
  const struct {
    const char* mark;
    int after;  // frame steps after the mark
    std::size_t rats;
  } steps[] = {{"dip", 0, 7}, {"rat1", 60, 6}, {"ledge", 60, 5}, {"eggs", 40, 3}, {"exit", 0, 3}};
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.mark) + " + " + std::to_string(step.after));
    const Json state = playRoute(markFrame(step.mark) + step.after);
    EXPECT_EQ(state["scene"], kScene);
    EXPECT_EQ(rats(state), step.rats);
    EXPECT_EQ(state["lives"], 3);
  }
  const std::string ledgeShot = screenshotPath("level_1-1_low_ledge.png");
  playRoute(markFrame("ledge") - 20, ledgeShot);
  expectScreenshot(ledgeShot);
}

// The first gap of the game is a dip with ground a step below: running into it loses
// nothing, and one jump takes her out on the far side.
TEST(E2eLevel11, TheDipAtTheStartCannotKill) {
  e2e::TempDir dir;
  const std::string inside = compose(dir, "dip", kPlanHead + "wait 30\nright 150\n");
  const Json in = play(inside);
  EXPECT_EQ(in["scene"], kScene);
  EXPECT_EQ(in["lives"], 3);
  EXPECT_GT(in["player"]["x"].get<double>(), 20);
  EXPECT_LT(in["player"]["x"].get<double>(), 24) << "the far side of the dip stops her";
  EXPECT_LT(in["player"]["y"].get<double>(), 2.5) << "she stands in the dip, below the start";
  EXPECT_GT(in["player"]["y"].get<double>(), 1.5) << "on its ground, not falling on";

  const Json out = play(compose(dir, "out", kPlanHead + "wait 30\nright 150\nright+jump 1\nright 70\n"));
  EXPECT_EQ(out["lives"], 3);
  EXPECT_GT(out["player"]["x"].get<double>(), 25) << "one jump takes her out of the dip";
  EXPECT_NEAR(out["player"]["y"].get<double>(), 2.72, 0.1) << "back on the ground of the start";
}

// The checkpoint stands before the second pit: the winning route followed up to the ledge
// before it, then a run straight into the pit, costs a life and starts her again at the flag
// on solid ground, with the doll she took before it kept.
TEST(E2eLevel11, AFallIntoTheSecondPitStartsAgainAtTheCheckpointWithTheDoll) {
  const std::string route = e2e::readFile(kReplays + "1-1.plan");
  const std::string jump = "right+jump 1    # from the ledge's end over the second pit";
  const std::size_t at = route.find(jump);
  ASSERT_NE(at, std::string::npos) << "the plan no longer jumps the second pit";
  e2e::TempDir dir;
  const Json end = play(compose(dir, "fall", route.substr(0, at) + "right 60\nwait 400\n"));
  const std::optional<Point> flag = mapPoint("CheckPointSpawn");
  ASSERT_TRUE(flag);
  EXPECT_EQ(end["visited"], (std::vector<int>{kScene, kScene})) << "the fall reloads the level";
  EXPECT_EQ(end["lives"], 2);
  EXPECT_EQ(end["store"]["checkPoint"], 1);
  EXPECT_EQ(end["store"]["bonecaTake"], 1) << "the doll taken before the fall stays taken";
  EXPECT_FALSE(end["store"].contains("puzzleTake"));
  EXPECT_NEAR(end["player"]["x"].get<double>(), flag->x, 0.3) << "she starts again at the checkpoint";
  EXPECT_NEAR(end["player"]["y"].get<double>(), 2.72, 0.1) << "standing on the ground there";
}

// Every jump and every attack of the winning plan made 4 frame steps earlier or later still
// wins the level with both items: a change to the level or to the girl that leaves the
// route this narrow shows here before a child feels it.
TEST(E2eLevel11, TheWinningRouteWinsWithEveryPressFourFramesEarlyOrLate) {
  const std::vector<e2e::ShiftedRun> runs = e2e::playShiftedPresses(kReplays + "1-1.plan", {"jump", "fire"});
  for (const e2e::ShiftedRun& run : runs) {
    SCOPED_TRACE(run.what);
    ASSERT_FALSE(run.end.is_null()) << "the run wrote no end state";
    EXPECT_EQ(run.end["scene"], 3) << "the level was not won";
    EXPECT_EQ(run.end["store"].value("level1-1", 0), 4) << "won without both items";
  }
  EXPECT_GE(runs.size() / 2, 10u) << "the plan has fewer presses than the route needs";
}

TEST(E2eLevel11, TheLevelStartsWithTheGirlAtTheBeginPointInTheGarden) {
  const std::optional<Point> begin = mapPoint("BeginSpawn");
  ASSERT_TRUE(begin);
  e2e::TempDir dir;
  const std::string shot = screenshotPath("level_1-1_start.png");
  const e2e::RunResult r = e2e::runDreamhop({"--headless", "--scene", std::to_string(kScene), "--frames", "60",
                                             "--store", dir.file("p.store"), "--state", dir.file("s.json"),
                                             "--screenshot", shot});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.errLines().empty()) << r.err;
  const Json s = Json::parse(e2e::readFile(dir.file("s.json")));
  EXPECT_EQ(s["scene"], kScene);
  EXPECT_NEAR(s["player"]["x"].get<double>(), begin->x, 0.05);
  EXPECT_NEAR(s["player"]["y"].get<double>(), begin->y, 0.2) << "she stands on the ground";
  EXPECT_EQ(s["lives"], 3) << "an empty store gives three lives";
  EXPECT_EQ(rats(s), 7u);
  expectScreenshot(shot);
}

}  // namespace
