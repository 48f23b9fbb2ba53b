// The game's real sound output, written to a file by SDL's disk audio driver: the opening of
// the winning route of level 1-2 (music, jumps, candies and the first rat together) never
// goes past the limiter's ceiling. Effects as loud as they were, mixed without the limiter,
// went past it there (and past full scale later in the level, where a device clips).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/limiter.h"
#include "tests/e2e/e2e_support.h"

namespace {

TEST(AudioMix, TheMixedOutputOfALevelStaysUnderTheCeiling) {
  e2e::TempDir dir;
  const std::string out = dir.file("mix.raw");
  // In a window (headless runs never open a device); the disk driver plays in real time.
  const e2e::RunResult r = e2e::runDreamhop(
      {"--replay", DREAMHOP_SOURCE_DIR "/tests/e2e/replays/1-2.replay", "--frames", "240", "--store", dir.file("p.store")},
      60, {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", out}});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string bytes = e2e::readFile(out);
  ASSERT_GT(bytes.size(), 44100u * 2 * sizeof(float)) << "at least a second of sound, as 32-bit floats";
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  float peak = 0;
  for (const float v : samples) peak = std::max(peak, std::fabs(v));
  EXPECT_LE(peak, eng::Limiter::kDefaultCeiling) << "past the ceiling";
  EXPECT_GT(peak, 0.25f) << "the level's sounds were heard";
}

}  // namespace
