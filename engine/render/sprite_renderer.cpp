#include "engine/render/sprite_renderer.h"

namespace eng {

void SpriteRenderer::describe(ClassBuilder<SpriteRenderer>& c) {
  c.field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("sortingOrder", &SpriteRenderer::sortingOrder)
      .field("size", &SpriteRenderer::size)
      .field("tiling", &SpriteRenderer::tiling)
      .field("visible", &SpriteRenderer::visible);
}

}  // namespace eng
