#pragma once
// A texture drawn in screen space (HUD icons, on-screen buttons), anchored to an edge or a
// corner of the screen and sized from the screen height, so it is never stretched.
#include <string>

#include "engine/core/component.h"

namespace eng {

struct Screen;

struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;  // pixels, origin top-left
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// Where on the screen an element hangs: "top-left", "top", "top-right", "left", "center",
// "right", "bottom-left", "bottom", "bottom-right". `offset` and `size` are in screen
// heights; the offset points from the anchored edge towards the screen centre (so
// "bottom-right" with offset (0.02, 0.02) sits 2% of the height in from both edges), and
// along a centred axis it moves right (x) and down (y). An unknown anchor reads as
// "top-left"; isKnownAnchor lets a data check report it.
ScreenRect anchoredRect(const std::string& anchor, Vec2 offset, Vec2 size, const Screen& screen);
// The same with offset and size in pixels (texts, whose size comes from the font).
ScreenRect anchoredRectPixels(const std::string& anchor, Vec2 offsetPixels, Vec2 sizePixels, const Screen& screen);
bool isKnownAnchor(const std::string& anchor);

class GuiTexture : public Component {
 public:
  static constexpr const char* kClassName = "GuiTexture";
  static void describe(ClassBuilder<GuiTexture>& c);

  // The drawn rectangle on this screen.
  ScreenRect rect(const Screen& screen) const;
  // Whether a screen point hits the element: its rectangle grown by `touchMargin`.
  bool hitTest(Vec2 screenPoint, const Screen& screen) const;
  // `size`, with a side left at 0 following the texture's proportions.
  Vec2 drawnSize() const;

  SpriteRef texture;
  Color color;
  std::string anchor = "top-left";
  Vec2 offset;       // from the anchor towards the screen centre, in screen heights
  Vec2 size{0.1f, 0.1f};  // in screen heights
  float touchMargin = 0;  // in screen heights, added on every side for hit tests
  int sortingOrder = 0;
};

}  // namespace eng
