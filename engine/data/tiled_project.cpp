/*
 * Writes the class registry as the JSON text of a Tiled project. Vec2 and Vec3 come first as class
 * types, then one type for each registered class, with its fields turned into typed members by the
 * helpers. The check of defaults against their ranges walks the same registry but is a separate
 * call: making the text does not run it, so a caller who wants both must ask for both.
 */
#include "engine/data/tiled_project.h"

#include "engine/core/class_registry.h"
#include "engine/data/field_values.h"

namespace eng {

namespace {

// Tiled's type for a field, or null for list fields (Tiled 1.8 has no lists: designers write
// their items as name[0], name[1], ...). Vectors are the classes Vec2 and Vec3.
const char* tiledType(FieldType t, const char*& propertyType) {
  // Set only for the two vectors, whose members must name the class type they use.
  propertyType = nullptr;
  switch (t) {
    case FieldType::Bool: return "bool";
    case FieldType::Int: return "int";
    case FieldType::Float: return "float";
    case FieldType::String: return "string";
    case FieldType::Vec2: propertyType = "Vec2"; return "class";
    case FieldType::Vec3: propertyType = "Vec3"; return "class";
    case FieldType::Color: return "color";
    case FieldType::Object: return "object";
    case FieldType::Prefab: return "string";  // a template name
    case FieldType::Sprite: return "file";
    case FieldType::Sound: return "file";
    case FieldType::AnimatorController: return "string";
    // The lists are named here without a default label, so a compiler can warn when a new
    // FieldType has no case.
    case FieldType::ObjectList:
    case FieldType::PrefabList:
    case FieldType::SpriteList: return nullptr;
  }
  return nullptr;
}

Json member(const std::string& name, const char* type, const Json& value, const char* propertyType = nullptr) {
  Json m;
  m["name"] = name;
  if (propertyType != nullptr) m["propertyType"] = propertyType;
  m["type"] = type;
  m["value"] = value;
  return m;
}

// count may be at most 3, the number of names below; 2 gives x and y.
Json vectorType(int id, const char* name, int count) {
  static const char* const kNames[] = {"x", "y", "z"};
  Json members = Json::array();
  for (int i = 0; i < count; ++i) members.push_back(member(kNames[i], "float", 0.0));
  return Json{{"id", id}, {"members", members}, {"name", name}, {"type", "class"}};
}

// Sprite and sound defaults are data paths; from the project file (in data/) they are the
// same relative paths.
Json tiledDefault(FieldType t, const FieldValue& v) {
  Json j = fieldToJson(v);
  // Tiled writes an object property that points at nothing as 0, so this comes before the null
  // case, which would give text.
  if (t == FieldType::Object) return 0;
  if (j.is_null()) return "";
  return j;
}

}  // namespace

std::string tiledProjectText(const ClassRegistry& registry) {
  Json types = Json::array();
  // Ids follow the order of writing: Vec2 is 1, Vec3 is 2 and the first class is 3.
  int id = 1;
  types.push_back(vectorType(id++, "Vec2", 2));
  types.push_back(vectorType(id++, "Vec3", 3));
  for (const ClassInfo* cls : registry.all()) {
    Json members = Json::array();
    for (const FieldInfo& f : cls->fields) {
      const char* propertyType = nullptr;
      const char* type = tiledType(f.type, propertyType);
      // A list field is left out of the type; its items are added to the object by hand as
      // separate properties.
      if (type == nullptr) continue;
      members.push_back(member(f.name, type, tiledDefault(f.type, cls->defaultValue(f)), propertyType));
    }
    types.push_back(Json{{"id", id++}, {"members", members}, {"name", cls->name}, {"type", "class"}});
  }
  Json project;
  project["automappingRulesFile"] = "";
  project["commands"] = Json::array();
  project["extensionsPath"] = "extensions";
  project["folders"] = Json::array({"."});
  project["objectTypesFile"] = "";
  project["propertyTypes"] = types;
  return project.dump(4) + "\n";
}

std::vector<std::string> declarationProblems(const ClassRegistry& registry) {
  std::vector<std::string> out;
  for (const ClassInfo* cls : registry.all()) {
    for (const FieldInfo& f : cls->fields) {
      // Tests the same default that the project text writes for the field.
      const std::string e = rangeProblem(f, cls->defaultValue(f));
      if (!e.empty()) out.push_back(cls->name + "." + f.name + ": its default " + e);
    }
  }
  return out;
}

}  // namespace eng
