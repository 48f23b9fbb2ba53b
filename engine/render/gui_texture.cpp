/*
 * Turns an anchor name, an offset and a size into a pixel rectangle, and derives GuiTexture's
 * drawn and touchable areas from it. parseAnchor gives a side for each axis, place solves one axis
 * at a time, and anchoredRect scales screen heights to pixels before handing over to
 * anchoredRectPixels. GuiTexture::rect sends drawnSize down that path, and hitTest starts from
 * rect, so the touch area follows the drawn one.
 */
#include "engine/render/gui_texture.h"

#include "engine/core/runtime.h"
#include "engine/render/sprite_asset.h"

namespace eng {

namespace {

// -1: hangs on the left (top) edge, 0: centred, +1: on the right (bottom) edge.
struct AnchorSides {
  int x = -1, y = -1;
};

bool parseAnchor(const std::string& anchor, AnchorSides& out) {
  static const struct {
    const char* name;
    AnchorSides sides;
  } kAnchors[] = {
      {"top-left", {-1, -1}}, {"top", {0, -1}},    {"top-right", {1, -1}},
      {"left", {-1, 0}},      {"center", {0, 0}},  {"right", {1, 0}},
      {"bottom-left", {-1, 1}}, {"bottom", {0, 1}}, {"bottom-right", {1, 1}},
  };
  for (const auto& a : kAnchors) {
    if (anchor == a.name) {
      out = a.sides;
      return true;
    }
  }
  return false;
}

// Gives the near edge along one axis. On the far side the size is subtracted as well, so a
// positive offset still moves inwards: extent 1000, size 100 and offset 20 give 880, or 470 when
// centred.
float place(int side, float offset, float size, float extent) {
  if (side < 0) return offset;
  if (side > 0) return extent - offset - size;
  return (extent - size) * 0.5f + offset;
}

}  // namespace

bool isKnownAnchor(const std::string& anchor) {
  AnchorSides sides;
  return parseAnchor(anchor, sides);
}

ScreenRect anchoredRectPixels(const std::string& anchor, Vec2 offsetPixels, Vec2 sizePixels, const Screen& screen) {
  AnchorSides sides;
  if (!parseAnchor(anchor, sides)) sides = {-1, -1};
  const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  return {place(sides.x, offsetPixels.x, sizePixels.x, w), place(sides.y, offsetPixels.y, sizePixels.y, h),
          sizePixels.x, sizePixels.y};
}

ScreenRect anchoredRect(const std::string& anchor, Vec2 offset, Vec2 size, const Screen& screen) {
  const float h = static_cast<float>(screen.height);
  return anchoredRectPixels(anchor, offset * h, size * h, screen);
}

void GuiTexture::describe(ClassBuilder<GuiTexture>& c) {
  c.field("texture", &GuiTexture::texture)
      .field("color", &GuiTexture::color)
      .field("anchor", &GuiTexture::anchor)
      .field("offset", &GuiTexture::offset, {-100, 100})
      .field("size", &GuiTexture::size, {0, 100})
      .field("touchMargin", &GuiTexture::touchMargin, {0, 10})
      .field("sortingOrder", &GuiTexture::sortingOrder, {-1000000, 1000000});
}

Vec2 GuiTexture::drawnSize() const {
  Vec2 s = size;
  // One side left at 0 follows the texture's own proportions.
  if (texture && texture->size.x > 0 && texture->size.y > 0) {
    // A size of (0, 0.2) with a 300 x 100 texture becomes (0.6, 0.2). When both sides are 0 they
    // stay 0, since there is no side to scale from.
    if (s.x <= 0 && s.y > 0) s.x = s.y * texture->size.x / texture->size.y;
    else if (s.y <= 0 && s.x > 0) s.y = s.x * texture->size.y / texture->size.x;
  }
  return s;
}

ScreenRect GuiTexture::rect(const Screen& screen) const { return anchoredRect(anchor, offset, drawnSize(), screen); }

bool GuiTexture::hitTest(Vec2 screenPoint, const Screen& screen) const {
  ScreenRect r = rect(screen);
  const float m = touchMargin * static_cast<float>(screen.height);
  r.x -= m;
  r.y -= m;
  r.w += 2 * m;
  r.h += 2 * m;
  return r.contains(screenPoint);
}

}  // namespace eng
