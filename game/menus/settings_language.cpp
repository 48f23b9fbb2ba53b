/*
 * Steps the stored language code through a list rebuilt from the locale folder on each press, then
 * saves, applies and redraws the label. The label is looked up separately, so a stored code
 * without a catalogue can still be shown.
 */
#include "game/menus/settings_language.h"

#include <string>
#include <vector>

#include "engine/i18n/translations.h"
#include "engine/settings/apply_settings.h"
#include "game/menus/menu_label.h"

namespace game {

void SettingsLanguage::describe(eng::ClassBuilder<SettingsLanguage>& c) {
  c.field("valueLabel", &SettingsLanguage::valueLabel);
}

void SettingsLanguage::start() { ShowValue(); }

void SettingsLanguage::onPress() {
  // "" (the system's languages) first, then each catalogue, then round again.
  std::vector<std::string> options{""};
  for (const auto& l : eng::Translations::available(runtime().translations().localeDir())) options.push_back(l.code);
  // A reference into the live settings: assigning to it changes what save() and applySettings()
  // work with.
  std::string& chosen = runtime().settings().values().language;
  std::size_t at = 0;
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i] == chosen) at = i;
  }
  // With three options, index 2 wraps to 0. A code not in the list leaves `at` at 0, so the press
  // picks index 1.
  chosen = options[(at + 1) % options.size()];
  runtime().settings().save();
  eng::applySettings(runtime(), true);
  ShowValue();
}

void SettingsLanguage::ShowValue() {
  eng::GameObject* label = valueLabel.get();
  auto* text = label != nullptr ? label->get<MenuLabel>() : nullptr;
  if (text == nullptr) return;
  const std::string& chosen = runtime().settings().values().language;
  if (chosen.empty()) {
    text->Show("System language");
    return;
  }
  for (const auto& l : eng::Translations::available(runtime().translations().localeDir())) {
    if (l.code == chosen) {
      text->ShowLiteral(l.name);
      return;
    }
  }
  text->ShowLiteral(chosen);
}

}  // namespace game
