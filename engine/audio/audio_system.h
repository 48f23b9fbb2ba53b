#pragma once
// Plays sounds on SDL_mixer. Without an audio device (or headless) it runs silently on
// SDL's dummy driver, so every sound still loads and "plays". It keeps a list of what was
// played so tests can check it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"

namespace eng {

class Log;

class AudioSystem {
 public:
  // silent = true never touches a real device (headless runs and tests).
  explicit AudioSystem(bool silent, Log* log = nullptr);
  ~AudioSystem();

  // Plays a clip once from its start, on a free channel.
  void playOnce(const SoundRef& clip, float volume = 1.0f);
  // Plays a looping music track (replacing the current one); null stops the music.
  void playMusic(const SoundRef& clip, float volume = 1.0f);
  bool silent() const;

  // The relative paths of every clip played since the last clear (music included).
  const std::vector<std::string>& played() const { return played_; }
  void clearPlayed() { played_.clear(); }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<std::string> played_;
};

}  // namespace eng
