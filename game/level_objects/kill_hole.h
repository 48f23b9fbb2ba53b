#pragma once
// The kill zone at the bottom of a pit. It does nothing itself: the girl and the enemies
// react to its tag ("Killhole"), falling projectiles to "KillHole".
#include "engine/core/component.h"

namespace game {

class KillHole : public eng::Component {
 public:
  static constexpr const char* kClassName = "KillHole";
};

}  // namespace game
