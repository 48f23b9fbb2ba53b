// The store survives a kill during save: a child process saves two different stores in
// turn as fast as it can; it is killed at random moments, and every time the file must
// hold exactly one of the two.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "tests/e2e/e2e_support.h"

namespace {

using Values = std::map<std::string, eng::Store::Value>;

Values makeStore(int variant) {
  Values v;
  for (int i = 0; i < 200; ++i) {
    const std::string key = "key" + std::to_string(i);
    if (i % 2 == 0) v[key] = i * 7 + variant;
    else v[key] = static_cast<float>(i) * 0.1f + static_cast<float>(variant);
  }
  if (variant == 1) v["only-in-b"] = 1;  // the two differ in size too
  return v;
}

// Shared with the child: where it is in its loop.
struct Progress {
  std::atomic<int> saving;  // 1 while inside save()
  std::atomic<long> saves;  // saves finished
};

TEST(StoreKill, TheFileIsAlwaysTheOldOrTheNewStore) {
  e2e::TempDir dir;
  const std::string path = dir.file("progress.store");
  const Values a = makeStore(0), b = makeStore(1);
  ASSERT_NE(a, b);
  {
    eng::Store first(path);
    ASSERT_TRUE(first.replaceAll(a));
    ASSERT_TRUE(first.save());
  }
  void* shared = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* progress = new (shared) Progress{};

  constexpr int kKills = 400;
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> delayMicros(0, 8000);
  int killedWhileSaving = 0;
  long savesSeen = 0;
  const auto started = std::chrono::steady_clock::now();
  for (int kill = 0; kill < kKills; ++kill) {
    progress->saving = 0;
    progress->saves = 0;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      eng::Store sa(path), sb(path);
      sa.replaceAll(a);
      sb.replaceAll(b);
      for (long n = 0;; ++n) {
        progress->saving = 1;
        (n % 2 == 0 ? sb : sa).save();
        progress->saving = 0;
        ++progress->saves;
      }
    }
    // On a loaded machine the child may take a while to start: wait until it is saving (and,
    // every fourth time, until it has finished a save) so that the kill lands in the loop.
    const auto until = [&](auto done) {
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!done() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    };
    until([&] { return progress->saving.load() == 1 || progress->saves.load() > 0; });
    if (kill % 4 == 0) until([&] { return progress->saves.load() > 0; });
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
    killedWhileSaving += progress->saving.load();
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    savesSeen += progress->saves.load();

    const std::string text = e2e::readFile(path);
    Values read;
    std::string error;
    ASSERT_TRUE(eng::Store::parse(text, read, error)) << "kill " << kill << ": " << error;
    ASSERT_TRUE(read == a || read == b) << "kill " << kill << ": the file is neither store";
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("[ info ] %d kills in %.2f s, %d while saving, %ld saves finished\n", kKills, seconds,
              killedWhileSaving, savesSeen);
  RecordProperty("kills_while_saving", killedWhileSaving);
  // The kills must land inside saves, or the test proves nothing.
  EXPECT_GT(killedWhileSaving, kKills / 10);
  EXPECT_GT(savesSeen, 0);
  ::munmap(shared, sizeof(Progress));

  // What a kill left behind does not disturb the next open.
  eng::Log log;
  log.setCapture(true);
  log.setQuiet(true);
  eng::Store after(path, &log);
  EXPECT_FALSE(after.movedAside());
  EXPECT_TRUE(log.captured().empty());
}

}  // namespace
