#pragma once
// Limits on the JSON of data files, checked on the text before it is parsed: a tree nested
// deeper than any map, template or tileset needs would overflow the stack of the code that
// walks or copies it.
#include <string>
#include <string_view>

namespace eng {

// Arrays and objects inside each other; Tiled's deepest (group layers, class properties)
// stay far below this.
inline constexpr int kMaxJsonDepth = 256;

// Why `text` is nested too deep ("the JSON is nested more than 256 deep (line 3)"), or
// empty. Brackets inside strings do not count.
std::string jsonNestingProblem(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace eng
