#pragma once
// The exit door: bobs up and down with a one-second half-period, and creaks open when the
// girl comes in (her controller decides the win from the exit's tag).
#include "engine/core/component.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

namespace game {

class ExitDoor : public eng::Component {
 public:
  static constexpr const char* kClassName = "ExitDoor";
  static void describe(eng::ClassBuilder<ExitDoor>& c);

  void start() override;
  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;
  // The reversal timer on its own; nothing calls it, level data may send it as a message.
  void FlyDirection();

  // Designer fields.
  float speed = 0;         // bobbing speed, world units per second
  bool direction = false;  // true: moving up
  eng::ObjectRef player;   // kept for the level data; not used

  // Internal state.
  eng::Animator* animator = nullptr;  // its own; not driven
  float interval = 0;                 // seconds since the last reversal

 private:
  eng::AudioSource* sound_ = nullptr;
};

}  // namespace game
