#include "game/player_objects/bala_noite.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "game/common/vocabulary.h"
#include "game/player_objects/pickup.h"

namespace game {

void BalaNoite::describe(eng::ClassBuilder<BalaNoite>& c) {
  c.field("speed", &BalaNoite::speed);
  c.message(std::string(msg::OnPauseGame), &BalaNoite::OnPauseGame);
}

void BalaNoite::start() {
  animator = ownPart<eng::Animator>(object(), kClassName, "Animator");
  sound_ = ownPart<eng::AudioSource>(object(), kClassName, "AudioSource");
}

// A fixed step per frame step: the pause message, not the time scale, stops it.
void BalaNoite::update() { object().rotate({0, 0, inPause ? 0.0f : speed}); }

void BalaNoite::OnPauseGame(int state) { inPause = state == msg::kPaused; }

void BalaNoite::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Player)) takeItem(object(), animator, "balaTaked", sound_);
}

}  // namespace game
