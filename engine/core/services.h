#pragma once
// What the game asks of the device outside its own window: opening a web page, the
// languages the player prefers, and fullscreen on the desktop.
#include <string>
#include <vector>

namespace eng {

class Services {
 public:
  virtual ~Services() = default;
  // Opens `url` in the system browser. Only http and https addresses are opened.
  virtual bool openUrl(const std::string& url) = 0;
  // The player's languages, most wanted first, as "pt_BR" or "en" (empty when unknown).
  virtual std::vector<std::string> preferredLanguages() const { return {}; }
  // Whether the game runs in a desktop window that can go fullscreen (not on a phone).
  virtual bool canGoFullscreen() const { return false; }
  // Asks for fullscreen (true) or a window (false); applied to the window when there is one.
  virtual void setFullscreen(bool /*on*/) {}
};

}  // namespace eng
