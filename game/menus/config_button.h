#pragma once
// The reset button. The main menu's one asks first: it brings `confirmScreen` into view.
// The "yes" button on that screen is a ConfigButton with `confirmed` set: it clears the
// attempt keys, gives 3 lives, 0 candies and a level time of 500, writes the level keys of
// a fresh game, saves, and starts the boot scene again so the logo plays. The settings
// (volume, language) live elsewhere and stay.
#include "engine/behaviour.h"

namespace game {

class ConfigButton : public eng::Component {
 public:
  static constexpr const char* kClassName = "ConfigButton";
  static void describe(eng::ClassBuilder<ConfigButton>& c);

  void onPress() override;

  eng::ObjectRef confirmScreen;  // brought to (0, 0) to ask before anything is erased
  bool confirmed = false;        // this button is the answer "yes"

 private:
  void ResetProgress();
  bool done_ = false;
};

}  // namespace game
