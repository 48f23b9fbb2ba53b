/*
 * Lists the component's fields for ClassBuilder under their own names, some with a number pair;
 * `material` is not among them.
 */
#include "engine/render/sprite_renderer.h"

namespace eng {

void SpriteRenderer::describe(ClassBuilder<SpriteRenderer>& c) {
  c.field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("sortingOrder", &SpriteRenderer::sortingOrder, {-1000000, 1000000})
      .field("size", &SpriteRenderer::size, {0, 10000})
      .field("tiling", &SpriteRenderer::tiling, {0, 10000})
      .field("visible", &SpriteRenderer::visible);
}

}  // namespace eng
