#pragma once
// The ship's bomb: falls or flies as its body makes it and explodes at its first collision
// with anything, leaving its explosion effect where it was.
#include "engine/behaviour.h"

namespace game {

class Bomba : public eng::Component {
 public:
  static constexpr const char* kClassName = "Bomba";
  static void describe(eng::ClassBuilder<Bomba>& c);

  void onCollisionEnter(eng::GameObject& other) override;

  // Designer field.
  eng::Prefab explosion;  // the blast left where it explodes

  // Internal state.
  eng::Vec2 explosionPosition;  // where it exploded

  bool exploded() const { return exploded_; }

 private:
  // Two collisions reported in one step (the floor and the girl) make one blast, not two.
  bool exploded_ = false;
};

}  // namespace game
