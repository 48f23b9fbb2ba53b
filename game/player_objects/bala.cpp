#include "game/player_objects/bala.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/vocabulary.h"
#include "game/player_objects/pickup.h"

namespace game {

namespace {
// Indexed by colorBala - 1.
constexpr std::array<eng::Color, 4> kTints = {
    eng::Color::fromBytes(255, 235, 4),  // yellow
    eng::Color::fromBytes(0, 255, 0),    // green
    eng::Color::fromBytes(255, 0, 0),    // red
    eng::Color::fromBytes(242, 148, 0),  // orange
};
}  // namespace

void Bala::describe(eng::ClassBuilder<Bala>& c) {
  c.field("speed", &Bala::speed);
  c.message(std::string(msg::OnPauseGame), &Bala::OnPauseGame);
}

void Bala::start() {
  animator = ownPart<eng::Animator>(object(), kClassName, "Animator");
  sound_ = ownPart<eng::AudioSource>(object(), kClassName, "AudioSource");
  colorBala = random().range(1, static_cast<int>(kTints.size()));
  if (auto* sprite = ownPart<eng::SpriteRenderer>(object(), kClassName, "SpriteRenderer")) {
    sprite->color = kTints[static_cast<std::size_t>(colorBala - 1)];
  }
}

// A fixed step per frame step: the pause message, not the time scale, stops it.
void Bala::update() { object().rotate({0, 0, inPause ? 0.0f : speed}); }

void Bala::OnPauseGame(int state) { inPause = state == msg::kPaused; }

void Bala::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Player)) takeItem(object(), animator, "balaTaked", sound_);
}

}  // namespace game
