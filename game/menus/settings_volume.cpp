/*
 * Binds one button to one volume chosen by name: onPress() changes the live value through the
 * pointer from Value(), then saves, applies and redraws. An unknown name is reported at start and
 * makes presses do nothing.
 */
#include "game/menus/settings_volume.h"

#include <cmath>

#include "engine/settings/apply_settings.h"
#include "game/menus/menu_label.h"

namespace game {

void SettingsVolume::describe(eng::ClassBuilder<SettingsVolume>& c) {
  c.field("setting", &SettingsVolume::setting).field("step", &SettingsVolume::step).field("valueLabel", &SettingsVolume::valueLabel);
}

float* SettingsVolume::Value() {
  eng::SettingsValues& v = runtime().settings().values();
  if (setting == "musicVolume") return &v.musicVolume;
  if (setting == "soundVolume") return &v.soundVolume;
  return nullptr;
}

void SettingsVolume::start() {
  if (Value() == nullptr) reportMissing("a known setting (\"" + setting + "\" is not one)");
  ShowValue();
}

void SettingsVolume::onPress() {
  // From 0.9 a step of 0.1 gives 10 tenths, so 1; the next gives 11, held at 10. A step of 0.04
  // from 0.5 rounds back to 5 tenths and changes nothing.
  float* value = Value();
  if (value == nullptr) return;
  // Whole tenths, so repeated steps never drift to 0.30000001 or miss 0 and 1.
  const float tenths = std::round((*value + step) * 10.0f);
  *value = std::fmin(10.0f, std::fmax(0.0f, tenths)) / 10.0f;
  runtime().settings().save();
  eng::applySettings(runtime(), false);
  ShowValue();
}

void SettingsVolume::ShowValue() {
  const float* value = Value();
  eng::GameObject* label = valueLabel.get();
  auto* text = label != nullptr ? label->get<MenuLabel>() : nullptr;
  if (value == nullptr || text == nullptr) return;
  // Rounded rather than cut off, so a product just under a whole percent still shows correctly.
  text->ShowLiteral(std::to_string(static_cast<int>(std::lround(*value * 100))) + "%");
}

}  // namespace game
