#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace eng {

Limiter::Limiter(int sampleRate, float ceiling, float releaseSeconds)
    : ceiling_(ceiling > 0 ? ceiling : kDefaultCeiling),
      release_(1.0f - std::exp(-1.0f / (std::max(1, sampleRate) * std::max(1e-4f, releaseSeconds)))) {}

void Limiter::process(float* samples, std::size_t frames, int channels) {
  if (channels <= 0) return;
  const std::size_t n = static_cast<std::size_t>(channels);
  for (std::size_t f = 0; f < frames; ++f) {
    float* frame = samples + f * n;
    float peak = 0;
    for (std::size_t c = 0; c < n; ++c) {
      if (!std::isfinite(frame[c])) frame[c] = 0;
      peak = std::max(peak, std::fabs(frame[c]));
    }
    // The most gain this frame allows; the gain drops to it at once and recovers slowly.
    const float allowed = peak > ceiling_ ? ceiling_ / peak : 1.0f;
    // Heading for a little above 1 lets the gain reach 1 in a finite time (about three
    // release times from deep down) instead of creeping towards it for ever.
    if (gain_ < 1.0f) gain_ = std::min(1.0f, gain_ + (1.05f - gain_) * release_);
    gain_ = std::min(gain_, allowed);
    if (gain_ == 1.0f) continue;
    for (std::size_t c = 0; c < n; ++c) {
      // Rounding must not carry a sample past the ceiling.
      frame[c] = std::clamp(frame[c] * gain_, -ceiling_, ceiling_);
    }
  }
}

}  // namespace eng
