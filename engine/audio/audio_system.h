#pragma once
// Plays sounds on SDL_mixer. Without an audio device it runs silently on SDL's dummy
// driver, so every sound still loads and "plays"; with no output at all (a headless run)
// it opens nothing and decodes nothing, and only keeps the list. Every kind keeps a list
// of what was played so tests can check it. Clips are decoded on first play and cached,
// or ahead of it on a worker thread once decodeAhead() was called (a window does).
// SDL_mixer has one output per process: audio systems alive at the same time share it, and
// the first one decides between the real device and the dummy driver. The mix is made in
// 32-bit floats and passes through a peak limiter (engine/audio/limiter.h) on its way to
// the device, so sounds that add up past full scale get quieter instead of clipping.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"

namespace eng {

class Log;

// Where the sound goes.
enum class AudioOutput {
  Device,  // the real device, or the dummy driver with one log line when there is none
  Silent,  // SDL's dummy driver: decoded and mixed, never heard (the tests)
  None,    // no output, nothing decoded: what was played is only listed (headless runs)
};

class AudioSystem {
 public:
  // `deferOpen` (with AudioOutput::Device): the output opens at openOutput(), not here, so
  // that a window's first frame need not wait for the sound system (a machine without a
  // device spends a tenth of a second falling back to the dummy driver). Until then what is
  // played is listed, and the music asked for starts when the output opens.
  explicit AudioSystem(AudioOutput output, Log* log = nullptr, bool deferOpen = false);
  // silent = true is AudioOutput::Silent, false AudioOutput::Device.
  explicit AudioSystem(bool silent, Log* log = nullptr)
      : AudioSystem(silent ? AudioOutput::Silent : AudioOutput::Device, log) {}
  ~AudioSystem();
  // Opens a deferred output (nothing when it is open already or there is none).
  void openOutput();
  // From now on (from the opening, for a deferred output) every sound effect the loaded
  // data names (sound_asset.h) is decoded on a worker thread before it is first played:
  // what was loaded so far at once, and what a later scene loads as soon as that scene
  // plays its first sound or music. A sound played before the worker reached it is decoded
  // where it plays, as without this; one under way is waited for. Ogg files are left to
  // their first play (they are the music, which streams). Nothing without an output. The
  // worker stops, after the clip under way, when this system goes.
  void decodeAhead();
  // Waits until the worker has decoded every clip it was given (at once without one).
  void waitForDecodingAhead();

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
  // Whether nothing is heard: the dummy driver (asked for, or no device was found) or no
  // output at all.
  bool silent() const;
  // Whether a music track plays (without an output: was started and not stopped).
  bool musicPlaying() const;
  // Whether a clip was decoded (cached) by an earlier play or by the worker.
  bool decoded(const std::string& path) const;
  // How many decodings of sound effects were made, on the worker and where they played
  // (the main thread); failed ones included. A clip is decoded once.
  struct DecodeCounts {
    std::size_t ahead = 0;
    std::size_t onPlay = 0;
  };
  DecodeCounts decodeCounts() const;

  // The relative paths of the clips played since the last clear (music included), oldest
  // first: at least the last kPlayedKept of them, so a long run does not grow it for ever.
  static constexpr std::size_t kPlayedKept = 1024;
  const std::vector<std::string>& played() const { return played_; }
  void clearPlayed() { played_.clear(); }

 private:
  void notePlayed(const std::string& path);
  void open(AudioOutput output);
  void startMusic(const SoundRef& clip);
  void startDecodingAhead();

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<std::string> played_;
  float musicLevel_ = 1.0f;
  float soundLevel_ = 1.0f;
  float musicOwnVolume_ = 1.0f;
  std::string currentMusic_;
};

}  // namespace eng
