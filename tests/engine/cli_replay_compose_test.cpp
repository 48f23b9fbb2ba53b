// tools/replays/compose.py writes what the game reads: a plan with every kind of input,
// composed and read back by the game's own recording reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/input/recording.h"
#include "tests/e2e/e2e_support.h"

namespace {

// Runs the Python script that turns a text plan into a recording and reads the result with the
// game's own reader, so the two must agree on the format and on what each input means. compose
// writes the plan into the test's temp folder and runs the script through the shell, which needs
// python3. Zero means the script succeeded and its recording was read into `out`; otherwise `out`
// is untouched and `error` has the script's stderr.
const std::string kCompose = DREAMHOP_SOURCE_DIR "/tools/replays/compose.py";

// Composes `plan`; returns the exit status and fills `out` with the recording.
int compose(const e2e::TempDir& dir, const std::string& plan, eng::Recording& out, std::string& error) {
  e2e::writeFile(dir.file("p.plan"), plan);
  // The quotes keep a path with spaces in one piece. stderr goes to a file because std::system
  // returns only a status.
  const std::string command = "python3 '" + kCompose + "' '" + dir.file("p.plan") + "' -o '" + dir.file("p.replay") +
                              "' > /dev/null 2> '" + dir.file("err.txt") + "'";
  // On POSIX this is a wait status, not the plain exit code, so callers compare it only with zero.
  const int status = std::system(command.c_str());
  error = e2e::readFile(dir.file("err.txt"));
  if (status != 0) return status;
  EXPECT_TRUE(eng::readRecording(dir.file("p.replay"), out, error)) << error;
  return 0;
}

TEST(CliCompose, MenuKeysPauseKeyAndFocusLossReachTheGameAsRecorded) {
  e2e::TempDir dir;
  eng::Recording r;
  std::string error;
  // "up 2" makes two frames and "focuslost" without a count makes one: 2 + 1 + 1 + 1 + 1 + 1 + 1 =
  // 8.
  ASSERT_EQ(compose(dir,
                    "scene 6\n"
                    "up 2\n"
                    "down+submit 1\n"
                    "cancel 1\n"
                    "pausekey 1\n"
                    "focuslost\n"
                    "right+focuslost 1\n"
                    "left+jump+fire+up+pausekey 1\n",
                    r, error),
            0)
      << error;
  ASSERT_EQ(r.frames.size(), 8u);
  auto frame = [](auto set) {
    // Starting from a default frame also checks that inputs the plan does not name stay off.
    eng::InputFrame f;
    set(f);
    return f;
  };
  const std::vector<eng::InputFrame> expected = {
      frame([](eng::InputFrame& f) { f.vertical = 1; }),
      frame([](eng::InputFrame& f) { f.vertical = 1; }),
      frame([](eng::InputFrame& f) { f.vertical = -1; f.submit = true; }),
      frame([](eng::InputFrame& f) { f.cancel = true; }),
      frame([](eng::InputFrame& f) { f.pause = true; }),
      frame([](eng::InputFrame& f) { f.focusLost = true; }),
      frame([](eng::InputFrame& f) { f.horizontal = 1; f.focusLost = true; }),
      frame([](eng::InputFrame& f) { f.horizontal = -1; f.jump = true; f.fire1 = true; f.vertical = 1; f.pause = true; }),
  };
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(r.frames[i], expected[i]) << "frame " << i;

  // A composed frame reads like one the game wrote itself.
  eng::Recording written = r;
  ASSERT_TRUE(eng::writeRecording(written, dir.file("again.replay"), error)) << error;
  // Comparing bytes also catches differences in the text that the reader would accept.
  EXPECT_EQ(e2e::readFile(dir.file("again.replay")), e2e::readFile(dir.file("p.replay")));
}

TEST(CliCompose, PlansThatCannotBePlayedAreRefusedWithTheirLine) {
  const struct {
    std::string step;
    std::string says;
  } cases[] = {
      {"up+down 1", "line 2: up and down at once cancel out"},
      {"pause 1", "line 2: pause is pausekey (the key) or touch pause (the on-screen button)"},
      {"submit 0", "line 2: a step lasts at least one frame"},
      {"enter 1", "line 2: unknown input \"enter\""},
  };
  for (const auto& c : cases) {
    e2e::TempDir dir;
    eng::Recording r;
    std::string error;
    EXPECT_NE(compose(dir, "scene 6\n" + c.step + "\n", r, error), 0) << c.step;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.step << ": " << error;
  }
}

}  // namespace
