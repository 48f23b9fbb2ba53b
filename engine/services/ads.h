#pragma once
// The two advertising services the game asks for interstitials and a banner.
//
// The ad manager keeps the advertisements of one run in a table by a text identifier of the
// game's choosing. Preparing an identifier that is already in the table is refused (nullptr,
// with a warning in the log): an identifier serves once per run. The ad-network SDK makes
// interstitials straight from an ad-unit identifier.
//
// Promises every implementation keeps: nothing blocks, nothing is retried, nothing reports to
// the player. `loaded()` is true from the moment an advertisement has arrived until `show()`
// is called; `show()` clears it, so each advertisement shows at most once. A device without
// the services gets the null ones, for which every request does nothing.
#include <memory>
#include <string>

namespace eng {

enum class BannerSize { Standard };  // 320 x 50 device-independent pixels
enum class BannerOrientation { Horizontal, Vertical };
enum class BannerPosition { TopCentre, BottomCentre };
enum class BannerAnimation { None, FadeIn, SlideOutRight };

// How a banner looks; fixed when it is created.
struct BannerStyle {
  BannerSize size = BannerSize::Standard;
  BannerOrientation orientation = BannerOrientation::Horizontal;
  BannerPosition position = BannerPosition::TopCentre;
  BannerAnimation showAnimation = BannerAnimation::None;
  BannerAnimation hideAnimation = BannerAnimation::None;
};

class ManagedInterstitial {
 public:
  virtual ~ManagedInterstitial() = default;
  virtual void setAdUnitId(const std::string& unit) = 0;
  // Registers the identifier and unit with the native advertising layer.
  virtual void create() = 0;
  // Requests an advertisement and clears the loaded state.
  virtual void load() = 0;
  virtual bool loaded() const = 0;
  // Shows it full-screen over the game and clears the loaded state.
  virtual void show() = 0;
};

class ManagedBanner {
 public:
  virtual ~ManagedBanner() = default;
  virtual void setStyle(const BannerStyle& style) = 0;
  virtual void create() = 0;
};

class AdManager {
 public:
  virtual ~AdManager() = default;
  // A new interstitial under `id`, or nullptr when `id` is in the table already (or there
  // is no service). The manager owns it for the rest of the run.
  virtual ManagedInterstitial* prepareInterstitial(const std::string& id) = 0;
  // The interstitial registered under `id`, or nullptr.
  virtual ManagedInterstitial* interstitial(const std::string& id) = 0;
  virtual ManagedBanner* prepareBanner(const std::string& id) = 0;
  // Requests the banner's advertisement; the banner shows itself once it has arrived.
  virtual void loadBanner(const std::string& id) = 0;
};

// An ad request without options.
struct AdRequest {};

class NetworkInterstitial {
 public:
  virtual ~NetworkInterstitial() = default;
  virtual void load(const AdRequest& request) = 0;
  virtual bool loaded() const = 0;
  virtual void show() = 0;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  // Never null: without a service the interstitial simply never loads.
  virtual std::unique_ptr<NetworkInterstitial> newInterstitial(const std::string& adUnit) = 0;
};

// Ad-unit identifiers and the ad manager's own settings. The defaults are the networks'
// published test units, so a build that forgets its real units shows test advertisements
// only; the shipped settings file data/settings/ads.json holds the same values for a
// publisher to replace.
struct AdSettings {
  std::string interstitialUnit = "ca-app-pub-3940256099942544/1033173712";        // Ads, AdsGameOver
  std::string secondInterstitialUnit = "ca-app-pub-3940256099942544/1033173712";  // Ads2
  std::string defaultUnit = "ca-app-pub-3940256099942544/6300978111";             // the banner
  bool testMode = true;
  std::string testDevice;
  std::string logLevel = "warning";
};

// The services that do nothing: a desktop player never sees an advertisement.
AdManager& nullAdManager();
AdNetwork& nullAdNetwork();

}  // namespace eng
