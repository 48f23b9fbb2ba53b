#pragma once
// The stomp test that the girl, the enemies and the bosses share: a contact is a stomp when
// the girl's y is more than one world unit above the other object's y.
#include "engine/core/game_object.h"

namespace game {

inline constexpr float kStompHeight = 1.0f;

inline bool isStomp(const eng::GameObject& girl, const eng::GameObject& stomped) {
  return girl.position().y > stomped.position().y + kStompHeight;
}

}  // namespace game
