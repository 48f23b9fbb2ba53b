#pragma once
// The level's puzzle piece: turns about its vertical axis by a fixed step every frame step
// (also while the game is paused) until the girl takes it.
#include "engine/core/component.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

namespace game {

class Puzzle : public eng::Component {
 public:
  static constexpr const char* kClassName = "Puzzle";
  static void describe(eng::ClassBuilder<Puzzle>& c);

  void start() override;
  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;

  // Designer field.
  float speed = 0;  // degrees per frame step, turned backwards about the vertical axis

  // Internal state.
  eng::Animator* animator = nullptr;

 private:
  eng::AudioSource* sound_ = nullptr;
};

}  // namespace game
