// Named physics layers, shared by every scene of a run.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_impl.h"

namespace eng {

namespace {

// Built on first use with "Default" at index 0. Names are only appended, so an index once given
// out keeps its meaning.
std::vector<std::string>& names() {
  static std::vector<std::string> list{"Default"};
  return list;
}

}  // namespace

// Asking for an unknown name registers it at the next free index: the first new one gets 1.
int layerIndex(std::string_view name) {
  if (name.empty()) return 0;
  std::vector<std::string>& list = names();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == name) return static_cast<int>(i);
  }
  if (list.size() >= static_cast<std::size_t>(kMaxLayers)) {
    // Data with too many layers: said once per name, and the objects stay on "Default".
    static std::vector<std::string> refused;
    if (std::find(refused.begin(), refused.end(), name) == refused.end()) {
      refused.emplace_back(name);
      std::fprintf(stderr, "physics: no room for layer \"%.*s\" (at most %d layers); it is \"Default\"\n",
                   static_cast<int>(name.size()), name.data(), kMaxLayers);
    }
    return 0;
  }
  list.emplace_back(name);
  return static_cast<int>(list.size() - 1);
}

// The reference holds only until layerIndex adds a name, which may move the strings.
const std::string& layerName(int index) {
  static const std::string none;
  const std::vector<std::string>& list = names();
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[index] : none;
}

std::uint32_t layerMask(std::initializer_list<std::string_view> layers) {
  std::uint32_t mask = 0;
  // This registers unknown names too. Indices 0 and 3 give 1 | 8 = 9; a refused name sets bit 0,
  // the "Default" bit.
  for (const std::string_view name : layers) mask |= 1u << layerIndex(name);
  return mask;
}

}  // namespace eng
