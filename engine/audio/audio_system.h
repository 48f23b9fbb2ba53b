#pragma once
// Plays sounds on SDL_mixer. Without an audio device (or headless) it runs silently on
// SDL's dummy driver, so every sound still loads and "plays". It keeps a list of what was
// played so tests can check it. Clips are decoded on first play and cached. SDL_mixer has
// one output per process: audio systems alive at the same time share it, and the first
// one decides between the real device and the dummy driver. The mix is made in 32-bit
// floats and passes through a peak limiter (engine/audio/limiter.h) on its way to the
// device, so sounds that add up past full scale get quieter instead of clipping.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"

namespace eng {

class Log;

class AudioSystem {
 public:
  // silent = true never touches a real device (headless runs and tests); silent = false
  // tries the real device and falls back to the dummy driver with one log line.
  explicit AudioSystem(bool silent, Log* log = nullptr);
  ~AudioSystem();

  // Plays a clip once from its start, on a free channel.
  void playOnce(const SoundRef& clip, float volume = 1.0f);
  // Plays a looping music track (replacing the current one); null stops the music. The
  // track that already plays goes on where it is (menus that share their music).
  void playMusic(const SoundRef& clip, float volume = 1.0f);
  // The player's levels (0..1, 0 = muted), multiplied into every sound and the music; a
  // change reaches the music that plays now at once, and later sounds.
  void setLevels(float music, float sound);
  float musicLevel() const { return musicLevel_; }
  float soundLevel() const { return soundLevel_; }
  // The volume the current music plays at (its own volume times the music level).
  float musicVolume() const { return musicOwnVolume_ * musicLevel_; }
  // Whether the output is the silent dummy driver (asked for, or no device was found).
  bool silent() const;
  bool musicPlaying() const;
  // Whether a clip was decoded (cached) by an earlier play.
  bool decoded(const std::string& path) const;

  // The relative paths of the clips played since the last clear (music included), oldest
  // first: at least the last kPlayedKept of them, so a long run does not grow it for ever.
  static constexpr std::size_t kPlayedKept = 1024;
  const std::vector<std::string>& played() const { return played_; }
  void clearPlayed() { played_.clear(); }

 private:
  void notePlayed(const std::string& path);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<std::string> played_;
  float musicLevel_ = 1.0f;
  float soundLevel_ = 1.0f;
  float musicOwnVolume_ = 1.0f;
  std::string currentMusic_;
};

}  // namespace eng
