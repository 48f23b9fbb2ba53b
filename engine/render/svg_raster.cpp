#include "engine/render/svg_raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "engine/render/sprite_asset.h"

namespace eng {

namespace {

bool readBytes(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  out.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  return static_cast<bool>(in.read(out.data(), size));
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

bool isSvgFile(std::string_view path) {
  return path.size() >= 4 && SDL_strncasecmp(path.data() + path.size() - 4, ".svg", 4) == 0;
}

SvgRaster rasteriseSvg(const SpriteAsset& sprite, int height, const RasterDiskCache& disk) {
  SvgRaster out;
  std::string bytes;
  if (!readBytes(sprite.fullPath, bytes)) {
    out.error = "cannot read the file";
    return out;
  }
  // Checked here, not left to SDL_image: it loses the parsed image of a text that has no
  // drawing in it (a file overwritten while the game runs).
  if (bytes.find("<svg") == std::string::npos) {
    out.error = "not an SVG drawing (no <svg> element)";
    return out;
  }
  // A side of 0 keeps the drawing's proportions; a wide drawing is bounded by its width.
  const float aspect = sprite.size.y > 0 ? sprite.size.x / sprite.size.y : 1.0f;
  const bool wide = static_cast<float>(height) * aspect > static_cast<float>(kMaxRasterSide);
  const RasterKey key{sprite.fullPath, wide ? kMaxRasterSide : 0, wide ? 0 : height, RasterDiskCache::hashBytes(bytes)};
  if (disk.load(key, out.image)) {
    out.ok = out.fromDisk = true;
    return out;
  }
  SurfacePtr surface;
  if (SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))) {
    surface.reset(IMG_LoadSizedSVG_RW(file, key.width, key.height));
    SDL_RWclose(file);
  }
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!surface) {
    out.error = SDL_GetError();
    return out;
  }
  const int w = surface->w, h = surface->h, pitch = surface->pitch / 4;
  out.image.width = w;
  out.image.height = h;
  out.image.pixels.resize(static_cast<std::size_t>(w) * h);
  const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
  for (int y = 0; y < h; ++y)
    std::memcpy(out.image.pixels.data() + static_cast<std::ptrdiff_t>(y) * w, pixels + static_cast<std::ptrdiff_t>(y) * pitch,
                static_cast<std::size_t>(w) * 4);
  // Every raster: even a small one takes longer to rasterise than to read.
  disk.store(key, out.image.pixels.data(), w, h, w);
  out.ok = true;
  return out;
}

}  // namespace eng
