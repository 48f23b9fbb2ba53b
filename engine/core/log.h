#pragma once
// The game log: information lines for people reading a run. Nothing depends on them,
// but tests may capture them.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
 public:
  void info(std::string_view line);
  void error(std::string_view line);
  // Lines go to stderr unless quiet (headless runs default to quiet info lines).
  void setQuiet(bool quiet) { quiet_ = quiet; }
  void setCapture(bool capture) { capture_ = capture; }
  const std::vector<std::string>& captured() const { return captured_; }
  void clearCaptured() { captured_.clear(); }

 private:
  bool quiet_ = false;
  bool capture_ = false;
  std::vector<std::string> captured_;
};

}  // namespace eng
