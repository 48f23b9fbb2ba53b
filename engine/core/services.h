#pragma once
// What the game asks of the device outside its own window: opening a web page, and the two
// advertising services (see engine/services/ads.h), which are the null ones unless the run
// installs others.
#include <string>

#include "engine/services/ads.h"

namespace eng {

class Services {
 public:
  virtual ~Services() = default;
  // Opens `url` in the system browser. Only http and https addresses are opened.
  virtual bool openUrl(const std::string& url) = 0;

  AdManager& adManager() { return *adManager_; }
  AdNetwork& adNetwork() { return *adNetwork_; }
  const AdSettings& adSettings() const { return adSettings_; }
  // Installs advertising services; they must outlive every scene of the run.
  void setAds(AdManager& manager, AdNetwork& network, AdSettings settings) {
    adManager_ = &manager;
    adNetwork_ = &network;
    adSettings_ = std::move(settings);
  }

 private:
  AdManager* adManager_ = &nullAdManager();
  AdNetwork* adNetwork_ = &nullAdNetwork();
  AdSettings adSettings_;
};

}  // namespace eng
