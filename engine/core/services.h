#pragma once
// What the game asks of the device outside its own window: opening a web page, the
// languages the player prefers, fullscreen on the desktop, and the two advertising services
// (see engine/services/ads.h), which are the null ones unless the run installs others.
#include <string>
#include <vector>

#include "engine/services/ads.h"

namespace eng {

class Services {
 public:
  virtual ~Services() = default;
  // Opens `url` in the system browser. Only http and https addresses are opened.
  virtual bool openUrl(const std::string& url) = 0;
  // The player's languages, most wanted first, as "pt_BR" or "en" (empty when unknown).
  virtual std::vector<std::string> preferredLanguages() const { return {}; }
  // Whether the game runs in a desktop window that can go fullscreen (not on a phone).
  virtual bool canGoFullscreen() const { return false; }
  // Asks for fullscreen (true) or a window (false); applied to the window when there is one.
  virtual void setFullscreen(bool /*on*/) {}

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
