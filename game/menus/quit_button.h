#pragma once
// Ends the game: the interstitial count starts afresh next time ("Ads" = 0), saved first.
#include "engine/behaviour.h"

namespace game {

class QuitButton : public eng::Component {
 public:
  static constexpr const char* kClassName = "QuitButton";
  void onPress() override;
};

}  // namespace game
