#pragma once
// A named message carries at most one argument: nothing, an int or a string.
#include <string>
#include <variant>

namespace eng {

using MessageArg = std::variant<std::monostate, int, std::string>;

}  // namespace eng
