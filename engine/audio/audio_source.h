#pragma once
// An object's sound source: plays its own clip, or a given clip once.
#include "engine/core/component.h"

namespace eng {

class AudioSource : public Component {
 public:
  static constexpr const char* kClassName = "AudioSource";
  static void describe(ClassBuilder<AudioSource>& c);

  void start() override;
  // Plays the own clip from its start (music when `loop` is set).
  void play();
  void playOneShot(const SoundRef& clip);

  SoundRef clip;
  float volume = 1.0f;
  bool loop = false;         // a looping source plays its clip as the scene's music
  bool playOnAwake = false;  // plays at creation
};

}  // namespace eng
