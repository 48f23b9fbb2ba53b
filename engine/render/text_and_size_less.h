#pragma once
// Orders map keys that are a text and a size in pixels (a file path and a raster height, a
// label and a font size): by text, then size. Transparent, so a key is found from a
// (std::string_view, int) pair without copying the text into a std::string.
#include <string_view>

namespace eng {

struct TextAndSizeLess {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    const int c = std::string_view(a.first).compare(std::string_view(b.first));
    return c != 0 ? c < 0 : a.second < b.second;
  }
};

}  // namespace eng
