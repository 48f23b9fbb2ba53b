#pragma once
// The web build's C++ library (the libc++ of Debian's emscripten) has std::to_chars and
// std::from_chars for integers only. The game reads and writes floats with them (the
// store's text, map properties, image sizes); these give the same results: the shortest
// text that reads back to the same value, and a strict parse (no leading space or '+', no
// hex prefix, the value untouched on an error). The web build includes this header first
// in every C++ file; the desktop's library has its own, which the tests hold these to.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace dreamhop_charconv {

template <class T>
inline std::to_chars_result shortest(char* first, char* last, T value, int maxDigits, const char* format) {
  char text[64];
  int n = 0;
  for (int digits = 1; digits <= maxDigits; ++digits) {
    n = std::snprintf(text, sizeof text, format, digits, static_cast<double>(value));
    T back{};
    if constexpr (sizeof(T) == sizeof(float)) back = std::strtof(text, nullptr);
    else back = std::strtod(text, nullptr);
    if (back == value || value != value) break;
  }
  if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, text, static_cast<std::size_t>(n));
  return {first + n, std::errc()};
}

template <class T>
inline std::from_chars_result parse(const char* first, const char* last, T& value) {
  const char* p = first;
  if (p < last && *p == '-') ++p;
  if (p >= last || !(*p == '.' || (*p >= '0' && *p <= '9') || *p == 'i' || *p == 'I' || *p == 'n' || *p == 'N')) {
    return {first, std::errc::invalid_argument};
  }
  // "0x1p3" is 0 followed by "x1p3" here, as in the standard parse.
  const bool hex = p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
  char text[512];
  std::size_t n = static_cast<std::size_t>((hex ? p + 1 : last) - first);
  if (n >= sizeof text) n = sizeof text - 1;
  std::memcpy(text, first, n);
  text[n] = '\0';
  char* end = nullptr;
  errno = 0;
  T parsed{};
  if constexpr (sizeof(T) == sizeof(float)) parsed = std::strtof(text, &end);
  else parsed = std::strtod(text, &end);
  if (end == text) return {first, std::errc::invalid_argument};
  if (errno == ERANGE) return {first + (end - text), std::errc::result_out_of_range};
  value = parsed;
  return {first + (end - text), std::errc()};
}

}  // namespace dreamhop_charconv

#ifdef __EMSCRIPTEN__
namespace std {

inline to_chars_result to_chars(char* first, char* last, float value) {
  return dreamhop_charconv::shortest(first, last, value, 9, "%.*g");
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return dreamhop_charconv::shortest(first, last, value, 17, "%.*g");
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  return dreamhop_charconv::parse(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  return dreamhop_charconv::parse(first, last, value);
}

}  // namespace std
#endif
