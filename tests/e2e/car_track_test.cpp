// The car track (tests/e2e/fixtures/car_track.tmj) played through the real game with --map:
// the replay tests/e2e/replays/car-track.replay (composed from its .plan) only presses jump
// once, at the pit; the car drives itself past the doll, over the pit, past the puzzle piece
// and into the exit door, and the won level leads to world 1's level map.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/car-track.replay";
const std::string kMap = DREAMHOP_SOURCE_DIR "/tests/e2e/fixtures/car_track.tmj";

// Looks for the exact line "# mark NAME" and returns the number on the first "f " line after it.
// With "# mark jump" followed by "f 120 ...", the text after "f " starts with 120 and stoi stops
// at the space, giving 120.
int markFrame(const std::string& name) {
  std::istringstream in(e2e::readFile(kReplay));
  bool found = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "# mark " + name) found = true;
    else if (found && line.rfind("f ", 0) == 0) return std::stoi(line.substr(2));
  }
  ADD_FAILURE() << "the replay has no frame after \"# mark " << name << "\"";
  return 0;
}

// Each call is a new process that replays from the beginning, so two calls give independent
// snapshots of the same run. The state is parsed before the temporary folder goes.
Json play(int frames, const std::string& screenshot = "") {
  e2e::TempDir dir;
  std::vector<std::string> args{"--headless", "--map", kMap, "--replay", kReplay, "--state", dir.file("state.json")};
  // Zero frames leaves the option out, and the replay then plays to its end.
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  if (!screenshot.empty()) args.insert(args.end(), {"--screenshot", screenshot});
  const e2e::RunResult r = e2e::runDreamhop(args, 120);
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string text = e2e::readFile(dir.file("state.json"));
  if (text.empty()) {
    ADD_FAILURE() << "no end state";
    return Json::object();
  }
  return Json::parse(text);
}

// Takes the first object of that name; a missing one fails the test and gives 0, so the caller's
// comparison still runs.
double objectX(const Json& state, const std::string& name) {
  for (const Json& o : state["objects"]) {
    if (o["name"] == name) return o["x"].get<double>();
  }
  ADD_FAILURE() << "no object " << name;
  return 0;
}

TEST(CarTrack, TheCarDrivesItselfOverThePitAndStopsAtTheExit) {
  const Json start = play(2);
  for (const Json& o : start["objects"]) {
    if (o["name"] == "Player") {
      const Json& b = o["behaviours"];
      EXPECT_NE(std::find(b.begin(), b.end(), "CarroPlayerController"), b.end());
    }
  }
  const Json jump = play(markFrame("jump"));
  EXPECT_GT(jump["player"]["x"].get<double>(), 10) << "it got to the pit with no key held";
  EXPECT_EQ(jump["store"].value("bonecaTake", 0), 1) << "the doll on the way";

  // Twenty frame steps after the press the car should be in mid-jump.
  const Json over = play(markFrame("jump") + 20);
  EXPECT_GT(over["player"]["y"].get<double>(), 3.5) << "in the air over the pit";

  const Json atExit = play(markFrame("exit"));
  EXPECT_NEAR(atExit["player"]["x"].get<double>(), objectX(atExit, "ExitDoor"), 1.6);
  const Json later = play(markFrame("exit") + 60);
  // Compared exactly, not within a tolerance: a car still creeping after 60 more frame steps would
  // fail here.
  EXPECT_EQ(later["player"]["x"], atExit["player"]["x"]) << "stopped at the exit";
  EXPECT_EQ(later["store"].value("puzzleTake", 0), 1);

  // The folder belongs to the test and not to play, whose own is removed on return, so the picture
  // is still there for the last check.
  e2e::TempDir dir;
  const Json end = play(0, dir.file("end.png"));
  EXPECT_EQ(end["store"].value("level1-2", 0), 4) << "won with the doll and the piece";
  EXPECT_EQ(end["store"].value("level1-3", 0), 1) << "the next level is open";
  EXPECT_EQ(end["visited"], Json::array({6, 3})) << "no life lost, then world 1's level map";
  // The key has to be present with a null value, because operator[] on a const json may not be
  // used with a missing key.
  EXPECT_EQ(end["lives"], nullptr) << "the level map has no girl";
  EXPECT_TRUE(e2e::fileExists(dir.file("end.png")));
}

}  // namespace
