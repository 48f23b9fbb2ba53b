// The float text conversions of the web build (web/charconv_float.h) against the desktop
// library's std::to_chars / std::from_chars, which they stand in for.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "web/charconv_float.h"

namespace {

// Counts the digits that carry a number's value, whatever its layout: "1200" and "1.2e+03" both
// give 2, and "0" gives 0.
template <class T>
int significantDigits(const std::string& text) {
  int digits = 0;
  bool leading = true;
  for (char c : text) {
    if (c == 'e' || c == 'E') break;
    if (c < '0' || c > '9') continue;
    if (leading && c == '0') continue;
    leading = false;
    ++digits;
  }
  // Trailing zeros of a whole number ("1200") are not significant.
  if (text.find('.') == std::string::npos && text.find('e') == std::string::npos) {
    for (auto it = text.rbegin(); it != text.rend() && *it == '0' && digits > 1; ++it) --digits;
  }
  return digits;
}

// Compares digit counts, not texts, since the two may lay out the same value differently.
template <class T>
void expectShortestRoundTrip(T value, int maxDigits) {
  char ours[64], theirs[64];
  const auto a = dreamhop_charconv::shortest(ours, ours + sizeof ours, value, maxDigits, "%.*g");
  const auto b = std::to_chars(theirs, theirs + sizeof theirs, value);
  ASSERT_EQ(a.ec, std::errc());
  const std::string mine(ours, a.ptr), reference(theirs, b.ptr);
  T back{};
  std::from_chars(ours, a.ptr, back);
  EXPECT_EQ(back, value) << mine << " does not read back";
  // -0.0 equals 0.0, so the comparison above cannot notice a lost sign.
  EXPECT_EQ(std::signbit(back), std::signbit(value)) << mine;
  // At most, not equal: for 123456792.0f the library spells out all nine digits, while
  // "1.2345679e+08" reads back with eight.
  EXPECT_LE(significantDigits<T>(mine), significantDigits<T>(reference)) << mine << " against " << reference;
}

TEST(WebFloatText, WritesTheFewestDigitsThatReadBack) {
  for (float f : {0.1f, 1.0f, -2.5f, 1e-7f, 0.0001f, 3.4028235e38f, 123456.79f, 1.17549435e-38f, 1e-45f, 0.0f,
                  -0.0f, 1e8f, 1234567.0f, 16777216.0f, 0.3f, 2.0f / 3.0f}) {
    // Nine significant digits are enough to restore any float, and 17 any double.
    expectShortestRoundTrip(f, 9);
  }
  for (double d : {0.1, 1e-300, 1.7976931348623157e308, 2.0 / 3.0, 5e-324, 123456789.123}) {
    expectShortestRoundTrip(d, 17);
  }
  // The fixed seed repeats the same bit patterns every run. Raw bits spread the values over the
  // whole exponent range, which a uniform range of floats would hardly do.
  std::mt19937 random(7);
  std::uniform_int_distribution<std::uint32_t> bits;
  for (int i = 0; i < 2000; ++i) {
    const std::uint32_t b = bits(random);
    float f;
    std::memcpy(&f, &b, sizeof f);
    // NaN never equals itself, so it would fail the read-back check.
    if (!std::isfinite(f)) continue;
    expectShortestRoundTrip(f, 9);
  }
}

TEST(WebFloatText, ATooSmallBufferIsAnErrorNotAnOverrun) {
  char small[3];
  // The text "0.123" needs five characters and the buffer holds three. The length is checked
  // before anything is copied into it.
  const auto r = dreamhop_charconv::shortest(small, small + sizeof small, 0.123f, 9, "%.*g");
  EXPECT_EQ(r.ec, std::errc::value_too_large);
}

TEST(WebFloatText, ReadsAsStrictlyAsTheLibrary) {
  const char* cases[] = {"1.5",  "-0.25", " 1",  "+1",  "0x10", "1e400", "1e-400", "abc", "1.5px", "",    "-",
                         ".5",   ".",     "-.5", "1e",  "inf",  "-inf",  "nan",    "12,5", "7",    "1e5x", "--1"};
  for (const char* text : cases) {
    const char* end = text + std::strlen(text);
    // Both start at 42, so a failed parse must leave 42 behind to match, as with "abc" or the
    // out-of-range "1e400".
    double ours = 42, theirs = 42;
    const auto a = dreamhop_charconv::parse(text, end, ours);
    const auto b = std::from_chars(text, end, theirs);
    EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
    // The stopping point matters as well: "1.5px" stops after 3 characters, and "0x10" after 1,
    // because only its leading zero is read.
    EXPECT_EQ(a.ptr - text, b.ptr - text) << '"' << text << '"';
    if (std::isnan(theirs)) EXPECT_TRUE(std::isnan(ours)) << text;
    else EXPECT_EQ(ours, theirs) << '"' << text << '"';
    float oursF = 42, theirsF = 42;
    const auto c = dreamhop_charconv::parse(text, end, oursF);
    const auto d = std::from_chars(text, end, theirsF);
    EXPECT_EQ(c.ec, d.ec) << '"' << text << "\" as a float";
    EXPECT_EQ(c.ptr - text, d.ptr - text) << '"' << text << "\" as a float";
  }
}

}  // namespace
