/*
 * Turns keys and numbers into single-line text and back, and computes the checksum. quoteKey and
 * readQuotedKey are inverses for a key that keyProblem accepts, and formatFloat and parseFloat are
 * for finite floats. The readers set their results only on success, so a failed read leaves the
 * caller's value as it was.
 */
#include "engine/store/store_text.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <system_error>

namespace eng::storetext {

std::string keyProblem(std::string_view key) {
  if (key.empty()) return "the key is empty";
  if (key.size() > kMaxKeyBytes) {
    return "the key is " + std::to_string(key.size()) + " bytes long (at most " + std::to_string(kMaxKeyBytes) +
           ")";
  }
  for (const char ch : key) {
    // Where char is signed, UTF-8 bytes are negative and would pass for control characters without
    // this cast.
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f) return "the key holds a control character (code " + std::to_string(c) + ")";
  }
  return {};
}

std::string quoteKey(std::string_view key) {
  std::string out;
  out.reserve(key.size() + 2);
  out += '"';
  for (const char c : key) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

std::string printableKey(std::string_view key) {
  constexpr std::size_t kShown = 60;
  std::string out = "\"";
  // The limit counts bytes of the key, not of the output: a 300-byte key shows its first 60 and
  // then "... (300 bytes)".
  for (std::size_t i = 0; i < key.size() && i < kShown; ++i) {
    const auto c = static_cast<unsigned char>(key[i]);
    if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else if (c == '\r') out += "\\r";
    else if (c < 0x20 || c == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      if (c == '"' || c == '\\') out += '\\';
      out += static_cast<char>(c);
    }
  }
  out += '"';
  if (key.size() > kShown) out += "... (" + std::to_string(key.size()) + " bytes)";
  return out;
}

// For the text "a\"b" 1 with pos at 0, the key becomes a"b and pos becomes 6, the space after the
// closing quote.
bool readQuotedKey(std::string_view text, std::size_t& pos, std::string& key, std::string& error) {
  if (pos >= text.size() || text[pos] != '"') {
    error = "a key in double quotes was expected";
    return false;
  }
  std::string out;
  for (std::size_t i = pos + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      // Checked after unescaping, so the length limit applies to the key itself and not to its
      // longer quoted form.
      const std::string problem = keyProblem(out);
      if (!problem.empty()) {
        error = problem;
        return false;
      }
      key = std::move(out);
      pos = i + 1;
      return true;
    }
    if (c == '\\') {
      if (i + 1 >= text.size() || (text[i + 1] != '"' && text[i + 1] != '\\')) {
        error = "a key holds an unknown escape (only \\\" and \\\\ are known)";
        return false;
      }
      // Steps onto the escaped character, so an escaped quote is not taken for the closing one.
      ++i;
      out += text[i];
      continue;
    }
    out += c;
  }
  error = "a key has no closing quote";
  return false;
}

std::string formatFloat(float value) {
  std::array<char, 64> buffer{};
  // to_chars without a precision gives the shortest text that reads back to the same float.
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (ec != std::errc()) return "nan";
  return std::string(buffer.data(), end);
}

bool parseInt(std::string_view text, int& out) {
  if (text.empty()) return false;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so "12x" gives 12 with end at the
  // x; comparing end refuses it. 2147483648 fails through ec.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

bool parseFloat(std::string_view text, float& out) {
  if (text.empty()) return false;
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan", hence the isfinite check.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

std::uint32_t crc32(std::string_view bytes) {
  // Built once, on the first call: entry n is the effect of shifting the byte n out bit by bit, so
  // the loop below needs one lookup per byte.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char ch : bytes) crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
  // The final inversion makes the checksum of empty input 0.
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace eng::storetext
