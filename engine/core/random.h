#pragma once
// The game's one random generator. Seeded once per run, so a replay draws the same numbers.
#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed), seed_(seed) {}
  void reseed(std::uint32_t seed) {
    engine_.seed(seed);
    seed_ = seed;
  }
  std::uint32_t seed() const { return seed_; }
  // A uniformly drawn integer in [lo, hi], both ends included.
  int range(int lo, int hi) {
    if (hi < lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
    // Rejection sampling keeps the draw unbiased and independent of the standard library.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t x;
    do x = engine_(); while (x >= limit);
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(x % span));
  }

 private:
  std::mt19937 engine_;
  std::uint32_t seed_;
};

}  // namespace eng
