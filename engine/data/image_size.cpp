/*
 * Scans just enough of an image to learn its width and height. An SVG's text goes through findRoot
 * and readAttributes, and parseLength and parseViewBox turn the attributes found into numbers; a
 * PNG's two integers are read at fixed offsets. Both paths end in budgetProblem, and the caller's
 * size is written only once that check passes, so a failed call leaves it as it was. The error
 * texts have no subject, as in "has a size of zero".
 */
#include "engine/data/image_size.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == ':' || c == '.';
}

// Skips the prolog (XML declaration, comments, doctype, processing instructions) and
// returns the position of the root element's '<', or npos.
std::size_t findRoot(std::string_view t) {
  std::size_t i = 0;
  // The mark is neither space nor '<', so without this skip the loop would give up on its first
  // byte.
  if (t.substr(0, 3) == "\xEF\xBB\xBF") i = 3;  // UTF-8 byte order mark
  while (i < t.size()) {
    if (isSpace(t[i])) { ++i; continue; }
    if (t[i] != '<') return std::string_view::npos;
    // Tested before the general "<!" case because a comment may hold a '>': "<!-- a > b -->" has
    // to be skipped up to its "-->".
    if (t.substr(i, 4) == "<!--") {
      const std::size_t end = t.find("-->", i + 4);
      if (end == std::string_view::npos) return end;
      i = end + 3;
    } else if (t.substr(i, 2) == "<?" || t.substr(i, 2) == "<!") {
      const std::size_t end = t.find('>', i + 2);
      if (end == std::string_view::npos) return end;
      i = end + 1;
    } else {
      return i;
    }
  }
  return std::string_view::npos;
}

// The attributes of the root element that the size comes from; a later one of the same name
// wins. Views into the text.
struct SizeAttributes {
  // An unset optional means the attribute is absent, which svgSize treats differently from a
  // viewBox that is present but unreadable.
  std::optional<std::string_view> viewBox, width, height;
};

// Reads the element that starts at `start` (at its '<'): its name and the size attributes.
bool readAttributes(std::string_view t, std::size_t start, std::string_view& element, SizeAttributes& attrs) {
  std::size_t i = start + 1;
  const std::size_t nameStart = i;
  while (i < t.size() && isNameChar(t[i])) ++i;
  element = t.substr(nameStart, i - nameStart);
  while (i < t.size()) {
    while (i < t.size() && isSpace(t[i])) ++i;
    if (i >= t.size()) return false;
    // The end of the start tag, so the element's content is not looked at. Attributes that did not
    // occur stay unset.
    if (t[i] == '>' || t[i] == '/') return true;
    const std::size_t an = i;
    while (i < t.size() && isNameChar(t[i])) ++i;
    if (i == an) return false;
    const std::string_view name = t.substr(an, i - an);
    while (i < t.size() && isSpace(t[i])) ++i;
    if (i >= t.size() || t[i] != '=') return false;
    ++i;
    while (i < t.size() && isSpace(t[i])) ++i;
    if (i >= t.size() || (t[i] != '"' && t[i] != '\'')) return false;
    const char quote = t[i++];
    // Only the quote character that opened the value closes it; the other kind may stand inside.
    const std::size_t end = t.find(quote, i);
    if (end == std::string_view::npos) return false;
    const std::string_view value = t.substr(i, end - i);
    if (name == "viewBox") attrs.viewBox = value;
    else if (name == "width") attrs.width = value;
    else if (name == "height") attrs.height = value;
    i = end + 1;
  }
  return false;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// A length in user units: a plain number or one in px. Other units are not user units.
bool parseLength(std::string_view s, float& out) {
  s = trim(s);
  // "100px" and "100 px" both become "100". A bare "px" is too short to be cut and fails as a
  // number below.
  if (s.size() > 2 && s.substr(s.size() - 2) == "px") s = trim(s.substr(0, s.size() - 2));
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, out);
  // The number has to use up the whole text: "50%" stops at the '%' and is refused, which lets
  // svgSize fall back to the viewBox.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Takes four numbers parted by spaces or commas and keeps the last two: "0 0 100 50" gives 100 x
// 50. Fewer numbers, or anything but space after the fourth, fail and leave `size` alone.
bool parseViewBox(std::string_view s, Vec2& size) {
  float v[4];
  const char* p = s.data();
  const char* end = s.data() + s.size();
  for (float& x : v) {
    while (p < end && (isSpace(*p) || *p == ',')) ++p;
    const auto [ptr, ec] = std::from_chars(p, end, x);
    if (ec != std::errc() || !std::isfinite(x)) return false;
    p = ptr;
  }
  while (p < end && isSpace(*p)) ++p;
  if (p != end) return false;
  size = {v[2], v[3]};
  return true;
}

// Refuses images that would take more memory decoded than any sprite of the game needs.
std::string budgetProblem(double w, double h, const char* unit) {
  // Both limits matter: 8192 x 2048 is exactly the pixel limit and passes, while 8192 x 8192 keeps
  // to the side limit but has four times too many pixels.
  if (w <= kMaxImageSide && h <= kMaxImageSide && w * h <= kMaxImagePixels) return {};
  // The cap keeps the cast in range, as a float from an SVG can be far larger than a long long
  // holds.
  const auto whole = [](double v) { return std::to_string(static_cast<long long>(std::min(v, 1e15))); };
  return "is " + whole(w) + " x " + whole(h) + " " + unit + ", larger than an image may be (" +
         std::to_string(kMaxImageSide) + " per side, " + whole(kMaxImagePixels) + " in all)";
}

}  // namespace

std::string svgSize(const std::string& text, Vec2& size) {
  const std::size_t root = findRoot(text);
  if (root == std::string::npos) return "is not an SVG file (no root element)";
  std::string_view element;
  SizeAttributes attrs;
  if (!readAttributes(text, root, element, attrs)) return "has a malformed <svg> element";
  if (element != "svg" && element != "svg:svg") return "is not an SVG file (its root element is <" + std::string(element) + ">)";
  Vec2 fromViewBox;
  const bool hasViewBox = attrs.viewBox && parseViewBox(*attrs.viewBox, fromViewBox);
  // A viewBox that cannot be read is an error even when width and height would be enough without
  // it.
  if (attrs.viewBox && !hasViewBox) return "has a malformed viewBox \"" + std::string(*attrs.viewBox) + "\"";
  float w = 0, h = 0;
  const bool hasW = attrs.width && parseLength(*attrs.width, w);
  const bool hasH = attrs.height && parseLength(*attrs.height, h);
  // Each side falls back on its own, so a width of "100%" takes the viewBox's width while a plain
  // height still counts.
  if (!hasW) {
    if (!hasViewBox) return "has no width (in user units or px) and no viewBox";
    w = fromViewBox.x;
  }
  if (!hasH) {
    if (!hasViewBox) return "has no height (in user units or px) and no viewBox";
    h = fromViewBox.y;
  }
  // Negative sizes end here too, whether from an attribute or the viewBox.
  if (!(w > 0) || !(h > 0)) return "has a size of zero";
  if (const std::string big = budgetProblem(w, h, "units"); !big.empty()) return big;
  size = {w, h};
  return {};
}

std::string pngSize(const std::string& bytes, Vec2& size) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Eight bytes of signature, four of chunk length, four of chunk type, then width and height at
  // four bytes each make 24, so every read below stays in bounds.
  if (bytes.size() < 24) return "is not a PNG file (too short)";
  for (int i = 0; i < 8; ++i) {
    if (static_cast<unsigned char>(bytes[i]) != kSignature[i]) return "is not a PNG file (bad signature)";
  }
  if (bytes.compare(12, 4, "IHDR") != 0) return "is not a PNG file (no IHDR header)";
  // Most significant byte first: 00 00 01 00 gives 256. The cast to unsigned char keeps bytes from
  // 0x80 up from being sign-extended.
  const auto be32 = [&bytes](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  const std::uint32_t w = be32(16);
  const std::uint32_t h = be32(20);
  // PNG limits each side to 2^31 - 1.
  if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return "has an invalid size";
  if (const std::string big = budgetProblem(static_cast<double>(w), static_cast<double>(h), "pixels"); !big.empty()) {
    return big;
  }
  size = {static_cast<float>(w), static_cast<float>(h)};
  return {};
}

}  // namespace eng
