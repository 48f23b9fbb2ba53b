/*
 * Holds its own interstitial from the network; the pointer may be null, so both steps check it
 * before use.
 */
#include "game/ads/ads2.h"

namespace game {

void Ads2::start() {
  eng::Services& services = runtime().services();
  interstitial = services.adNetwork().newInterstitial(services.adSettings().secondInterstitialUnit);
  if (interstitial) interstitial->load(eng::AdRequest{});
}

void Ads2::update() {
  if (interstitial && interstitial->loaded()) interstitial->show();
}

}  // namespace game
