#pragma once
// Tiled custom properties into designer fields. A property names a field of a component
// ("Rigidbody2D.mass"), a field of the object's own class ("speed"), one item of a list
// field ("hearts[0]") or, as a Tiled class-typed property, several fields of one component.
// Values are typed by Tiled ("int", "color", "file", "object", "class", ...) and converted
// into the field's type here. Naming: docs/data.md.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object_desc.h"
#include "engine/data/field_values.h"

namespace eng {

class ClassRegistry;
class Resources;

struct TiledProperty {
  std::string name;
  std::string type = "string";  // Tiled's property type
  std::string propertyType;     // the class of a "class" property
  Json value;
};

// Reads a Tiled "properties" list. Returns an error text, empty on success.
std::string readTiledProperties(const Json& list, std::vector<TiledProperty>& out);

// Properties of `overrides` replace those of `base` with the same name (a tile object
// inherits its tile's properties; its own win).
std::vector<TiledProperty> mergeProperties(const std::vector<TiledProperty>& base,
                                           const std::vector<TiledProperty>& overrides);

// Colours as Tiled writes them: "#aarrggbb" or "#rrggbb".
bool parseTiledColor(std::string_view text, Color& out);

using ProblemSink = std::function<void(const std::string&)>;

class PropertyFields {
 public:
  // `mapFile` is the data path of the map, against which Tiled's file properties resolve.
  PropertyFields(const ClassRegistry& registry, Resources& resources, std::string mapFile)
      : registry_(registry), resources_(resources), mapFile_(std::move(mapFile)) {}

  // Stores the field properties on `o`. Plain names are fields of `ownClass` or, when it is
  // null (an object made from a template), of the one component of `o` that has such a field.
  // A component named by a property is added when `o` has none. Problems go to `problem`.
  void apply(ObjectDesc& o, const ClassInfo* ownClass, const std::vector<TiledProperty>& props,
             const ProblemSink& problem);

  // Converts one Tiled value into a value of a field type (`base`, the field's value so far,
  // fills what a partial class value leaves out).
  std::string toField(const std::string& tiledType, const Json& value, FieldType type, const FieldValue* base,
                      FieldValue& out);

 private:
  struct Target {
    ComponentDesc* component = nullptr;
    const FieldInfo* field = nullptr;
  };
  // Finds the component and field a property name (without a [i] suffix) stands for.
  std::string findTarget(ObjectDesc& o, const ClassInfo* ownClass, const std::string& name, Target& out);
  std::string memberToField(const Json& value, FieldType type, const FieldValue& base, FieldValue& out);
  std::string resolveFile(const std::string& path, std::string& out) const;
  void applyClassProperty(ObjectDesc& o, const TiledProperty& p, const ProblemSink& problem);

  const ClassRegistry& registry_;
  Resources& resources_;
  std::string mapFile_;
};

}  // namespace eng
