// The window loop on a real display (Xvfb in CI: xvfb-run with DREAMHOP_NO_VSYNC=1). Without
// a display the test is skipped; the headless screenshot tests cover the drawing itself.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "app/window_loop.h"
#include "engine/input/recording.h"
#include "engine/render/gui_texture.h"
#include "tests/engine/render_fixture.h"
#include "tests/engine/render_pixels.h"
#include "tests/support/test_game.h"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
// The GL driver that the window loads (and unloads again) keeps a few allocations for good;
// the leak checker cannot name its frames once it is gone, so it is told to look away.
#define DREAMHOP_IGNORE_DRIVER_LEAKS __lsan::ScopedDisabler ignoreDriverLeaks
#else
#define DREAMHOP_IGNORE_DRIVER_LEAKS
#endif

namespace {

// Checks the environment only, and the driver choice wins over the rest: with
// SDL_VIDEODRIVER=dummy and DISPLAY=:99 the answer is still false. Otherwise either display
// variable being set is enough.
bool haveDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver != nullptr && std::string(driver) == "dummy") return false;
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// Gives 1 on the first call, -1 on the second and so on, because count_ is read before it is
// raised. The alternating sign lets a test tell neighbouring frames apart in the recording. The
// sequence starts over only with a new object.
class ScriptedInput : public eng::InputSource {
 public:
  eng::InputFrame next() override {
    eng::InputFrame f;
    f.horizontal = (count_++ % 2 == 0) ? 1.0f : -1.0f;
    return f;
  }

 private:
  int count_ = 0;
};

TEST(RenderWindow, RenderWindowRunsStepsAndSavesTheLastFrameAndTheRecording) {
  if (!haveDisplay()) GTEST_SKIP() << "no display (run under xvfb-run to include this test)";
  // Set only when the caller has not chosen a value. It changes the environment of the whole
  // process, so it stays set for later tests too.
  if (std::getenv("DREAMHOP_NO_VSYNC") == nullptr) setenv("DREAMHOP_NO_VSYNC", "1", 1);
  test::TestGame game;
  eng::FileResources testData{render_fixture::fixtureDataDir(), game.registry, game.log};
  render_fixture::Objects objects = render_fixture::build(game.scene(), game.resources, testData);

  const std::string shot = "/tmp/dreamhop_render_window.png";
  const std::string record = "/tmp/dreamhop_render_window.rec";
  // Files left by an earlier run would let the checks below pass even if this run wrote nothing.
  std::filesystem::remove(shot);
  std::filesystem::remove(record);
  app::WindowConfig config;
  config.width = 960;
  config.height = 540;
  // This ends the loop, as nothing in this test asks the game to quit. The same 30 comes back
  // below as the frame count and as the number of recorded frames.
  config.maxFrames = 30;
  config.screenshotPath = shot;
  config.recordPath = record;
  eng::Recording header;
  header.seed = 7;
  header.scene = 3;
  ScriptedInput replay;
  // Under the address sanitizer this is a scoped object, so it must stand before the window is
  // opened, and it lasts to the end of the test. Elsewhere it expands to nothing.
  DREAMHOP_IGNORE_DRIVER_LEAKS;
  EXPECT_EQ(app::runWindow(game.runtime, &replay, config, header), 0);
  EXPECT_EQ(game.runtime.time().frameCount(), 30);

  render_test::SurfacePtr png(IMG_Load(shot.c_str()));
  ASSERT_TRUE(png) << IMG_GetError();
  // Compared with the runtime's own screen and not with 960 by 540, so the check holds for
  // whatever size the screen really has.
  EXPECT_EQ(png->w, game.runtime.screen().width);
  EXPECT_EQ(png->h, game.runtime.screen().height);
  const eng::ScreenRect r = objects.cornerGui->get<eng::GuiTexture>()->rect(game.runtime.screen());
  // Samples the middle of the element's rectangle, away from its edges. The position comes from
  // the same screen size as the picture.
  EXPECT_TRUE(render_test::pixel(png.get(), r.x + r.w / 2, r.y + r.h / 2).near({0, 255, 0}));

  eng::Recording read;
  std::string error;
  ASSERT_TRUE(eng::readRecording(record, read, error)) << error;
  EXPECT_EQ(read.seed, 7u);
  EXPECT_EQ(read.scene, 3);
  // Has to be an ASSERT, since the next lines index into the frames.
  ASSERT_EQ(read.frames.size(), 30u);
  EXPECT_EQ(read.frames[0].horizontal, 1);
  EXPECT_EQ(read.frames[1].horizontal, -1);
}

TEST(RenderWindow, RenderWindowStopsWhenTheGameQuits) {
  if (!haveDisplay()) GTEST_SKIP() << "no display (run under xvfb-run to include this test)";
  if (std::getenv("DREAMHOP_NO_VSYNC") == nullptr) setenv("DREAMHOP_NO_VSYNC", "1", 1);
  test::TestGame game;
  // The request is made before the loop starts and no maxFrames is set, so the test relies on the
  // loop noticing it.
  game.runtime.quit();
  app::WindowConfig config;
  config.width = 320;
  config.height = 200;
  ScriptedInput replay;
  DREAMHOP_IGNORE_DRIVER_LEAKS;
  EXPECT_EQ(app::runWindow(game.runtime, &replay, config, eng::Recording{}), 0);
  // Zero or one: the loop may look at the request before or after its first step.
  EXPECT_LE(game.runtime.time().frameCount(), 1);
}

}  // namespace
