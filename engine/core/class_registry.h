#pragma once
// Maps the class names that data uses to component classes (engine components and the
// game's behaviours alike), so that scenes and templates can name them.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace eng {

class ClassRegistry {
 public:
  template <class T>
  void add() {
    add(eng::classInfo<T>());
  }
  void add(const ClassInfo& info) { classes_[info.name] = &info; }
  const ClassInfo* find(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second;
  }
  std::vector<const ClassInfo*> all() const {
    std::vector<const ClassInfo*> out;
    for (const auto& [name, info] : classes_) out.push_back(info);
    return out;
  }

 private:
  std::map<std::string, const ClassInfo*, std::less<>> classes_;  // found by a view of the name, no copy
};

}  // namespace eng
