/*
 * Scans raw JSON text once, counting open brackets and lines, and reports the first bracket that
 * goes past the limit.
 */
#include "engine/data/json_limits.h"

namespace eng {

std::string jsonNestingProblem(std::string_view text, int maxDepth) {
  int depth = 0;
  int line = 1;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') ++line;
    if (inString) {
      // Steps over the escaped character, so an escaped quote does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) {
        return "the JSON is nested more than " + std::to_string(maxDepth) + " deep (line " + std::to_string(line) + ")";
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return {};
}

}  // namespace eng
