#pragma once
// A candy: takes one of four tints at random and spins about its depth axis by a fixed
// step per frame step, except while the pause screen is up.
#include "engine/core/component.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

namespace game {

class Bala : public eng::Component {
 public:
  static constexpr const char* kClassName = "Bala";
  static void describe(eng::ClassBuilder<Bala>& c);

  void start() override;
  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;

  // "OnPauseGame": 1 = the game pauses, 2 = it resumes or is left.
  void OnPauseGame(int state);

  // Designer field.
  float speed = 0;  // degrees per frame step

  // Internal state.
  int colorBala = 0;  // 1 yellow, 2 green, 3 red, 4 orange
  bool inPause = false;
  eng::Animator* animator = nullptr;

 private:
  eng::AudioSource* sound_ = nullptr;
};

}  // namespace game
