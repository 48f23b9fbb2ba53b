// The store touches only a store: a folder, a device, a pipe, a huge file or an unreadable
// one is never moved or changed; a second instance on one store plays without saving; the
// temporary files of interrupted saves are cleaned up by the instance that holds the store.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "tests/e2e/e2e_support.h"

namespace {

using e2e::fileExists;
using e2e::readFile;
using e2e::writeFile;

// What is at a path, to see that nothing changed it.
std::string describePath(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return "nothing";
  std::string out = std::to_string(st.st_mode) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_size);
  if (S_ISREG(st.st_mode) && st.st_size < 4096) out += ":" + readFile(path);
  return out;
}

struct NotAStore {
  const char* what;
  std::function<void(const std::string& path)> make;
  const char* reason;  // part of the log line
};

TEST(StoreSafety, WhatIsNotAStoreIsNeverMovedOrChanged) {
  const NotAStore cases[] = {
      {"a folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0755), 0); }, "is a folder"},
      {"a folder with the user's files",
       [](const std::string& p) {
         ASSERT_EQ(::mkdir(p.c_str(), 0755), 0);
         writeFile(p + "/holiday.jpg", "precious");
       },
       "is a folder"},
      {"a link to a device", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/full", p.c_str()), 0); }, "is a device"},
      {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "is a pipe"},
      {"a file far larger than a store",
       [](const std::string& p) { writeFile(p, std::string(3u << 20, '\n')); }, "too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    e2e::TempDir dir;
    const std::string path = dir.file("progress.store");
    c.make(path);
    const std::string before = describePath(path);
    eng::Log log;
    log.setQuiet(true);
    log.setCapture(true);
    eng::Store store(path, &log);
    EXPECT_TRUE(store.values().empty());
    EXPECT_FALSE(store.movedAside());
    EXPECT_NE(store.notSaved().find(c.reason), std::string::npos) << store.notSaved();
    ASSERT_EQ(log.captured().size(), 1u) << "one log line";
    EXPECT_NE(log.captured()[0].find(path), std::string::npos) << log.captured()[0];
    EXPECT_NE(log.captured()[0].find("memory only"), std::string::npos) << log.captured()[0];
    // The game plays on in memory; saving writes nothing and says so by its result.
    EXPECT_TRUE(store.setInt("vidas", 3));
    EXPECT_EQ(store.getInt("vidas"), 3);
    EXPECT_FALSE(store.save());
    EXPECT_EQ(log.captured().size(), 1u) << "said once, at the open";
    EXPECT_EQ(describePath(path), before);
    EXPECT_EQ(dir.entries().size(), 1u) << "nothing is made beside it";
    if (std::string(c.what) == "a folder with the user's files") {
      EXPECT_EQ(readFile(path + "/holiday.jpg"), "precious");
    }
  }
}

// Runs `body` in a child process; as root, the child drops to the user nobody first, so a
// file mode really refuses it. Returns the child's exit status.
int inChildAsUser(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(90);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StoreSafety, AStoreThatCannotBeReadIsNotTakenForDamaged) {
  e2e::TempDir dir;
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);  // the child may rename in it: it must not
  const std::string path = dir.file("progress.store");
  const std::string saved = eng::Store::serialize({{"vidas", 5}, {"level1-1", 4}});
  writeFile(path, saved);
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  const int status = inChildAsUser([&] {
    eng::Log log;
    log.setQuiet(true);
    log.setCapture(true);
    eng::Store store(path, &log);
    if (store.movedAside()) return 1;
    if (store.notSaved().find("Permission denied") == std::string::npos) return 2;
    if (store.save()) return 3;
    if (log.captured().size() != 1) return 4;
    return 0;
  });
  EXPECT_EQ(status, 0) << "1 moved aside, 2 no permission reason, 3 saved, 4 not one log line";
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  EXPECT_EQ(readFile(path), saved) << "the progress is still there";
  for (const auto& name : dir.entries()) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
}

// A second instance: another process that holds the store while this one opens it.
class OtherInstance {
 public:
  explicit OtherInstance(const std::string& path) {
    int ready[2], quit[2];
    if (::pipe(ready) != 0 || ::pipe(quit) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(quit[1]);
      eng::Log log;
      log.setQuiet(true);
      eng::Store store(path, &log);
      char c = store.notSaved().empty() ? 'y' : 'n';
      if (::write(ready[1], &c, 1) != 1) ::_exit(1);
      if (::read(quit[0], &c, 1) < 0) ::_exit(1);  // until the test lets go
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(quit[0]);
    quit_ = quit[1];
    char c = 0;
    holds_ = ::read(ready[0], &c, 1) == 1 && c == 'y';
    ::close(ready[0]);
  }
  ~OtherInstance() { stop(); }
  bool holds() const { return holds_; }
  void stop() {
    if (pid_ <= 0) return;
    ::close(quit_);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int quit_ = -1;
  bool holds_ = false;
};

TEST(StoreSafety, ASecondInstancePlaysWithoutSaving) {
  e2e::TempDir dir;
  const std::string path = dir.file("progress.store");
  const std::string saved = eng::Store::serialize({{"vidas", 5}});
  writeFile(path, saved);
  eng::Log log;
  log.setQuiet(true);
  log.setCapture(true);
  {
    OtherInstance other(path);
    ASSERT_TRUE(other.holds());
    eng::Store second(path, &log);
    EXPECT_TRUE(second.inUseElsewhere());
    EXPECT_EQ(second.getInt("vidas"), 5) << "it still plays from the saved progress";
    ASSERT_EQ(log.captured().size(), 1u);
    EXPECT_NE(log.captured()[0].find("in use by another instance"), std::string::npos) << log.captured()[0];
    second.setInt("vidas", 1);
    EXPECT_FALSE(second.save());
    EXPECT_EQ(readFile(path), saved);
  }
  // Once the other instance has quit, the store is this one's again.
  log.clearCaptured();
  eng::Store next(path, &log);
  EXPECT_TRUE(next.notSaved().empty());
  EXPECT_TRUE(next.save());
  EXPECT_TRUE(log.captured().empty());
}

TEST(StoreSafety, ADamagedStoreInUseElsewhereIsNotMovedAside) {
  e2e::TempDir dir;
  const std::string path = dir.file("progress.store");
  OtherInstance other(path);
  ASSERT_TRUE(other.holds());
  // What a starting instance once read in the middle of another one's save.
  writeFile(path, "");
  eng::Log log;
  log.setQuiet(true);
  log.setCapture(true);
  eng::Store second(path, &log);
  EXPECT_FALSE(second.movedAside());
  EXPECT_TRUE(fileExists(path));
  EXPECT_TRUE(second.inUseElsewhere());
  ASSERT_EQ(log.captured().size(), 1u);
  EXPECT_NE(log.captured()[0].find("reads as damaged"), std::string::npos) << log.captured()[0];
}

TEST(StoreSafety, TheHolderRemovesTemporaryFilesOfInterruptedSaves) {
  e2e::TempDir dir;
  const std::string path = dir.file("progress.store");
  writeFile(path, eng::Store::serialize({{"vidas", 2}}));
  writeFile(path + ".tmp-123-0", "half a sa");
  writeFile(dir.file("other.tmp-1-1"), "not ours");
  {
    OtherInstance other(path);
    ASSERT_TRUE(other.holds());
    writeFile(path + ".tmp-123-1", "being written by the other instance");
    eng::Log log;
    log.setQuiet(true);
    eng::Store second(path, &log);
    EXPECT_TRUE(fileExists(path + ".tmp-123-1")) << "a store in use elsewhere leaves its files alone";
  }
  eng::Store store(path);
  EXPECT_EQ(store.getInt("vidas"), 2);
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"other.tmp-1-1", "progress.store", "progress.store.lock"}));
}

TEST(StoreSafety, StoresOfOneProcessShareTheLock) {
  e2e::TempDir dir;
  const std::string path = dir.file("progress.store");
  eng::Store a(path), b(path);
  EXPECT_TRUE(a.save());
  EXPECT_TRUE(b.save());
  { eng::Store c(path); }  // closing one keeps the others' lock
  // Another process's attempt (a lock of its own on the lock file) still fails.
  const int fd = ::open((path + ".lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
  ::close(fd);
}

}  // namespace
