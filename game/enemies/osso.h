#pragma once
// The bone: flies straight ahead for at most 3 s; touching the girl it goes 1 s later (an
// earlier removal still comes first).
#include "engine/behaviour.h"

namespace game {

class Osso : public eng::Component {
 public:
  static constexpr const char* kClassName = "Osso";
  static void describe(eng::ClassBuilder<Osso>& c);

  void start() override;
  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;

  // Designer fields.
  float speed = 0;  // world units per second forward
  int damage = 0;   // kept for the level data; the girl decides what a hit costs
};

}  // namespace game
