/*
 * Turns level names into levels and sends log lines to stderr and, when capture is on, to a list.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace eng {

std::optional<LogLevel> logLevelNamed(std::string_view name) {
  if (name == "error") return LogLevel::Error;
  if (name == "warning") return LogLevel::Warning;
  if (name == "info") return LogLevel::Info;
  return std::nullopt;
}

void Log::write(LogLevel level, const char* prefix, std::string_view line) {
  // This comes before the level test, so lines too detailed to print are still kept, without their
  // prefix.
  if (capture_) captured_.emplace_back(line);
  if (level > shown_) return;
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void Log::error(std::string_view line) { write(LogLevel::Error, "error: ", line); }
void Log::warning(std::string_view line) { write(LogLevel::Warning, "warning: ", line); }
void Log::info(std::string_view line) { write(LogLevel::Info, "", line); }

}  // namespace eng
