#pragma once
// A volume button of the settings screen: `setting` names "musicVolume" or "soundVolume";
// a press moves it by `step` (negative for the quieter button) within 0 to 1, in whole
// tenths, saves, puts it into effect and shows it in `valueLabel` as a percentage.
#include <string>

#include "engine/behaviour.h"

namespace game {

class SettingsVolume : public eng::Component {
 public:
  static constexpr const char* kClassName = "SettingsVolume";
  static void describe(eng::ClassBuilder<SettingsVolume>& c);

  void start() override;
  void onPress() override;

  std::string setting;
  float step = 0.1f;
  eng::ObjectRef valueLabel;

  float* Value();

 private:
  void ShowValue();
};

}  // namespace game
