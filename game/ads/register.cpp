/*
 * Adds the ad behaviours to the caller's registry; InterstitialPlacement, the base of two of them,
 * is not registered itself.
 */
#include "engine/core/class_registry.h"
#include "game/ads/ads.h"
#include "game/ads/ads2.h"
#include "game/ads/ads_banner.h"
#include "game/ads/ads_game_over.h"
#include "game/register_behaviours.h"

namespace game {

void registerAdBehaviours(eng::ClassRegistry& registry) {
  registry.add<Ads>();
  registry.add<AdsGameOver>();
  registry.add<Ads2>();
  registry.add<AdsBanner>();
}

}  // namespace game
