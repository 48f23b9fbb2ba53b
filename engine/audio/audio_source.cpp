/*
 * Passes an object's clip and volume on to the runtime's audio system, as music when looping and
 * as a single effect otherwise.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"

namespace eng {

void AudioSource::describe(ClassBuilder<AudioSource>& c) {
  c.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume, {0, 1})
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake);
}

void AudioSource::start() {
  if (playOnAwake) play();
}

void AudioSource::play() {
  // Needed for looping sources: `playMusic` takes a null clip as an order to stop the music.
  if (!clip) return;
  if (loop) runtime().audio().playMusic(clip, volume);
  else runtime().audio().playOnce(clip, volume);
}

void AudioSource::playOneShot(const SoundRef& c) { runtime().audio().playOnce(c, volume); }

}  // namespace eng
