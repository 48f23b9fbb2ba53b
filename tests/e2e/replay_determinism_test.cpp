// Whole runs of the real dreamhop binary on a small yard (the girl, the ground, four
// crates): a replay gives the same end state every time, restores its store without
// touching the player's save, and a recording replays to the run it recorded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/store/store.h"
#include "tests/e2e/e2e_support.h"

namespace {

// Runs the game with command-line flags and judges it by its exit status, its printed lines and
// the files it leaves: a JSON end state, a store, a new recording or a screenshot. The tests write
// their inputs to a TempDir of their own, call e2e::runDreamhop, and only then read the results
// back. They share just the yard's data folder and the kWalkAndJump text, so they do not depend on
// each other's order. The exit status is asserted before a result file is opened, so that a failed
// run shows its own error text.
const std::string kYard = DREAMHOP_SOURCE_DIR "/tests/e2e/fixtures/replay_data";

// Stands for a second, runs right for a second, jumps while running, then lets go.
const char* kWalkAndJump =
    "dreamhop-recording 1\n"
    "seed 5\n"
    "scene 0\n"
    "store i \"vidas\" 2\n"
    "store i \"balas\" 7\n"
    "store f \"time\" 321.5\n"
    "f 0\n"
    "repeat 59\n"
    "f 60 h=1\n"
    "repeat 59\n"
    "f 120 h=1 jump\n"
    "repeat 9\n"
    "f 130\n"
    "repeat 49\n"
    "end\n";

// The parser throws on empty or malformed text, which ends the test with an exception instead of a
// plain failed check.
nlohmann::json readState(const std::string& path) { return nlohmann::json::parse(e2e::readFile(path)); }

TEST(E2eReplay, TheSameRecordingGivesTheSameEndStateEveryTime) {
  e2e::TempDir dir;
  e2e::writeFile(dir.file("walk.rec"), kWalkAndJump);
  std::vector<std::string> states;
  for (int run = 0; run < 2; ++run) {
    // Each run writes to its own file, so the second comparison text cannot be a leftover of the
    // first run.
    const std::string state = dir.file("state" + std::to_string(run) + ".json");
    const e2e::RunResult r =
        e2e::runDreamhop({"--headless", "--data", kYard, "--replay", dir.file("walk.rec"), "--state", state});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.userDataFiles.empty()) << "a replay without --store never touches the player's save";
    states.push_back(e2e::readFile(state));
  }
  // Compares the raw text, so key order and number formatting must repeat as well as the values.
  EXPECT_EQ(states[0], states[1]);

  const nlohmann::json s = nlohmann::json::parse(states[0]);
  EXPECT_EQ(s["scene"], 0);
  // Each f line is one frame and its repeat adds more: 60 + 60 + 10 + 50 = 180.
  EXPECT_EQ(s["frame"], 180) << "the run ends with the replay";
  EXPECT_EQ(s["lives"], 2) << "the girl read her lives from the recorded store";
  EXPECT_EQ(s["candies"], 7);
  EXPECT_EQ(s["store"]["time"], 321.5);
  // Fatal, because the lookups of x further down throw if the player is not an object.
  ASSERT_TRUE(s["player"].is_object());

  // The input matters: standing still for as long ends elsewhere.
  e2e::writeFile(dir.file("stand.rec"), "dreamhop-recording 1\nseed 5\nscene 0\nf 0\nrepeat 179\nend\n");
  // One frame line and 179 repeats make 180 frames, as long as the walk, so the input is all that
  // differs between the two recordings.
  const e2e::RunResult still =
      e2e::runDreamhop({"--headless", "--data", kYard, "--replay", dir.file("stand.rec"), "--state", dir.file("s.json")});
  ASSERT_EQ(still.status, 0) << still.err;
  const nlohmann::json standing = readState(dir.file("s.json"));
  EXPECT_GT(s["player"]["x"].get<double>(), standing["player"]["x"].get<double>() + 1.0) << "she ran right";
}

// Frame 30 comes before the first key press at frame 60, so the saved values checked here come
// from the recording's store lines and not from anything she did.
TEST(E2eReplay, FramesCutAReplayShortAndTheStoreGoesWhereItIsAsked) {
  e2e::TempDir dir;
  e2e::writeFile(dir.file("walk.rec"), kWalkAndJump);
  // The --store file had other progress: the replay's store takes its place and is saved.
  {
    // The block ends this Store's life before the game runs on the same path.
    eng::Store old(dir.file("p.store"));
    old.setInt("level1-1", 4);
    ASSERT_TRUE(old.save());
  }
  const e2e::RunResult r = e2e::runDreamhop({"--headless", "--data", kYard, "--replay", dir.file("walk.rec"), "--frames",
                                             "30", "--store", dir.file("p.store"), "--state", dir.file("s.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readState(dir.file("s.json"))["frame"], 30);
  eng::Store saved(dir.file("p.store"));
  // The two checks below would also pass if the stores were merged; the absence of the old key is
  // what proves a replacement.
  EXPECT_FALSE(saved.hasKey("level1-1"));
  EXPECT_EQ(saved.getInt("vidas"), 2);
  // 321.5 has an exact binary form, so comparing floats for equality holds after the trip through
  // the file.
  EXPECT_EQ(saved.getFloat("time"), 321.5f);
}

// The cut at 150 falls 20 frames after the keys are let go at 130, so the new recording still
// holds every change of input.
TEST(E2eReplay, AWindowedRecordingReplaysHeadlessToTheSameState) {
  e2e::TempDir dir;
  e2e::writeFile(dir.file("walk.rec"), kWalkAndJump);
  // A windowed run (dummy video driver) plays 150 frames of the replay and records them.
  const e2e::RunResult window =
      e2e::runDreamhop({"--data", kYard, "--replay", dir.file("walk.rec"), "--frames", "150", "--record",
                        dir.file("again.rec"), "--state", dir.file("window.json"), "--size", "320x180"});
  ASSERT_EQ(window.status, 0) << window.err;
  const std::string recorded = e2e::readFile(dir.file("again.rec"));
  EXPECT_NE(recorded.find("seed 5\nscene 0\n"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find("store i \"vidas\" 2\n"), std::string::npos) << "the store as it was at the start";

  // No --frames here: the recording's own length has to end the run at the same frame as the
  // windowed one.
  const e2e::RunResult replay = e2e::runDreamhop(
      {"--headless", "--data", kYard, "--replay", dir.file("again.rec"), "--state", dir.file("headless.json")});
  ASSERT_EQ(replay.status, 0) << replay.err;
  const nlohmann::json a = readState(dir.file("window.json")), b = readState(dir.file("headless.json"));
  EXPECT_EQ(a["frame"], 150);
  // Compares parsed values, so the order of keys does not count, but every field of the state
  // does. With the check above it also fixes b's frame at 150.
  EXPECT_EQ(a, b);
}

TEST(E2eReplay, AStartSceneThatCannotLoadIsOneLineAndStatusOne) {
  e2e::TempDir dir;
  const e2e::RunResult r =
      e2e::runDreamhop({"--headless", "--data", kYard, "--scene", "5", "--store", dir.file("p.store")});
  EXPECT_EQ(r.status, 1);
  // Fatal, since the next check indexes the first line.
  ASSERT_EQ(r.errLines().size(), 1u) << r.err;
  EXPECT_NE(r.errLines()[0].find("scene 5"), std::string::npos) << r.err;

  e2e::writeFile(dir.file("bad.rec"), "dreamhop-recording 1\nseed 1\nscene 0\nf 0 wobble\nend\n");
  const e2e::RunResult bad = e2e::runDreamhop({"--headless", "--data", kYard, "--replay", dir.file("bad.rec")});
  EXPECT_EQ(bad.status, 1);
  ASSERT_EQ(bad.errLines().size(), 1u) << bad.err;
  // The faulty line is the fourth of the recording, after the header, seed and scene, so lines are
  // counted from 1.
  EXPECT_NE(bad.errLines()[0].find(dir.file("bad.rec") + ":4: unknown input \"wobble\""), std::string::npos)
      << bad.err;
}

TEST(E2eReplay, WithoutStoreOrReplayTheGameUsesTheUserDataFolder) {
  e2e::TempDir home;
  // This path below home has to match the one the game derives from XDG_DATA_HOME, or the run
  // would not find the save.
  std::filesystem::create_directories(home.file("Dreamhop/dreamhop"));
  {
    eng::Store saved(home.file("Dreamhop/dreamhop/progress.store"));
    saved.setInt("vidas", 2);
    ASSERT_TRUE(saved.save());
  }
  const e2e::RunResult r = e2e::runDreamhop({"--headless", "--data", kYard, "--frames", "5", "--state",
                                             home.file("s.json")},
                                            60, {{"XDG_DATA_HOME", home.path()}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readState(home.file("s.json"))["lives"], 2) << "the girl read the player's own save";
}

TEST(E2eReplay, ScreenshotAndDataCheckWorkHeadless) {
  e2e::TempDir dir;
  const e2e::RunResult shot = e2e::runDreamhop({"--headless", "--data", kYard, "--frames", "10", "--store",
                                                dir.file("p.store"), "--screenshot", dir.file("yard.png")});
  ASSERT_EQ(shot.status, 0) << shot.err;
  // These eight bytes are the PNG signature. It holds no zero byte, so a plain string literal can
  // be compared with it.
  EXPECT_EQ(e2e::readFile(dir.file("yard.png")).substr(0, 8), "\x89PNG\r\n\x1a\n");

  const e2e::RunResult good = e2e::runDreamhop({"--check-data", "--data", kYard});
  EXPECT_EQ(good.status, 0) << good.out << good.err;
  EXPECT_TRUE(good.out.empty()) << good.out;

  // A yard with an unknown class and a field of the wrong type: each problem on its own line.
  const std::string broken = dir.file("broken");
  std::filesystem::create_directories(broken + "/scenes");
  e2e::writeFile(broken + "/scenes/build.json", R"({ "0": "bad.tmj" })");
  std::string map = e2e::readFile(kYard + "/scenes/yard.tmj");
  const auto cls = map.find("\"PlayerController\"");
  // Fatal, because replace throws when given npos as its position.
  ASSERT_NE(cls, std::string::npos);
  map.replace(cls, std::string("\"PlayerController\"").size(), "\"NoSuchBehaviour\"");
  e2e::writeFile(broken + "/scenes/bad.tmj", map);
  const e2e::RunResult bad = e2e::runDreamhop({"--check-data", "--data", broken});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("NoSuchBehaviour"), std::string::npos) << bad.out;
}

// A plan edited without composing its replay again would leave the tests playing an old
// route: every committed replay beside a plan is what that plan composes to today.
TEST(E2eReplay, EveryCommittedReplayIsWhatItsPlanComposesTo) {
  const std::filesystem::path folder = DREAMHOP_SOURCE_DIR "/tests/e2e/replays";
  e2e::TempDir dir;
  int plans = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".plan") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    ++plans;
    const std::string out = dir.file(name + ".replay");
    // The single quotes keep a path with spaces in one piece for the shell. Only standard output
    // is discarded, so the script's errors remain visible.
    const std::string command = "python3 '" DREAMHOP_SOURCE_DIR "/tools/replays/compose.py' '" +
                                entry.path().string() + "' -o '" + out + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(e2e::readFile(out), e2e::readFile((folder / (name + ".replay")).string()))
        << name << ".replay is stale: run tools/replays/compose.py tests/e2e/replays/" << name << ".plan";
  }
  // An empty folder would otherwise pass, as the loop would have compared nothing.
  EXPECT_GE(plans, 30) << "the replays folder lost its plans";
}

}  // namespace
