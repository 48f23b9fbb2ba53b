/*
 * Turns a pixel of an SDL surface into a plain colour that tests can compare within a tolerance
 * and print when a check fails. Surfaces are held by an owning pointer that frees them through
 * SDL, so a frame can be handed around without manual cleanup.
 */
#pragma once
// Reading pixels of rendered frames in tests.
#include <SDL.h>

#include <memory>
#include <ostream>
#include <string>

namespace render_test {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool near(const Rgb& o, int tolerance = 2) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
  }
};
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The colour at pixel (x, y) of any surface (converted to ARGB8888 when needed).
inline Rgb pixel(SDL_Surface* s, int x, int y) {
  // Owns the converted copy until the function returns, since s then points into it.
  SurfacePtr converted;
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted.reset(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
    s = converted.get();
  }
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {-1, -1, -1};
  // The pitch is in bytes and may include padding, so the row is found in bytes before it is read
  // as 32-bit pixels.
  const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
  const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
  return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
}

inline Rgb pixel(SDL_Surface* s, float x, float y) {
  return pixel(s, static_cast<int>(x), static_cast<int>(y));
}

}  // namespace render_test
