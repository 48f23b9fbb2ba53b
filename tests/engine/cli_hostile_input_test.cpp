// The real binary given what a hostile or careless user gives it: every case ends with one
// clear line and status 1 (never a crash), and nothing it was pointed at is moved or changed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace {

struct HostileCase {
  const char* what;
  std::vector<std::string> args;  // "DIR" stands for the test's folder
  std::string file;               // written to DIR/input first, when not empty
  std::string expected;           // part of the one error line
};

TEST(CliHostileInput, EveryCaseEndsWithOneClearLineAndStatusOne) {
  const std::string head = "dreamhop-recording 1\nseed 1\nscene 6\n";
  std::string manyTouches = "f 0";
  for (int i = 0; i < 1000; ++i) manyTouches += " touch=" + std::to_string(i) + ":began:1,2";
  const HostileCase cases[] = {
      {"a store line cut short", {"--replay", "DIR/input"}, head + "store\nend\n", "input:4: a store entry is written"},
      {"a thousand touches repeated ten million times", {"--replay", "DIR/input"},
       head + manyTouches + "\nrepeat 9999000\nend\n", "input:4: the line is longer than 8192 bytes"},
      {"a frame repeated ten million times", {"--replay", "DIR/input"}, head + "f 0 touch=1:began:1,2\nrepeat 9999000\nend\n",
       "input:5: the recording is too long"},
      {"a folder as a replay", {"--replay", "DIR"}, "", "is a folder, not a recording"},
      {"a device as a replay", {"--replay", "/dev/zero"}, "", "/dev/zero: is a device, not a recording"},
      {"a folder as the store", {"--frames", "1", "--store", "DIR"}, "", "is a folder, not a file"},
      {"a device as the store", {"--frames", "1", "--store", "/dev/full"}, "", "/dev/full is a device, not a file"},
      {"a huge file as the store", {"--frames", "1", "--store", "DIR/input"}, std::string(2u << 20, '\n'),
       "too large to be one"},
      {"a recording into a folder", {"--frames", "1", "--record", "DIR"}, "", "cannot write the recording"},
      {"a screenshot of 16384 x 16384", {"--frames", "1", "--size", "16384x16384", "--screenshot", "DIR/shot.png"}, "",
       "--screenshot: a screenshot of 16384x16384 is larger than"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    e2e::TempDir dir;
    if (!c.file.empty()) e2e::writeFile(dir.file("input"), c.file);
    std::vector<std::string> args = {"--headless", "--scene", "6"};
    for (std::string a : c.args) {
      if (a.rfind("DIR", 0) == 0) a = dir.path() + a.substr(3);
      args.push_back(a);
    }
    const auto before = dir.entries();
    const e2e::RunResult r = e2e::runDreamhop(args, 60);
    EXPECT_EQ(r.status, 1) << r.err;
    bool said = false;
    for (const auto& line : r.errLines()) said = said || line.find(c.expected) != std::string::npos;
    EXPECT_TRUE(said) << "stderr:\n" << r.err;
    EXPECT_EQ(r.err.find("Abort"), std::string::npos) << r.err;
    EXPECT_EQ(dir.entries(), before) << "nothing beside it was made, moved or changed";
    if (!c.file.empty()) {
      EXPECT_EQ(e2e::readFile(dir.file("input")), c.file);
    }
  }
}

TEST(CliHostileInput, ASecondInstanceOnOneStorePlaysWithoutSaving) {
  e2e::TempDir dir;
  const std::string store = dir.file("progress.store");
  // The first instance plays on until it is killed; the second starts beside it.
  const pid_t first = ::fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    ::execl(DREAMHOP_BINARY, DREAMHOP_BINARY, "--headless", "--scene", "6", "--frames", "100000000", "--store",
            store.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // It holds the store once its lock file is there.
  for (int i = 0; i < 400 && !e2e::fileExists(store + ".lock"); ++i) ::usleep(25'000);
  const e2e::RunResult second = e2e::runDreamhop({"--headless", "--scene", "6", "--frames", "5", "--store", store}, 60);
  const bool firstStillRan = ::waitpid(first, nullptr, WNOHANG) == 0;
  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);
  ASSERT_TRUE(firstStillRan);
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_NE(second.err.find("in use by another instance of the game"), std::string::npos) << second.err;
}

}  // namespace
