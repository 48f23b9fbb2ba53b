#pragma once
// What every enemy on the ground shares: its own animator, audio source, collider and body,
// found at creation; the ways it dies; and the pit. A death is a short list of steps, so each
// enemy names its deaths as constants instead of writing them out again.
#include <string_view>

#include "engine/behaviour.h"

namespace game {

// The clip a death plays on the enemy's own audio source.
enum class DeathSound {
  None,
  Own,   // the clip the source carries in the scene
  Dead,  // the enemy's `dead` clip, once
};

// The steps of one death, run in this order: the "morreu" animation, speed 0, the collider
// becomes a trigger (it stops blocking), the body loses its mass, the sound, the removal,
// and the effect left where it died.
struct Death {
  bool morreu = true;
  DeathSound sound = DeathSound::Own;
  bool massless = false;
  float removeAfter = 0;  // seconds; 0: gone at the end of this frame step
  bool effect = false;    // the `explosion` template at the place of death
};

// Gone at once, leaving the explosion behind.
inline constexpr Death burstDeath(DeathSound sound) { return {true, sound, false, 0, true}; }
// Lies there dying for `after` seconds, without an effect.
inline constexpr Death timedDeath(float after, DeathSound sound) { return {true, sound, false, after, false}; }

class GroundEnemy : public eng::Component {
 public:
  void start() override;

  // Fields that most ground enemies declare; each class lists the ones it has.
  float speed = 0;         // world units per second along its own right axis; 0 once it dies
  eng::Prefab explosion;   // the effect left where it bursts
  eng::SoundRef dead;      // the death clip of the shooters, the snail and the frog

  // Internal state.
  eng::Animator* animator = nullptr;
  eng::AudioSource* source = nullptr;
  eng::Vec2 explosionLocal;  // where it burst

 protected:
  void Die(const Death& death);
  // A pit removes it at the end of the frame, without animation, sound or effect.
  void FallIntoPit();
  void Walk();
  void setAnim(std::string_view parameter, bool value);

 private:
  eng::Collider2D* collider_ = nullptr;
};

}  // namespace game
