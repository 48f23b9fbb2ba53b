/*
 * Pushes the current values from the runtime into its audio, services and translations, keeping no
 * state of its own, so it can be repeated after a change.
 */
#include "engine/settings/apply_settings.h"

#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/core/services.h"

namespace eng {

void applySettings(Runtime& runtime, bool reloadTexts) {
  const SettingsValues& v = runtime.settings().values();
  runtime.audio().setLevels(v.musicLevel(), v.soundLevel());
  if (runtime.services().canGoFullscreen()) runtime.services().setFullscreen(v.fullscreen);
  if (reloadTexts && !runtime.translations().localeDir().empty()) {
    // A chosen "pt" becomes a list of one; an empty setting passes the system's list.
    const std::vector<std::string> wanted =
        v.language.empty() ? runtime.services().preferredLanguages() : std::vector<std::string>{v.language};
    runtime.translations().load(runtime.translations().localeDir(), wanted, &runtime.log());
  }
}

}  // namespace eng
