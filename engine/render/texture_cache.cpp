#include "engine/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/sprite_asset.h"

namespace eng {

namespace {

constexpr int kMinRaster = 16;
constexpr int kMaxRaster = 4096;

bool isSvg(const std::string& path) {
  return path.size() >= 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".svg") == 0;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Log* log) : renderer_(renderer), log_(log) {}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
}

int TextureCache::rasterHeight(float pixelHeight) {
  if (!(pixelHeight > kMinRaster)) return kMinRaster;
  if (pixelHeight >= kMaxRaster) return kMaxRaster;
  // Quarter-octave steps: at most 19% larger than needed, and few distinct sizes.
  const double steps = std::ceil(std::log2(pixelHeight / kMinRaster) * 4.0 - 1e-9);
  const int h = static_cast<int>(std::ceil(kMinRaster * std::pow(2.0, steps / 4.0)));
  return h > kMaxRaster ? kMaxRaster : h;
}

SDL_Texture* TextureCache::get(const SpriteAsset& sprite, float pixelHeight) {
  const int height = isSvg(sprite.fullPath) ? rasterHeight(pixelHeight) : 0;
  auto key = std::make_pair(sprite.fullPath, height);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    if (failed_.count(sprite.fullPath)) return nullptr;
    SDL_Texture* texture = load(sprite, height);
    if (texture == nullptr) return nullptr;
    it = entries_.emplace(std::move(key), Entry{texture, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture;
}

SDL_Texture* TextureCache::load(const SpriteAsset& sprite, int height) {
  SDL_Surface* surface = nullptr;
  if (height > 0) {
    SDL_RWops* file = SDL_RWFromFile(sprite.fullPath.c_str(), "rb");
    // A side of 0 keeps the drawing's proportions; a wide drawing is bounded by its width.
    const float aspect = sprite.size.y > 0 ? sprite.size.x / sprite.size.y : 1.0f;
    const bool wide = static_cast<float>(height) * aspect > static_cast<float>(kMaxRaster);
    if (file != nullptr) surface = wide ? IMG_LoadSizedSVG_RW(file, kMaxRaster, 0) : IMG_LoadSizedSVG_RW(file, 0, height);
    if (file != nullptr) SDL_RWclose(file);
  } else {
    surface = IMG_Load(sprite.fullPath.c_str());
  }
  SDL_Texture* texture = nullptr;
  if (surface != nullptr) {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  if (texture == nullptr) {
    failed_.insert(sprite.fullPath);
    if (log_ != nullptr) log_->error("render: cannot load " + sprite.path + ": " + SDL_GetError());
    return nullptr;
  }
  ++rasterisations_;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

void TextureCache::beginFrame(int keepFrames) {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > keepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
