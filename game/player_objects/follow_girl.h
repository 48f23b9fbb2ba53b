#pragma once
// What the punch, the flying punch and the dash share: they find the girl when they are
// made and stay with her until they expire.
#include <string_view>

#include "engine/core/game_object.h"

namespace game {

// The girl's object (tag "Player"), or an empty ref with one log line naming `who`.
eng::ObjectRef findGirlFor(eng::GameObject& self, std::string_view who);

// Places `self` one unit in front of the girl: to her right when her rotation about the
// vertical axis is exactly 0, otherwise to her left; depth 0.
void holdInFront(eng::GameObject& self, const eng::GameObject& girl);

}  // namespace game
