#pragma once
// Draws a sprite at its object's transform: mirrored when the object faces left (a half
// turn about the vertical axis), squashed by a turn about the vertical axis, rotated about
// the depth axis, scaled by the local scale, tinted by `color` times the material colour.
#include "engine/core/component.h"

namespace eng {

// What a renderer's material gives: a colour (fades) and an offset of the main texture
// that scrolls a repeating texture, in texture widths and heights.
struct Material {
  Color color;
  Vec2 mainTextureOffset;
};

class SpriteRenderer : public Component {
 public:
  static constexpr const char* kClassName = "SpriteRenderer";
  static void describe(ClassBuilder<SpriteRenderer>& c);

  SpriteRef sprite;
  Color color;
  // Back to front: backgrounds < 0, the level 0, items 10, the girl 20, effects 30.
  int sortingOrder = 0;
  // Drawn size in world units; (0, 0) uses the sprite's own size.
  Vec2 size;
  // Repeats the texture this many times across the drawn size (with the material offset
  // scrolling it); (1, 1) draws it once.
  Vec2 tiling{1, 1};
  bool visible = true;
  Material material;
};

}  // namespace eng
