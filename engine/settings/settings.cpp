/*
 * Loads the player's settings from a JSON file, checks them value by value and writes them back
 * whole. open() runs first and decides what save() may do later: an empty path means memory only,
 * a set notSaved_ blocks writing, and otherwise the file is replaced atomically. parse() and
 * serialize() share the format line and the key names, so a change to one needs the same change in
 * the other.
 */
#include "engine/settings/settings.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/store/safe_files.h"
#include "engine/store/store_text.h"

namespace eng {

namespace {

constexpr const char* kFormat = "dreamhop-settings 1";
// A settings file is a few hundred bytes; a bigger file is not one and is never read whole.
constexpr std::size_t kMaxFileBytes = 1u << 16;

// An empty string passes, because it means "follow the system". "pt_BR" passes too, while "pt-BR"
// fails on the hyphen.
bool isLanguageCode(const std::string& s) {
  if (s.size() > 16) return false;
  for (unsigned char c : s) {
    if (!std::isalnum(c) && c != '_') return false;
  }
  return true;
}

bool isWebAddress(const std::string& s) {
  const bool scheme = s.rfind("https://", 0) == 0 || s.rfind("http://", 0) == 0;
  if (!scheme || s.size() <= 8 || s.size() > 2000) return false;
  for (unsigned char c : s) {
    if (c <= ' ' || c == 0x7f) return false;
  }
  return true;
}

}  // namespace

void Settings::report(const std::string& line) const {
  if (log_ != nullptr) log_->error(line);
  else std::fprintf(stderr, "error: %s\n", line.c_str());
}

void Settings::open(std::string path, Log* log) {
  path_ = std::move(path);
  log_ = log;
  // Everything learned from an earlier path is dropped, so a second open() starts from the
  // defaults. saveCount_ runs on.
  values_ = SettingsValues{};
  movedAside_.reset();
  notSaved_.clear();
  if (path_.empty()) return;
  std::string text;
  const FileRead read = readRegularFile(path_, kMaxFileBytes, text);
  if (read.status == FileRead::Status::Missing) return;  // a first start
  if (read.status != FileRead::Status::Ok) {
    // Not a settings file at all, or not ours to read: the path is left exactly as it is.
    notSaved_ = read.problem();
    report("settings " + path_ + " " + notSaved_ + "; it is left as it is and the defaults are kept in memory only");
    return;
  }
  std::string problem, notes;
  SettingsValues loaded;
  if (parse(text, loaded, problem, notes)) {
    values_ = loaded;
    if (!notes.empty()) report("settings " + path_ + ": " + notes);
    return;
  }
  // Moving the damaged file frees the path for the next save. notSaved_ stays empty here, so
  // save() keeps writing whichever way the move ends.
  std::string moveError;
  const std::string aside = moveAside(path_, moveError);
  if (!aside.empty()) movedAside_ = aside;
  report("settings " + path_ + " " + problem + "; " +
         (aside.empty() ? "could not move it aside (" + moveError + ")" : "moved it to " + aside) + " and use the defaults");
}

bool Settings::save() {
  // Without a path a save counts as done, so callers need no special case for memory-only
  // settings.
  if (path_.empty()) {
    ++saveCount_;
    return true;
  }
  if (!notSaved_.empty()) return false;  // said once, when the file was opened
  std::string error;
  if (!writeFileAtomically(path_, serialize(values_), error)) {
    report("settings " + path_ + ": could not be saved (" + error + "); the old file is kept");
    return false;
  }
  ++saveCount_;
  return true;
}

std::string Settings::serialize(const SettingsValues& v) {
  nlohmann::ordered_json j;
  j["format"] = kFormat;
  // Floats written with the fewest digits that read back the same (0.8, not 0.800000011920929).
  const auto number = [](float x) { return std::stod(storetext::formatFloat(x)); };
  j["musicVolume"] = number(v.musicVolume);
  j["musicMuted"] = v.musicMuted;
  j["soundVolume"] = number(v.soundVolume);
  j["soundMuted"] = v.soundMuted;
  j["fullscreen"] = v.fullscreen;
  j["language"] = v.language;
  j["privacyPolicyUrl"] = v.privacyPolicyUrl;
  return j.dump(2) + "\n";
}

bool Settings::parse(const std::string& text, SettingsValues& out, std::string& error, std::string& notes) {
  // The last argument turns exceptions off: bad text gives a discarded value, which is tested
  // next.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "is damaged: not a JSON object";
    return false;
  }
  // contains() has to come first, since operator[] on a const object requires the key to exist.
  if (!j.contains("format") || j["format"] != kFormat) {
    error = std::string("is damaged: its \"format\" is not \"") + kFormat + "\"";
    return false;
  }
  // Starts from the defaults, so a missing key keeps its default without a note.
  SettingsValues v;
  auto note = [&](const char* key, const char* why) {
    notes += std::string(notes.empty() ? "" : "; ") + key + " " + why + ", the default is used";
  };
  auto volume = [&](const char* key, float& field) {
    if (!j.contains(key)) return;
    const auto& x = j[key];
    // The range is tested on the double, before narrowing: 1.00000001 is refused here, although as
    // a float it would round to 1.
    if (!x.is_number() || !std::isfinite(x.get<double>()) || x.get<double>() < 0 || x.get<double>() > 1) note(key, "is not a number from 0 to 1");
    else field = x.get<float>();
  };
  auto flag = [&](const char* key, bool& field) {
    if (!j.contains(key)) return;
    if (!j[key].is_boolean()) note(key, "is not true or false");
    else field = j[key].get<bool>();
  };
  volume("musicVolume", v.musicVolume);
  volume("soundVolume", v.soundVolume);
  flag("musicMuted", v.musicMuted);
  flag("soundMuted", v.soundMuted);
  flag("fullscreen", v.fullscreen);
  if (j.contains("language")) {
    const auto& x = j["language"];
    // The type test goes first because get<std::string>() throws on a value that is not a string.
    if (!x.is_string() || !isLanguageCode(x.get<std::string>())) note("language", "is not a language code");
    else v.language = x.get<std::string>();
  }
  if (j.contains("privacyPolicyUrl")) {
    const auto& x = j["privacyPolicyUrl"];
    if (!x.is_string() || !isWebAddress(x.get<std::string>())) note("privacyPolicyUrl", "is not an http(s) address");
    else v.privacyPolicyUrl = x.get<std::string>();
  }
  // Assigned only once the file is accepted, so a failed parse leaves `out` as it was.
  out = v;
  return true;
}

}  // namespace eng
