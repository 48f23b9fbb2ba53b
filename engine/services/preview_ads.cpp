/*
 * Imitates both advertising services with GUI objects placed in the current scene. Loading an
 * interstitial notes the frame and draws a delay; once that has passed, show() puts up a cover
 * whose component stops time and blocks input until it is closed. Loading a banner creates an
 * invisible strip at once, and its component counts down, fades it in and slides it out. The
 * delays come from one shared generator, so they depend on the seed and the order of loads.
 */
#include "engine/services/preview_ads.h"

#include <algorithm>

#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/gui_text.h"
#include "engine/render/gui_texture.h"

namespace eng {

namespace {

constexpr int kCoverOrder = 30000;  // above every GUI element of the game
constexpr const char* kPanelSprite = "sprites/gui/ad_preview_panel.svg";
constexpr const char* kCloseSprite = "sprites/gui/ad_preview_close.svg";
constexpr Vec2 kCloseOffset{0.04f, 0.04f};  // from the top-right corner, screen heights
constexpr Vec2 kCloseSize{0.13f, 0.13f};
constexpr Vec2 kBannerSize{0.62f, 0.097f};  // 320 x 50 on a phone held sideways

// Without a runtime the frame is 0, so a load made then cannot arrive: the shortest delay is 45.
std::int64_t frameNow(Runtime* runtime) { return runtime != nullptr ? runtime->time().frameCount() : 0; }

// A missing sprite is logged and returned empty; the preview is still built with it.
SpriteRef sprite(Runtime& runtime, const char* path) {
  std::string error;
  SpriteRef s = runtime.resources().sprite(path, error);
  if (!s) runtime.log().error("ads preview: " + error);
  return s;
}

GuiText& addText(GameObject& o, const std::string& text, float size, Vec2 offset, int order) {
  auto& t = o.add<GuiText>();
  t.text = text;
  t.fontSize = size;
  t.anchor = "center";
  t.offset = offset;
  t.color = Color{1, 1, 1, 1};
  t.sortingOrder = order;
  return t;
}

// An advertisement that arrives a drawn number of frame steps after its load.
struct Arrival {
  std::int64_t loadedAt = -1;  // frame of the load; -1: none pending
  int delay = 0;
  // Loaded at frame 100 with a delay of 60, it has arrived from frame 160 on.
  bool arrived(Runtime* runtime) const { return loadedAt >= 0 && frameNow(runtime) >= loadedAt + delay; }
};

}  // namespace

// One class serves both interfaces: its loaded() and show() override the functions of both bases.
// It keeps a reference to its owner, which must outlive it, including the network interstitials
// that callers own.
class PreviewAds::Interstitial : public ManagedInterstitial, public NetworkInterstitial {
 public:
  Interstitial(PreviewAds& owner, std::string label) : owner_(owner), label_(std::move(label)) {}
  void setAdUnitId(const std::string& unit) override { unit_ = unit; }
  void create() override { created_ = true; }
  void load() override {
    // Loading again restarts the wait with a new delay, so an advertisement that had arrived is no
    // longer loaded.
    arrival_.loadedAt = frameNow(owner_.runtime());
    arrival_.delay = owner_.drawDelay();
  }
  void load(const AdRequest&) override {
    // The network interface has no create(), and loaded() would stay false without this.
    created_ = true;
    load();
  }
  bool loaded() const override { return created_ && arrival_.arrived(owner_.runtime()); }
  void show() override {
    if (!loaded()) return;
    // Cleared before the cover goes up, so a second show() does nothing until the next load.
    arrival_.loadedAt = -1;
    owner_.showCover(label_);
  }

 private:
  PreviewAds& owner_;
  std::string label_;
  std::string unit_;
  bool created_ = false;
  Arrival arrival_;
};

class PreviewAds::Banner : public ManagedBanner {
 public:
  void setStyle(const BannerStyle& style) override { style_ = style; }
  void create() override { created_ = true; }
  bool created() const { return created_; }

 private:
  BannerStyle style_;
  bool created_ = false;
};

PreviewAds::PreviewAds(std::uint32_t seed) : rng_(seed) {}
// Defined here because the maps' unique_ptrs need the complete Interstitial and Banner types to
// delete them.
PreviewAds::~PreviewAds() = default;

// Both bounds can be drawn.
int PreviewAds::drawDelay() { return std::uniform_int_distribution<int>(kMinDelay, kMaxDelay)(rng_); }

ManagedInterstitial* PreviewAds::prepareInterstitial(const std::string& id) {
  if (interstitials_.count(id) != 0) {
    if (runtime_ != nullptr) runtime_->log().info("ads: \"" + id + "\" is registered already in this run; not prepared again");
    return nullptr;
  }
  auto& slot = interstitials_[id];
  slot = std::make_unique<Interstitial>(*this, "advertisement preview (" + id + ")");
  // The map keeps ownership and entries are never erased, so the pointer stays good as long as
  // this PreviewAds.
  return slot.get();
}

ManagedInterstitial* PreviewAds::interstitial(const std::string& id) {
  auto it = interstitials_.find(id);
  return it == interstitials_.end() ? nullptr : it->second.get();
}

ManagedBanner* PreviewAds::prepareBanner(const std::string& id) {
  if (banners_.count(id) != 0) {
    if (runtime_ != nullptr) runtime_->log().info("ads: banner \"" + id + "\" is registered already in this run; not prepared again");
    return nullptr;
  }
  auto& slot = banners_[id];
  slot = std::make_unique<Banner>();
  return slot.get();
}

void PreviewAds::loadBanner(const std::string& id) {
  auto it = banners_.find(id);
  // A banner must have been prepared and created first; otherwise nothing is shown and no delay is
  // drawn.
  if (it == banners_.end() || !it->second->created() || runtime_ == nullptr) return;
  GameObject& strip = runtime_->scene().createObject("AdvertisementBannerPreview");
  auto& panel = strip.add<GuiTexture>();
  panel.texture = sprite(*runtime_, kPanelSprite);
  panel.anchor = "top";
  panel.size = kBannerSize;
  panel.color = Color{1, 1, 1, 0};
  // Panel and label sit just below kCoverOrder, so an interstitial's cover hides the banner.
  panel.sortingOrder = kCoverOrder - 2;
  GuiText& label = addText(strip, "banner preview", 0.04f, {0, 0}, kCoverOrder - 1);
  label.anchor = "top";
  label.offset = {0, 0.028f};
  label.color = Color{1, 1, 1, 0};
  strip.add<AdPreviewBanner>().arrivalFrames = drawDelay();
}

std::unique_ptr<NetworkInterstitial> PreviewAds::newInterstitial(const std::string&) {
  return std::make_unique<Interstitial>(*this, "advertisement preview (network)");
}

void PreviewAds::showCover(const std::string& label) {
  if (runtime_ == nullptr) return;
  Runtime& rt = *runtime_;
  GameObject& cover = rt.scene().createObject("AdvertisementPreview");
  auto& panel = cover.add<GuiTexture>();
  panel.texture = sprite(rt, kPanelSprite);
  panel.anchor = "center";
  // Sizes are in screen heights: at 1920 x 1080 the panel is 1.78 wide and 1 high. The max avoids
  // dividing by a zero height.
  const float aspect = static_cast<float>(rt.screen().width) / static_cast<float>(std::max(1, rt.screen().height));
  panel.size = {aspect, 1.0f};
  panel.color = Color{1, 1, 1, 0.96f};
  panel.sortingOrder = kCoverOrder;
  addText(cover, label, 0.07f, {0, -0.04f}, kCoverOrder + 1);
  addText(cover, "the game waits under it: close it to go on", 0.04f, {0, 0.06f}, kCoverOrder + 1);
  GameObject& close = rt.scene().createObject("AdvertisementPreviewClose");
  auto& button = close.add<GuiTexture>();
  button.texture = sprite(rt, kCloseSprite);
  button.anchor = "top-right";
  button.offset = kCloseOffset;
  button.size = kCloseSize;
  button.touchMargin = 0.02f;
  button.color = Color{1, 1, 1, 1};
  button.sortingOrder = kCoverOrder + 2;
  // close() destroys the cover object only; this parent link is what ties the button to it.
  close.setParent(&cover);
  cover.add<AdPreviewCover>();
}

// --- The cover.

void AdPreviewCover::start() {
  // Read before the next line sets it to 0, so close() can put the game's own speed back.
  timeScale_ = time().timeScale();
  time().setTimeScale(0);
  input().setBlocked(true);
}

void AdPreviewCover::update() {
  if (closed_) return;
  const Input& in = input();
  // Raw input is read because start() has blocked the ordinary kind.
  bool close = in.rawButtonDown("Submit") || in.rawButtonDown("Cancel");
  GameObject* button = scene().find("AdvertisementPreviewClose");
  const GuiTexture* texture = button != nullptr ? button->get<GuiTexture>() : nullptr;
  for (const Touch& t : in.rawFrame().touches) {
    if (t.phase == TouchPhase::Began && texture != nullptr && texture->hitTest(t.position, runtime().screen())) close = true;
  }
  if (close) this->close();
}

void AdPreviewCover::close() {
  // Stops later updates from closing again and tells onRemove() that input is already released.
  closed_ = true;
  time().setTimeScale(timeScale_);
  input().setBlocked(false);
  scene().destroy(object());
}

void AdPreviewCover::onRemove() {
  // A scene that goes while the cover is up (the game quits) must not leave input blocked.
  if (!closed_) input().setBlocked(false);
}

// --- The banner.

void AdPreviewBanner::update() {
  // With arrivalFrames 60, sixty updates pass unseen and the next one is the first shown.
  if (waited_ < arrivalFrames) {
    ++waited_;
    return;
  }
  ++framesShown;
  // Full opacity is reached at frame 30; frame 15 gives 0.5.
  float alpha = std::min(1.0f, static_cast<float>(framesShown) / kFadeFrames);
  float slide = 0;
  if (framesShown > kShownFrames) {
    // Starts at frame 1201 with 1/30 and reaches 1 at frame 1230, when the strip is destroyed.
    slide = static_cast<float>(framesShown - kShownFrames) / kSlideFrames;
    if (slide >= 1) {
      scene().destroy(object());
      return;
    }
  }
  const float aspect = static_cast<float>(runtime().screen().width) / static_cast<float>(std::max(1, runtime().screen().height));
  // Sliding out: from the centre to past the right edge, in screen heights.
  const float dx = slide * (aspect / 2 + kBannerSize.x / 2);
  // At aspect 1.78 a full slide is 0.89 + 0.31 = 1.2, which puts the strip's left edge on the
  // screen's right edge. Panel and label get the same values so they move as one.
  if (auto* panel = object().get<GuiTexture>()) {
    panel->color.a = alpha;
    panel->offset.x = dx;
  }
  if (auto* label = object().get<GuiText>()) {
    label->color.a = alpha;
    label->offset.x = dx;
  }
}

}  // namespace eng
