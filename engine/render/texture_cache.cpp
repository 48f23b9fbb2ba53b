/*
 * Turns a sprite and a wanted height into a texture region, keyed by file path and raster height.
 * A lookup that misses loads the image, from a worker's raster or on the spot, then copies it into
 * an atlas page or, if the atlas refuses it, a texture of its own. A failed path is remembered, so
 * later lookups return empty at once. beginFrame advances the frame counter that lookups stamp on
 * entries, and sweeps out what has gone undrawn too long.
 */
#include "engine/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sprite_asset.h"
#include "engine/render/svg_raster.h"
#include "engine/render/texture_atlas.h"

namespace eng {

namespace {

constexpr int kMinRaster = 16;
constexpr int kMaxRaster = kMaxRasterSide;

bool isSvg(const std::string& path) { return isSvgFile(path); }

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The surface as 32-bit ARGB (what the textures hold).
SurfacePtr asArgb(SDL_Surface* surface) {
  // Takes ownership at once, so the source surface is freed on the conversion path too; null
  // passes through as null.
  SurfacePtr owned(surface);
  if (!owned || owned->format->format == SDL_PIXELFORMAT_ARGB8888) return owned;
  return SurfacePtr(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Log* log)
    : renderer_(renderer), log_(log), atlas_(std::make_unique<TextureAtlas>(renderer)) {}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) {
    // Entries on a page share the atlas's texture, so only those with page -1 own what they point
    // at.
    if (entry.page < 0) SDL_DestroyTexture(entry.region.texture);
  }
}

int TextureCache::rasterHeight(float pixelHeight) {
  // Written as a negation so that NaN also ends here, before the logarithm.
  if (!(pixelHeight > kMinRaster)) return kMinRaster;
  if (pixelHeight >= kMaxRaster) return kMaxRaster;
  // Quarter-octave steps: at most 19% larger than needed, and few distinct sizes.
  const double steps = std::ceil(std::log2(pixelHeight / kMinRaster) * 4.0 - 1e-9);
  // For 20 pixels: log2(20/16) * 4 is about 1.29, rounded up to 2 steps, and 16 * 2^(2/4) = 22.6
  // gives 23. The 1e-9 above keeps an exact step such as 32 from being pushed to the next one by
  // rounding error.
  const int h = static_cast<int>(std::ceil(kMinRaster * std::pow(2.0, steps / 4.0)));
  return h > kMaxRaster ? kMaxRaster : h;
}

void TextureCache::adoptWorkers(std::unique_ptr<RasterWorkers> workers) {
  if (!workers) return;
  // Copied before the move, so rasters made on the calling thread use the same disk cache as the
  // workers.
  disk_ = workers->disk();
  workers_ = std::move(workers);
}

void TextureCache::request(const SpriteAsset& sprite, float pixelHeight) {
  if (!isSvg(sprite.fullPath)) return;
  // Must round exactly as `get` does, or `take` would look for a height that was never requested.
  const int height = rasterHeight(pixelHeight);
  if (entries_.find(KeyView{sprite.fullPath, height}) != entries_.end()) return;
  if (failed_.find(std::string_view(sprite.fullPath)) != failed_.end()) return;
  if (!workers_) workers_ = std::make_unique<RasterWorkers>(disk_);
  workers_->request(sprite, height);
}

TextureRegion TextureCache::get(const SpriteAsset& sprite, float pixelHeight) {
  // Height 0 marks an image that is not an SVG: one entry serves whatever height it is drawn at.
  const int height = isSvg(sprite.fullPath) ? rasterHeight(pixelHeight) : 0;
  auto it = entries_.find(KeyView{sprite.fullPath, height});
  if (it == entries_.end()) {
    if (failed_.find(std::string_view(sprite.fullPath)) != failed_.end()) return {};
    Entry entry;
    if (!load(sprite, height, entry)) {
      // Recorded by path alone, so one failed height stops further attempts at the others too.
      failed_.insert(sprite.fullPath);
      if (log_ != nullptr) log_->error("render: cannot load " + sprite.path + ": " + SDL_GetError());
      return {};
    }
    it = entries_.emplace(Key{sprite.fullPath, height}, entry).first;
  }
  it->second.lastUsed = frame_;
  return it->second.region;
}

bool TextureCache::load(const SpriteAsset& sprite, int height, Entry& out) {
  SurfacePtr surface;
  if (height > 0) {
    // Made by a worker when it was requested ahead, else here and now.
    SvgRaster raster;
    if (!workers_ || !workers_->take(sprite.fullPath, height, raster)) raster = rasteriseSvg(sprite, height, disk_);
    if (!raster.ok) {
      // Puts the raster's error where `get` reads it for the log, as for SDL's own failures; "%s"
      // keeps percent signs in the text from being read as formats.
      SDL_SetError("%s", raster.error.c_str());
      return false;
    }
    ++(raster.fromDisk ? diskHits_ : rasterisations_);
    const RasterImage& image = raster.image;
    return place(image.pixels.data(), image.width, image.width, image.height, out);
  } else {
    surface = asArgb(IMG_Load(sprite.fullPath.c_str()));
    if (!surface) return false;
    ++rasterisations_;
  }
  return place(static_cast<const std::uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h, out);
}

bool TextureCache::place(const std::uint32_t* pixels, int pitchPixels, int w, int h, Entry& out) {
  TextureAtlas::Slot slot;
  if (atlas_->add(pixels, pitchPixels, w, h, slot)) {
    const float size = static_cast<float>(TextureAtlas::kPageSize);
    // The border is left out of the region: an image 64 wide at x = 2 spans u from 2/1024 to
    // 66/1024.
    out.region = TextureRegion{atlas_->page(slot.page), slot.x / size, slot.y / size, (slot.x + slot.w) / size,
                               (slot.y + slot.h) / size};
    out.page = slot.page;
    out.bytes = 0;  // the page is counted once
    return true;
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (texture == nullptr) return false;
  // SDL wants the row pitch in bytes, hence 4 per ARGB pixel.
  if (SDL_UpdateTexture(texture, nullptr, pixels, pitchPixels * 4) != 0) {
    SDL_DestroyTexture(texture);
    return false;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  out.region = TextureRegion{texture};
  out.page = -1;
  out.bytes = static_cast<std::int64_t>(w) * h * 4;
  return true;
}

TextureMemory TextureCache::memory() const {
  TextureMemory m;
  for (const auto& [key, entry] : entries_) {
    if (entry.page >= 0) continue;
    ++m.textures;
    m.bytes += entry.bytes;
  }
  m.textures += atlas_->pageCount();
  m.bytes += atlas_->bytes();
  return m;
}

void TextureCache::beginFrame(int keepFrames) {
  ++frame_;
  // Sweeps run once in 60 frames, so with keepFrames 600 an image last drawn at frame 10 goes at
  // frame 660, not 611.
  if (frame_ % 60 != 0) return;
  // Rasters asked for and then not drawn (a size that changed before the frame came).
  if (workers_) workers_->forgetFinished();
  // A page goes when none of its images was drawn lately; an image of its own by itself.
  pageLastUsed_.assign(static_cast<std::size_t>(atlas_->pageSlots()), -1);
  for (const auto& [key, entry] : entries_) {
    if (entry.page >= 0) {
      std::int64_t& last = pageLastUsed_[static_cast<std::size_t>(entry.page)];
      last = std::max(last, entry.lastUsed);
    }
  }
  for (auto it = entries_.begin(); it != entries_.end();) {
    const Entry& e = it->second;
    // Images on one page share its latest use, so they are erased in the same sweep that releases
    // the page and no entry is left pointing at a released texture.
    const std::int64_t last = e.page >= 0 ? pageLastUsed_[static_cast<std::size_t>(e.page)] : e.lastUsed;
    if (frame_ - last > keepFrames) {
      if (e.page < 0) SDL_DestroyTexture(e.region.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  for (std::size_t page = 0; page < pageLastUsed_.size(); ++page) {
    // -1 means that no entry was on the page when the sweep began, as with one released earlier.
    if (pageLastUsed_[page] >= 0 && frame_ - pageLastUsed_[page] > keepFrames) atlas_->releasePage(static_cast<int>(page));
  }
}

}  // namespace eng
