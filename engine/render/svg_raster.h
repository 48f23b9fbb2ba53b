#pragma once
// Rasterising one SVG drawing into pixels, with the disk cache in front of it: the bytes of
// the file are read and hashed, a checked entry of the cache is used when there is one, else
// the drawing is rasterised and stored. Needs no renderer and touches nothing shared, so it
// runs on any thread (engine/render/raster_workers.h runs it on workers).
#include <string>
#include <string_view>

#include "engine/render/raster_disk_cache.h"

namespace eng {

struct SpriteAsset;

// The largest raster side the texture cache asks for.
constexpr int kMaxRasterSide = 4096;

struct SvgRaster {
  bool ok = false;
  bool fromDisk = false;  // read back from the disk cache, not rasterised
  RasterImage image;      // ARGB, top row first
  std::string error;      // why it failed, when !ok
};

// True for a file name ending in ".svg" (any case): what rasteriseSvg takes.
bool isSvgFile(std::string_view path);

// `sprite` rasterised `height` pixels high (a drawing wider than kMaxRasterSide at that
// height is bounded by its width instead).
SvgRaster rasteriseSvg(const SpriteAsset& sprite, int height, const RasterDiskCache& disk);

}  // namespace eng
