#include "engine/core/log.h"

#include <cstdio>

namespace eng {

void Log::info(std::string_view line) {
  if (capture_) captured_.emplace_back(line);
  if (!quiet_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Log::error(std::string_view line) {
  if (capture_) captured_.emplace_back(line);
  std::fprintf(stderr, "error: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace eng
