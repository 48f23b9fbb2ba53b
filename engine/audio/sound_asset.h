#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace eng {

// A sound file known to exist; the audio system decodes it on first play, or ahead of it
// on a worker thread (AudioSystem::decodeAhead).
//
// Every clip is noted, while it lives, in a list of the whole program in the order the
// clips were made: the data loader makes one for each sound a map or template names, so
// the audio system finds there the sounds that the loaded scenes may play without the
// loader having to tell it. Clips are made, read and dropped on the main thread.
struct SoundAsset {
  SoundAsset();
  SoundAsset(std::string path, std::string fullPath);
  SoundAsset(const SoundAsset& other);
  SoundAsset& operator=(const SoundAsset& other);  // takes the paths, keeps its own place
  ~SoundAsset();

  std::string path;      // relative to the data folder, e.g. "sounds/jump.wav"
  std::string fullPath;  // on disk

  // The place of this clip in the order of making (the first clip made has 1).
  std::uint64_t serial() const { return serial_; }

 private:
  std::uint64_t serial_;
};

// The serial of the latest clip made so far (0 before any).
std::uint64_t latestSoundSerial();
// Calls `visit` for every clip alive that was made after the one with serial `after`,
// oldest first. `visit` must neither make nor drop a clip.
void forEachSoundMadeAfter(std::uint64_t after, const std::function<void(const SoundAsset&)>& visit);

}  // namespace eng
