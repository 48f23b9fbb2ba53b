#pragma once
// The bee: flies forward in a zigzag, rising and sinking in turn, and turns round at fixed
// intervals, alternately to the right and to the left. Bumping into the girl turns it at
// once; a stomp, an egg or a punch bursts it.
#include "game/enemies/flyer.h"

namespace game {

class Abelha : public BurstingFlyer {
 public:
  static constexpr const char* kClassName = "Abelha";
  static void describe(eng::ClassBuilder<Abelha>& c);

  void update() override;
  // Counts both timers: reverses the climb and makes the timed turns.
  void FlyDirection();

  // Designer fields (speed, explosion: see BurstingFlyer).
  float speedUpDown = 0;               // vertical speed, world units per second
  bool direction = false;              // true: rising
  bool direction2 = false;             // the side the next turn faces: true = right
  float attackDistance = 0;            // kept for the level data; the bee never measures it
  float intervalDireitaEsquerda = 0;   // seconds between turns
  float intervalSobeDesce = 0;         // seconds between rising and sinking
  eng::ObjectRef player;               // the girl; the flight does not follow her

  // Internal state.
  bool flying = false;  // kept for the level data
  float interval = 0;   // seconds since the climb reversed
  float interval2 = 0;  // seconds since the last turn

 protected:
  void TouchedWithoutStomp() override { Turn(); }

 private:
  void Turn();
};

}  // namespace game
