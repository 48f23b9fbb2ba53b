#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/gui_text.h"
#include "engine/render/gui_texture.h"
#include "engine/render/raster_workers.h"
#include "engine/render/sprite_asset.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/svg_raster.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_cache.h"

namespace eng {

namespace {

// Cells a tiled sprite is cut into along one axis: beyond this the texture repeats are
// too small to see and the quad is drawn with fewer repeats.
constexpr int kMaxCellsPerAxis = 256;

Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); }

SDL_Color toSdl(const Color& c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

Color multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Background layers (sorting order below 0: the sky, hills, clouds) are smooth drawings
// that the eye does not read closely: they are rasterised at half the pixels they cover
// and drawn magnified, a quarter of the memory and of the time to rasterise them.
constexpr float kBackgroundRasterScale = 0.5f;

// The places in 0..1 where a texture coordinate running from `offset` to `offset + tiling`
// crosses a whole number: every cell between two of them shows one piece of the texture.
void cellBreaks(float tiling, float offset, std::vector<float>& breaks) {
  breaks.clear();
  breaks.push_back(0.0f);
  const double start = offset, end = static_cast<double>(offset) + tiling;
  for (double k = std::floor(start) + 1; k < end - 1e-6 && breaks.size() < kMaxCellsPerAxis; k += 1)
    breaks.push_back(static_cast<float>((k - start) / tiling));
  breaks.push_back(1.0f);
}

template <class T>
bool isComponent(const Component& c) {
  return dynamic_cast<const T*>(&c) != nullptr;
}

void sortItems(std::vector<RenderDrawItem>& items) {
  std::sort(items.begin(), items.end(), [](const RenderDrawItem& a, const RenderDrawItem& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
}

struct ScreenView {
  Screen screen;
  Vec2 centre;
  float ppu = 1;
  Vec2 toScreen(Vec2 world) const {
    return {screen.width * 0.5f + (world.x - centre.x) * ppu, screen.height * 0.5f - (world.y - centre.y) * ppu};
  }
};

// The view of the camera tagged "MainCamera"; false when there is none (then around (0, 0)).
bool cameraView(const Scene& scene, const Screen& screen, ScreenView& view, Color& background) {
  view.screen = screen;
  background = Camera{}.background;
  const Camera* camera = nullptr;
  if (GameObject* camObject = scene.findWithTag("MainCamera")) camera = camObject->get<Camera>();
  if (camera == nullptr) {
    view.ppu = Camera{}.pixelsPerUnit(screen);
    return false;
  }
  view.centre = camera->object().position().xy();
  view.ppu = camera->pixelsPerUnit(screen);
  background = camera->background;
  return true;
}

// Where a sprite lands: its world matrix, size, tiling and the pixel height its texture
// is wanted at. False when it draws nothing (hidden, transparent, empty, off screen).
struct SpritePlacement {
  Affine2 m;
  Vec2 size, tiling;
  float rasterPixels = 0;
};

bool placeSprite(const SpriteRenderer& sr, const ScreenView& view, SpritePlacement& out) {
  if (!sr.visible || !sr.sprite) return false;
  const Color tint = multiply(sr.color, sr.material.color);
  if (tint.a <= 0) return false;
  Vec2 size = sr.size;
  if (size.x <= 0) size.x = sr.sprite->size.x;
  if (size.y <= 0) size.y = sr.sprite->size.y;
  if (size.x <= 0 || size.y <= 0) return false;
  const Affine2 m = sr.object().worldMatrix();

  // Cull against the screen before anything is rasterised.
  const Vec2 hw{size.x * 0.5f, size.y * 0.5f};
  const Vec2 corners[4] = {view.toScreen(m.apply({-hw.x, hw.y})), view.toScreen(m.apply({hw.x, hw.y})),
                           view.toScreen(m.apply({hw.x, -hw.y})), view.toScreen(m.apply({-hw.x, -hw.y}))};
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (const Vec2& p : corners) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) return false;
  if (maxX < 0 || maxY < 0 || minX > view.screen.width || minY > view.screen.height) return false;
  if (maxX - minX < 0.01f && maxY - minY < 0.01f) return false;

  const Vec2 tiling{sr.tiling.x > 0 ? sr.tiling.x : 1.0f, sr.tiling.y > 0 ? sr.tiling.y : 1.0f};
  // One repeat of the texture: its height on screen sets the raster size. The height is
  // taken along the object's up axis, which a turn about the vertical axis leaves alone.
  const float upLength = std::sqrt(m.c * m.c + m.d * m.d);
  const float rasterScale = sr.sortingOrder < 0 ? kBackgroundRasterScale : 1.0f;
  out.m = m;
  out.size = size;
  out.tiling = tiling;
  out.rasterPixels = size.y / tiling.y * upLength * view.ppu * rasterScale;
  return true;
}

// Calls `want(asset, pixelHeight)` for every GUI texture the frame will draw.
template <class Want>
void forEachGuiImage(const std::vector<RenderDrawItem>& gui, const Screen& screen, Want&& want) {
  for (const RenderDrawItem& item : gui) {
    if (!isComponent<GuiTexture>(*item.component)) continue;
    const auto& g = *static_cast<const GuiTexture*>(item.component);
    if (!g.texture || g.color.a <= 0) continue;
    const ScreenRect r = g.rect(screen);
    if (r.w > 0 && r.h > 0) want(*g.texture, r.h);
  }
}

// The enabled sprites, GUI textures and texts of the active objects, each list in the order
// of drawing.
void collectItems(const Scene& scene, std::vector<RenderDrawItem>& sprites, std::vector<RenderDrawItem>& gui) {
  sprites.clear();
  gui.clear();
  std::size_t sequence = 0;
  for (std::size_t i = 0, n = scene.objectCount(); i < n; ++i) {
    const GameObject& object = scene.objectAt(i);
    if (!object.activeInHierarchy()) continue;
    for (const auto& c : object.components()) {
      ++sequence;
      if (!c->enabled()) continue;
      if (const auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) sprites.push_back({s->sortingOrder, sequence, s});
      else if (const auto* t = dynamic_cast<const GuiTexture*>(c.get())) gui.push_back({t->sortingOrder, sequence, t});
      else if (const auto* x = dynamic_cast<const GuiText*>(c.get())) gui.push_back({x->sortingOrder, sequence, x});
    }
  }
  sortItems(sprites);
  sortItems(gui);
}

}  // namespace

struct Renderer::View : ScreenView {};

struct Renderer::PlacedSprite {
  const SpriteRenderer* sprite;
  SpritePlacement placement;
};

int Renderer::requestRasters(const Scene& scene, const Screen& screen, RasterWorkers& workers) {
  std::vector<RenderDrawItem> sprites, gui;
  collectItems(scene, sprites, gui);
  ScreenView view;
  Color background;
  cameraView(scene, screen, view, background);
  int asked = 0;
  auto want = [&](const SpriteAsset& asset, float pixels) {
    if (!isSvgFile(asset.fullPath)) return;
    workers.request(asset, TextureCache::rasterHeight(pixels));
    ++asked;
  };
  SpritePlacement placement;
  for (const RenderDrawItem& item : sprites) {
    const auto& sr = *static_cast<const SpriteRenderer*>(item.component);
    if (placeSprite(sr, view, placement)) want(*sr.sprite, placement.rasterPixels);
  }
  forEachGuiImage(gui, screen, want);
  return asked;
}

Renderer::Renderer(SDL_Renderer* renderer, Log* log, std::string fontPath)
    : renderer_(renderer), log_(log), textures_(std::make_unique<TextureCache>(renderer, log)),
      texts_(std::make_unique<TextCache>(renderer, std::move(fontPath), log)) {}

Renderer::~Renderer() = default;

TextureMemory Renderer::textureMemory() const {
  TextureMemory m = textures_->memory();
  m.textures += texts_->textureCount();
  m.bytes += texts_->textureBytes();
  return m;
}

void Renderer::draw(const Scene& scene, const Screen& screen) {
  stats_ = {};
  textures_->beginFrame();
  texts_->beginFrame();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  View view;
  Color background;
  if (!cameraView(scene, screen, view, background)) {
    if (!warnedNoCamera_ && log_ != nullptr) log_->warning("render: no camera tagged MainCamera; drawing around (0, 0)");
    warnedNoCamera_ = true;
  }
  SDL_SetRenderDrawColor(renderer_, toByte(background.r), toByte(background.g), toByte(background.b), 255);
  SDL_RenderClear(renderer_);

  // Every container below is a member kept from frame to frame: a steady frame allocates
  // nothing.
  collectItems(scene, sprites_, gui_);
  placed_.clear();
  for (const RenderDrawItem& item : sprites_) {
    PlacedSprite p{static_cast<const SpriteRenderer*>(item.component), {}};
    if (placeSprite(*p.sprite, view, p.placement)) placed_.push_back(p);
  }
  // Every image the frame shows is made before anything is drawn: those not made yet go
  // to the workers all at once, then each is waited for and put into its texture. Filling
  // a texture that queued drawing already uses would make the renderer draw up to there
  // first, once per image.
  for (const PlacedSprite& p : placed_) textures_->request(*p.sprite->sprite, p.placement.rasterPixels);
  forEachGuiImage(gui_, screen, [this](const SpriteAsset& asset, float pixels) { textures_->request(asset, pixels); });
  for (const PlacedSprite& p : placed_) textures_->get(*p.sprite->sprite, p.placement.rasterPixels);
  forEachGuiImage(gui_, screen, [this](const SpriteAsset& asset, float pixels) { textures_->get(asset, pixels); });
  for (const PlacedSprite& p : placed_) drawSprite(p, view);
  for (const RenderDrawItem& item : gui_) {
    if (isComponent<GuiTexture>(*item.component)) drawGuiTexture(*static_cast<const GuiTexture*>(item.component), screen);
    else drawGuiText(*static_cast<const GuiText*>(item.component), screen);
  }
}

void Renderer::drawSprite(const PlacedSprite& placed, const View& view) {
  const SpriteRenderer& sr = *placed.sprite;
  const SpritePlacement& placement = placed.placement;
  const Affine2& m = placement.m;
  const Vec2 size = placement.size, tiling = placement.tiling;
  const Vec2 hw{size.x * 0.5f, size.y * 0.5f};
  const Color tint = multiply(sr.color, sr.material.color);
  const TextureRegion region = textures_->get(*sr.sprite, placement.rasterPixels);
  if (!region) return;

  const Vec2 offset = sr.material.mainTextureOffset;
  std::vector<float>& us = cellsU_;
  std::vector<float>& vs = cellsV_;
  cellBreaks(tiling.x, offset.x, us);
  cellBreaks(tiling.y, offset.y, vs);
  const SDL_Color colour = toSdl(tint);
  std::vector<SDL_Vertex>& vertices = vertices_;
  std::vector<int>& indices = indices_;
  vertices.clear();
  indices.clear();
  // Texture coordinates of one repeat (0..1) land in the image's part of the texture.
  const float du = region.u1 - region.u0, dv = region.v1 - region.v0;
  // Sprites that are not turned (tiles above all) land on whole pixels, so that two
  // neighbours share their edge exactly and no crack shows between them.
  const bool axisAligned = m.b == 0 && m.c == 0;
  auto vertex = [&](float s, float r, float texU, float texV) {
    Vec2 p = view.toScreen(m.apply({-hw.x + s * size.x, -hw.y + r * size.y}));
    if (axisAligned) p = {std::round(p.x), std::round(p.y)};
    vertices.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, colour, SDL_FPoint{region.u0 + texU * du, region.v0 + texV * dv}});
  };
  for (std::size_t j = 0; j + 1 < vs.size(); ++j) {
    const float r0 = vs[j], r1 = vs[j + 1];
    // Texture v runs upwards like world y, so the bottom edge of the texture is v = 0.
    const float v0 = r0 * tiling.y + offset.y, v1 = r1 * tiling.y + offset.y;
    const float vBase = std::floor((v0 + v1) * 0.5f);
    for (std::size_t i = 0; i + 1 < us.size(); ++i) {
      const float s0 = us[i], s1 = us[i + 1];
      const float u0 = s0 * tiling.x + offset.x, u1 = s1 * tiling.x + offset.x;
      const float uBase = std::floor((u0 + u1) * 0.5f);
      const int first = static_cast<int>(vertices.size());
      vertex(s0, r1, u0 - uBase, 1 - (v1 - vBase));
      vertex(s1, r1, u1 - uBase, 1 - (v1 - vBase));
      vertex(s1, r0, u1 - uBase, 1 - (v0 - vBase));
      vertex(s0, r0, u0 - uBase, 1 - (v0 - vBase));
      for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
    }
  }
  SDL_RenderGeometry(renderer_, region.texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
  ++stats_.sprites;
  stats_.triangles += static_cast<int>(indices.size() / 3);
}

void Renderer::drawScreenQuad(const TextureRegion& t, float x, float y, float w, float h, const Color& color) {
  const SDL_Color c = toSdl(color);
  const SDL_Vertex v[4] = {{{x, y}, c, {t.u0, t.v0}},
                           {{x + w, y}, c, {t.u1, t.v0}},
                           {{x + w, y + h}, c, {t.u1, t.v1}},
                           {{x, y + h}, c, {t.u0, t.v1}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, t.texture, v, 4, indices, 6);
  ++stats_.gui;
  stats_.triangles += 2;
}

void Renderer::drawGuiTexture(const GuiTexture& gui, const Screen& screen) {
  if (!gui.texture || gui.color.a <= 0) return;
  const ScreenRect r = gui.rect(screen);
  if (r.w <= 0 || r.h <= 0) return;
  const TextureRegion region = textures_->get(*gui.texture, r.h);
  if (!region) return;
  drawScreenQuad(region, r.x, r.y, r.w, r.h, gui.color);
}

void Renderer::drawOverlay(const std::string& text, const Screen& screen) {
  if (text.empty()) return;
  const int pixels = std::max(12, static_cast<int>(std::lround(0.025f * static_cast<float>(screen.height))));
  const TextTexture t = texts_->get(text, pixels);
  if (t.texture == nullptr) return;
  const float margin = 0.5f * static_cast<float>(pixels);
  const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
  // Top centre, between the HUD's corners; a dark box keeps it readable over a light sky.
  const float x = std::round(0.5f * (static_cast<float>(screen.width) - w));
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 170);
  const SDL_FRect box{x - 0.5f * margin, 0.5f * margin, w + margin, h + margin};
  SDL_RenderFillRectF(renderer_, &box);
  drawScreenQuad(TextureRegion{t.texture}, x, margin, w, h, Color{1, 1, 1, 1});
}

void Renderer::drawGuiText(const GuiText& text, const Screen& screen) {
  if (text.text.empty() || text.color.a <= 0) return;
  const int pixels = static_cast<int>(std::lround(text.fontSize * static_cast<float>(screen.height)));
  const TextTexture t = texts_->get(text.text, pixels);
  if (t.texture == nullptr) return;
  const float h = static_cast<float>(screen.height);
  const ScreenRect r = anchoredRectPixels(text.anchor, text.offset * h,
                                          {static_cast<float>(t.width), static_cast<float>(t.height)}, screen);
  // Whole pixels keep the glyphs sharp.
  drawScreenQuad(TextureRegion{t.texture}, std::round(r.x), std::round(r.y), r.w, r.h, text.color);
}

}  // namespace eng
