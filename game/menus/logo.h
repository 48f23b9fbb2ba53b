#pragma once
// The boot scene's logo: after five seconds it starts the interstitial count afresh ("Ads"
// = 0), saves, and opens the main menu.
#include "engine/behaviour.h"

namespace game {

class Logo : public eng::Component {
 public:
  static constexpr const char* kClassName = "Logo";

  void update() override;

  float interval = 0;  // seconds since the scene started

 private:
  bool done_ = false;
};

}  // namespace game
