#pragma once
// The checkpoint's flag: lowered until the girl passes it, then raised with its sound. A level
// loaded again at the checkpoint (after a lost life) shows it raised from the start, silently.
// Where she starts again is the girl's business (the "CheckPoint" tag); this only shows it.
#include "engine/core/component.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

namespace game {

class CheckPointFlag : public eng::Component {
 public:
  static constexpr const char* kClassName = "CheckPointFlag";
  static constexpr const char* kRaisedParameter = "Raised";

  void start() override;
  void onTriggerEnter(eng::GameObject& other) override;

  bool raised = false;

 private:
  void Raise();
  eng::Animator* animator_ = nullptr;
  eng::AudioSource* sound_ = nullptr;
};

}  // namespace game
