#pragma once
// The pufferfish: hovers up and down like the mosquito, reversing every 4 seconds and facing
// the girl. Nothing the girl does harms it: it has no contact reactions at all.
#include "game/enemies/flyer.h"

namespace game {

class Baiacu : public Flyer {
 public:
  static constexpr const char* kClassName = "Baiacu";
  static void describe(eng::ClassBuilder<Baiacu>& c);

  void update() override;
  // The reversal timer; the frame step counts it itself and nothing else calls this.
  void FlyDirection();

  // Designer fields.
  float speed = 0;         // vertical speed, world units per second
  bool direction = false;  // true: rising
  eng::ObjectRef player;   // the girl, whom it faces

  // Internal state.
  eng::Animator* animator = nullptr;  // never fetched: its own clip plays by itself
  float interval = 0;                 // seconds since the last reversal

 private:
  static constexpr float kReversePeriod = 4.0f;
};

}  // namespace game
