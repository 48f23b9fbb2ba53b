// Assets named by data: sprite sizes read from the files, sounds checked, paths kept
// inside the data folder; and the greedy cover of solid tiles.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "engine/audio/sound_asset.h"
#include "engine/data/data_path.h"
#include "engine/data/image_size.h"
#include "engine/data/tile_merge.h"
#include "engine/render/sprite_asset.h"
#include "tests/engine/data_test_support.h"

namespace {

using namespace datatest;

// Expected sizes are pixels divided by 100, so an image 80 by 60 pixels measures 0.8 by 0.6. The
// tolerance is there because values such as 0.4 have no exact float form.
TEST(DataAssets, SpriteSizesComeFromTheFilesAtOneHundredUnitsPerWorldUnit) {
  Loader loader(fixtureDir("good"));
  struct Case {
    const char* path;
    float w, h;
  };
  for (const Case& c : {Case{"sprites/ground.svg", 1.0f, 1.0f},   // width and height
                        Case{"sprites/ledge.svg", 1.0f, 0.4f},    // the viewBox alone
                        Case{"sprites/star.svg", 0.8f, 0.6f},     // px units, single quotes
                        Case{"sprites/candy.png", 0.5f, 0.4f}}) { // the PNG header
    std::string error;
    const eng::SpriteRef s = loader.resources.sprite(c.path, error);
    ASSERT_TRUE(s) << c.path << ": " << error;
    EXPECT_EQ(s->path, c.path);
    EXPECT_EQ(s->fullPath, fixtureDir("good") + "/" + c.path);
    EXPECT_NEAR(s->size.x, c.w, 1e-6f) << c.path;
    EXPECT_NEAR(s->size.y, c.h, 1e-6f) << c.path;
    // Asking again for the same path must give back a ref equal to the first, so objects that name
    // one sprite share it.
    EXPECT_EQ(loader.resources.sprite(c.path, error), s) << "loaded once";
  }
}

TEST(DataAssets, RealArtHasItsDocumentedSizes) {
  Loader loader("");  // the project's data folder
  std::string error;
  const eng::SpriteRef tile = loader.resources.sprite("sprites/world/ground_top.svg", error);
  ASSERT_TRUE(tile) << error;
  EXPECT_EQ(tile->size, eng::Vec2(1, 1));
  const eng::SpriteRef platform = loader.resources.sprite("sprites/world/platform_middle.svg", error);
  ASSERT_TRUE(platform) << error;
  EXPECT_NEAR(platform->size.y, 0.4f, 1e-6f);
  EXPECT_TRUE(loader.resources.sound("sounds/jump.wav", error)) << error;
  EXPECT_TRUE(loader.resources.sound("sounds/meadow_music.ogg", error)) << error;
}

TEST(DataAssets, SizesReadFromTheHeaderEqualTheWholeFile) {
  // Sprites are read only as far as their header; the size must be the one of the whole
  // file, also when the root element starts late or straddles the end of the first read.
  TempData data;
  // The comment puts 5 + 5000 + 5 = 5010 bytes before the root element, so a reader that gave up
  // after a short first piece would find no <svg> at all.
  const std::string comment = "<!-- " + std::string(5000, 'x') + " -->\n";
  data.write("sprites/late.svg", comment + R"(<svg width="300" height="150"><rect/></svg>)");
  // The root tag written below is 39 bytes long, so with a pad of 4060 it fills bytes 4060 to
  // 4098. The pads move it in steps from wholly before the end of the first read to wholly after
  // it, with the cut falling inside the tag in between.
  for (const std::size_t pad : {4000, 4060, 4075, 4090, 4100}) {
    data.write("sprites/straddle" + std::to_string(pad) + ".svg",
               std::string(pad, ' ') + R"(<svg viewBox="0 0 640 480" width="320"><rect/></svg>)");
  }
  Loader fixture(data.dir());
  struct Case {
    std::string path;
    eng::Vec2 size;
  };
  std::vector<Case> cases = {{"sprites/late.svg", {3.0f, 1.5f}}};
  // The width attribute wins over the viewBox, and the missing height is taken from the viewBox as
  // it stands: 320 gives 3.2 and 480 gives 4.8. The height is not scaled down to keep the 640 by
  // 480 shape.
  for (const int pad : {4000, 4060, 4075, 4090, 4100})
    cases.push_back({"sprites/straddle" + std::to_string(pad) + ".svg", {3.2f, 4.8f}});
  for (const Case& c : cases) {
    std::string error;
    const eng::SpriteRef s = fixture.resources.sprite(c.path, error);
    ASSERT_TRUE(s) << c.path << ": " << error;
    EXPECT_NEAR(s->size.x, c.size.x, 1e-6f) << c.path;
    EXPECT_NEAR(s->size.y, c.size.y, 1e-6f) << c.path;
  }
  // Every image of the game: its size from the header is its size from the whole file.
  Loader game("");
  // The macro has to be a string literal, since it is joined to the folder name by literal
  // concatenation.
  const std::filesystem::path sprites = DREAMHOP_SOURCE_DIR "/data/sprites";
  int images = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sprites)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".svg" && ext != ".png")) continue;
    // generic_string writes forward slashes on each platform. Data paths with a backslash are
    // refused, so the native form would not do on Windows.
    const std::string path = "sprites/" + std::filesystem::relative(entry.path(), sprites).generic_string();
    std::string bytes, error;
    // readFile, svgSize and pngSize return an empty string on success and the reason otherwise,
    // hence the comparisons with "".
    ASSERT_EQ(eng::readFile(entry.path().string(), bytes), "") << path;
    eng::Vec2 whole;
    ASSERT_EQ(ext == ".svg" ? eng::svgSize(bytes, whole) : eng::pngSize(bytes, whole), "") << path;
    const eng::SpriteRef s = game.resources.sprite(path, error);
    ASSERT_TRUE(s) << path << ": " << error;
    EXPECT_EQ(s->size, whole * 0.01f) << path;
    ++images;
  }
  // With an empty sprite folder the loop above would pass without checking one image, so the count
  // is tested too.
  EXPECT_GT(images, 100) << "the game's art was found";
}

TEST(DataAssets, BadImagesAndSoundsAreRefusedWithTheReason) {
  TempData data;
  // Millimetres do not count as a width, and there is no viewBox to fall back on, so the size
  // stays unknown.
  data.write("sprites/mm.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="5mm"></svg>)");
  data.write("sprites/html.svg", "<html><body></body></html>");
  data.write("sprites/broken.svg", "<svg width=\"10\" height=");
  data.write("sprites/zero.svg", R"(<svg viewBox="0 0 0 10"/>)");
  // Six bytes, which is less than the eight-byte PNG signature, so the reader must check the
  // length before it compares or reads further.
  data.write("sprites/short.png", "\x89PNG\r\n");
  // At 35 bytes this is long enough to hold a PNG signature and size, so it is the content and not
  // the length that has to be refused.
  data.write("sprites/fake.png", "GIF89a this is not a png at all....");
  // Each of the two sounds carries the marker of the other format. The extension picks the format
  // to expect, and the first bytes must then agree with it.
  data.write("sounds/fake.wav", "OggS not a wave");
  data.write("sounds/fake.ogg", "RIFF....WAVE");
  Loader loader(data.dir());
  struct Case {
    bool sound;
    const char* path;
    std::vector<std::string> parts;
  };
  // The parts are pieces of the message and not its whole text, so wording around them may change.
  // They pin down what helps an author of data: the kind of asset, the path as written, and the
  // reason.
  const std::vector<Case> cases = {
      {false, "sprites/mm.svg", {"sprite \"sprites/mm.svg\"", "no width"}},
      {false, "sprites/html.svg", {"not an SVG", "<html>"}},
      {false, "sprites/broken.svg", {"malformed <svg>"}},
      {false, "sprites/zero.svg", {"size of zero"}},
      {false, "sprites/short.png", {"not a PNG", "too short"}},
      {false, "sprites/fake.png", {"not a PNG"}},
      {false, "sprites/gone.svg", {"sprite \"sprites/gone.svg\"", "no such file", data.dir()}},
      {false, "sprites/ground.jpg", {"not an .svg or .png"}},
      {false, "sprites", {"not an .svg or .png"}},
      {false, "/etc/x.svg", {"absolute"}},
      {false, "sprites/../../x.svg", {"\"..\""}},
      {false, "sprites//ground.svg", {"empty part"}},
      {false, "", {"is empty"}},
      {true, "sounds/fake.wav", {"sound \"sounds/fake.wav\"", "not a WAVE"}},
      {true, "sounds/fake.ogg", {"not a Ogg"}},
      {true, "sounds/gone.wav", {"no such file"}},
      {true, "sounds/pop.mp3", {"not a .wav or .ogg"}},
      {true, "../sounds/pop.wav", {"\"..\""}},
  };
  for (const Case& c : cases) {
    std::string error;
    // Sounds and sprites come back as different ref types, so both branches are turned into bool
    // to give the conditional one type.
    const bool loaded = c.sound ? static_cast<bool>(loader.resources.sound(c.path, error))
                                : static_cast<bool>(loader.resources.sprite(c.path, error));
    EXPECT_FALSE(loaded) << c.path;
    EXPECT_TRUE(containsAll(error, c.parts)) << c.path << ": " << error;
  }
}

TEST(DataAssets, NamesAndControllersStayInsideTheDataFolder) {
  Loader loader(fixtureDir("good"));
  std::string error;
  ASSERT_TRUE(loader.resources.animatorController("Candy", error)) << error;
  EXPECT_EQ(loader.resources.animatorController("Candy", error), loader.resources.animatorController("Candy", error));
  // The name becomes animations/<name>.json, so this one would lead back to the real Candy file.
  // It is refused all the same: the rule looks at the text of the name, not at where the path ends
  // up.
  EXPECT_FALSE(loader.resources.animatorController("../animations/Candy", error));
  EXPECT_TRUE(containsAll(error, {"animator controller", "\"..\""})) << error;
  EXPECT_FALSE(loader.resources.animatorController("Nobody", error));
  EXPECT_TRUE(containsAll(error, {"animator controller \"Nobody\"", "animations/Nobody.json"})) << error;
  EXPECT_FALSE(loader.resources.templ("/etc/passwd", error));
  EXPECT_TRUE(containsAll(error, {"template", "absolute"})) << error;
  const eng::TemplateRef t = loader.resources.templ("candy", error);
  ASSERT_TRUE(t) << error;
  EXPECT_EQ(loader.resources.templ("candy", error), t) << "loaded once";
  EXPECT_EQ(t->source, "templates/candy.json");
  EXPECT_EQ(loader.resources.templ("pickup", error)->name, "pickup") << "named after its file";
}

TEST(DataAssets, ATemplateThatExtendsIsNamedAfterItselfAndItsChildrenAfterTheirBase) {
  TempData data;
  // The candy's walker links to its child 2; the new child list must bring an object 2.
  data.write("templates/big_candy.json",
             R"({ "extends": "candy", "children": [ { "extends": "pickup" }, { "id": 2, "name": "Halo" } ] })");
  // A child list replaces the one of the base, even when it is empty. Child 2 is then gone while
  // the inherited walker still links to it, so the template must be refused.
  data.write("templates/broken_candy.json", R"({ "extends": "candy", "children": [] })");
  Loader loader(data.dir());
  std::string error;
  const eng::TemplateRef t = loader.resources.templ("big_candy", error);
  ASSERT_TRUE(t) << error;
  EXPECT_EQ(t->name, "big_candy");
  // The file sets no tag, so this one is inherited from the candy. The name is not inherited.
  EXPECT_EQ(t->tag, "Bala");
  ASSERT_EQ(t->children.size(), 2u);
  // This child has neither a name nor a file of its own, so it takes the name of the template it
  // extends, and brings that template's tag and children along.
  EXPECT_EQ(t->children[0].name, "pickup");
  EXPECT_EQ(t->children[0].tag, "Pickup");
  ASSERT_EQ(t->children[0].children.size(), 1u);
  EXPECT_EQ(t->children[0].children[0].name, "Shadow");
  EXPECT_EQ(t->children[1].name, "Halo");
  EXPECT_FALSE(loader.resources.templ("broken_candy", error));
  EXPECT_TRUE(containsAll(error, {"templates/broken_candy.json", "DataTestWalker.target", "links to object 2"})) << error;
}

TEST(DataAssets, DataPathsAreCheckedAndResolved) {
  EXPECT_EQ(eng::checkDataPath("sprites/a.svg"), "");
  // A "." part is refused here, though resolveRelativeTo accepts one and drops it: a path in its
  // final form has one spelling only.
  for (const char* bad : {"", "/a.svg", "C:/a.svg", "a\\b.svg", "a/../b.svg", "..", "./a.svg", "a//b", "a/", "a\nb"})
    EXPECT_NE(eng::checkDataPath(bad), "") << bad;

  struct Case {
    const char* from;
    const char* path;
    const char* out;  // null: refused
  };
  // The path starts from the folder of the first file. From scenes/w1 two steps up reach the data
  // folder, which is allowed; from scenes the second step would leave it, so that path is refused.
  for (const Case& c : {Case{"scenes/level.tmj", "../sprites/a.svg", "sprites/a.svg"},
                        Case{"scenes/level.tmj", "tiles/a.svg", "scenes/tiles/a.svg"},
                        Case{"scenes/w1/level.tmj", "../../sprites/./a.svg", "sprites/a.svg"},
                        Case{"scenes/level.tmj", "../../a.svg", nullptr},
                        Case{"level.tmj", "../a.svg", nullptr},
                        Case{"scenes/level.tmj", "/etc/passwd", nullptr},
                        Case{"scenes/level.tmj", "..", nullptr},
                        Case{"scenes/level.tmj", "", nullptr}}) {
    std::string out;
    const bool ok = eng::resolveRelativeTo(c.from, c.path, out);
    EXPECT_EQ(ok, c.out != nullptr) << c.from << " + " << c.path;
    if (ok && c.out != nullptr) {
      EXPECT_EQ(out, c.out);
    }
  }
}

TEST(DataAssets, SvgSizesFromTheRootElementOnly) {
  eng::Vec2 size;
  // Three traps in one text: an <svg> inside a comment, a viewBox separated by commas and spaces,
  // and an inner element with a size of its own. None of them may change the result of 200 by 50.
  EXPECT_EQ(eng::svgSize(R"(<?xml version="1.0"?><!DOCTYPE svg><!-- <svg width="1" height="1"> -->
      <svg viewBox="0,0, 250 50" width="200"><rect width="9" height="9"/></svg>)", size), "");
  EXPECT_EQ(size, eng::Vec2(200, 50)) << "width given, height from the viewBox";
  EXPECT_NE(eng::svgSize(R"(<svg viewBox="0 0 a b"/>)", size), "");
  EXPECT_NE(eng::svgSize("", size), "");
  EXPECT_NE(eng::svgSize("<!-- never closed", size), "");
}

// Every solid cell covered exactly once, nothing else covered.
void expectExactCover(const std::vector<bool>& solid, int w, int h, const std::vector<eng::CellRect>& rects) {
  // Counts how many boxes cover each cell, row by row. At the end a solid cell with 0 is a gap,
  // one with 2 is an overlap, and an empty cell must have stayed at 0.
  std::vector<int> count(solid.size(), 0);
  for (const auto& r : rects) {
    // The bounds come first because a box outside the grid would make the count below write past
    // the vector. A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_GE(r.col, 0);
    ASSERT_GE(r.row, 0);
    ASSERT_LE(r.col + r.cols, w);
    ASSERT_LE(r.row + r.rows, h);
    for (int y = r.row; y < r.row + r.rows; ++y) {
      for (int x = r.col; x < r.col + r.cols; ++x) ++count[static_cast<std::size_t>(y * w + x)];
    }
  }
  for (std::size_t i = 0; i < solid.size(); ++i) EXPECT_EQ(count[i], solid[i] ? 1 : 0) << "cell " << i;
}

// The rows must all have the same length, since the cells are laid end to end and the caller takes
// the width from the first row.
std::vector<bool> grid(const std::vector<std::string>& rows) {
  std::vector<bool> out;
  for (const auto& r : rows) {
    for (const char c : r) out.push_back(c == '#');
  }
  return out;
}

TEST(DataTiles, SolidCellsMergeIntoFewRectangles) {
  struct Case {
    std::vector<std::string> rows;
    std::size_t rects;
  };
  // With the biggest box first, "##.##", "##.##", "#####" gives up its left 2 by 3 block (6 cells)
  // before its floor of 5. The right block follows, then the one cell left in the middle: 3 boxes.
  const std::vector<Case> cases = {
      {{"......", "......"}, 0},
      {{"######", "######"}, 1},                  // a whole floor is one box
      {{"#.....", "......"}, 1},
      {{"..##..", "######", "######"}, 2},        // a bump on a floor: the floor first
      {{"#....#", "#....#", "######"}, 3},        // a pit with walls
      {{"#.#.#.", ".#.#.#"}, 6},                  // a checkerboard cannot merge
      {{"#", "#", "#", "#"}, 1},                  // a pillar: column-first wins
      {{"##.##", "##.##", "#####"}, 3},
      {{"..##..", "......", "..##..", "######", "######"}, 3},  // bumps apart, over a floor
      {{"###", "...", "...", "###", "...", "###"}, 3},        // floors with empty rows between
  };
  for (const Case& c : cases) {
    const int w = static_cast<int>(c.rows[0].size());
    const int h = static_cast<int>(c.rows.size());
    const auto solid = grid(c.rows);
    const auto rects = eng::mergeSolidCells(solid, w, h);
    EXPECT_EQ(rects.size(), c.rects) << ::testing::PrintToString(c.rows);
    expectExactCover(solid, w, h, rects);
  }
}

// The boxes of a level's solid tiles are its colliders, so which cover wins, and in which
// order its boxes come, must not change from one build to the next: the biggest box first,
// and of equal ones the first in reading order.
TEST(DataTiles, TheLargestFirstCoverTakesTheFloorThenTheBumpsFromTheTop) {
  const std::vector<std::string> rows = {"..##..", "......", "..##..", "######", "######"};
  const auto rects = eng::mergeSolidCells(grid(rows), 6, 5);
  // Each entry is column, row, columns, rows. The floor has 6 x 2 = 12 cells and beats the 2 x 3 =
  // 6 that the lower bump could form with it. The two bumps that remain have 2 cells each, so the
  // upper one comes first.
  const std::vector<std::array<int, 4>> expected = {{0, 3, 6, 2}, {2, 0, 2, 1}, {2, 2, 2, 1}};
  ASSERT_EQ(rects.size(), expected.size());
  for (std::size_t i = 0; i < rects.size(); ++i) {
    EXPECT_EQ((std::array<int, 4>{rects[i].col, rects[i].row, rects[i].cols, rects[i].rows}), expected[i]) << "box " << i;
  }
}

TEST(DataTiles, RandomGridsAreCoveredExactlyAndRowOnlyMergesStayInTheirRow) {
  // The seed is fixed and the standard defines the numbers of mt19937, so a failing round can be
  // repeated. Plain remainders are used below because the results of the library's distributions
  // may differ between implementations.
  std::mt19937 rng(1234);
  for (int round = 0; round < 200; ++round) {
    const int w = 1 + static_cast<int>(rng() % 20);
    const int h = 1 + static_cast<int>(rng() % 12);
    std::vector<bool> solid(static_cast<std::size_t>(w * h));
    // About two cells in three are solid, which leaves both large blocks to merge and holes to go
    // around.
    for (std::size_t i = 0; i < solid.size(); ++i) solid[i] = rng() % 3 != 0;
    expectExactCover(solid, w, h, eng::mergeSolidCells(solid, w, h));
    // The first flag allows merging along a row and the second merging across rows. With both off,
    // as further down, each box is a single cell.
    const auto rowOnly = eng::mergeSolidCells(solid, w, h, true, false);
    expectExactCover(solid, w, h, rowOnly);
    for (const auto& r : rowOnly) EXPECT_EQ(r.rows, 1);
    const auto single = eng::mergeSolidCells(solid, w, h, false, false);
    for (const auto& r : single) EXPECT_EQ(r.cols * r.rows, 1);
  }
  // The grid must have w x h cells. Five do not fit 2 x 2 = 4, and the answer is no boxes.
  EXPECT_TRUE(eng::mergeSolidCells(std::vector<bool>(5, true), 2, 2).empty()) << "a grid of the wrong size";
}

}  // namespace
