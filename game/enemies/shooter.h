#pragma once
// An enemy that fires at the girl when her horizontal distance is within `attackDistance`
// (her height does not count), then pauses for `attackInterval` seconds. The walking
// shooters, the snail and the frog are built on it.
#include <optional>
#include <string_view>

#include "game/enemies/ground_enemy.h"

namespace game {

class Shooter : public GroundEnemy {
 public:
  // Designer fields.
  float attackInterval = 0;  // seconds of the pause after each shot
  float attackDistance = 0;  // horizontal distance within which it fires
  eng::Prefab attack;        // the projectile
  eng::ObjectRef player;     // the girl

  // Internal state.
  float intervalCount = 0;  // seconds of the current pause
  bool atacou = false;      // from a shot until its pause has elapsed
  eng::Vec2 shootPosition;  // where the last projectile was made
  bool direction = false;   // walking sense; true: right. Starts facing left.

 protected:
  // The girl's x minus its own; none (reported once) when the `player` link is empty.
  std::optional<float> GirlDx();
  // Turns to the girl, sets `parameter`, makes the projectile `offset` units in front of it
  // with its rotation (so the shot flies at her), and starts the pause.
  void Fire(float dx, float offset, std::string_view parameter);
  // Runs the pause; true in the frame step it ends (and it is ready again).
  bool Pause();
  void Reverse() { direction = !direction; }
};

}  // namespace game
