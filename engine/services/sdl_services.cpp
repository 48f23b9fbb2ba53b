/*
 * Opens web pages, lists the system's languages and switches the game window to fullscreen, all
 * through SDL. An address is checked before it reaches the opener, so a refused one leads to no
 * system call. Fullscreen may be asked for before a window exists: the wish is stored and carried
 * out when the window is attached.
 */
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

std::vector<std::string> SdlServices::preferredLanguages() const {
  std::vector<std::string> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (locales == nullptr) return out;
  // SDL ends the array with an entry whose language is null.
  for (const SDL_Locale* l = locales; l->language != nullptr; ++l) {
    std::string code = l->language;
    if (l->country != nullptr) code += std::string("_") + l->country;
    out.push_back(std::move(code));
  }
  // The codes were copied into `out`, so the array can be released here, on the caller's side.
  SDL_free(locales);
  return out;
}

bool SdlServices::canGoFullscreen() const {
#if defined(__ANDROID__)
  return false;  // a phone game always fills the screen
#else
  return true;
#endif
}

void SdlServices::setFullscreen(bool on) {
  // Stored before the window test, so that attachWindow can apply a request made too early.
  wantFullscreen_ = on ? 1 : 0;
  if (window_ == nullptr) return;
  auto* window = static_cast<SDL_Window*>(window_);
  if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0 && log_ != nullptr) {
    log_->error(std::string("could not change fullscreen: ") + SDL_GetError());
  }
}

void SdlServices::attachWindow(void* sdlWindow) {
  window_ = sdlWindow;
  if (window_ != nullptr && wantFullscreen_ >= 0) setFullscreen(wantFullscreen_ == 1);
}

}  // namespace eng
