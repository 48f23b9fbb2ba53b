#pragma once
// The size of an image file without decoding it: the root element of an SVG (width and
// height, or the viewBox) and the header of a PNG.
#include <string>

#include "engine/core/math.h"

namespace eng {

// The largest image: 8192 per side and 16.7 million (4096 x 4096) units or pixels in all, so a
// decoded image stays under 64 MB. The sprites of the game are at most a few thousand wide.
inline constexpr int kMaxImageSide = 8192;
inline constexpr double kMaxImagePixels = 4096.0 * 4096.0;

// Size in image units (SVG user units or PNG pixels). Returns an error text, empty on success;
// an image beyond the limits above is an error.
std::string svgSize(const std::string& text, Vec2& size);
std::string pngSize(const std::string& bytes, Vec2& size);

}  // namespace eng
