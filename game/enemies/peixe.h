#pragma once
// The fish (and its shark variant): waits facing left until the girl comes within
// `attackDistance`, then swims left at her. Once she is 10 units closer than that it stops
// for good. Nothing the girl does harms it: it has no contact reactions at all.
#include "game/enemies/flyer.h"

namespace game {

class Peixe : public Flyer {
 public:
  static constexpr const char* kClassName = "Peixe";
  static void describe(eng::ClassBuilder<Peixe>& c);

  void start() override;
  void update() override;

  // Designer fields.
  float speed = 0;           // swimming speed, world units per second
  float attackDistance = 0;  // horizontal distance to the girl at which it starts to swim
  bool isTubarao = false;    // the shark: keeps its own colours

  // Internal state.
  int colorPeixe = 0;                 // the tint drawn, 1 to 4 (0 for a shark)
  eng::ObjectRef player;              // the girl, found by her tag
  eng::Animator* animator = nullptr;  // its own clip plays; nothing here drives it
  bool continuarNadando = false;      // the girl came within attackDistance - 10

 private:
  // How much closer than attackDistance the girl comes before the fish stops for good.
  static constexpr float kStopMargin = 10.0f;
};

}  // namespace game
