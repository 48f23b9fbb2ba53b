#pragma once
#include <string>

namespace eng {

// A sound file known to exist; the audio system decodes it on first play.
struct SoundAsset {
  std::string path;      // relative to the data folder, e.g. "sounds/jump.wav"
  std::string fullPath;  // on disk
};

}  // namespace eng
