#pragma once
// A breakable brick: only the bear's punch breaks it. It stops blocking at once, is removed
// at the end of the frame and leaves its burst (`tijolo`) where it stood.
#include "engine/core/component.h"
#include "engine/core/field.h"

namespace eng {
class Collider2D;
}

namespace game {

class Tijolo : public eng::Component {
 public:
  static constexpr const char* kClassName = "Tijolo";
  static void describe(eng::ClassBuilder<Tijolo>& c) { c.field("tijolo", &Tijolo::tijolo); }

  void start() override;
  void onTriggerEnter(eng::GameObject& other) override;

  // Designer field.
  eng::Prefab tijolo;  // the burst left behind

  // Internal state.
  eng::Vec2 tijoloPosition;  // where it stood when it broke

 private:
  eng::Collider2D* collider_ = nullptr;
};

}  // namespace game
