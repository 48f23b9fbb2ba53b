#pragma once
// An interstitial between screens. Each one of a run takes the next number of the "Ads"
// counter (which the boot scene and the quit button set back to 0), so its identifier
// "Interstitial_N" is new in this run.
#include <string>

#include "game/ads/interstitial_placement.h"

namespace game {

class Ads : public InterstitialPlacement {
 public:
  static constexpr const char* kClassName = "Ads";

  void start() override;

  // Internal state.
  int ad = 0;         // this screen's counter value
  std::string adSt;   // this screen's identifier
};

}  // namespace game
