#pragma once
// What the punch, the flying punch and the dash share: they find the girl when they are
// made, stay with her and go half a second later. The punch and the dash are held one unit
// in front of her (HeldInFrontOfGirl); the flying punch sits on her (pancada_voadora.h).
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

// The girl's object (tag "Player"), or an empty ref with one log line naming `who`.
eng::ObjectRef findGirlFor(eng::GameObject& self, std::string_view who);

// Places `self` one unit in front of the girl: to her right when her rotation about the
// vertical axis is exactly 0, otherwise to her left; depth 0.
void holdInFront(eng::GameObject& self, const eng::GameObject& girl);

// An attack object that follows the girl for its half-second life.
class FollowsGirl : public eng::Component {
 public:
  static constexpr float kLifetime = 0.5f;

  void start() override;

  eng::ObjectRef player;  // the girl, found at creation
};

// The punch and the dash: one unit in front of her, changing side the frame step after she
// turns.
class HeldInFrontOfGirl : public FollowsGirl {
 public:
  void update() override;
};

}  // namespace game
