#pragma once
// Plays its object's own sound when the object is pressed: the click of a menu button
// whose behaviour has no sound of its own.
#include "engine/behaviour.h"

namespace game {

class ButtonSound : public eng::Component {
 public:
  static constexpr const char* kClassName = "ButtonSound";
  void start() override { sound_ = ownPart<eng::AudioSource>("AudioSource"); }
  void onPress() override {
    if (sound_ != nullptr) sound_->play();
  }

 private:
  eng::AudioSource* sound_ = nullptr;
};

}  // namespace game
