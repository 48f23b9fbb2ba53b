// The game from its boot scene, through the real binary: the route replays in
// tests/e2e/replays (boot-*.plan, composed by tools/replays/compose.py) through the logo,
// the main menu and the dream world selection by keyboard and by touch, and the reset;
// and every menu scene renders a real picture at 16:9 and 4:3.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tests/e2e/e2e_support.h"
#include "tests/engine/render_pixels.h"

namespace {

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";

int markFrame(const std::string& replay, const std::string& name) { return e2e::markFrame(kReplays + replay, name); }

// Plays a replay headless, up to `frames` steps (0: all of it); returns the end state.
Json play(const std::string& replay, int frames = 0, const std::string& screenshot = "") {
  std::vector<std::string> args{"--headless", "--replay", kReplays + replay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  if (!screenshot.empty()) args.insert(args.end(), {"--screenshot", screenshot});
  return e2e::runForState(args, replay);
}

// The scenes a run loaded, in order, as far as the menus go: world 1's map (3) is the next
// helper's scene, so a run that asks for it either loads it or ends there.
std::vector<int> menuScenesVisited(const Json& state) {
  std::vector<int> out;
  for (const Json& v : state["visited"]) {
    if (v.get<int>() == 3) break;
    out.push_back(v.get<int>());
  }
  return out;
}

int levelKeys(const Json& store, int value) {
  int n = 0;
  for (const auto& [k, v] : store.items()) n += k.rfind("level", 0) == 0 && v == value ? 1 : 0;
  return n;
}

TEST(BootRoute, TheKeyboardAloneGoesFromTheLogoToWorldOnesMap) {
  const std::string replay = "boot-keys-to-world-1.replay";
  EXPECT_EQ(play(replay, markFrame(replay, "main-menu") - 15)["scene"], 0);  // the logo shows 5 s
  EXPECT_EQ(play(replay, markFrame(replay, "main-menu") + 2)["scene"], 1);
  const Json atSelection = play(replay, markFrame(replay, "world-selection"));
  EXPECT_EQ(atSelection["scene"], 2);
  const Json end = play(replay);
  EXPECT_EQ(end["scene"], 3);  // world 1's level map is asked for
  EXPECT_EQ(menuScenesVisited(end), (std::vector<int>{0, 1, 2}));
  const Json& store = end["store"];
  EXPECT_EQ(store["level1-1"], 1);  // a first play: every level key, only 1-1 open
  EXPECT_EQ(levelKeys(store, 0), 31);
  EXPECT_EQ(store["Ads"], 0);
  EXPECT_FALSE(store.contains("vidas"));
}

TEST(BootRoute, TouchesOpenOnlyAnOpenWorldAndItsScreenClosesAgain) {
  const std::string replay = "boot-touch-to-world-1.replay";
  e2e::TempDir dir;
  play(replay, markFrame(replay, "closed-world-touched"), dir.file("closed.png"));
  play(replay, markFrame(replay, "world-selection") + 2, dir.file("browsing.png"));
  play(replay, markFrame(replay, "world-1-screen"), dir.file("screen.png"));
  play(replay, markFrame(replay, "closed-again"), dir.file("closed-again.png"));
  const std::string browsing = e2e::readFile(dir.file("browsing.png"));
  ASSERT_FALSE(browsing.empty());
  EXPECT_EQ(e2e::readFile(dir.file("closed.png")), browsing);  // world 2's touch showed nothing
  EXPECT_NE(e2e::readFile(dir.file("screen.png")), browsing);
  EXPECT_EQ(e2e::readFile(dir.file("closed-again.png")), browsing);

  const Json end = play(replay);
  EXPECT_EQ(end["scene"], 3);
  EXPECT_EQ(menuScenesVisited(end), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(end["store"]["level1-1"], 4);  // 1-1 existed: nothing rewritten
  EXPECT_EQ(end["store"]["level1-2"], 1);
  // World 1's map counts its dolls and pieces into the store as it opens.
  EXPECT_EQ(end["store"]["bonecasWorld1"], 1);
  EXPECT_EQ(end["store"]["puzzlesWorld1"], 1);
  EXPECT_EQ(end["store"].size(), 5u);
}

TEST(BootRoute, ResetAsksFirstThenWritesAFreshGameAndPlaysTheLogoAgain) {
  const std::string replay = "boot-reset.replay";
  for (const char* mark : {"question", "kept"}) {
    const Json s = play(replay, markFrame(replay, mark));
    EXPECT_EQ(s["scene"], 1) << mark;
    EXPECT_EQ(s["store"]["vidas"], 7) << mark;
    EXPECT_EQ(s["store"]["level1-2"], 4) << mark;
  }
  const Json end = play(replay);
  EXPECT_EQ(end["scene"], 0);
  EXPECT_EQ(end["visited"], Json::array({1, 0}));
  const Json& st = end["store"];
  EXPECT_EQ(st["vidas"], 3);
  EXPECT_EQ(st["balas"], 0);
  EXPECT_EQ(st["time"], 500.0);
  EXPECT_EQ(st["level1-1"], 1);
  EXPECT_EQ(levelKeys(st, 0), 31);
  EXPECT_EQ(st["currentLevel"], 23);
}

TEST(BootRoute, TheSettingsScreenSavesItsOwnFileAndAResetKeepsIt) {
  e2e::TempDir dir;
  const std::string store = dir.file("progress.store");
  const e2e::RunResult set = e2e::runDreamhop({"--headless", "--replay", kReplays + "boot-settings.replay", "--store", store});
  ASSERT_EQ(set.status, 0) << set.err;
  const std::string saved = e2e::readFile(dir.file("settings.json"));
  ASSERT_FALSE(saved.empty());
  const Json settings = Json::parse(saved);
  EXPECT_EQ(settings["musicMuted"], true);
  EXPECT_EQ(settings["soundMuted"], false);  // on, then off again
  EXPECT_EQ(settings["soundVolume"], 0.8);
  EXPECT_EQ(settings["language"], "en");

  const e2e::RunResult reset = e2e::runDreamhop({"--headless", "--replay", kReplays + "boot-reset.replay", "--store", store,
                                                 "--state", dir.file("state.json")});
  ASSERT_EQ(reset.status, 0) << reset.err;
  EXPECT_EQ(Json::parse(e2e::readFile(dir.file("state.json")))["store"]["vidas"], 3);
  EXPECT_EQ(e2e::readFile(dir.file("settings.json")), saved);

  // Without --store a replay keeps the settings in memory: the player's folder stays empty.
  const e2e::RunResult memory = e2e::runDreamhop({"--headless", "--replay", kReplays + "boot-settings.replay"});
  ASSERT_EQ(memory.status, 0) << memory.err;
  EXPECT_TRUE(memory.userDataFiles.empty());
}

TEST(MenuScenes, EachRendersARealPictureAtWideAndSquareScreens) {
  e2e::TempDir dir;
  for (const char* size : {"1280x720", "1024x768"}) {
    for (int scene : {0, 1, 2}) {
      const std::string png = dir.file("scene" + std::to_string(scene) + "-" + size + ".png");
      const e2e::RunResult r = e2e::runDreamhop(
          {"--headless", "--scene", std::to_string(scene), "--frames", "20", "--size", size, "--screenshot", png});
      ASSERT_EQ(r.status, 0) << r.err;
      render_test::SurfacePtr loaded(IMG_Load(png.c_str()));
      ASSERT_NE(loaded, nullptr) << png;
      // Converted once: pixel() converts on every call otherwise.
      render_test::SurfacePtr image(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
      ASSERT_NE(image, nullptr);
      std::set<int> colours;
      for (int y = 0; y < image->h; y += 7) {
        for (int x = 0; x < image->w; x += 7) {
          const render_test::Rgb c = render_test::pixel(image.get(), x, y);
          colours.insert((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3));
        }
      }
      EXPECT_GT(colours.size(), 60u) << "scene " << scene << " at " << size << " looks empty";
    }
  }
}

}  // namespace
