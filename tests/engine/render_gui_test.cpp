// Where GUI elements hang on the screen and which points hit them.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/gui_texture.h"
#include "engine/render/sprite_asset.h"
#include "tests/support/test_game.h"

namespace {

// Offsets and sizes are fractions of the screen height on both axes, and each expected corner is
// worked out by hand from them, so one wrong edge shows up under its anchor's name.
TEST(RenderGui, RenderAnchorsPlaceTheRectangleFromTheirEdges) {
  // 1000 x 500: offset 0.1 and size 0.2 screen heights are 50 and 100 pixels.
  const eng::Screen screen{1000, 500};
  struct Case {
    const char* anchor;
    float x, y;
  };
  // From the right edge x is 1000 - 50 - 100 = 850, and from the bottom y is 500 - 50 - 100 = 350.
  // On a centred axis the offset is added to the centred rectangle: (1000 - 100) / 2 + 50 = 500.
  const Case cases[] = {
      {"top-left", 50, 50},     {"top", 500, 50},     {"top-right", 850, 50},
      {"left", 50, 250},        {"center", 500, 250}, {"right", 850, 250},
      {"bottom-left", 50, 350}, {"bottom", 500, 350}, {"bottom-right", 850, 350},
      {"nowhere", 50, 50},  // unknown: top-left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anchor);
    const eng::ScreenRect r = eng::anchoredRect(c.anchor, {0.1f, 0.1f}, {0.2f, 0.2f}, screen);
    EXPECT_FLOAT_EQ(r.x, c.x);
    EXPECT_FLOAT_EQ(r.y, c.y);
    EXPECT_FLOAT_EQ(r.w, 100);
    EXPECT_FLOAT_EQ(r.h, 100);
    // An unknown anchor gives the same rectangle as top-left, so this check is what tells the two
    // apart.
    EXPECT_EQ(eng::isKnownAnchor(c.anchor), std::string(c.anchor) != "nowhere");
  }
}

TEST(RenderGui, RenderGuiHitTestUsesTheRectangleAndItsTouchMargin) {
  test::TestGame game;
  eng::GameObject& o = game.make("button");
  auto& g = o.add<eng::GuiTexture>();
  g.anchor = "bottom-left";
  g.offset = {0.1f, 0.1f};
  g.size = {0.2f, 0.2f};
  const eng::Screen screen{1000, 500};  // the rectangle is x 50..150, y 350..450
  struct Case {
    eng::Vec2 point;
    float margin;
    bool hit;
  };
  // The edges count as hits. The margin is in screen heights too: 0.02 is 10 pixels, so x = 40
  // still hits and x = 39 misses.
  const Case cases[] = {
      {{100, 400}, 0, true},   {{50, 350}, 0, true},    {{150, 450}, 0, true},  {{49, 400}, 0, false},
      {{100, 451}, 0, false},  {{40, 400}, 0.02f, true}, {{39, 400}, 0.02f, false}, {{160, 460}, 0.02f, true},
      {{700, 100}, 0.02f, false},
  };
  for (const Case& c : cases) {
    g.touchMargin = c.margin;
    EXPECT_EQ(g.hitTest(c.point, screen), c.hit) << c.point.x << ", " << c.point.y << " margin " << c.margin;
  }
}

TEST(RenderGui, RenderGuiSizeWithOneSideZeroFollowsTheTexture) {
  test::TestGame game;
  auto& g = game.make("hearts").add<eng::GuiTexture>();
  // The 3 to 1 texture gives the missing side: 0.1 high makes 0.3 wide, and 0.6 wide makes 0.2
  // high.
  g.texture = std::make_shared<eng::SpriteAsset>(eng::SpriteAsset{"sprites/x.svg", "/x.svg", {3.0f, 1.0f}});
  g.size = {0, 0.1f};
  EXPECT_FLOAT_EQ(g.drawnSize().x, 0.3f);
  g.size = {0.6f, 0};
  EXPECT_FLOAT_EQ(g.drawnSize().y, 0.2f);
  g.size = {0.5f, 0.5f};  // both given: as given
  EXPECT_FLOAT_EQ(g.drawnSize().x, 0.5f);
  EXPECT_FLOAT_EQ(g.rect({800, 600}).w, 300);
}

}  // namespace
