// Level 4-4, the rainbow drive, played through the real game: the car drives itself and the
// replay tests/e2e/replays/4-4.replay (composed from its .plan) only presses jump. It lands
// on the bouncy cloud from a jump for the doll, meets the drifting cloud planks over the
// gaps no jump clears, takes the puzzle piece with the jump from the road's very edge and
// wins at the gate without losing a life. Variants of the plan, composed here, show that the
// doll and the piece are rewards for those exact moves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";
const std::string kReplay = kReplays + "4-4.replay";

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

Json play(const std::string& replay, int frames) {
  std::vector<std::string> args{"--headless", "--replay", replay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  return e2e::runForState(args, replay);
}

Json play(int frames) { return play(kReplay, frames); }

std::vector<std::string> planLines() {
  std::vector<std::string> lines;
  std::istringstream in(e2e::readFile(kReplays + "4-4.plan"));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// "wait 93" -> 93; any other line -> -1.
int waitOf(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::string what;
  int frames = 0;
  return (in >> what >> frames) && what == "wait" ? frames : -1;
}

// The winning plan with the press after `mark NAME` moved `shift` frames later (earlier when
// negative), or, with `drop`, left out. Writes and composes it in `dir`; returns the replay.
std::string variant(const e2e::TempDir& dir, const std::string& mark, int shift, bool drop = false) {
  std::vector<std::string> lines = planLines();
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != "mark " + mark) ++at;
  EXPECT_LT(at + 2, lines.size()) << "the plan has no mark " << mark;
  if (at + 2 >= lines.size()) return "";
  const std::size_t before = at - 1, press = at + 1, after = at + 2;
  EXPECT_GT(waitOf(lines[before]) + shift, 0);
  EXPECT_GT(waitOf(lines[after]) - shift, 0);
  lines[before] = "wait " + std::to_string(waitOf(lines[before]) + shift);
  lines[after] = "wait " + std::to_string(waitOf(lines[after]) - shift);
  if (drop) lines[press] = "wait 1";
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  const std::string name = dir.file(mark + (drop ? "-dropped" : "") + std::to_string(shift));
  e2e::writeFile(name + ".plan", text);
  const std::string compose = "python3 '" DREAMHOP_SOURCE_DIR "/tools/replays/compose.py' '" + name + ".plan' -o '" +
                              name + ".replay' > /dev/null";
  EXPECT_EQ(std::system(compose.c_str()), 0) << compose;
  return name + ".replay";
}

TEST(Level44, TheDollNeedsTheJumpOntoTheBouncyCloud) {
  const int bouncer = markFrame("bouncer");
  EXPECT_EQ(play(bouncer)["store"].value("bonecaTake", 0), 0);
  const Json thrown = play(bouncer + 75);
  EXPECT_EQ(thrown["store"].value("bonecaTake", 0), 1) << "landed on from a jump, the cloud throws the car to the doll";
  EXPECT_EQ(thrown["lives"], 3);

  // Driven straight into, the bouncy cloud throws the car only as high as a jump.
  e2e::TempDir dir;
  const Json driven = play(variant(dir, "bouncer", 0, true), bouncer + 120);
  EXPECT_EQ(driven["store"].value("bonecaTake", 0), 0) << "the doll is out of reach without the jump";
  EXPECT_EQ(driven["lives"], 3) << "and missing it costs nothing";
  EXPECT_GT(driven["player"]["x"].get<double>(), 84) << "the car drove on";
}

TEST(Level44, TheDriftingPlanksCarryTheCarOverTheWideGaps) {
  for (const char* mark : {"plank2", "plank3"}) {
    SCOPED_TRACE(mark);
    // A second after the jump the car has landed: on the plank, over the gap.
    const Json landed = play(markFrame(mark) + 59);
    const std::vector<Json> planks = e2e::objectsNamed(landed, "CloudPlank");
    const Json* plank = nullptr;
    double nearest = 1e9;
    for (const Json& p : planks) {
      const double d = std::abs(p["x"].get<double>() - landed["player"]["x"].get<double>());
      if (d < nearest) nearest = d, plank = &p;
    }
    ASSERT_NE(plank, nullptr) << "no cloud plank in the scene";
    EXPECT_LT(nearest, 1.6) << "the car is on the plank";
    EXPECT_NEAR(landed["player"]["y"].get<double>(), (*plank)["y"].get<double>() + 0.95, 0.25)
        << "standing on it, not falling";
    const Json across = play(markFrame(mark) + 110);
    EXPECT_EQ(across["lives"], 3) << "it reached the far side";
    EXPECT_EQ(across["hp"], 3);
  }
}

TEST(Level44, ThePieceNeedsTheJumpFromTheRoadsVeryEdge) {
  const int edge = markFrame("edge");
  EXPECT_EQ(play(edge)["store"].value("puzzleTake", 0), 0);
  EXPECT_EQ(play(edge + 40)["store"].value("puzzleTake", 0), 1) << "taken at the top of the jump off the edge";

  e2e::TempDir dir;
  const Json early = play(variant(dir, "edge", -20), edge + 40);
  EXPECT_EQ(early["store"].value("puzzleTake", 0), 0) << "a jump a third of a second early passes below the piece";
}

TEST(Level44, TheWinningDriveStoresFourAndOpensTheNextLevel) {
  const Json atExit = play(markFrame("exit") + 5);
  const Json* gate = e2e::findObject(atExit, "Exit");
  ASSERT_NE(gate, nullptr);
  EXPECT_NEAR(atExit["player"]["x"].get<double>(), (*gate)["x"].get<double>(), 1.6) << "the car stops at the gate";
  EXPECT_EQ(atExit["store"].value("level4-4", 0), 1) << "not stored before the win sequence";

  const Json end = play(0);
  EXPECT_EQ(end["scene"], 31) << "world 4's level map after the win";
  EXPECT_EQ(end["store"].value("level4-4", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(end["store"].value("level4-5", 0), 1) << "the next level is open";
  EXPECT_EQ(end["store"].value("level4-3", 0), 4) << "other levels are left alone";
  EXPECT_EQ(end["visited"], Json::array({35, 31})) << "no life lost on the way";
}

// The winning route is not a knife's edge: every jump of its plan made 4 frame steps earlier
// or later still wins the level with both items. A change to the level or to the car that
// leaves the route this narrow shows here before a player feels it.
TEST(Level44, TheWinningRouteWinsWithEveryJumpFourFramesEarlyOrLate) {
  const std::vector<e2e::ShiftedRun> runs = e2e::playShiftedPresses(kReplays + "4-4.plan", {"jump"});
  for (const e2e::ShiftedRun& run : runs) {
    SCOPED_TRACE(run.what);
    ASSERT_FALSE(run.end.is_null()) << "the run wrote no end state";
    EXPECT_EQ(run.end["scene"], 31) << "the level was not won";
    EXPECT_EQ(run.end["store"].value("level4-4", 0), 4) << "won without both items";
  }
  EXPECT_GE(runs.size() / 2, 12u) << "the plan has fewer jumps than the route needs";
}

}  // namespace
