// Atlas pages, the raster disk cache and the texture memory a frame leaves: small sprites
// share a page and each is drawn from its own place on it; a cached raster is used only
// for its own file, size and bytes, and a damaged one is rewritten; the bytes reported
// are the textures really held.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/render/camera.h"
#include "engine/render/raster_disk_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_atlas.h"
#include "engine/render/texture_cache.h"
#include "tests/e2e/e2e_support.h"
#include "tests/engine/render_fixture.h"
#include "tests/engine/render_pixels.h"
#include "tests/support/test_game.h"

namespace {

namespace fs = std::filesystem;
using render_test::pixel;
using render_test::Rgb;

const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kMagenta{255, 0, 255}, kWhite{255, 255, 255};
constexpr std::int64_t kPageBytes = 4LL * eng::TextureAtlas::kPageSize * eng::TextureAtlas::kPageSize;
// 640 x 360 with the camera's half height 5: 36 pixels a unit.
constexpr int kWidth = 640, kHeight = 360;
constexpr float kPixelsPerUnit = 36.0f;

const std::string kSolidSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">)"
    R"(<rect x="0" y="0" width="100" height="100" fill="#COLOUR"/></svg>)";

std::string solidSvg(const std::string& colour) {
  std::string s = kSolidSvg;
  s.replace(s.find("COLOUR"), 6, colour);
  return s;
}

struct AtlasScene : ::testing::Test {
  AtlasScene() {
    eng::GameObject& camera = game.make("camera", "MainCamera");
    camera.add<eng::Camera>().background = eng::Color::fromBytes(40, 60, 90);
  }
  eng::SpriteRenderer& square(eng::Resources& from, const std::string& sprite, eng::Vec3 at, float scale = 1) {
    std::string error;
    eng::GameObject& o = game.make(sprite, "Untagged", at);
    o.setLocalScale({scale, scale, 1});
    auto& r = o.add<eng::SpriteRenderer>();
    r.sprite = from.sprite(sprite, error);
    EXPECT_TRUE(r.sprite) << error;
    return r;
  }
  Rgb at(eng::SoftwareCanvas& canvas, eng::Vec2 world) {
    return pixel(canvas.surface(), kWidth / 2 + world.x * kPixelsPerUnit, kHeight / 2 - world.y * kPixelsPerUnit);
  }
  test::TestGame game;
  eng::FileResources testData{render_fixture::fixtureDataDir(), game.registry, game.log};
};

TEST_F(AtlasScene, SmallSpritesShareOnePageAndEachIsDrawnFromItsOwnPlace) {
  square(testData, "sprites/green.svg", {-6, 2});
  square(testData, "sprites/magenta.svg", {-3, 2});
  square(testData, "sprites/white.svg", {0, 2});
  // Red left half, blue right half: a region taken from the wrong place, or mirrored,
  // shows the wrong colour on a side.
  square(testData, "sprites/two_colour.svg", {4, 2});
  eng::SoftwareCanvas canvas(kWidth, kHeight);
  ASSERT_TRUE(canvas.ok()) << canvas.error();
  canvas.draw(game.scene());

  struct Probe {
    const char* what;
    eng::Vec2 world;
    Rgb colour;
  };
  for (const Probe& p : {Probe{"green", {-6, 2}, kGreen}, Probe{"magenta", {-3, 2}, kMagenta},
                         Probe{"white", {0, 2}, kWhite}, Probe{"two-colour left", {3.5f, 2}, kRed},
                         Probe{"two-colour right", {4.5f, 2}, kBlue}, Probe{"green edge", {-6.45f, 2.45f}, kGreen},
                         Probe{"white edge", {0.45f, 1.55f}, kWhite}}) {
    EXPECT_TRUE(at(canvas, p.world).near(p.colour, 8)) << p.what << ": " << at(canvas, p.world);
  }
  const eng::TextureMemory memory = canvas.renderer().textureMemory();
  EXPECT_EQ(memory.textures, 1) << "four small sprites, one atlas page";
  EXPECT_EQ(memory.bytes, kPageBytes);
}

TEST_F(AtlasScene, TextureBytesAreThePagesAndTheLargeImagesHeld) {
  square(testData, "sprites/green.svg", {-6, 2});
  // 9 units high: larger than a page takes, a texture of its own.
  square(testData, "sprites/white.svg", {2, 0}, 9);
  eng::SoftwareCanvas canvas(kWidth, kHeight);
  ASSERT_TRUE(canvas.ok()) << canvas.error();
  canvas.draw(game.scene());
  const int side = eng::TextureCache::rasterHeight(9 * kPixelsPerUnit);
  ASSERT_GT(side, eng::TextureAtlas::kMaxImageSide);
  const eng::TextureMemory memory = canvas.renderer().textureMemory();
  EXPECT_EQ(memory.textures, 2);
  EXPECT_EQ(memory.bytes, kPageBytes + 4LL * side * side);
  EXPECT_TRUE(at(canvas, {2, 0}).near(kWhite, 8));
}

TEST(TextureAtlas, ShelvesFillAPageWithoutOverlapAndRefuseWhatDoesNotFit) {
  eng::ShelfPacker packer(64);
  struct Placed {
    int x, y, w, h;
  };
  std::vector<Placed> placed;
  // Mixed heights until the page is full.
  for (int i = 0; i < 200; ++i) {
    const int w = 5 + (i * 7) % 13, h = 4 + (i * 5) % 11;
    int x = -1, y = -1;
    if (!packer.place(w, h, x, y)) continue;
    ASSERT_GE(x, 0);
    ASSERT_GE(y, 0);
    ASSERT_LE(x + w, 64);
    ASSERT_LE(y + h, 64);
    for (const Placed& p : placed) {
      const bool apart = x >= p.x + p.w || p.x >= x + w || y >= p.y + p.h || p.y >= y + h;
      ASSERT_TRUE(apart) << "block " << i << " overlaps an earlier one";
    }
    placed.push_back({x, y, w, h});
  }
  EXPECT_GT(placed.size(), 20u);
  int x = 0, y = 0;
  EXPECT_FALSE(packer.place(65, 1, x, y));
  EXPECT_FALSE(packer.place(0, 5, x, y));
}

std::vector<std::uint32_t> image(int w, int h, std::uint32_t seed) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = seed * 2654435761u + static_cast<std::uint32_t>(i);
  return px;
}

TEST(RasterDiskCache, AnEntryIsUsedOnlyForItsOwnFileSizeAndBytes) {
  e2e::TempDir tmp;
  const eng::RasterDiskCache cache(tmp.file("cache"));
  const eng::RasterKey key{"/data/sprites/sky.svg", 0, 3, 0x1234};
  const auto pixels = image(5, 3, 7);
  ASSERT_TRUE(cache.store(key, pixels.data(), 5, 3, 5));

  eng::RasterImage back;
  ASSERT_TRUE(cache.load(key, back));
  EXPECT_EQ(back.width, 5);
  EXPECT_EQ(back.height, 3);
  EXPECT_EQ(back.pixels, pixels);

  struct Case {
    const char* name;
    eng::RasterKey key;
  };
  for (const Case& c : {Case{"another file", {"/data/sprites/hills.svg", 0, 3, 0x1234}},
                        Case{"another height", {"/data/sprites/sky.svg", 0, 4, 0x1234}},
                        Case{"bounded by width instead", {"/data/sprites/sky.svg", 5, 0, 0x1234}},
                        Case{"the file was edited", {"/data/sprites/sky.svg", 0, 3, 0x1235}}}) {
    eng::RasterImage other;
    EXPECT_FALSE(cache.load(c.key, other)) << c.name;
  }
  // A folder that is not set is no cache at all.
  const eng::RasterDiskCache none;
  EXPECT_FALSE(none.store(key, pixels.data(), 5, 3, 5));
  EXPECT_FALSE(none.load(key, back));
}

TEST(RasterDiskCache, ADamagedEntryIsIgnoredAndWrittenAgain) {
  e2e::TempDir tmp;
  const eng::RasterDiskCache cache(tmp.file("cache"));
  const eng::RasterKey key{"/data/sprites/sky.svg", 0, 4, 99};
  const auto pixels = image(6, 4, 3);
  const std::string file = cache.entryPath(key);

  struct Case {
    const char* name;
    void (*damage)(std::string& bytes);
  };
  const Case cases[] = {
      {"cut short", [](std::string& b) { b.resize(b.size() - 4); }},
      {"a byte too many", [](std::string& b) { b.push_back('x'); }},
      {"empty", [](std::string& b) { b.clear(); }},
      {"not a raster file", [](std::string& b) { b[0] = 'P'; }},
      // The header says 7 wide for 6 columns of pixels: the size no longer matches.
      {"a header that lies about its width", [](std::string& b) { b[16] = 7; }},
      // A hash collision: the name fits, the path inside does not.
      {"the entry of another file", [](std::string& b) { b[40] = '#'; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(cache.store(key, pixels.data(), 6, 4, 6));
    std::string bytes = e2e::readFile(file);
    ASSERT_FALSE(bytes.empty());
    c.damage(bytes);
    e2e::writeFile(file, bytes);
    eng::RasterImage back;
    EXPECT_FALSE(cache.load(key, back));
    // The next store replaces it whole.
    ASSERT_TRUE(cache.store(key, pixels.data(), 6, 4, 6));
    ASSERT_TRUE(cache.load(key, back));
    EXPECT_EQ(back.pixels, pixels);
  }
  // No temporary files are left behind.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(tmp.file("cache"))) {
    EXPECT_EQ(entry.path().string(), file);
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST(RasterDiskCache, PruningRemovesTheEntriesUsedLongestAgoAndStaleTemporaryFiles) {
  e2e::TempDir tmp;
  const eng::RasterDiskCache cache(tmp.file("cache"));
  const auto pixels = image(8, 8, 1);
  std::vector<eng::RasterKey> keys;
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(10);
  for (int i = 0; i < 4; ++i) {
    keys.push_back({"/data/sprites/s" + std::to_string(i) + ".svg", 0, 8, 5});
    ASSERT_TRUE(cache.store(keys.back(), pixels.data(), 8, 8, 8));
    // Entry 0 written first, entry 3 last.
    fs::last_write_time(cache.entryPath(keys.back()), longAgo + std::chrono::minutes(i));
  }
  const std::uintmax_t entryBytes = fs::file_size(cache.entryPath(keys[0]));
  // Reading entry 0 makes it the one used last.
  eng::RasterImage back;
  ASSERT_TRUE(cache.load(keys[0], back));
  // A temporary file of a run killed long ago, and one being written now.
  const std::string stale = cache.entryPath(keys[1]) + ".tmp-1-1", fresh = cache.entryPath(keys[2]) + ".tmp-2-1";
  e2e::writeFile(stale, "half");
  e2e::writeFile(fresh, "half");
  fs::last_write_time(stale, longAgo);

  EXPECT_EQ(cache.prune(2 * entryBytes + entryBytes / 2), 3);
  EXPECT_TRUE(fs::exists(cache.entryPath(keys[0])));
  EXPECT_FALSE(fs::exists(cache.entryPath(keys[1])));
  EXPECT_FALSE(fs::exists(cache.entryPath(keys[2])));
  EXPECT_TRUE(fs::exists(cache.entryPath(keys[3])));
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(fresh));
  // Under the bound: nothing more goes.
  EXPECT_EQ(cache.prune(2 * entryBytes + entryBytes / 2), 0);
}

TEST_F(AtlasScene, ASecondRendererReadsTheRasterBackAndAnEditedDrawingIsRasterisedAgain) {
  e2e::TempDir tmp;
  const std::string data = tmp.file("data");
  fs::create_directories(data + "/sprites");
  e2e::writeFile(data + "/sprites/square.svg", solidSvg("00ff00"));
  eng::FileResources files(data, game.registry, game.log);
  eng::SpriteRenderer& sprite = square(files, "sprites/square.svg", {0, 0});

  struct Run {
    int rasterisations, diskHits;
    Rgb colour;
  };
  auto draw = [&]() {
    eng::SoftwareCanvas canvas(kWidth, kHeight);
    EXPECT_TRUE(canvas.ok()) << canvas.error();
    canvas.renderer().textures().setDiskCache(tmp.file("cache"));
    canvas.draw(game.scene());
    const eng::TextureCache& t = canvas.renderer().textures();
    return Run{t.rasterisations(), t.diskHits(), at(canvas, {0, 0})};
  };
  const Run cold = draw();
  EXPECT_EQ(cold.rasterisations, 1);
  EXPECT_EQ(cold.diskHits, 0);
  EXPECT_TRUE(cold.colour.near(kGreen, 8)) << cold.colour;

  const Run warm = draw();
  EXPECT_EQ(warm.rasterisations, 0);
  EXPECT_EQ(warm.diskHits, 1);
  EXPECT_TRUE(warm.colour.near(kGreen, 8)) << warm.colour;

  // The same file with other bytes: the old raster must not show.
  e2e::writeFile(data + "/sprites/square.svg", solidSvg("ff0000"));
  const Run edited = draw();
  EXPECT_EQ(edited.rasterisations, 1);
  EXPECT_TRUE(edited.colour.near(kRed, 8)) << edited.colour;

  // Drawn at another size: a raster of its own.
  sprite.object().setLocalScale({3, 3, 1});
  const Run larger = draw();
  EXPECT_EQ(larger.rasterisations, 1);
  EXPECT_EQ(larger.diskHits, 0);
  EXPECT_TRUE(larger.colour.near(kRed, 8)) << larger.colour;
}

TEST(RasterDiskCache, TheUsersFolderFollowsXdgCacheHomeElseHome) {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const std::string savedXdg = xdg != nullptr ? xdg : "";
  setenv("XDG_CACHE_HOME", "/tmp/some-cache", 1);
  EXPECT_EQ(eng::RasterDiskCache::userFolder(), "/tmp/some-cache/dreamhop");
  // A relative XDG_CACHE_HOME is ignored, as the XDG rules say.
  setenv("XDG_CACHE_HOME", "relative/cache", 1);
  EXPECT_EQ(eng::RasterDiskCache::userFolder(), std::string(std::getenv("HOME")) + "/.cache/dreamhop");
  if (xdg != nullptr) setenv("XDG_CACHE_HOME", savedXdg.c_str(), 1);
  else unsetenv("XDG_CACHE_HOME");
}

TEST(CliTextures, TheEndStateReportsTheTexturesOfTheFrameDrawn) {
  e2e::TempDir dir;
  // Headless without a screenshot draws nothing.
  const nlohmann::json none =
      e2e::runForState({"--headless", "--scene", "6", "--frames", "2", "--store", dir.file("p.store")}, "no frame");
  EXPECT_EQ(none["textures"], 0);
  EXPECT_EQ(none["textureBytes"], 0);
  const nlohmann::json shot = e2e::runForState({"--headless", "--scene", "6", "--frames", "2", "--store",
                                                dir.file("p.store"), "--size", "1280x720", "--screenshot",
                                                dir.file("shot.png")},
                                               "a screenshot");
  // The level's small art shares pages; its sky and hills have textures of their own.
  EXPECT_GE(shot["textures"].get<int>(), 2);
  EXPECT_GE(shot["textureBytes"].get<std::int64_t>(), kPageBytes);
  EXPECT_LE(shot["textureBytes"].get<std::int64_t>(), 20LL << 20);
}

}  // namespace
