/*
 * Advances the stored counter, saves it, then requests an interstitial named after the new number.
 */
#include "game/ads/ads.h"

#include "game/common/store_keys.h"

namespace game {

void Ads::start() {
  const std::string counter(key::Ads);
  ad = store().getInt(counter) + 1;
  store().setInt(counter, ad);
  store().save();
  adSt = "Interstitial_" + std::to_string(ad);
  Request(adSt);
}

}  // namespace game
