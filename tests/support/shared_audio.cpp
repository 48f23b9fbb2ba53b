#include "tests/support/shared_audio.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_system.h"

namespace test {

namespace {

std::unique_ptr<eng::AudioSystem>& kept() {
  static std::unique_ptr<eng::AudioSystem> audio;
  return audio;
}

// Closes the output after the last test, before the program's static objects go.
class SharedAudioEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { releaseSharedAudio(); }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new SharedAudioEnvironment);

}  // namespace

void keepSharedAudio() {
  if (!kept()) kept() = std::make_unique<eng::AudioSystem>(true);
}

void releaseSharedAudio() { kept().reset(); }

}  // namespace test
