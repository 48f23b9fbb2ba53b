#pragma once
// What the game asks of the device outside its own window: opening a web page.
#include <string>

namespace eng {

class Services {
 public:
  virtual ~Services() = default;
  // Opens `url` in the system browser. Only http and https addresses are opened.
  virtual bool openUrl(const std::string& url) = 0;
};

}  // namespace eng
