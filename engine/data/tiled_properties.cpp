/*
 * Reads Tiled's custom properties and writes them into the fields of an object's components.
 * readTiledProperties turns the JSON list into records, mergeProperties lays an object's records
 * over those of its tile, and apply finds the field each one means, converts the value and sets
 * it. Conversion is chosen by the type Tiled gave the property together with the type of the
 * field, so a mismatch becomes a problem line. Functions that return a string return an empty one
 * on success; apply reports through the sink and goes on with the next property.
 */
#include "engine/data/tiled_properties.h"

#include <charconv>
#include <cmath>
#include <map>

#include "engine/core/class_registry.h"
#include "engine/data/data_path.h"
#include "engine/data/object_edit.h"

namespace eng {

namespace {

// Item numbers run from 0 to 9999.
constexpr int kMaxListItems = 10000;

bool isListType(FieldType t) {
  return t == FieldType::ObjectList || t == FieldType::PrefabList || t == FieldType::SpriteList;
}

FieldType itemType(FieldType list) {
  switch (list) {
    case FieldType::ObjectList: return FieldType::Object;
    case FieldType::PrefabList: return FieldType::Prefab;
    // Takes anything else for a sprite list, so a type must have passed isListType first, and a
    // new list type needs a case here.
    default: return FieldType::Sprite;
  }
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "hearts[2]" -> "hearts", 2. Returns false for names without an index suffix.
bool splitIndex(const std::string& name, std::string& base, int& index, bool& malformed) {
  // True means that the name ends like a list item, even a badly written one; base and index may
  // be used only when malformed is false. "[2]", "hearts[]", "hearts[1x]", "hearts[-1]" and
  // "hearts[10000]" are all malformed.
  malformed = false;
  if (name.empty() || name.back() != ']') return false;
  // The last bracket counts, so "a[1][2]" splits into "a[1]" and 2.
  const std::size_t open = name.rfind('[');
  if (open == std::string::npos || open == 0) {
    malformed = true;
    return true;
  }
  const char* first = name.data() + open + 1;
  const char* last = name.data() + name.size() - 1;
  const auto [ptr, ec] = std::from_chars(first, last, index);
  // from_chars stops at the first character it cannot use and accepts a minus sign, so the end of
  // the text and the sign need their own tests.
  if (first == last || ec != std::errc() || ptr != last || index < 0 || index >= kMaxListItems) {
    malformed = true;
    return true;
  }
  base = name.substr(0, open);
  return true;
}

// "1.5, 2" or "1.5 2" -> [1.5, 2]
bool parseNumberList(const std::string& text, Json& out) {
  // Spaces, commas and tabs separate in any mix, so "1,,2" gives [1, 2]. How many numbers there
  // are is not checked here; text without a number is refused at the end.
  out = Json::array();
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    while (p < end && (*p == ' ' || *p == ',' || *p == '\t')) ++p;
    if (p >= end) break;
    double d = 0;
    const auto [ptr, ec] = std::from_chars(p, end, d);
    // from_chars also reads "inf" and "nan", which must not reach a field.
    if (ec != std::errc() || !std::isfinite(d)) return false;
    out.push_back(d);
    p = ptr;
  }
  return !out.empty();
}

std::string mismatch(FieldType type, const std::string& tiledType) {
  return std::string("expects ") + fieldTypeName(type) + ", got a Tiled " + tiledType + " property";
}

}  // namespace

bool parseTiledColor(std::string_view text, Color& out) {
  // "#rrggbb" has 7 characters and "#aarrggbb" has 9. out is left as it was when the text is
  // refused.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  int b[4];
  const std::size_t n = (text.size() - 1) / 2;
  for (std::size_t i = 0; i < n; ++i) {
    const int hi = hexDigit(text[1 + 2 * i]);
    const int lo = hexDigit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    b[i] = hi * 16 + lo;
  }
  // Tiled puts alpha first and fromBytes takes it last: "#80ff0000" gives the bytes 128, 255, 0, 0
  // and is passed on as 255, 0, 0, 128.
  out = n == 4 ? Color::fromBytes(b[1], b[2], b[3], b[0]) : Color::fromBytes(b[0], b[1], b[2]);
  return true;
}

// Stops at the first bad entry and leaves the good ones before it in out; some callers report the
// error and still use those.
std::string readTiledProperties(const Json& list, std::vector<TiledProperty>& out) {
  out.clear();
  if (list.is_null()) return {};
  if (!list.is_array()) return "\"properties\" is not a list";
  for (const auto& p : list) {
    if (!p.is_object()) return "a property is not an object";
    const auto name = p.find("name");
    if (name == p.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
      return "a property has no name";
    TiledProperty tp;
    tp.name = name->get<std::string>();
    if (const auto t = p.find("type"); t != p.end()) {
      if (!t->is_string()) return "property \"" + tp.name + "\" has a bad type";
      tp.type = t->get<std::string>();
    }
    if (const auto t = p.find("propertytype"); t != p.end() && t->is_string()) tp.propertyType = t->get<std::string>();
    // A property without a value keeps a null one, and the conversion to the field's type has to
    // deal with it.
    if (const auto v = p.find("value"); v != p.end()) tp.value = *v;
    out.push_back(std::move(tp));
  }
  return {};
}

// Replaces whole properties by their full name. A class property of the object therefore drops the
// tile's members along with it, while "hearts[1]" replaces just that item and the tile's
// "hearts[0]" stays. The tile's remaining properties come first, so the object's are applied after
// them.
std::vector<TiledProperty> mergeProperties(const std::vector<TiledProperty>& base,
                                           const std::vector<TiledProperty>& overrides) {
  std::vector<TiledProperty> out;
  for (const auto& b : base) {
    bool replaced = false;
    for (const auto& o : overrides) replaced = replaced || o.name == b.name;
    if (!replaced) out.push_back(b);
  }
  out.insert(out.end(), overrides.begin(), overrides.end());
  return out;
}

std::string PropertyFields::resolveFile(const std::string& path, std::string& out) const {
  // File properties are written relative to the map, while fields hold paths inside the data
  // folder.
  if (!resolveRelativeTo(mapFile_, path, out)) return "the file \"" + path + "\" is not inside the data folder";
  return {};
}

// Picks the conversion by the Tiled type, refuses pairs that make no sense, and leaves the rest to
// jsonToField. base is the field's present value, or null for a list item, which has none.
std::string PropertyFields::toField(const std::string& tiledType, const Json& value, FieldType type,
                                    const FieldValue* base, FieldValue& out) {
  if (tiledType == "string") {
    // A vector may be typed as plain text: "1.5, 2" becomes the list [1.5, 2] before it is
    // converted.
    if ((type == FieldType::Vec2 || type == FieldType::Vec3) && value.is_string()) {
      Json numbers;
      if (!parseNumberList(value.get<std::string>(), numbers))
        return std::string("expects ") + fieldTypeName(type) + " written as \"x, y\", got " + describeJson(value);
      return jsonToField(numbers, type, resources_, out, base);
    }
    return jsonToField(value, type, resources_, out, base);
  }
  if (tiledType == "int" || tiledType == "float" || tiledType == "bool") {
    // A plain number is refused for an object field, so that it is not taken for an object's id by
    // accident.
    if (type == FieldType::Object || type == FieldType::Prefab) return mismatch(type, tiledType);
    return jsonToField(value, type, resources_, out, base);
  }
  if (tiledType == "color") {
    if (type != FieldType::Color) return mismatch(type, tiledType);
    Color c;
    if (!value.is_string() || !parseTiledColor(value.get<std::string>(), c)) return "has no colour set";
    out = c;
    return {};
  }
  if (tiledType == "file") {
    if (type != FieldType::Sprite && type != FieldType::Sound && type != FieldType::String)
      return mismatch(type, tiledType);
    if (!value.is_string()) return "expects a file path, got " + describeJson(value);
    // An empty path means that no file was chosen, so it is passed on as it is and not resolved
    // against the map's folder.
    if (value.get_ref<const std::string&>().empty()) return jsonToField(value, type, resources_, out, base);
    std::string path;
    std::string e = resolveFile(value.get<std::string>(), path);
    if (!e.empty()) return e;
    return jsonToField(Json(path), type, resources_, out, base);
  }
  if (tiledType == "object") {
    if (type != FieldType::Object && type != FieldType::Prefab) return mismatch(type, tiledType);
    return jsonToField(value, type, resources_, out, base);
  }
  if (tiledType == "class") {
    if (!value.is_object()) return "expects a class value, got " + describeJson(value);
    // Only vectors and colours are built from members; a property holding a whole component class
    // is handled by applyClassProperty.
    if (type != FieldType::Vec2 && type != FieldType::Vec3 && type != FieldType::Color) return mismatch(type, tiledType);
    return jsonToField(value, type, resources_, out, base);
  }
  return "has the Tiled property type \"" + tiledType + "\", which the game does not read";
}

std::string PropertyFields::memberToField(const Json& value, FieldType type, const FieldValue& base, FieldValue& out) {
  // Tiled writes the members of a class value without their types: colours as
  // "#aarrggbb" and files relative to the map, as the generated project declares them.
  if (type == FieldType::Color && value.is_string()) return toField("color", value, type, &base, out);
  if ((type == FieldType::Sprite || type == FieldType::Sound) && value.is_string())
    return toField("file", value, type, &base, out);
  // An object member arrives as a bare number and has to go straight to jsonToField, since toField
  // refuses an int for an object field.
  return jsonToField(value, type, resources_, out, &base);
}

// Tries "Class.field" first, then the object's own class, then the components it already has. The
// component it returns should be used before the next lookup, because componentOf may add to
// o.components.
std::string PropertyFields::findTarget(ObjectDesc& o, const ClassInfo* ownClass, const std::string& name, Target& out) {
  const std::size_t dot = name.find('.');
  if (dot != std::string::npos) {
    const std::string className = name.substr(0, dot);
    const std::string fieldName = name.substr(dot + 1);
    const ClassInfo* cls = registry_.find(className);
    if (cls == nullptr) return "unknown class \"" + className + "\"";
    out.field = cls->field(fieldName);
    // Tested before componentOf is called, so a misspelt field does not give the object a
    // component.
    if (out.field == nullptr) return "unknown field";
    out.component = &componentOf(o, *cls);
    return {};
  }
  if (ownClass != nullptr) {
    out.field = ownClass->field(name);
    // There is no falling back to other components here: on an object made from a class, a bare
    // name means that class or is an error.
    if (out.field == nullptr)
      return "unknown field of " + ownClass->name + " (write Class." + name + " for a field of another component)";
    out.component = &componentOf(o, *ownClass);
    return {};
  }
  std::vector<ComponentDesc*> having;
  for (auto& c : o.components) {
    if (c.cls->field(name) != nullptr) having.push_back(&c);
  }
  if (having.empty()) return "unknown field (no component of this object has it; write Class." + name + ")";
  // A name found in two components is refused instead of taking the first, so the result does not
  // hang on the order of components.
  if (having.size() > 1)
    return "is a field of both " + having[0]->cls->name + " and " + having[1]->cls->name + "; write " +
           having[0]->cls->name + "." + name + " or " + having[1]->cls->name + "." + name;
  out.component = having.front();
  out.field = out.component->cls->field(name);
  return {};
}

void PropertyFields::applyClassProperty(ObjectDesc& o, const TiledProperty& p, const ProblemSink& problem) {
  // Used without a null test below, because apply calls this only for a propertyType that the
  // registry knows.
  const ClassInfo* cls = registry_.find(p.propertyType);
  if (!p.value.is_object()) {
    problem(p.name + ": expects the members of " + cls->name + ", got " + describeJson(p.value));
    return;
  }
  // Fetched before the members are read, so a class value with no members still gives the object
  // its component.
  ComponentDesc& c = componentOf(o, *cls);
  for (const auto& [member, value] : p.value.items()) {
    const FieldInfo* f = cls->field(member);
    if (f == nullptr) {
      problem(cls->name + "." + member + ": unknown field");
      continue;
    }
    FieldValue base;
    if (readsBase(f->type)) base = currentValue(c, *f);
    FieldValue typed;
    std::string e = memberToField(value, f->type, base, typed);
    // The range is tested only when the conversion worked, and e then holds whichever message
    // applies. A bad member is skipped and the others are still set.
    if (!e.empty() || !(e = rangeProblem(*f, typed)).empty()) {
      problem(cls->name + "." + member + ": " + e);
      continue;
    }
    setField(c, *f, std::move(typed));
  }
}

// Works in two passes. The first sets single fields and class values and gathers list items; the
// second builds each list once all its items are known, since they may come in any order. A
// problem skips only the property or list it belongs to.
void PropertyFields::apply(ObjectDesc& o, const ClassInfo* ownClass, const std::vector<TiledProperty>& props,
                           const ProblemSink& problem) {
  std::map<std::string, std::map<int, const TiledProperty*>> lists;
  for (const auto& p : props) {
    // A class type that the registry does not know is not an error here: a Vec2 value comes this
    // way and is converted by toField.
    if (p.type == "class" && registry_.find(p.propertyType) != nullptr) {
      applyClassProperty(o, p, problem);
      continue;
    }
    std::string base;
    int index = 0;
    bool malformed = false;
    if (splitIndex(p.name, base, index, malformed)) {
      if (malformed) {
        problem(p.name + ": a list item is written name[0], name[1], ... (0 to " + std::to_string(kMaxListItems - 1) +
                ")");
        continue;
      }
      // The inner map sorts items by number, and a repeated number keeps the later property. The
      // pointers lead into props, which must stay unchanged until the lists are built.
      lists[base][index] = &p;
      continue;
    }
    Target t;
    std::string e = findTarget(o, ownClass, p.name, t);
    if (!e.empty()) {
      problem(p.name + ": " + e);
      continue;
    }
    const std::string fieldName = t.component->cls->name + "." + t.field->name;
    if (isListType(t.field->type)) {
      problem(fieldName + ": is a list; write its items as " + p.name + "[0], " + p.name + "[1], ...");
      continue;
    }
    FieldValue current;
    // The present value is fetched only for types whose conversion reads it.
    if (readsBase(t.field->type)) current = currentValue(*t.component, *t.field);
    FieldValue typed;
    e = toField(p.type, p.value, t.field->type, &current, typed);
    if (!e.empty() || !(e = rangeProblem(*t.field, typed)).empty()) {
      problem(fieldName + ": " + e);
      continue;
    }
    setField(*t.component, *t.field, std::move(typed));
  }
  for (const auto& [name, items] : lists) {
    Target t;
    std::string e = findTarget(o, ownClass, name, t);
    if (!e.empty()) {
      problem(name + "[" + std::to_string(items.begin()->first) + "]: " + e);
      continue;
    }
    const std::string fieldName = t.component->cls->name + "." + t.field->name;
    if (!isListType(t.field->type)) {
      problem(fieldName + ": is not a list; write it as " + name + " without [index]");
      continue;
    }
    int expected = 0;
    bool gap = false;
    for (const auto& [index, p] : items) {
      // Items 0 and 2 give expected 1 when index is 2, so the message names [1] as missing. Only
      // the first gap is reported.
      if (index != expected) {
        problem(fieldName + ": the list has no item [" + std::to_string(expected) + "]; number items from [0] without gaps");
        gap = true;
        break;
      }
      ++expected;
    }
    if (gap) continue;
    const FieldType item = itemType(t.field->type);
    std::vector<ObjectLink> objects;
    std::vector<PrefabLink> prefabs;
    std::vector<SpriteRef> sprites;
    bool ok = true;
    for (const auto& [index, p] : items) {
      FieldValue v;
      e = toField(p->type, p->value, item, nullptr, v);
      if (!e.empty()) {
        problem(fieldName + "[" + std::to_string(index) + "]: " + e);
        ok = false;
        break;
      }
      // v holds one kind of value, the one that itemType chose, so just one of the three lists
      // grows.
      if (const auto* l = std::get_if<ObjectLink>(&v)) objects.push_back(*l);
      if (const auto* pl = std::get_if<PrefabLink>(&v)) prefabs.push_back(*pl);
      if (const auto* s = std::get_if<SpriteRef>(&v)) sprites.push_back(*s);
    }
    // A list is set whole or not at all; one bad item leaves the field as it was. When it is set,
    // it replaces a list from the template and does not add to it.
    if (!ok) continue;
    if (t.field->type == FieldType::ObjectList) setField(*t.component, *t.field, std::move(objects));
    else if (t.field->type == FieldType::PrefabList) setField(*t.component, *t.field, std::move(prefabs));
    else setField(*t.component, *t.field, std::move(sprites));
  }
}

}  // namespace eng
