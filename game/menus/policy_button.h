#pragma once
// Opens the privacy policy in the system browser. The address is the player's setting
// "privacyPolicyUrl" (with the game's default); the services open only web addresses, and
// a headless run only logs it.
#include "engine/behaviour.h"

namespace game {

class PolicyButton : public eng::Component {
 public:
  static constexpr const char* kClassName = "PolicyButton";
  void onPress() override;
};

}  // namespace game
