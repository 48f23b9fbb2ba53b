// The font comes from the data folder the game was given (--data), not from the folder the
// game was built in; without one there, a system font is used.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/text_cache.h"
#include "tests/e2e/e2e_support.h"

namespace {

TEST(RenderFontPath, TheFontFollowsTheDataFolder) {
  e2e::TempDir dir;
  const std::string own = dir.file("fonts/Comfortaa-Bold.ttf");
  EXPECT_EQ(eng::TextCache::defaultFontPath(), std::string(DREAMHOP_DATA_DIR) + "/fonts/Comfortaa-Bold.ttf");
  const std::string fallback = eng::TextCache::defaultFontPath(dir.path());
  EXPECT_EQ(fallback.rfind(DREAMHOP_DATA_DIR, 0), std::string::npos) << "not the build's own data: " << fallback;
  std::filesystem::create_directories(dir.file("fonts"));
  std::filesystem::copy_file(std::string(DREAMHOP_DATA_DIR) + "/fonts/Comfortaa-Bold.ttf", own);
  EXPECT_EQ(eng::TextCache::defaultFontPath(dir.path()), own);
}

}  // namespace
