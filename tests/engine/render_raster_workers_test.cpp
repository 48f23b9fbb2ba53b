// Rasters made on worker threads: images asked for ahead (before any renderer exists, or
// earlier in the same frame) are each drawn from their own finished raster, exactly as
// images rasterised in place; a raster asked for and never drawn is not held for ever; a
// drawing that cannot be made is reported once and draws nothing; and a raster that came
// out a pixel off the size it was asked for is still read back from the disk cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/raster_disk_cache.h"
#include "engine/render/raster_workers.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/svg_raster.h"
#include "engine/render/texture_cache.h"
#include "tests/e2e/e2e_support.h"
#include "tests/engine/render_pixels.h"
#include "tests/support/test_game.h"

namespace {

namespace fs = std::filesystem;
using render_test::pixel;
using render_test::Rgb;

// 640 x 360 with the camera's half height 5: 36 pixels a unit.
constexpr int kWidth = 640, kHeight = 360;
constexpr float kPixelsPerUnit = 36.0f;

std::string solidSvg(const char* colour, int w = 100, int h = 100) {
  const std::string size = "width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"";
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
         "\" " + size + "><rect x=\"0\" y=\"0\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
         "\" fill=\"#" + colour + "\"/></svg>";
}

struct Square {
  const char* name;
  const char* hex;
  Rgb colour;
  eng::Vec2 at;
  float scale;
};
// Distinct colours at distinct sizes (small ones share an atlas page, the large one has a
// texture of its own): a raster put in another image's place shows the wrong colour.
const Square kSquares[] = {
    {"red", "ff0000", {255, 0, 0}, {-7, 3}, 1},        {"green", "00ff00", {0, 255, 0}, {-5, 3}, 1.5f},
    {"blue", "0000ff", {0, 0, 255}, {-2.5f, 3}, 2},    {"yellow", "ffff00", {255, 255, 0}, {1, 3}, 1.2f},
    {"cyan", "00ffff", {0, 255, 255}, {4, 3}, 0.8f},   {"magenta", "ff00ff", {255, 0, 255}, {7, 3}, 1},
    {"white", "ffffff", {255, 255, 255}, {-5, -2}, 3}, {"grey", "808080", {128, 128, 128}, {2, -2}, 8},
};

struct WorkerScene : ::testing::Test {
  WorkerScene() {
    fs::create_directories(data + "/sprites");
    eng::GameObject& camera = game.make("camera", "MainCamera");
    camera.add<eng::Camera>().background = eng::Color::fromBytes(40, 60, 90);
    for (const Square& s : kSquares) {
      e2e::writeFile(data + "/sprites/" + s.name + ".svg", solidSvg(s.hex));
      add(std::string("sprites/") + s.name + ".svg", {s.at.x, s.at.y, 0}, s.scale);
    }
  }
  eng::SpriteRenderer& add(const std::string& sprite, eng::Vec3 at, float scale) {
    std::string error;
    eng::GameObject& o = game.make(sprite, "Untagged", at);
    o.setLocalScale({scale, scale, 1});
    auto& r = o.add<eng::SpriteRenderer>();
    r.sprite = files.sprite(sprite, error);
    EXPECT_TRUE(r.sprite) << error;
    return r;
  }
  static Rgb at(eng::SoftwareCanvas& canvas, eng::Vec2 world) {
    return pixel(canvas.surface(), kWidth / 2 + world.x * kPixelsPerUnit, kHeight / 2 - world.y * kPixelsPerUnit);
  }
  e2e::TempDir tmp;
  std::string data = tmp.file("data");
  test::TestGame game;
  eng::FileResources files{data, game.registry, game.log};
};

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = static_cast<const Uint8*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
    const auto* rb = static_cast<const Uint8*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch;
    if (std::memcmp(ra, rb, static_cast<std::size_t>(a->w) * a->format->BytesPerPixel) != 0) return false;
  }
  return true;
}

TEST_F(WorkerScene, ImagesMadeOnWorkersAreEachDrawnFromTheirOwnRasterAsIfMadeInPlace) {
  // The reference: every image rasterised in place, one after the other.
  eng::SoftwareCanvas inPlace(kWidth, kHeight);
  ASSERT_TRUE(inPlace.ok()) << inPlace.error();
  inPlace.renderer().textures().adoptWorkers(std::make_unique<eng::RasterWorkers>(eng::RasterDiskCache(), 0));
  inPlace.draw(game.scene());
  for (const Square& s : kSquares) EXPECT_TRUE(at(inPlace, s.at).near(s.colour, 8)) << s.name << ": " << at(inPlace, s.at);

  struct Case {
    const char* name;
    bool askedBeforeTheRenderer;
    int threads;
  };
  for (const Case& c : {Case{"asked for before the renderer existed", true, 4}, Case{"asked for by the frame itself", false, 4},
                        Case{"one worker for all of them", true, 1}}) {
    SCOPED_TRACE(c.name);
    auto workers = std::make_unique<eng::RasterWorkers>(eng::RasterDiskCache(), c.threads);
    eng::RasterWorkers* live = workers.get();
    if (c.askedBeforeTheRenderer) {
      EXPECT_EQ(eng::Renderer::requestRasters(game.scene(), eng::Screen{kWidth, kHeight}, *workers),
                static_cast<int>(std::size(kSquares)));
      EXPECT_EQ(live->jobs(), std::size(kSquares));
    }
    eng::SoftwareCanvas canvas(kWidth, kHeight);
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    canvas.renderer().textures().adoptWorkers(std::move(workers));
    canvas.draw(game.scene());
    for (const Square& s : kSquares) EXPECT_TRUE(at(canvas, s.at).near(s.colour, 8)) << s.name << ": " << at(canvas, s.at);
    EXPECT_TRUE(samePixels(canvas.surface(), inPlace.surface())) << "the frame differs from the one made in place";
    // Each image made once, and every job handed over.
    EXPECT_EQ(canvas.renderer().textures().rasterisations(), static_cast<int>(std::size(kSquares)));
    EXPECT_EQ(live->jobs(), 0u);
  }
}

TEST_F(WorkerScene, ARasterAskedForAndNeverDrawnIsDroppedAndTheFrameStillShowsItsOwn) {
  auto workers = std::make_unique<eng::RasterWorkers>(eng::RasterDiskCache(), 2);
  eng::RasterWorkers* live = workers.get();
  // Asked for at a screen twice as large as the one drawn: every size is wrong.
  eng::Renderer::requestRasters(game.scene(), eng::Screen{2 * kWidth, 2 * kHeight}, *workers);
  eng::SoftwareCanvas canvas(kWidth, kHeight);
  ASSERT_TRUE(canvas.ok()) << canvas.error();
  canvas.renderer().textures().adoptWorkers(std::move(workers));
  canvas.draw(game.scene());
  for (const Square& s : kSquares) EXPECT_TRUE(at(canvas, s.at).near(s.colour, 8)) << s.name << ": " << at(canvas, s.at);
  EXPECT_EQ(live->jobs(), std::size(kSquares)) << "the wrong sizes are still waiting";
  // They go with the texture cache's next sweep, after a second of frames.
  for (int frame = 0; frame < 120 && live->jobs() > 0; ++frame) canvas.draw(game.scene());
  EXPECT_EQ(live->jobs(), 0u);
}

TEST_F(WorkerScene, ADrawingThatCannotBeMadeIsReportedOnceAndDrawsNothing) {
  e2e::writeFile(data + "/sprites/broken.svg", solidSvg("ff8000"));
  e2e::writeFile(data + "/sprites/gone.svg", solidSvg("ff8000"));
  const eng::Vec2 brokenAt{-8, -4}, goneAt{8, -4};
  add("sprites/broken.svg", {brokenAt.x, brokenAt.y, 0}, 1);
  add("sprites/gone.svg", {goneAt.x, goneAt.y, 0}, 1);
  // Changed after they were found: one no longer a drawing, the other removed.
  e2e::writeFile(data + "/sprites/broken.svg", "this is not a drawing");
  fs::remove(data + "/sprites/gone.svg");
  game.log.setCapture(true);
  eng::SoftwareCanvas canvas(kWidth, kHeight, &game.log);
  ASSERT_TRUE(canvas.ok()) << canvas.error();
  auto workers = std::make_unique<eng::RasterWorkers>(eng::RasterDiskCache(), 2);
  eng::Renderer::requestRasters(game.scene(), eng::Screen{kWidth, kHeight}, *workers);
  canvas.renderer().textures().adoptWorkers(std::move(workers));
  for (int frame = 0; frame < 3; ++frame) canvas.draw(game.scene());

  const Rgb background{40, 60, 90};
  EXPECT_TRUE(at(canvas, brokenAt).near(background, 2)) << at(canvas, brokenAt);
  EXPECT_TRUE(at(canvas, goneAt).near(background, 2)) << at(canvas, goneAt);
  for (const char* file : {"sprites/broken.svg", "sprites/gone.svg"}) {
    const auto& lines = game.log.captured();
    const auto count = std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find("render: cannot load") != std::string::npos && l.find(file) != std::string::npos;
    });
    EXPECT_EQ(count, 1) << file;
  }
  // The others are drawn all the same.
  for (const Square& s : kSquares) EXPECT_TRUE(at(canvas, s.at).near(s.colour, 8)) << s.name;
}

TEST_F(WorkerScene, ARasterThatCameOutAPixelOffItsAskedSizeIsReadBackFromTheDiskCache) {
  // 1200 x 350 asked 431 high comes out 432 high (the rasteriser rounds up).
  e2e::writeFile(data + "/sprites/band.svg", solidSvg("ff8000", 1200, 350));
  eng::SpriteRenderer& band = add("sprites/band.svg", {0, -3, 0}, 1);
  // 3.5 units high: 430 pixels on screen, whose raster height is 431.
  const float scale = 430.0f / (3.5f * kPixelsPerUnit);
  band.object().setLocalScale({scale, scale, 1});
  ASSERT_EQ(eng::TextureCache::rasterHeight(430.0f), 431);
  const eng::SvgRaster made = eng::rasteriseSvg(*band.sprite, 431, eng::RasterDiskCache());
  ASSERT_TRUE(made.ok) << made.error;
  ASSERT_NE(made.image.height, 431) << "the drawing no longer shows the rounding";

  struct Run {
    int rasterisations, diskHits;
  };
  auto draw = [&]() {
    eng::SoftwareCanvas canvas(kWidth, kHeight);
    EXPECT_TRUE(canvas.ok()) << canvas.error();
    canvas.renderer().textures().setDiskCache(tmp.file("cache"));
    canvas.draw(game.scene());
    EXPECT_TRUE(at(canvas, {0, -3}).near({255, 128, 0}, 8)) << at(canvas, {0, -3});
    const eng::TextureCache& t = canvas.renderer().textures();
    return Run{t.rasterisations(), t.diskHits()};
  };
  const int images = static_cast<int>(std::size(kSquares)) + 1;
  const Run cold = draw();
  EXPECT_EQ(cold.rasterisations, images);
  const Run warm = draw();
  EXPECT_EQ(warm.rasterisations, 0);
  EXPECT_EQ(warm.diskHits, images);
}

TEST(RasterDiskCache, ARasterAPixelOffItsAskedSizeChecksAndOneFurtherOffDoesNot) {
  e2e::TempDir tmp;
  const eng::RasterDiskCache cache(tmp.file("cache"));
  struct Case {
    const char* name;
    int askedWidth, askedHeight, madeWidth, madeHeight;
    bool reads;
  };
  for (const Case& c : {Case{"as asked", 0, 10, 7, 10, true}, Case{"a pixel higher", 0, 10, 7, 11, true},
                        Case{"a pixel lower", 0, 10, 7, 9, true}, Case{"a pixel wider", 12, 0, 13, 4, true},
                        Case{"two pixels higher", 0, 10, 7, 12, false}, Case{"half the height", 0, 10, 7, 5, false}}) {
    SCOPED_TRACE(c.name);
    const eng::RasterKey key{"/data/sprites/band.svg", c.askedWidth, c.askedHeight, 42};
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(c.madeWidth) * c.madeHeight, 0xff336699u);
    ASSERT_TRUE(cache.store(key, pixels.data(), c.madeWidth, c.madeHeight, c.madeWidth));
    eng::RasterImage back;
    EXPECT_EQ(cache.load(key, back), c.reads);
    if (c.reads) {
      EXPECT_EQ(back.pixels, pixels);
    }
  }
}

}  // namespace
