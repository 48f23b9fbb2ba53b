#pragma once
// The game log, in three levels: errors (something failed: always shown), warnings (bad or
// missing data the game works around, a missing sound device) and information (what the
// game is doing, for people reading a run, such as a behaviour's diagnostics). Lines above
// the shown level are not printed; nothing depends on them, but tests may capture them all.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Error, Warning, Info };

// "error", "warning" or "info"; empty for anything else.
std::optional<LogLevel> logLevelNamed(std::string_view name);

class Log {
 public:
  void error(std::string_view line);    // printed as "error: <line>", always
  void warning(std::string_view line);  // printed as "warning: <line>"
  void info(std::string_view line);     // printed as the line itself
  // The most detailed level printed to stderr. Default: warnings and errors.
  void setLevel(LogLevel shown) { shown_ = shown; }
  LogLevel level() const { return shown_; }
  // Whether a line of `level` goes anywhere (printed or captured), so a caller can skip
  // building a line nobody reads.
  bool keeps(LogLevel level) const { return capture_ || level <= shown_; }
  // Quiet: errors only; not quiet: everything.
  void setQuiet(bool quiet) { shown_ = quiet ? LogLevel::Error : LogLevel::Info; }
  // Keeps every line (of every level, printed or not) for tests.
  void setCapture(bool capture) { capture_ = capture; }
  const std::vector<std::string>& captured() const { return captured_; }
  void clearCaptured() { captured_.clear(); }

 private:
  void write(LogLevel level, const char* prefix, std::string_view line);

  LogLevel shown_ = LogLevel::Warning;
  bool capture_ = false;
  std::vector<std::string> captured_;
};

}  // namespace eng
