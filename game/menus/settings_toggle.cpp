/*
 * Binds one button to one boolean chosen by name. Value() hands out a pointer into the live
 * settings, through which onPress() writes before saving and applying, and ShowValue() reads it
 * back for the label. update() redraws the label when the translations' revision changes.
 */
#include "game/menus/settings_toggle.h"

#include "engine/core/services.h"
#include "engine/settings/apply_settings.h"
#include "game/menus/menu_label.h"

namespace game {

void SettingsToggle::describe(eng::ClassBuilder<SettingsToggle>& c) {
  c.field("setting", &SettingsToggle::setting).field("valueLabel", &SettingsToggle::valueLabel).field("row", &SettingsToggle::row)
      .field("caption", &SettingsToggle::caption);
}

bool* SettingsToggle::Value() {
  eng::SettingsValues& v = runtime().settings().values();
  if (setting == "musicMuted") return &v.musicMuted;
  if (setting == "soundMuted") return &v.soundMuted;
  if (setting == "fullscreen") return &v.fullscreen;
  return nullptr;
}

void SettingsToggle::start() {
  // Without `row` the switch hides its own object; either way the label is not filled in.
  if (setting == "fullscreen" && !runtime().services().canGoFullscreen()) {
    if (eng::GameObject* r = row.get()) r->setActive(false);
    else object().setActive(false);
    return;
  }
  if (Value() == nullptr) reportMissing("a known setting (\"" + setting + "\" is not one)");
  ShowValue();
}

void SettingsToggle::update() {
  if (runtime().translations().revision() != revision_) ShowValue();
}

void SettingsToggle::onPress() {
  bool* value = Value();
  if (value == nullptr) return;
  *value = !*value;
  runtime().settings().save();
  eng::applySettings(runtime(), false);
  ShowValue();
}

void SettingsToggle::ShowValue() {
  const bool* value = Value();
  eng::GameObject* label = valueLabel.get();
  auto* text = label != nullptr ? label->get<MenuLabel>() : nullptr;
  // Recorded before the early return, so a missing label or unknown setting does not make update()
  // call this again every frame.
  revision_ = runtime().translations().revision();
  if (value == nullptr || text == nullptr) return;
  const char* state = *value ? "On" : "Off";
  // A caption needs both parts translated here and joined, so the result goes out as a literal.
  if (caption.empty()) text->Show(state);
  else text->ShowLiteral(runtime().translations().text(caption) + ": " + runtime().translations().text(state));
}

}  // namespace game
