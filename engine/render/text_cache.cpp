/*
 * Turns strings into white textures, kept per text and pixel size, with one font opened on demand
 * for each size. get() finds or renders a text and stamps its entry with the current frame number;
 * beginFrame() advances that number and destroys entries whose stamp has grown old, so nothing is
 * dropped unless it is called every frame. Fonts stay open until the destructor. The SDL renderer
 * must outlive the cache, whose textures belong to it.
 */
#include "engine/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>

#include "engine/core/log.h"

namespace eng {

namespace {

bool readable(const std::string& path) { return std::ifstream(path).good(); }

}  // namespace

std::string TextCache::defaultFontPath(const std::string& dataDir) {
#ifdef DREAMHOP_DATA_DIR
  const std::string folder = dataDir.empty() ? std::string(DREAMHOP_DATA_DIR) : dataDir;
#else
  const std::string folder = dataDir;
#endif
  const std::string candidates[] = {
      folder.empty() ? std::string() : folder + "/fonts/Comfortaa-Bold.ttf",
      "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  for (const std::string& path : candidates) {
    // The first file that can be opened wins; its contents are not checked until font() loads it.
    if (!path.empty() && readable(path)) return path;
  }
  return {};
}

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath, Log* log)
    : renderer_(renderer), fontPath_(fontPath.empty() ? defaultFontPath() : std::move(fontPath)), log_(log) {
  if (TTF_Init() == 0) ttfStarted_ = true;  // counted: each TTF_Init has its TTF_Quit
  else if (log_ != nullptr) log_->error(std::string("render: SDL_ttf failed: ") + TTF_GetError());
}

TextCache::~TextCache() {
  for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.text.texture);
  // Fonts are closed before TTF_Quit, which may shut down the library they depend on.
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize) {
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  // One failed open stops further attempts at every new size, so the error is logged once and not
  // on each frame. Sizes opened earlier are still found above.
  if (!ttfStarted_ || fontFailed_) return nullptr;
  TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixelSize);
  if (f == nullptr) {
    fontFailed_ = true;
    if (log_ != nullptr) log_->error("render: cannot open the font " + fontPath_ + ": " + TTF_GetError());
    return nullptr;
  }
  fonts_.emplace(pixelSize, f);
  return f;
}

// The cache keeps ownership of the returned texture, and a later beginFrame may destroy it, so ask
// again each frame instead of storing it. Failed renders are not cached and are tried again on the
// next call.
TextTexture TextCache::get(const std::string& text, int pixelSize) {
  if (text.empty() || pixelSize <= 0) return {};
  auto it = texts_.find(std::pair<std::string_view, int>(text, pixelSize));
  if (it == texts_.end()) {
    TTF_Font* f = font(pixelSize);
    if (f == nullptr) return {};
    // Wrap length 0: lines break only at '\n'.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (surface == nullptr) return {};
    TextTexture t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    t.width = surface->w;
    t.height = surface->h;
    SDL_FreeSurface(surface);
    if (t.texture == nullptr) return {};
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    it = texts_.emplace(std::make_pair(text, pixelSize), Entry{t, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.text;
}

std::int64_t TextCache::textureBytes() const {
  std::int64_t bytes = 0;
  for (const auto& [key, entry] : texts_) bytes += static_cast<std::int64_t>(entry.text.width) * entry.text.height * 4;
  return bytes;
}

void TextCache::beginFrame(int keepFrames) {
  ++frame_;
  // Sweeps on every 30th frame only. With keepFrames 120, a text last used in frame 10 survives
  // the sweep at 120 (age 110) and goes at 150 (age 140).
  if (frame_ % 30 != 0) return;
  // A score that changes every frame makes a new text each time: drop old ones soon.
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > keepFrames) {
      SDL_DestroyTexture(it->second.text.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
