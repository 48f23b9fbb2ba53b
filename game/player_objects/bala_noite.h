#pragma once
// The night candy: spins like a candy but keeps its sprite's own colour.
#include "engine/core/component.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

namespace game {

class BalaNoite : public eng::Component {
 public:
  static constexpr const char* kClassName = "BalaNoite";
  static void describe(eng::ClassBuilder<BalaNoite>& c);

  void start() override;
  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;

  // "OnPauseGame": 1 = the game pauses, 2 = it resumes or is left.
  void OnPauseGame(int state);

  // Designer field.
  float speed = 0;  // degrees per frame step

  // Internal state.
  int colorBala = 0;  // stays 0: no tint is chosen
  eng::Animator* animator = nullptr;
  bool inPause = false;

 private:
  eng::AudioSource* sound_ = nullptr;
};

}  // namespace game
