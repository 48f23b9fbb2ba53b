#pragma once
// The textures of sprites for one SDL renderer. An SVG is rasterised for the pixel height it
// is drawn at, rounded up to a step of the size ladder, so drawing it a little larger or
// smaller reuses the texture and a sprite that grows slowly is rasterised a few times, not
// every frame. PNGs load once. Textures not drawn for a while are released.
#include <cstdint>
#include <map>
#include <set>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

struct SpriteAsset;
class Log;

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer, Log* log = nullptr);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of `sprite` for drawing `pixelHeight` pixels high; null when the file
  // cannot be loaded (logged once per file).
  SDL_Texture* get(const SpriteAsset& sprite, float pixelHeight);
  // Marks the start of a rendered frame; releases textures unused for `keepFrames` frames.
  void beginFrame(int keepFrames = 600);

  // The raster height used for a wanted pixel height: 16, then steps of 2^(1/4) up to 4096.
  static int rasterHeight(float pixelHeight);
  // How many times an image was decoded or rasterised (for tests and benchmarks).
  int rasterisations() const { return rasterisations_; }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::int64_t lastUsed = 0;
  };
  SDL_Texture* load(const SpriteAsset& sprite, int height);

  SDL_Renderer* renderer_;
  Log* log_;
  std::map<std::pair<std::string, int>, Entry> entries_;
  std::set<std::string> failed_;
  std::int64_t frame_ = 0;
  int rasterisations_ = 0;
};

}  // namespace eng
