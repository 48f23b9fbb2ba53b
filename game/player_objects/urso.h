#pragma once
// The bear-form pickup: bobs with a half-second half-period, also while its taken animation plays;
// the girl takes it by touching it and it goes half a second later.
#include "engine/core/component.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

namespace game {

class Urso : public eng::Component {
 public:
  static constexpr const char* kClassName = "Urso";
  static void describe(eng::ClassBuilder<Urso>& c);

  void start() override;
  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;

  // Counts the half-period of the bobbing and flips its sense.
  void FlyDirection();

  // Designer field.
  float speed = 0;  // bobbing speed, world units per second

  // Internal state.
  bool direction = false;  // true: moving up; the first move is down
  eng::Animator* animator = nullptr;
  float interval = 0;  // seconds since the last change of sense

 private:
  eng::AudioSource* sound_ = nullptr;
};

}  // namespace game
