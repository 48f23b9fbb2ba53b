#pragma once
// The size of an image file without decoding it: the root element of an SVG (width and
// height, or the viewBox) and the header of a PNG.
#include <string>

#include "engine/core/math.h"

namespace eng {

// Size in image units (SVG user units or PNG pixels). Returns an error text, empty on success.
std::string svgSize(const std::string& text, Vec2& size);
std::string pngSize(const std::string& bytes, Vec2& size);

}  // namespace eng
