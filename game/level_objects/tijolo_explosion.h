#pragma once
// The burst a broken brick leaves: its pieces fly apart and it is gone after half a second.
#include "engine/core/component.h"

namespace game {

class TijoloExplosion : public eng::Component {
 public:
  static constexpr const char* kClassName = "TijoloExplosion";
  void start() override;
};

}  // namespace game
