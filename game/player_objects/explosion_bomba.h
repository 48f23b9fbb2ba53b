#pragma once
// An explosion effect: shows its animation and removes itself after 0.6 seconds.
#include "engine/core/component.h"

namespace game {

class ExplosionBomba : public eng::Component {
 public:
  static constexpr const char* kClassName = "ExplosionBomba";

  void start() override;
};

}  // namespace game
