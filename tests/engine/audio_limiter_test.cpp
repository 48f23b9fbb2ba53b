// The limiter on the mixed output: loud sums stay within the ceiling, quiet sound passes
// untouched, the gain comes back after a loud moment, and both speakers move together.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/limiter.h"

namespace {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265f;

// Interleaved stereo: left and right sines of the given amplitudes.
std::vector<float> stereoSine(float left, float right, float seconds, float hz = 440) {
  const std::size_t frames = static_cast<std::size_t>(seconds * kRate);
  std::vector<float> out(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    const float s = std::sin(2 * kPi * hz * static_cast<float>(i) / kRate);
    out[2 * i] = left * s;
    out[2 * i + 1] = right * s;
  }
  return out;
}

float peakOf(const std::vector<float>& v, std::size_t from = 0) {
  float peak = 0;
  for (std::size_t i = from; i < v.size(); ++i) peak = std::max(peak, std::fabs(v[i]));
  return peak;
}

TEST(AudioLimiter, QuietSoundPassesBitForBit) {
  eng::Limiter limiter(kRate);
  const std::vector<float> quiet = stereoSine(0.5f, 0.891f, 0.5f);
  std::vector<float> out = quiet;
  limiter.process(out.data(), out.size() / 2, 2);
  EXPECT_EQ(out, quiet) << "up to the ceiling nothing changes";
  EXPECT_EQ(limiter.gain(), 1.0f);
}

TEST(AudioLimiter, LoudSumsStayWithinTheCeilingAndTheGainComesBack) {
  // Music and two effects at their peaks together: about 1.6 times full scale.
  for (const float loud : {1.02f, 1.6f, 8.0f}) {
    eng::Limiter limiter(kRate);
    std::vector<float> sound = stereoSine(loud, loud, 0.25f);
    const std::vector<float> after = stereoSine(0.3f, 0.3f, 1.0f);
    sound.insert(sound.end(), after.begin(), after.end());
    const std::size_t loudEnd = static_cast<std::size_t>(0.25f * kRate) * 2;
    // In blocks of an audio buffer, as the mixer calls it.
    for (std::size_t f = 0; f < sound.size() / 2; f += 1024) {
      limiter.process(sound.data() + 2 * f, std::min<std::size_t>(1024, sound.size() / 2 - f), 2);
    }
    EXPECT_LE(peakOf(sound), limiter.ceiling()) << loud;
    EXPECT_GT(peakOf(std::vector<float>(sound.begin(), sound.begin() + static_cast<long>(loudEnd))), 0.85f)
        << loud << ": turned down just enough, not muted";
    EXPECT_NEAR(peakOf(sound, sound.size() - 2 * kRate / 4), 0.3f, 0.001f) << loud << ": back to full gain";
    EXPECT_EQ(limiter.gain(), 1.0f);
  }
}

TEST(AudioLimiter, BothSpeakersGetTheSameGainAndBadSamplesBecomeSilence) {
  eng::Limiter limiter(kRate);
  std::vector<float> frame = {2.0f, 0.5f, std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity()};
  limiter.process(frame.data(), 2, 2);
  EXPECT_FLOAT_EQ(frame[0], limiter.ceiling());
  EXPECT_FLOAT_EQ(frame[1], 0.5f * limiter.ceiling() / 2.0f) << "the quiet side goes down by the same share";
  EXPECT_EQ(frame[2], 0.0f);
  EXPECT_EQ(frame[3], 0.0f);
}

}  // namespace
