#pragma once
// A star: still until the girl takes it; then it spins 20 degrees per frame step (its taken
// animation) for the half second before it goes.
#include "engine/core/component.h"

namespace eng {
class AudioSource;
}

namespace game {

class Star : public eng::Component {
 public:
  static constexpr const char* kClassName = "Star";

  void start() override;
  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;

  bool taked = false;

 private:
  eng::AudioSource* sound_ = nullptr;
};

}  // namespace game
