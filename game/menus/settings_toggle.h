#pragma once
// A switch of the settings screen: `setting` names "musicMuted", "soundMuted" or
// "fullscreen". A press flips it, saves the settings and puts them into effect; the
// MenuLabel of `valueLabel` shows "On" or "Off", after `caption` when one is given
// ("Mute: Off"), in the current language. Fullscreen on a device without a desktop
// window switches off its `row` instead.
#include <string>

#include "engine/behaviour.h"

namespace game {

class SettingsToggle : public eng::Component {
 public:
  static constexpr const char* kClassName = "SettingsToggle";
  static void describe(eng::ClassBuilder<SettingsToggle>& c);

  void start() override;
  void update() override;
  void onPress() override;

  std::string setting;
  eng::ObjectRef valueLabel;
  std::string caption;  // a msgid shown before the value
  eng::ObjectRef row;  // the whole row, hidden where the setting cannot apply

  // The setting's value, or null for an unknown name.
  bool* Value();

 private:
  void ShowValue();
  int revision_ = -1;
};

}  // namespace game
