#pragma once
// An interstitial straight from the ad network, with the second interstitial unit: loaded at
// creation, shown once it has arrived.
#include <memory>

#include "engine/behaviour.h"

namespace game {

class Ads2 : public eng::Component {
 public:
  static constexpr const char* kClassName = "Ads2";

  void start() override;
  void update() override;

  // Internal state.
  std::unique_ptr<eng::NetworkInterstitial> interstitial;
};

}  // namespace game
