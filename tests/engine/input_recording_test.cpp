// Recordings: readable text that reads back to the same frames, clear errors with the line.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/recording.h"
#include "tests/e2e/e2e_support.h"

namespace {

using eng::InputFrame;
using eng::Touch;
using eng::TouchPhase;

// Covers the inputs most tests need; the vertical axis and the menu flags keep their defaults and
// are set by hand where wanted.
InputFrame frame(float h, bool jump = false, bool fire = false, std::vector<Touch> touches = {}) {
  InputFrame f;
  f.horizontal = h;
  f.jump = jump;
  f.fire1 = fire;
  f.touches = std::move(touches);
  return f;
}

TEST(InputRecording, WritesReadableTextWithRunsFolded) {
  e2e::TempDir dir;
  eng::Recording rec;
  rec.seed = 42;
  rec.scene = 6;
  // The value's type picks the letter in the file: the int 3 is written as "i" and the float
  // 500.0f as "f". The expected text has "time" before "vidas", so entries come out in key order
  // and not in the order given here.
  rec.store = {{"vidas", 3}, {"time", 500.0f}};
  rec.frames.push_back(frame(0));
  // These are frames 1 to 30. The first is written in full and the other 29 become "repeat 29", so
  // the next written frame is number 31.
  for (int i = 0; i < 30; ++i) rec.frames.push_back(frame(1, true));
  rec.frames.push_back(frame(-1, false, true, {Touch{0, TouchPhase::Began, {100.5f, 200}}}));
  std::string error;
  ASSERT_TRUE(eng::writeRecording(rec, dir.file("play.rec"), error)) << error;
  // Inputs at rest are left out, which is why an idle frame is just "f 0".
  EXPECT_EQ(e2e::readFile(dir.file("play.rec")),
            "dreamhop-recording 1\n"
            "seed 42\n"
            "scene 6\n"
            "store f \"time\" 500\n"
            "store i \"vidas\" 3\n"
            "f 0\n"
            "f 1 h=1 jump\n"
            "repeat 29\n"
            "f 31 h=-1 fire touch=0:began:100.5,200\n"
            "end\n");
}

TEST(InputRecording, ReadsBackExactlyWhatWasWritten) {
  e2e::TempDir dir;
  eng::Recording rec;
  // The largest 32-bit unsigned value, which a reader using a signed 32-bit number could not hold.
  rec.seed = 4294967295u;
  rec.scene = 57;
  // The first key holds quotes and a backslash, which must be escaped inside the quoted key. 0.1f
  // has no exact decimal form of its own, so it tests that enough digits are written.
  rec.store = {{"a \"quoted\" \\ key", -7}, {"time", 0.1f}, {"level1-1", 4}};
  const std::vector<Touch> two = {Touch{3, TouchPhase::Moved, {0.25f, 719.75f}},
                                  Touch{4, TouchPhase::Stationary, {1279, 0}}};
  for (int i = 0; i < 1000; ++i) rec.frames.push_back(frame(0));
  // The float nearest to one third. Nine significant digits are enough to bring any float back
  // exactly; six would give a neighbour.
  rec.frames.push_back(frame(0.333333343f));
  rec.frames.push_back(frame(0, true, true, two));
  // Equal to the frame before it, touches included, so the fold must bring back the touches as
  // well.
  rec.frames.push_back(frame(0, true, true, two));
  rec.frames.push_back(frame(0, false, false, {Touch{3, TouchPhase::Ended, {1, 2}}, Touch{4, TouchPhase::Canceled, {3, 4}}}));
  rec.frames.push_back(frame(0));
  // The menu and pause inputs, each alone and all at once.
  for (bool eng::InputFrame::*flag : {&eng::InputFrame::submit, &eng::InputFrame::cancel, &eng::InputFrame::pause,
                                      &eng::InputFrame::focusLost}) {
    eng::InputFrame f = frame(0);
    // `flag` is a pointer to a member, so each pass sets a different one of the four flags and
    // leaves the others off.
    f.*flag = true;
    rec.frames.push_back(f);
  }
  eng::InputFrame menu = frame(-1, true, true);
  menu.vertical = -1;
  menu.submit = menu.cancel = menu.pause = menu.focusLost = true;
  rec.frames.push_back(menu);
  std::string error;
  ASSERT_TRUE(eng::writeRecording(rec, dir.file("r"), error)) << error;
  eng::Recording back;
  ASSERT_TRUE(eng::readRecording(dir.file("r"), back, error)) << error;
  EXPECT_EQ(back.seed, rec.seed);
  EXPECT_EQ(back.scene, rec.scene);
  EXPECT_EQ(back.store, rec.store);
  EXPECT_EQ(back.frames, rec.frames);
  // A thousand idle frames take two lines, not a thousand.
  const std::string text = e2e::readFile(dir.file("r"));
  // The file comes to 19 lines: 6 up to the last store entry, 2 for the idle run, 10 for the
  // remaining frames and 1 for "end". A single extra line would already fail this.
  EXPECT_LT(std::count(text.begin(), text.end(), '\n'), 20);
}

TEST(InputRecording, AcceptsAHandWrittenFile) {
  e2e::TempDir dir;
  // Mixes what a person or an editor may leave in the file: comments, a blank line, a Windows line
  // ending, extra spaces, and inputs in another order than the writer's.
  e2e::writeFile(dir.file("hand.rec"),
                 "dreamhop-recording 1\n"
                 "# run right for a second, then jump\n"
                 "seed 7\r\n"
                 "scene 6\n"
                 "\n"
                 "f 0   h=1\n"
                 "repeat 59\n"
                 "f 60 jump h=1\n"
                 "end\n"
                 "# trailing comments are fine\n");
  eng::Recording rec;
  std::string error;
  ASSERT_TRUE(eng::readRecording(dir.file("hand.rec"), rec, error)) << error;
  EXPECT_EQ(rec.seed, 7u);
  EXPECT_EQ(rec.scene, 6);
  // One frame, 59 repeats of it and the jump make 61, so the run fills indices 0 to 59 and the
  // jump is at 60.
  ASSERT_EQ(rec.frames.size(), 61u);
  EXPECT_EQ(rec.frames[59], frame(1));
  EXPECT_EQ(rec.frames[60], frame(1, true));
}

// " touch=0:began:1,2 touch=1:began:1,2 ..." with `n` touches.
std::string touches(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += " touch=" + std::to_string(i) + ":began:1,2";
  return out;
}

TEST(InputRecording, ErrorsNameTheFileAndTheLine) {
  e2e::TempDir dir;
  const std::string head = "dreamhop-recording 1\nseed 1\nscene 0\n";
  // `expected` is the start of the message and may stop early. It begins with a line number when
  // one line is at fault and with a space when the whole file is. In the case with "repeat
  // 2097152", the frame before it makes the total 2097153, one over the limit.
  const struct {
    std::string text;
    std::string expected;  // after "<path>:"
  } cases[] = {
      {"", " the recording is empty"},
      {"dreamhop-store 1\n", "1: not a recording"},
      {head + "f 0\nf 2\nend\n", "5: frame 1 expected, found 2"},
      {head + "f 0 walk\nend\n", "4: unknown input \"walk\""},
      {head + "f 0 h=2\nend\n", "4: \"h=2\": an axis is a number from -1 to 1"},
      {head + "f 0 h=nan\nend\n", "4:"},
      {head + "f 0 jump jump\nend\n", "4: jump is given twice"},
      {head + "f 0 pause pause\nend\n", "4: pause is given twice"},
      {head + "f 0 v=1 v=-1\nend\n", "4: v= is given twice"},
      {head + "f 0 touch=1:tapped:3,4\nend\n", "4: touch phase \"tapped\""},
      {head + "f 0 touch=1:began:3\nend\n", "4: a touch is written touch=ID:PHASE:X,Y"},
      {head + "repeat 3\nend\n", "4: repeat needs a frame before it"},
      {head + "f 0\nrepeat 0\nend\n", "5: repeat takes a count of 1 or more"},
      {head + "f 0\nrepeat 99999999999\nend\n", "5: repeat takes a count"},
      {head + "f 0\nstore i \"vidas\" 3\nend\n", "5: store entries must come before the first frame"},
      {head + "store i \"vidas\" 3\nstore i \"vidas\" 4\nend\n", "5: the store key \"vidas\" is given twice"},
      {head + "store i \"\" 3\nend\n", "4: the key is empty"},
      {head + "store f \"time\" inf\nend\n", "4: \"inf\" is not a finite float"},
      {head + "store x \"time\" 1\nend\n", "4: a store entry is written"},
      {head + "f 0\n", " the recording is cut short (no \"end\" line)"},
      {"dreamhop-recording 1\nscene 0\nend\n", " the recording has no \"seed\" line"},
      {"dreamhop-recording 1\nseed -1\n", "2: seed \"-1\" is not a number"},
      {"dreamhop-recording 1\nseed 1\nscene -3\n", "3: scene \"-3\" is not a build index"},
      {head + "end\nf 0\n", "5: nothing may follow \"end\""},
      {head + "jump\nend\n", "4: unknown line \"jump\""},
      // Store lines are read by tokens: a line cut anywhere is an error, never a crash.
      {head + "store\nend\n", "4: a store entry is written"},
      {head + "store \nend\n", "4: a store entry is written"},
      {head + "  store i\nend\n", "4: a key in double quotes was expected"},
      {head + "store i \"vidas\nend\n", "4:"},
      {head + "store i \"vidas\"\nend\n", "4: one value should follow the key"},
      {head + "store i \"vidas\"3\nend\n", "4: one value should follow the key"},
      {head + "store i \"vidas\" 3 4\nend\n", "4: one value should follow the key"},
      {head + "store\ti\t\"vidas\"\t\nend\n", "4: one value should follow the key"},
      {head + "f\nend\n", "4: a frame is written f N"},
      {head + "seed\n", "4: seed takes one number"},
      {head + "repeat\n", "4: repeat takes a count"},
      {head + "f 0 touch=\nend\n", "4: a touch is written"},
      {head + "f 0 touch=::,\nend\n", "4: touch id"},
      {head + "f 0 h=\nend\n", "4: \"h=\": an axis is a number"},
      // Limits that keep a small file from taking all memory.
      {head + "f 0" + touches(33) + "\nend\n", "4: more than 32 touches in one frame"},
      {head + "f 0\nrepeat 2097152\nend\n", "5: the recording is too long (more than 2097152 frames)"},
      {head + "f 0" + touches(32) + "\nrepeat 200000\nend\n", "5: the recording holds too many touches"},
      {head + "f 0 " + std::string(9000, 'x') + "\nend\n", "4: the line is longer than 8192 bytes"},
  };
  for (const auto& c : cases) {
    const std::string path = dir.file("bad.rec");
    e2e::writeFile(path, c.text);
    eng::Recording rec;
    std::string error;
    EXPECT_FALSE(eng::readRecording(path, rec, error)) << c.text;
    // Checks the path first and the rest separately, so that the table need not know the temporary
    // folder.
    EXPECT_EQ(error.substr(0, path.size() + 1), path + ":") << error;
    // Compares as many characters as `expected` has; the message may go on after them.
    EXPECT_EQ(error.substr(path.size() + 1, c.expected.size()), c.expected) << "got: " << error;
    // The message must stay on one line even though it quotes parts of the input.
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  eng::Recording rec;
  std::string error;
  EXPECT_FALSE(eng::readRecording(dir.file("missing.rec"), rec, error));
  EXPECT_EQ(error, dir.file("missing.rec") + ": cannot open the recording");
  EXPECT_FALSE(eng::readRecording(dir.path(), rec, error));
  EXPECT_EQ(error, dir.path() + ": is a folder, not a recording");
  // This device never reaches an end, so it has to be refused by its kind before any reading
  // starts.
  EXPECT_FALSE(eng::readRecording("/dev/zero", rec, error));
  EXPECT_EQ(error, "/dev/zero: is a device, not a recording");
}

TEST(InputRecording, ARecordingWithinTheLimitsReadsBack) {
  e2e::TempDir dir;
  eng::Recording rec;
  std::vector<Touch> most;
  // 32 touches is the most one frame may hold, so this frame sits right at that limit.
  for (int i = 0; i < 32; ++i) most.push_back(Touch{i, TouchPhase::Stationary, {1279.5f, 719.25f}});
  rec.frames.push_back(frame(1, true, true, most));
  // Fills up to exactly the allowed number of frames, the first one included. The idle ones are
  // equal, so they fold into a short file.
  rec.frames.resize(eng::kMaxRecordingFrames, frame(0));
  std::string error;
  ASSERT_TRUE(eng::writeRecording(rec, dir.file("long.rec"), error)) << error;
  eng::Recording back;
  ASSERT_TRUE(eng::readRecording(dir.file("long.rec"), back, error)) << error;
  EXPECT_EQ(back.frames, rec.frames);

  // What could not be read back is not written.
  rec.frames.push_back(frame(0));
  // One frame over the limit. The writer applies the reader's limits, so it does not produce a
  // file that could not be loaded.
  EXPECT_FALSE(eng::writeRecording(rec, dir.file("too-long.rec"), error));
  EXPECT_NE(error.find("more than 2097152 frame steps"), std::string::npos) << error;
  rec.frames = {frame(0, false, false, most)};
  // The 33rd touch. The list of frames was cut to one just before, so the touch limit is the one
  // that refuses here.
  rec.frames[0].touches.push_back(Touch{});
  EXPECT_FALSE(eng::writeRecording(rec, dir.file("too-many.rec"), error));
  EXPECT_NE(error.find("more than 32 touches"), std::string::npos) << error;
  // Neither refusal may leave a file behind, not even a partial one.
  EXPECT_FALSE(e2e::fileExists(dir.file("too-long.rec")));
  EXPECT_FALSE(e2e::fileExists(dir.file("too-many.rec")));
}

TEST(InputRecording, WritingReplacesTheFileAtomically) {
  e2e::TempDir dir;
  const std::string path = dir.file("play.rec");
  e2e::writeFile(path, "an earlier recording");
  eng::Recording rec;
  rec.frames = {frame(1)};
  std::string error;
  // A folder where the recording should go: refused, nothing made beside it.
  EXPECT_FALSE(eng::writeRecording(rec, dir.path(), error));
  EXPECT_NE(error.find("cannot write the recording"), std::string::npos) << error;
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"play.rec"});
  ASSERT_TRUE(eng::writeRecording(rec, path, error)) << error;
  // The old file had this name too, so the list alone does not show the replacement; reading it
  // back below does.
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"play.rec"}) << "no temporary file is left";
  eng::Recording back;
  ASSERT_TRUE(eng::readRecording(path, back, error)) << error;
  EXPECT_EQ(back.frames, rec.frames);
}

TEST(InputRecording, RefusesToWriteWhatItCouldNotReadBack) {
  e2e::TempDir dir;
  eng::Recording rec;
  // The format is read line by line, so a raw line break in a key would split its store entry in
  // two.
  rec.store = {{"bad\nkey", 1}};
  std::string error;
  EXPECT_FALSE(eng::writeRecording(rec, dir.file("r"), error));
  EXPECT_NE(error.find("control character"), std::string::npos) << error;
  // Clears the bad key, so that the missing folder is what makes the next write fail. The writer
  // does not create folders.
  rec.store.clear();
  EXPECT_FALSE(eng::writeRecording(rec, dir.file("no-folder/r"), error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

TEST(InputRecording, ReplayPlaysItsFramesThenNothing) {
  eng::ReplaySource replay({frame(1), frame(-1, true)});
  EXPECT_FALSE(replay.finished());
  EXPECT_EQ(replay.next(), frame(1));
  EXPECT_EQ(replay.next(), frame(-1, true));
  // True as soon as the last frame has been handed out, without a further call to `next`.
  EXPECT_TRUE(replay.finished());
  // Past the end the source keeps answering, with a frame in which nothing is pressed, so a game
  // may step on after its replay.
  EXPECT_EQ(replay.next(), InputFrame{});
}

}  // namespace
