#pragma once
// The language button of the settings screen: each press moves to the next language that
// the locale folder has a catalogue for, after the last back to "System language"; it
// saves, reloads every text and shows the choice's own name in `valueLabel`.
#include "engine/behaviour.h"

namespace game {

class SettingsLanguage : public eng::Component {
 public:
  static constexpr const char* kClassName = "SettingsLanguage";
  static void describe(eng::ClassBuilder<SettingsLanguage>& c);

  void start() override;
  void onPress() override;

  eng::ObjectRef valueLabel;

 private:
  void ShowValue();
};

}  // namespace game
