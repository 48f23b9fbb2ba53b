#pragma once
// The description of an object as data gives it: the objects of a scene and the templates
// that behaviours create at run time are both trees of ObjectDesc.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field.h"
#include "engine/core/math.h"

namespace eng {

struct ComponentDesc {
  const ClassInfo* cls = nullptr;
  std::vector<std::pair<const FieldInfo*, FieldValue>> fields;  // in data order
};

struct ObjectDesc {
  int id = 0;  // id within its scene or template; object links refer to it
  std::string name;
  std::string tag = "Untagged";
  std::string layer = "Default";
  bool active = true;
  Vec3 position;
  Vec3 euler;
  Vec3 scale{1, 1, 1};
  std::vector<ComponentDesc> components;
  std::vector<ObjectDesc> children;
  std::string source;  // file it came from, for messages

  ComponentDesc* component(std::string_view className);
};

struct SceneDesc {
  std::string source;
  std::vector<ObjectDesc> objects;
};

}  // namespace eng
