/*
 * Gets a banner from the ad manager, sets its style before creating it, then has the manager load
 * it by identifier. Without a banner it stops before any of that.
 */
#include "game/ads/ads_banner.h"

namespace game {

void AdsBanner::start() {
  eng::AdManager& manager = runtime().services().adManager();
  eng::ManagedBanner* banner = manager.prepareBanner(kIdentifier);
  if (banner == nullptr) return;
  eng::BannerStyle style;
  style.size = eng::BannerSize::Standard;
  style.orientation = eng::BannerOrientation::Horizontal;
  style.position = eng::BannerPosition::TopCentre;
  style.showAnimation = eng::BannerAnimation::FadeIn;
  style.hideAnimation = eng::BannerAnimation::SlideOutRight;
  banner->setStyle(style);
  banner->create();
  manager.loadBanner(kIdentifier);
}

}  // namespace game
