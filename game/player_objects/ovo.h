#pragma once
// The egg the girl throws in chicken form: flies the way it was thrown in an arc, breaks on
// the floor, on enemies and on bricks, and passes through everything else.
#include "engine/core/component.h"

namespace eng {
class Animator;
class Rigidbody2D;
}  // namespace eng

namespace game {

class Ovo : public eng::Component {
 public:
  static constexpr const char* kClassName = "Ovo";
  static void describe(eng::ClassBuilder<Ovo>& c);

  void start() override;
  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;

  // Designer fields.
  float speed = 0;  // world units per second along the egg's own right axis
  int damage = 0;   // kept for the level data; the targets decide what an egg does

  // Internal state.
  eng::Animator* ovoAnimator = nullptr;
  bool impacto = false;  // hit something: frozen, breaking, about to go

 private:
  void Impact();
  eng::Rigidbody2D* body_ = nullptr;
};

}  // namespace game
