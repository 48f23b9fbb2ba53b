#pragma once
// The device services on SDL: web pages open in the system browser (SDL_OpenURL).
#include <functional>
#include <string>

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

 private:
  Log* log_;
  std::function<int(const char*)> opener_;
};

}  // namespace eng
