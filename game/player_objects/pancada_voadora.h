#pragma once
// The bear's flying punch: sits on the girl while she drops, for half a second.
#include "engine/core/component.h"

namespace game {

class PancadaVoadora : public eng::Component {
 public:
  static constexpr const char* kClassName = "PancadaVoadora";

  void start() override;
  void update() override;

  eng::ObjectRef player;  // the girl, found at creation
};

}  // namespace game
