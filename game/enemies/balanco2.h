#pragma once
// A drifter: moves in the bee's pattern, rising and sinking on one timer and going right and
// left on another, so it drifts on a slant that changes at each reversal. It never turns
// round and reacts to no contact.
#include "game/enemies/flyer.h"

namespace game {

class Balanco2 : public Flyer {
 public:
  static constexpr const char* kClassName = "Balanco2";
  static void describe(eng::ClassBuilder<Balanco2>& c);

  void start() override;
  void update() override;
  // Counts both timers and flips the two senses.
  void FlyDirection();

  // Designer fields.
  float speed = 0;                     // horizontal speed, world units per second
  float speedUpDown = 0;               // vertical speed, world units per second
  bool direction = false;              // true: rising
  bool direction2 = false;             // true: moving along its own right axis
  float intervalDireitaEsquerda = 0;   // seconds between right and left
  float intervalSobeDesce = 0;         // seconds between rising and sinking

  // Internal state.
  eng::Animator* animator = nullptr;  // its own clip plays; nothing here drives it
  bool flying = false;                // kept for the level data
  float interval = 0;                 // seconds since the climb reversed
  float interval2 = 0;                // seconds since the sideways sense reversed
};

}  // namespace game
