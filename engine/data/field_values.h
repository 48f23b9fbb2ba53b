#pragma once
// Data values (JSON, as templates write them and as Tiled properties are turned into) into
// the typed values of designer fields, by the field types that the classes declare.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/field.h"

namespace eng {

class Resources;

using Json = nlohmann::ordered_json;

// Converts `value` into a value of a field of type `type`. Assets (sprites, sounds,
// controllers, templates) are loaded through `resources`; object links keep the id
// written in data (checked by the caller once every object is known). `base` fills the
// members that an {"x": ..} style value leaves out (the field's current or default value).
// Returns an error text such as `expects a float, got the string "fast"`, empty on success.
std::string jsonToField(const Json& value, FieldType type, Resources& resources, FieldValue& out,
                        const FieldValue* base = nullptr);

// Whether jsonToField reads `base` for a field of this type: vectors and colours, which data
// may give member by member. (Finding the current value of another field costs a fresh
// instance of its class when data has not set it.)
bool readsBase(FieldType type);

// Why a value that data gives field `f` lies outside the field's declared range ("is -1,
// outside 0 to 1000"), or empty when it is inside or the field declares none.
std::string rangeProblem(const FieldInfo& f, const FieldValue& value);

// A short description of a data value for messages: `the string "fast"`, `3.5`, `a list`.
std::string describeJson(const Json& value);

// The value as data would write it, for the generated Tiled project ("#aarrggbb" colours).
// Object links and lists have no default to write and give null.
Json fieldToJson(const FieldValue& value);

// Colours: "#rrggbb" or "#rrggbbaa" (as templates write them).
bool parseHexColor(std::string_view text, Color& out);

}  // namespace eng
