#include "engine/services/sdl_services.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/log.h"

namespace eng {

namespace {

bool startsWithNoCase(const std::string& s, const char* prefix) {
  std::size_t i = 0;
  for (; prefix[i] != '\0'; ++i) {
    if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

// The address as it may appear in a log line: control characters shown as '?'.
std::string printable(const std::string& url) {
  std::string out = url.substr(0, 200);
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < ' ' || c == 0x7f) c = '?';
  }
  return out;
}

}  // namespace

SdlServices::SdlServices(Log* log, std::function<int(const char*)> opener) : log_(log), opener_(std::move(opener)) {
  if (!opener_) opener_ = [](const char* url) { return SDL_OpenURL(url); };
}

bool SdlServices::isWebAddress(const std::string& url) {
  std::size_t hostStart = 0;
  if (startsWithNoCase(url, "https://")) hostStart = 8;
  else if (startsWithNoCase(url, "http://")) hostStart = 7;
  else return false;
  if (url.size() <= hostStart) return false;
  for (unsigned char c : url) {
    if (c <= ' ' || c == 0x7f) return false;
  }
  return true;
}

bool SdlServices::openUrl(const std::string& url) {
  if (!isWebAddress(url)) {
    if (log_ != nullptr) log_->info("refused to open \"" + printable(url) + "\": only http:// and https:// addresses are opened");
    return false;
  }
  if (opener_(url.c_str()) != 0) {
    if (log_ != nullptr) log_->error("could not open " + url + ": " + SDL_GetError());
    return false;
  }
  if (log_ != nullptr) log_->info("opened " + url);
  return true;
}

}  // namespace eng
