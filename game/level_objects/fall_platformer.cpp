#include "game/level_objects/fall_platformer.h"

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
// Seconds from the start of the fall until the platform is gone.
constexpr float kFallLifetime = 1.0f;
}  // namespace

void FallPlatformer::describe(eng::ClassBuilder<FallPlatformer>& c) {
  c.field("timeToFall", &FallPlatformer::timeToFall).field("speed", &FallPlatformer::speed);
}

void FallPlatformer::start() { sound_ = object().get<eng::AudioSource>(); }

void FallPlatformer::onCollisionEnter(eng::GameObject& other) {
  if (other.name() == objname::Player) stepped = true;
}

void FallPlatformer::update() {
  if (!stepped) return;
  const float dt = eng::Component::time().deltaTime();
  time += dt;
  if (time < timeToFall) return;
  object().translate({0, -speed * dt, 0});
  // Asked again every frame; the first request decides.
  scene().destroy(object(), kFallLifetime);
  if (!falling_ && sound_ != nullptr) sound_->play();
  falling_ = true;
}

}  // namespace game
