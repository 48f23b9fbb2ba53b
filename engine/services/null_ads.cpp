/*
 * Stands in for both advertising services by doing nothing: the manager hands out null pointers,
 * which callers must check, while the network hands out a real object whose loaded() stays false.
 */
#include "engine/services/ads.h"

namespace eng {

namespace {

class NullManager : public AdManager {
 public:
  ManagedInterstitial* prepareInterstitial(const std::string&) override { return nullptr; }
  ManagedInterstitial* interstitial(const std::string&) override { return nullptr; }
  ManagedBanner* prepareBanner(const std::string&) override { return nullptr; }
  void loadBanner(const std::string&) override {}
};

class NullInterstitial : public NetworkInterstitial {
 public:
  void load(const AdRequest&) override {}
  bool loaded() const override { return false; }
  void show() override {}
};

class NullNetwork : public AdNetwork {
 public:
  std::unique_ptr<NetworkInterstitial> newInterstitial(const std::string&) override {
    return std::make_unique<NullInterstitial>();
  }
};

}  // namespace

AdManager& nullAdManager() {
  // Built on the first call and shared by later ones; the caller must not delete it.
  static NullManager manager;
  return manager;
}

AdNetwork& nullAdNetwork() {
  static NullNetwork network;
  return network;
}

}  // namespace eng
