#pragma once
// An explosion effect: shows its animation and removes itself after 0.7 seconds.
#include "engine/core/component.h"

namespace game {

class Explosion : public eng::Component {
 public:
  static constexpr const char* kClassName = "Explosion";

  void start() override;
};

}  // namespace game
