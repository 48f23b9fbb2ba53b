#pragma once
// The short loading screen before an advert: two seconds, then the scene after it (4).
#include "engine/behaviour.h"

namespace game {

class LoadingBeforeAds : public eng::Component {
 public:
  static constexpr const char* kClassName = "LoadingBeforeAds";

  void update() override;

  float interval = 0;
};

}  // namespace game
