#pragma once
// The banner of the menus: the standard size, horizontal, at the top edge and centred, fading
// in when it arrives and sliding out to the right when the ad manager takes it down. The game
// never hides it. Its identifier is fixed, so a second visit to its scene in one run is
// refused by the manager and the banner of the first visit stays.
#include "engine/behaviour.h"

namespace game {

class AdsBanner : public eng::Component {
 public:
  static constexpr const char* kClassName = "AdsBanner";
  static constexpr const char* kIdentifier = "<Ad_Identifier>";

  void start() override;
};

}  // namespace game
