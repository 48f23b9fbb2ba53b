#pragma once
// The cat form's dash: held one unit in front of the girl for half a second. What it does
// to enemies is its template's tag; it has no contact reaction of its own.
#include "engine/core/component.h"

namespace game {

class Dash : public eng::Component {
 public:
  static constexpr const char* kClassName = "Dash";

  void start() override;
  void update() override;

  eng::ObjectRef player;  // the girl, found at creation
};

}  // namespace game
