#pragma once
// A stand-in for both advertising services, for designers and tests (`--ads preview`): the
// placements can be seen and played through on a desktop.
//
// An interstitial "arrives" a short while after it is loaded: a delay of 45 to 150 frame
// steps drawn from the service's own generator, seeded from the run's seed, so the game's
// random draws are untouched and a replay sees the same delays. Shown, it covers the screen
// with a clearly labelled panel and a close button; the game is paused under it (time scale
// 0, input kept from the scene) until the close button is pressed, or Enter / Escape / the
// gamepad's A or B. A banner arrives the same way and hangs at the top edge, centred, fading
// in; after twenty seconds the service takes it down, sliding it out to the right.
//
// The manager's identifier table follows the real one: an identifier serves once per run;
// preparing it again is refused with a warning.
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "engine/core/component.h"
#include "engine/services/ads.h"

namespace eng {

class Runtime;

class PreviewAds : public AdManager, public AdNetwork {
 public:
  explicit PreviewAds(std::uint32_t seed);
  ~PreviewAds() override;
  // The runtime whose current scene shows the previews; set once it exists.
  void attach(Runtime& runtime) { runtime_ = &runtime; }

  ManagedInterstitial* prepareInterstitial(const std::string& id) override;
  ManagedInterstitial* interstitial(const std::string& id) override;
  ManagedBanner* prepareBanner(const std::string& id) override;
  void loadBanner(const std::string& id) override;
  std::unique_ptr<NetworkInterstitial> newInterstitial(const std::string& adUnit) override;

  // Frames between a load and the arrival, drawn anew for every load.
  int drawDelay();
  Runtime* runtime() const { return runtime_; }
  // Covers the current scene with the interstitial preview.
  void showCover(const std::string& label);

  static constexpr int kMinDelay = 45;
  static constexpr int kMaxDelay = 150;

 private:
  class Interstitial;
  class Banner;
  Runtime* runtime_ = nullptr;
  std::mt19937 rng_;
  std::map<std::string, std::unique_ptr<Interstitial>> interstitials_;
  std::map<std::string, std::unique_ptr<Banner>> banners_;
};

// The full-screen preview of an interstitial; made by PreviewAds::showCover.
class AdPreviewCover : public Component {
 public:
  static constexpr const char* kClassName = "AdPreviewCover";
  void start() override;
  void update() override;
  void onRemove() override;
  bool closed() const { return closed_; }

 private:
  void close();
  float timeScale_ = 1;
  bool closed_ = false;
};

// The banner strip of the preview: waits for its arrival, fades in, later slides out.
class AdPreviewBanner : public Component {
 public:
  static constexpr const char* kClassName = "AdPreviewBanner";
  void update() override;

  int arrivalFrames = 60;      // frame steps until it arrives
  int framesShown = 0;
  static constexpr int kFadeFrames = 30;
  static constexpr int kShownFrames = 20 * 60;
  static constexpr int kSlideFrames = 30;

 private:
  int waited_ = 0;
};

}  // namespace eng
