/*
 * Adds the engine's component classes to the given registry, one add call per type; a new engine
 * component needs its header and its own line here before this function makes it known to data.
 */
#include "engine/register_components.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/class_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/gui_text.h"
#include "engine/render/gui_texture.h"
#include "engine/render/sprite_renderer.h"

namespace eng {

void registerEngineComponents(ClassRegistry& registry) {
  registry.add<Rigidbody2D>();
  registry.add<BoxCollider2D>();
  registry.add<CircleCollider2D>();
  registry.add<SpriteRenderer>();
  registry.add<Camera>();
  registry.add<GuiTexture>();
  registry.add<GuiText>();
  registry.add<Animator>();
  registry.add<AudioSource>();
}

}  // namespace eng
