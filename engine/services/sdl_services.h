#pragma once
// The device services on SDL: web pages open in the system browser (SDL_OpenURL), the
// player's languages come from the system (SDL_GetPreferredLocales), and fullscreen is asked
// of the game's window once the window loop has attached it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/services.h"

namespace eng {

class Log;

class SdlServices : public Services {
 public:
  // `opener` defaults to SDL_OpenURL; it returns 0 on success.
  explicit SdlServices(Log* log = nullptr, std::function<int(const char*)> opener = {});

  // Opens only http:// and https:// addresses without spaces or control characters; any
  // other is refused with a log line (a file: or javascript: address from data must not
  // run anything on the player's machine).
  bool openUrl(const std::string& url) override;

  static bool isWebAddress(const std::string& url);

  // "pt_BR", "en", ... from the system, most wanted first.
  std::vector<std::string> preferredLanguages() const override;
  bool canGoFullscreen() const override;
  // Applied to the attached window now, or to the window when it is attached.
  void setFullscreen(bool on) override;
  // The window the game runs in (an SDL_Window); null detaches it.
  void attachWindow(void* sdlWindow);

 private:
  Log* log_;
  std::function<int(const char*)> opener_;
  void* window_ = nullptr;
  int wantFullscreen_ = -1;  // -1: nothing asked
};

}  // namespace eng
