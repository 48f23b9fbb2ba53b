/*
 * Looks up the sprite's material once in start(), then each update() adds a fixed step to a
 * running total and writes that total times speed as the texture's horizontal offset.
 */
#include "game/camera/parallax_offset.h"

#include "engine/render/sprite_renderer.h"

namespace game {

namespace {
constexpr float kStepPerFrame = 0.001f;  // per frame step, not per second
}

void ParallaxOffset::describe(eng::ClassBuilder<ParallaxOffset>& c) { c.field("speed", &ParallaxOffset::speed, {-1000, 1000}); }

void ParallaxOffset::start() {
  if (auto* sprite = object().get<eng::SpriteRenderer>()) {
    currentMaterial = &sprite->material;
  } else {
    log("ParallaxOffset on \"" + object().name() + "\" has no SpriteRenderer; nothing scrolls");
  }
}

void ParallaxOffset::update() {
  offset += kStepPerFrame;
  // With speed 2 the 100th step writes about 0.2. The whole total is scaled, so changing speed
  // midway makes the texture jump.
  if (currentMaterial != nullptr) currentMaterial->mainTextureOffset = {offset * speed, 0};
}

}  // namespace game
