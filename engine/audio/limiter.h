#pragma once
// A peak limiter for the mixed output. Music and effects that play at once can add up past
// full scale, which a 16-bit device would clip (a crackle). The limiter turns the whole mix
// down at once, just enough to keep every sample within the ceiling, and lets it back up
// smoothly over the release time, so quiet passages pass untouched and loud moments only get
// quieter, never distorted by clipping.
//
// Contract: after process(), every sample is within [-ceiling, ceiling] (a sample that is not
// a finite number becomes 0). All channels of a frame get the same gain, so a sound keeps its
// place between the speakers. Input at or below the ceiling, with the gain fully recovered,
// comes out unchanged, bit for bit.
#include <cstddef>

namespace eng {

class Limiter {
 public:
  // `sampleRate` in frames per second; `ceiling` the largest output magnitude (full scale is
  // 1); `releaseSeconds` the time constant with which the gain comes back up to 1.
  explicit Limiter(int sampleRate, float ceiling = kDefaultCeiling, float releaseSeconds = 0.15f);

  // Limits `frames` interleaved frames of `channels` samples each, in place.
  void process(float* samples, std::size_t frames, int channels);
  // The gain applied to the last frame (1 = untouched).
  float gain() const { return gain_; }
  float ceiling() const { return ceiling_; }

  static constexpr float kDefaultCeiling = 0.891f;  // -1 dBFS: room for the device's own resampling

 private:
  float ceiling_;
  float release_;  // share of the way back to 1 made per frame
  float gain_ = 1.0f;
};

}  // namespace eng
