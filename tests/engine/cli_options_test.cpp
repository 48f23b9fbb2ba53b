// The command line: what each option sets, and one clear line with status 2 for a mistake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"
#include "tests/e2e/e2e_support.h"

namespace {

// Checks the command line at two levels: parse calls app::parseOptions inside the test with a
// program name put in front of the arguments, and the CliBinary tests run the real program for its
// exit status and output streams. After a success the tests read the fields of `out`, after a
// mistake the text in `error`. The argv pointers point into the strings of `args`, so `args` must
// not change once they are collected, and they are good only until parse returns.
bool parse(std::vector<std::string> args, app::Options& out, std::string& error) {
  args.insert(args.begin(), "dreamhop");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  return app::parseOptions(static_cast<int>(argv.size()), argv.data(), out, error);
}

TEST(CliOptions, NoArgumentsPlaysTheBootSceneInAWindow) {
  app::Options o;
  std::string error;
  ASSERT_TRUE(parse({}, o, error)) << error;
  EXPECT_FALSE(o.scene);
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.frames);
  EXPECT_FALSE(o.seed);
  // The --size error in MistakesGiveOneClearLine shows the same 1280x720 as its example.
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 720);
  EXPECT_TRUE(o.storePath.empty());
  EXPECT_FALSE(o.checkData);
  EXPECT_FALSE(o.logLevel) << "the run decides: warnings and errors";
  EXPECT_FALSE(o.help);
}

TEST(CliOptions, EveryOptionSetsItsValue) {
  app::Options o;
  std::string error;
  // The values differ from the defaults, such as 640x480 against 1280x720, so an option that is
  // read but not stored shows up. --verbose is left out because it sets the same field as
  // --log-level. --help at the end must not undo or cut short what came before it.
  ASSERT_TRUE(parse({"--scene", "6", "--headless", "--frames", "600", "--replay", "in.rec", "--record", "out.rec",
                     "--seed", "4294967295", "--store", "p.store", "--state", "s.json", "--screenshot", "s.png",
                     "--data", "d", "--size", "640x480", "--check-data", "--map", "/tmp/try.tmj", "--log-level", "error", "--ads", "preview", "--help"},
                    o, error))
      << error;
  EXPECT_EQ(o.scene, 6);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 600);
  EXPECT_EQ(o.replayPath, "in.rec");
  EXPECT_EQ(o.recordPath, "out.rec");
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_EQ(o.storePath, "p.store");
  EXPECT_EQ(o.statePath, "s.json");
  EXPECT_EQ(o.screenshotPath, "s.png");
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.width, 640);
  EXPECT_EQ(o.height, 480);
  EXPECT_TRUE(o.checkData);
  EXPECT_EQ(o.ads, "preview");
  EXPECT_EQ(o.mapPath, "/tmp/try.tmj");
  EXPECT_EQ(o.logLevel, eng::LogLevel::Error);
  EXPECT_TRUE(o.help);

  app::Options e;
  // The --name=value form, mixed with the two-word form. A later option wins over an earlier one
  // in either form: --scene=57 then --scene 0 gives 0, and --verbose replaces the warning level.
  ASSERT_TRUE(parse({"--frames=0", "--scene=57", "--seed=0", "--scene", "0", "--log-level=warning", "--verbose", "-h"}, e, error)) << error;
  EXPECT_EQ(e.frames, 0) << "zero frames is a run that only loads";
  EXPECT_EQ(e.scene, 0) << "the last one given counts";
  EXPECT_EQ(e.seed, 0u);
  EXPECT_EQ(e.logLevel, eng::LogLevel::Info) << "--verbose is --log-level info";
  EXPECT_TRUE(e.help);
}

// The limits are tried just outside: 58 after the last index 57, and 4294967296 after the largest
// seed. " 3" and "10x" are refused because the whole text must be a number, and one too large to
// hold gets the same message as any other bad value. "--frames" at the end has no value at all,
// while "--frames=" has an empty one, so their messages differ.
TEST(CliOptions, MistakesGiveOneClearLine) {
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--Scene", "1"}, "unknown option --Scene"},
      {{"level.tmj"}, "unexpected argument \"level.tmj\""},
      {{"-x"}, "unexpected argument \"-x\""},
      {{"--scene"}, "--scene needs a value"},
      {{"--headless", "--frames"}, "--frames needs a value"},
      {{"--scene", "58"}, "--scene expects a build index from 0 to 57, not \"58\""},
      {{"--scene", "-1"}, "--scene expects a build index from 0 to 57, not \"-1\""},
      {{"--scene", "six"}, "--scene expects a build index from 0 to 57, not \"six\""},
      {{"--scene", "1.5"}, "--scene expects a build index from 0 to 57, not \"1.5\""},
      {{"--scene", " 3"}, "--scene expects a build index from 0 to 57, not \" 3\""},
      {{"--frames", "-5"}, "--frames expects a number of frame steps, 0 or more, not \"-5\""},
      {{"--frames", "10x"}, "--frames expects a number of frame steps, 0 or more, not \"10x\""},
      {{"--frames", "99999999999999999999999"}, "--frames expects a number of frame steps, 0 or more, not \"99999999999999999999999\""},
      {{"--frames="}, "--frames expects a number of frame steps, 0 or more, not \"\""},
      {{"--seed", "4294967296"}, "--seed expects a number from 0 to 4294967295, not \"4294967296\""},
      {{"--seed", "-1"}, "--seed expects a number from 0 to 4294967295, not \"-1\""},
      {{"--size", "640"}, "--size expects WIDTHxHEIGHT in pixels, each from 16 to 16384, such as 1280x720, not \"640\""},
      {{"--size", "0x480"}, "--size expects WIDTHxHEIGHT in pixels, each from 16 to 16384, such as 1280x720, not \"0x480\""},
      {{"--size", "640x"}, "--size expects WIDTHxHEIGHT in pixels, each from 16 to 16384, such as 1280x720, not \"640x\""},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--store", ""}, "--store expects a file name"},
      {{"--data="}, "--data expects a folder"},
      {{"--ads", "admob"}, "--ads expects null or preview"},
      {{"--map", ""}, "--map expects a file name"},
      {{"--log-level", "INFO"}, "--log-level expects error, warning or info, not \"INFO\""},
      {{"--verbose=1"}, "--verbose takes no value"},
  };
  for (const auto& c : cases) {
    app::Options o;
    std::string error;
    EXPECT_FALSE(parse(c.args, o, error)) << c.args[0];
    // The whole text is compared, without the "dreamhop: " that the real program puts in front.
    EXPECT_EQ(error, c.error);
  }
}

TEST(CliOptions, HelpDocumentsEveryOption) {
  const std::string help = app::helpText();
  // Each entry includes the value's placeholder as the help prints it. A new option has to be
  // added to this list by hand.
  for (const char* option : {"--scene N", "--headless", "--frames N", "--replay FILE", "--record FILE", "--seed N",
                             "--store PATH", "--state FILE", "--screenshot FILE", "--check-data", "--data DIR",
                             "--size WxH", "--map PATH", "--verbose", "--log-level LEVEL", "--ads MODE", "--help"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  // A literal search, so the help must keep this phrase on one line.
  EXPECT_NE(help.find("until the game quits or the replay ends"), std::string::npos)
      << "what --headless does without --frames";
}

// The same through the real program: status 2 and one line on stderr, nothing on stdout.
TEST(CliBinary, UsageErrorsExitWithStatusTwoAndOneLine) {
  // Only the first list names its type: the loop takes the element type from it, and the other
  // braces convert to that.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--bogus"}, {"--scene", "99"},
                                               {"--frames", "-1"}, {"--headless", "--frames"}, {"extra"},
                                               {"--ads", "real"}}) {
    const e2e::RunResult r = e2e::runDreamhop(args);
    EXPECT_EQ(r.status, 2) << args[0] << ": " << r.err;
    ASSERT_EQ(r.errLines().size(), 1u) << r.err;
    // rfind from position 0 can match only at the start, so 0 means the line begins with the
    // prefix.
    EXPECT_EQ(r.errLines()[0].rfind("dreamhop: ", 0), 0u) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

TEST(CliBinary, HelpPrintsToStdoutAndSucceeds) {
  const e2e::RunResult r = e2e::runDreamhop({"--help"});
  EXPECT_EQ(r.status, 0);
  // Exactly the help text: the program may not add even a line break of its own.
  EXPECT_EQ(r.out, app::helpText());
  EXPECT_TRUE(r.err.empty()) << r.err;
}

}  // namespace
