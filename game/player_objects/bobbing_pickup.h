#pragma once
// A pickup that bobs up and down, turning every half second, also while its taken animation
// plays; the girl takes it by touching it and it goes half a second later. The doll and the
// three animal pickups are this behaviour with their own names and taken parameters.
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/time.h"
#include "game/common/vocabulary.h"
#include "game/player_objects/bobbing.h"
#include "game/player_objects/pickup.h"

namespace game {

// `Self` names the class (kClassName) and its taken parameter (kTakenParameter).
template <class Self>
class BobbingPickup : public eng::Component {
 public:
  static void describe(eng::ClassBuilder<Self>& c) {
    c.field("speed", &BobbingPickup::speed, {-100, 100});
  }

  void start() override {
    animator = ownPart<eng::Animator>("Animator");
    sound_ = ownPart<eng::AudioSource>("AudioSource");
  }

  void update() override {
    bobMove(object(), speed, direction, time().deltaTime());
    FlyDirection();
  }

  void onTriggerEnter(eng::GameObject& other) override {
    if (other.compareTag(tag::Player)) takeItem(object(), animator, Self::kTakenParameter, sound_);
  }

  // Counts the half-period of the bobbing and flips its sense.
  void FlyDirection() { countHalfPeriod(interval, direction, kHalfPeriod, time().deltaTime()); }

  // Designer field.
  float speed = 0;  // bobbing speed, world units per second

  // Internal state.
  bool direction = false;  // true: moving up; the first move is down
  eng::Animator* animator = nullptr;
  float interval = 0;  // seconds since the last change of sense

 private:
  static constexpr float kHalfPeriod = 0.5f;
  eng::AudioSource* sound_ = nullptr;
};

}  // namespace game
