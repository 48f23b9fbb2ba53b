#pragma once
// Puts the player's settings into effect: the volumes on the audio system, fullscreen on
// the desktop window, and (when asked) the texts of the chosen language, or of the system's
// languages when the setting is empty. The app calls it at start; the settings screen after
// every change.
namespace eng {

class Runtime;

// `reloadTexts` reloads the translations from the locale folder they were first loaded
// from (Translations::localeDir), so texts on screen see a new revision.
void applySettings(Runtime& runtime, bool reloadTexts);

}  // namespace eng
