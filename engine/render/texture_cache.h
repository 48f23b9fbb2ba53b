#pragma once
// The textures of sprites for one SDL renderer. An SVG is rasterised for the pixel height it
// is drawn at, rounded up to a step of the size ladder, so drawing it a little larger or
// smaller reuses the texture and a sprite that grows slowly is rasterised a few times, not
// every frame. PNGs load once. Images up to 256 pixels on a side share atlas pages
// (engine/render/texture_atlas.h); larger ones have a texture each. Rasters are also
// kept in a disk cache when one is set (engine/render/raster_disk_cache.h), so the next
// start reads them instead of rasterising. SVGs asked for ahead with `request` are made on
// worker threads (engine/render/raster_workers.h) while the caller goes on; `get` waits
// for the one it needs, and an image is only ever drawn from its own finished raster.
// Textures not drawn for a while are released. Finding a texture that is already there
// allocates nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/raster_disk_cache.h"
#include "engine/render/raster_workers.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

struct SpriteAsset;
class Log;
class TextureAtlas;

// A texture and the part of it that holds one image, in texture coordinates (0..1, the top
// left is 0, 0): the whole texture, or the image's place on an atlas page.
struct TextureRegion {
  SDL_Texture* texture = nullptr;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  explicit operator bool() const { return texture != nullptr; }
};

// The textures a cache holds now: how many (atlas pages count once) and their bytes.
struct TextureMemory {
  int textures = 0;
  std::int64_t bytes = 0;
};

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer, Log* log = nullptr);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of `sprite` for drawing `pixelHeight` pixels high; empty when the file
  // cannot be loaded (logged once per file).
  TextureRegion get(const SpriteAsset& sprite, float pixelHeight);
  // Starts making the texture that `get` will want for the same arguments on a worker
  // thread; nothing when it is there already, has failed, or is not an SVG.
  void request(const SpriteAsset& sprite, float pixelHeight);
  // Marks the start of a rendered frame; releases textures unused for `keepFrames` frames.
  void beginFrame(int keepFrames = 600);
  // Keeps rasters in `folder` across runs (empty: no disk cache), pruned to its size bound.
  void setDiskCache(std::string folder) {
    disk_ = RasterDiskCache(std::move(folder));
    workers_.reset();
    disk_.prune();
  }
  // Takes over workers that were given requests before this cache existed (the first
  // frame's images, asked for before the window was open), with their disk cache; the
  // cache is not pruned here (pruneDiskCache, once the first frame is up).
  void adoptWorkers(std::unique_ptr<RasterWorkers> workers);
  void pruneDiskCache() const { disk_.prune(); }

  // The raster height used for a wanted pixel height: 16, then steps of 2^(1/4) up to 4096.
  static int rasterHeight(float pixelHeight);
  // How many times an image was decoded or rasterised (for tests and benchmarks); images
  // read back from the disk cache are not counted.
  int rasterisations() const { return rasterisations_; }
  // How many images were read from the disk cache.
  int diskHits() const { return diskHits_; }
  // Images held (each size of an SVG counts).
  std::size_t size() const { return entries_.size(); }
  TextureMemory memory() const;

 private:
  struct Key {
    std::string path;
    int height;
  };
  struct KeyView {
    std::string_view path;
    int height;
  };
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const int c = std::string_view(a.path).compare(std::string_view(b.path));
      return c != 0 ? c < 0 : a.height < b.height;
    }
  };
  struct Entry {
    TextureRegion region;
    int page = -1;  // atlas page, or -1 for a texture of its own
    std::int64_t bytes = 0;
    std::int64_t lastUsed = 0;
  };
  bool load(const SpriteAsset& sprite, int height, Entry& out);
  bool place(const std::uint32_t* pixels, int pitchPixels, int w, int h, Entry& out);

  SDL_Renderer* renderer_;
  Log* log_;
  std::unique_ptr<TextureAtlas> atlas_;
  RasterDiskCache disk_;
  std::unique_ptr<RasterWorkers> workers_;  // made with the first request
  std::map<Key, Entry, KeyLess> entries_;
  std::set<std::string, std::less<>> failed_;
  std::vector<std::int64_t> pageLastUsed_;  // reused by beginFrame
  std::int64_t frame_ = 0;
  int rasterisations_ = 0;
  int diskHits_ = 0;
};

}  // namespace eng
