#pragma once
#include <string>

#include "engine/core/math.h"

namespace eng {

// An image file: an SVG (rasterised when first drawn, for the screen's pixel density) or
// a PNG. 100 SVG units (or 100 PNG pixels) are one world unit; sprites are drawn centred.
struct SpriteAsset {
  std::string path;      // relative to the data folder, e.g. "sprites/girl/stand_0.svg"
  std::string fullPath;  // on disk
  Vec2 size;             // in world units
};

}  // namespace eng
