/*
 * Requests an advertisement once, then looks it up by identifier at each step, so no pointer to it
 * is kept.
 */
#include "game/ads/interstitial_placement.h"

namespace game {

void InterstitialPlacement::Request(const std::string& id) {
  // Set before the manager can refuse, so update() still finds an earlier advertisement.
  identifier_ = id;
  eng::Services& services = runtime().services();
  eng::ManagedInterstitial* ad = services.adManager().prepareInterstitial(id);
  if (ad == nullptr) return;
  ad->setAdUnitId(services.adSettings().interstitialUnit);
  ad->create();
  ad->load();
}

void InterstitialPlacement::update() {
  eng::ManagedInterstitial* ad = runtime().services().adManager().interstitial(identifier_);
  if (ad != nullptr && ad->loaded()) ad->show();
}

}  // namespace game
