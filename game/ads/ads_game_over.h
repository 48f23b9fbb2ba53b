#pragma once
// The interstitial of the game-over screen: always "Interstitial_2", the counter untouched.
// When the second Ads of the run took that identifier first, this one shows nothing new.
#include "game/ads/interstitial_placement.h"

namespace game {

class AdsGameOver : public InterstitialPlacement {
 public:
  static constexpr const char* kClassName = "AdsGameOver";
  void start() override { Request("Interstitial_2"); }
};

}  // namespace game
