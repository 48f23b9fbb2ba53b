#include "engine/settings/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/store/store_text.h"

namespace eng {

namespace {

constexpr const char* kFormat = "dreamhop-settings 1";

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

int readFile(const std::string& path, std::string& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  out.clear();
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return err;
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return 0;
}

// Temporary file, flush to disk, rename over the old one, flush the folder.
bool writeAtomically(const std::string& path, const std::string& text, std::string& error) {
  const std::string tmp = path + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    else done += static_cast<std::size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (!ok) error = std::strerror(errno);
  ::close(fd);
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    error = std::strerror(errno);
    ok = false;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  syncFolder(folderOf(path));
  return true;
}

std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
  return buffer;
}

// A name no earlier damaged file holds; empty when the file could not be moved.
std::string moveAside(const std::string& path) {
  const std::string base = path + ".damaged-" + utcStamp();
  for (int n = 1; n < 1000; ++n) {
    const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
    struct stat st {};
    if (::lstat(candidate.c_str(), &st) == 0) continue;
    if (::rename(path.c_str(), candidate.c_str()) != 0) return {};
    syncFolder(folderOf(path));
    return candidate;
  }
  return {};
}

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
  values_ = SettingsValues{};
  movedAside_.reset();
  if (path_.empty()) return;
  std::string text;
  const int err = readFile(path_, text);
  if (err == ENOENT) return;  // a first start
  std::string problem, notes;
  if (err != 0) {
    problem = std::string("cannot be read: ") + std::strerror(err);
  } else {
    SettingsValues loaded;
    if (parse(text, loaded, problem, notes)) {
      values_ = loaded;
      if (!notes.empty()) report("settings " + path_ + ": " + notes);
      return;
    }
  }
  const std::string aside = moveAside(path_);
  if (!aside.empty()) movedAside_ = aside;
  report("settings " + path_ + " " + problem + "; " +
         (aside.empty() ? std::string("could not move it aside") : "moved it to " + aside) + " and use the defaults");
}

bool Settings::save() {
  if (path_.empty()) {
    ++saveCount_;
    return true;
  }
  std::string error;
  if (!writeAtomically(path_, serialize(values_), error)) {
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
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "is damaged: not a JSON object";
    return false;
  }
  if (!j.contains("format") || j["format"] != kFormat) {
    error = std::string("is damaged: its \"format\" is not \"") + kFormat + "\"";
    return false;
  }
  SettingsValues v;
  auto note = [&](const char* key, const char* why) {
    notes += std::string(notes.empty() ? "" : "; ") + key + " " + why + ", the default is used";
  };
  auto volume = [&](const char* key, float& field) {
    if (!j.contains(key)) return;
    const auto& x = j[key];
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
    if (!x.is_string() || !isLanguageCode(x.get<std::string>())) note("language", "is not a language code");
    else v.language = x.get<std::string>();
  }
  if (j.contains("privacyPolicyUrl")) {
    const auto& x = j["privacyPolicyUrl"];
    if (!x.is_string() || !isWebAddress(x.get<std::string>())) note("privacyPolicyUrl", "is not an http(s) address");
    else v.privacyPolicyUrl = x.get<std::string>();
  }
  out = v;
  return true;
}

}  // namespace eng
