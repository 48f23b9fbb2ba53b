#pragma once
// The player's own settings, kept apart from the progress store so that a progress reset
// never resets them: music and sound volume (each with mute), fullscreen on the desktop,
// the language, and the address of the privacy policy.
//
// The file (`settings.json` in the user's data folder) is readable JSON:
//   { "format": "dreamhop-settings 1", "musicVolume": 0.8, "musicMuted": false,
//     "soundVolume": 1, "soundMuted": false, "fullscreen": false, "language": "",
//     "privacyPolicyUrl": "https://..." }
// save() is atomic like the progress store's (a unique temporary file, fsync, rename, fsync
// of the folder): a crash leaves the old file or the new one. A path that holds a folder, a
// device, a pipe, a file too large to be settings or one that cannot be read is left exactly
// as it is: the defaults are used and kept in memory, save() writes nothing. A file that is not JSON, or not of
// this format, is moved to "<file>.damaged-<UTC time>" and the defaults are used, with one
// error line. A single value of the wrong type or out of range (a volume outside 0..1, a
// language code that is not letters, digits and '_', an address that is not http(s)) falls
// back to its default with one line; the others are kept. Unknown keys are ignored.
#include <optional>
#include <string>

namespace eng {

class Log;

struct SettingsValues {
  static constexpr const char* kDefaultPrivacyPolicyUrl = "https://dreamhop.example/privacy";

  float musicVolume = 0.8f;  // 0..1
  bool musicMuted = false;
  float soundVolume = 1.0f;  // 0..1
  bool soundMuted = false;
  bool fullscreen = false;   // desktop only
  std::string language;      // a locale file's code ("pt"); empty follows the system
  std::string privacyPolicyUrl = kDefaultPrivacyPolicyUrl;

  // What the mixer plays at: 0 while muted.
  float musicLevel() const { return musicMuted ? 0.0f : musicVolume; }
  float soundLevel() const { return soundMuted ? 0.0f : soundVolume; }
  bool operator==(const SettingsValues&) const = default;
};

class Settings {
 public:
  // In memory: save() keeps the values and writes nothing.
  Settings() = default;
  // Reads `path` (which need not exist yet); see the file comment for damaged files.
  void open(std::string path, Log* log);

  SettingsValues& values() { return values_; }
  const SettingsValues& values() const { return values_; }
  // Writes the file atomically; false (with a log line) when it could not, the old file
  // then stays as it was. False without a line while notSaved() is set.
  bool save();
  // Why the settings are kept in memory only (the path is not a readable file); empty normally.
  const std::string& notSaved() const { return notSaved_; }
  int saveCount() const { return saveCount_; }
  const std::string& path() const { return path_; }
  const std::optional<std::string>& movedAside() const { return movedAside_; }

  static std::string serialize(const SettingsValues& values);
  // Reads file text into `out` (starting from the defaults). False with `error` when the
  // file as a whole is unreadable; `notes` collects the values that fell back to defaults.
  static bool parse(const std::string& text, SettingsValues& out, std::string& error, std::string& notes);

 private:
  void report(const std::string& line) const;

  std::string path_;
  Log* log_ = nullptr;
  SettingsValues values_;
  std::optional<std::string> movedAside_;
  std::string notSaved_;
  int saveCount_ = 0;
};

}  // namespace eng
