#pragma once
// Helpers shared by the parts of the Tiled map loader: JSON reads that check every type,
// and the matrices of Tiled's turns and flips in world axes.
#include <cmath>
#include <string>

#include "engine/core/math.h"
#include "engine/data/field_values.h"
#include "engine/data/tiled_tileset.h"

namespace eng::tiled {

constexpr int kMaxLayerDepth = 16;
// Limits far beyond any real level (the largest is a few hundred tiles wide and a few
// thousand tiles drawn), so that a map's memory stays bounded: about 1 KB per drawn tile or
// placed object, 4 bytes per cell of a tile layer while it loads.
constexpr int kMaxMapSide = 4096;          // tiles across or up
constexpr long long kMaxCells = 1 << 20;   // width x height
constexpr long long kMaxTiles = 1 << 16;   // drawn tiles in all tile layers
constexpr long long kMaxObjects = 1 << 14; // objects in all object layers

// A 2x2 matrix [a c; b d] in world axes (y up).
struct Mat2 {
  float a = 1, b = 0, c = 0, d = 1;
  Mat2 operator*(const Mat2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d};
  }
};

inline Mat2 rotation(float degrees) {
  const float r = degrees * kDegToRad;
  return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r)};
}

inline float snapAngle(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d <= -180.0f) d += 360.0f;
  if (d > 180.0f) d -= 360.0f;
  const float r = std::round(d);
  return std::fabs(d - r) < 1e-3f ? (r == -180.0f ? 180.0f : r) : d;
}

// Euler angles that give a world matrix of rotation and mirror: the engine mirrors by a
// half turn about the vertical axis, so a mirrored matrix is (0, 180, z).
inline Vec3 eulerOf(const Mat2& m) {
  const float det = m.a * m.d - m.b * m.c;
  if (det >= 0) return {0, 0, snapAngle(std::atan2(m.b, m.a) / kDegToRad)};
  return {0, 180, snapAngle(std::atan2(m.b, -m.a) / kDegToRad)};
}

// Tiled's flips in world axes: the diagonal flip first, then horizontal, then vertical.
inline Mat2 flipMatrix(unsigned gid) {
  Mat2 m;
  if (gid & kFlipDiagonal) m = Mat2{0, -1, -1, 0} * m;
  if (gid & kFlipHorizontal) m = Mat2{-1, 0, 0, 1} * m;
  if (gid & kFlipVertical) m = Mat2{1, 0, 0, -1} * m;
  return m;
}

// A member's value (null when the member is absent) read as a number; an absent one keeps
// the default.
inline bool readNumber(const Json* value, float& out) {
  if (value == nullptr) return true;
  if (!value->is_number()) return false;
  const double d = value->get<double>();
  if (!std::isfinite(d) || std::fabs(d) > 1e9) return false;
  out = static_cast<float>(d);
  return true;
}

inline bool readNumber(const Json& j, const char* key, float& out) {
  const auto it = j.find(key);
  return readNumber(it == j.end() ? nullptr : &*it, out);
}

inline bool readInt(const Json* value, int& out, long long lo, long long hi) {
  if (value == nullptr || !value->is_number_integer()) return false;
  const auto v = value->get<std::int64_t>();
  if (v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

inline bool readIntKey(const Json& j, const char* key, int& out, long long lo, long long hi) {
  const auto it = j.find(key);
  return readInt(it == j.end() ? nullptr : &*it, out, lo, hi);
}

inline std::string stringOf(const Json* value) {
  return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

inline std::string stringKey(const Json& j, const char* key) {
  const auto it = j.find(key);
  return stringOf(it == j.end() ? nullptr : &*it);
}

// Reserved property names: everything else names a field.
inline bool isReserved(const std::string& n) {
  return n == "tag" || n == "layer" || n == "active" || n == "facing" || n == "collider" || n == "body";
}

}  // namespace eng::tiled
