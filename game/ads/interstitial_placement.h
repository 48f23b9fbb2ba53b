#pragma once
// What the two interstitials of the ad manager share: at creation they prepare an
// advertisement under their identifier, give it the shared interstitial unit, create and
// load it; every frame step they show it once it has arrived. Nothing waits for it: a scene
// left before it arrives shows nothing, and an identifier the manager refuses (used before in
// this run) prepares nothing, but shows that earlier advertisement if it arrived and was
// never shown.
#include <string>

#include "engine/behaviour.h"

namespace game {

class InterstitialPlacement : public eng::Component {
 public:
  void update() override;

 protected:
  // Prepares, creates and loads under `id` (kept for the frame step).
  void Request(const std::string& id);

  std::string identifier_;
};

}  // namespace game
