#pragma once
// The punch of the bear form on the ground: held one unit in front of the girl for half a
// second. Enemies and bricks react to its tag; it has no contact reaction of its own.
#include "engine/core/component.h"

namespace game {

class Pancada : public eng::Component {
 public:
  static constexpr const char* kClassName = "Pancada";

  void start() override;
  void update() override;

  eng::ObjectRef player;  // the girl, found at creation
};

}  // namespace game
