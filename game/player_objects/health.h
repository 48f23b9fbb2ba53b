#pragma once
// A heart: bobs until the girl takes it, then stops where it is, plays its taken animation
// and sound and goes half a second later. It knows the girl by her object's name.
#include "engine/core/component.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

namespace game {

class Health : public eng::Component {
 public:
  static constexpr const char* kClassName = "Health";
  static void describe(eng::ClassBuilder<Health>& c);

  void start() override;
  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;

  // Counts the one-second half-period of the bobbing and flips its sense.
  void Motion();

  // Designer field.
  float speed = 0;  // bobbing speed, world units per second

  // Internal state.
  bool direction = false;  // true: moving up; the first move is down
  bool taked = false;
  eng::Animator* animator = nullptr;
  float interval = 0;  // seconds since the last change of sense

 private:
  eng::AudioSource* sound_ = nullptr;
};

}  // namespace game
