#pragma once
// The bear's flying punch: sits on the girl while she drops, for half a second.
#include "game/player_objects/follow_girl.h"

namespace game {

class PancadaVoadora : public FollowsGirl {
 public:
  static constexpr const char* kClassName = "PancadaVoadora";

  void update() override;
};

}  // namespace game
