// What the game means to keep reaches the store file when the player leaves: the store knows
// what is not saved yet, the window loop saves it when the focus goes, the app goes to the
// background or the loop ends, and a headless run saves it at its end.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "app/window_loop.h"
#include "engine/store/store.h"
#include "tests/e2e/e2e_support.h"
#include "tests/engine/core_probe.h"
#include "tests/support/test_game.h"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
// The GL driver that the window loads keeps a few allocations for good (see render_window_test).
#define DREAMHOP_IGNORE_DRIVER_LEAKS __lsan::ScopedDisabler ignoreDriverLeaks
#else
#define DREAMHOP_IGNORE_DRIVER_LEAKS
#endif

namespace {

using Json = nlohmann::json;

TEST(CliSave, TheStoreKnowsWhatItsFileDoesNotHoldYet) {
  e2e::TempDir dir;
  const std::string path = dir.file("progress.store");
  {
    eng::Store store(path);
    EXPECT_FALSE(store.hasUnsavedChanges()) << "a new file";
    store.setInt("vidas", 3);
    EXPECT_TRUE(store.hasUnsavedChanges());
    ASSERT_TRUE(store.save());
    EXPECT_FALSE(store.hasUnsavedChanges());

    store.setInt("vidas", 3);
    store.deleteKey("time");
    EXPECT_FALSE(store.hasUnsavedChanges()) << "the same value, or a key that is not there, changes nothing";
    store.setFloat("time", 480);
    store.setInt("checkPoint", 1);
    store.deleteKey("time");
    store.deleteKey("checkPoint");
    EXPECT_FALSE(store.hasUnsavedChanges()) << "changed and changed back";
    store.deleteKey("vidas");
    EXPECT_TRUE(store.hasUnsavedChanges()) << "a deleted key is a change the file must get";
    EXPECT_FALSE(store.setInt("", 1));
    store.deleteKey("x");
    ASSERT_TRUE(store.save());
    store.setInt("balas", 10);
  }
  eng::Store reopened(path);
  EXPECT_FALSE(reopened.hasUnsavedChanges()) << "what was read is what the file holds";
  EXPECT_FALSE(reopened.hasKey("vidas"));
  EXPECT_FALSE(reopened.hasKey("balas")) << "never saved";
  reopened.deleteAll();
  EXPECT_FALSE(reopened.hasUnsavedChanges()) << "it was empty already";

  // In memory, save() keeps nothing anywhere, but the question is the same.
  eng::Store memory;
  memory.setInt("vidas", 2);
  EXPECT_TRUE(memory.hasUnsavedChanges());
  memory.save();
  EXPECT_FALSE(memory.hasUnsavedChanges());
  EXPECT_TRUE(memory.replaceAll({{"vidas", 2}}));
  EXPECT_FALSE(memory.hasUnsavedChanges());
}

// The pause replay leaves the level from the pause screen, which ends the attempt: the store
// file keeps none of the attempt keys, whatever the game saved itself.
TEST(CliSave, AHeadlessRunKeepsWhatTheGameLeftUnsaved) {
  e2e::TempDir dir;
  const e2e::RunResult r =
      e2e::runDreamhop({"--headless", "--replay", DREAMHOP_SOURCE_DIR "/tests/e2e/replays/1-2-pause.replay", "--store",
                        dir.file("p.store"), "--state", dir.file("s.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  eng::Store file(dir.file("p.store"));
  for (const char* key : {"bonecaTake", "puzzleTake", "checkPoint", "time"}) {
    EXPECT_FALSE(file.hasKey(key)) << key << " is left in the file";
  }
  const Json state = Json::parse(e2e::readFile(dir.file("s.json")));
  Json fileValues = Json::object();
  for (const auto& [key, value] : file.values()) {
    fileValues[key] = std::holds_alternative<int>(value) ? Json(std::get<int>(value)) : Json(std::get<float>(value));
  }
  EXPECT_EQ(fileValues, state["store"]) << "the file holds what the game held at the end";
}

// Another instance holds the store: this one plays in memory, says so once, and its end
// is no failure (nothing can be written, and nothing was lost that it could keep).
TEST(CliSave, AStoreHeldByAnotherInstanceIsNoFailureAtTheEnd) {
  e2e::TempDir dir;
  const std::string path = dir.file("progress.store");
  eng::Store other(path);  // this test program holds the file
  ASSERT_TRUE(other.setInt("balas", 7) && other.save());
  // With no lives stored, the level stores three: a change this run cannot write.
  const e2e::RunResult r = e2e::runDreamhop({"--headless", "--scene", "6", "--frames", "30", "--store", path});
  EXPECT_EQ(r.status, 0) << r.err;
  const eng::Store file(path);
  EXPECT_EQ(file.getInt("balas"), 7) << "the other instance's save is untouched";
  EXPECT_FALSE(file.hasKey("vidas"));
}

bool haveDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver != nullptr && std::string(driver) == "dummy") return false;
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

class NoInput : public eng::InputSource {
 public:
  eng::InputFrame next() override { return {}; }
};

void pushWindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  SDL_PushEvent(&e);
}

void pushEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  SDL_PushEvent(&e);
}

// Each way of leaving, in a real window: the game changes the store without saving, the
// player leaves, and the file has the change while the game still runs.
TEST(CliSave, TheWindowSavesWhenThePlayerLeavesAndWhenItCloses) {
  if (!haveDisplay()) GTEST_SKIP() << "no display (run under xvfb-run to include this test)";
  if (std::getenv("DREAMHOP_NO_VSYNC") == nullptr) setenv("DREAMHOP_NO_VSYNC", "1", 1);
  const struct {
    const char* name;
    std::function<void()> leave;
  } ways[] = {
      {"focus lost", [] { pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }},
      {"minimised", [] { pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); }},
      {"will enter the background", [] { pushEvent(SDL_APP_WILLENTERBACKGROUND); }},
      {"in the background", [] { pushEvent(SDL_APP_DIDENTERBACKGROUND); }},
  };
  for (const auto& way : ways) {
    e2e::TempDir dir;
    const std::string path = dir.file("progress.store");
    test::TestGame game;
    game.store = eng::Store(path, &game.log);
    int seenInFile = -1;
    eng::GameObject& o = game.make("saver");
    o.add<coretest::Probe>().onUpdate = [&](coretest::Probe& self) {
      if (self.updates == 3) game.store.setInt("balas", 42);  // not saved by the game
      if (self.updates == 5) way.leave();
      if (self.updates == 20) seenInFile = eng::Store(path).getInt("balas");
      if (self.updates == 25) game.store.setInt("vidas", 2);  // the loop ends after this
    };
    app::WindowConfig config;
    config.width = 320;
    config.height = 200;
    config.maxFrames = 30;
    NoInput none;
    DREAMHOP_IGNORE_DRIVER_LEAKS;
    EXPECT_EQ(app::runWindow(game.runtime, &none, config, eng::Recording{}), 0) << way.name;
    EXPECT_EQ(seenInFile, 42) << way.name << ": saved while the game went on";
    EXPECT_EQ(eng::Store(path).getInt("vidas"), 2) << way.name << ": saved when the loop ended";
    EXPECT_FALSE(game.store.hasUnsavedChanges());
  }
}

}  // namespace
