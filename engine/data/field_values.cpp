/*
 * Converts between JSON values and the typed FieldValue variant of designer fields. jsonToField
 * picks a reader by field type; the small readers check kind and range, fill a local value and
 * return an error text, where empty means success. Asset fields go on to Resources, which may load
 * files, and list fields run the reader of one item over the whole array. fieldToJson goes the
 * other way by the type the variant holds, for writing values out. The two are not exact inverses:
 * colours are written with alpha first but read with alpha last.
 */
#include "engine/data/field_values.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/anim/animator_controller.h"
#include "engine/audio/sound_asset.h"
#include "engine/core/object_desc.h"
#include "engine/core/resources.h"
#include "engine/data/object_edit.h"
#include "engine/render/sprite_asset.h"

namespace eng {

namespace {

std::string expects(FieldType type, const Json& got) {
  return std::string("expects ") + fieldTypeName(type) + ", got " + describeJson(got);
}

// fieldToJson writes an unset asset as "", so an empty string has to mean none here just as null
// does.
bool isNone(const Json& v) { return v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty()); }

bool readFloat(const Json& v, float& out) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  // The limit is tested in double, because converting a double beyond the range of float is
  // undefined. 1e39 is refused here.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

bool readInt(const Json& v, int& out) {
  if (v.is_number_integer()) {
    // The parser stores non-negative whole numbers as unsigned, and they are compared as such:
    // seen as int64_t, 2^64 - 1 would become -1 and pass the int limits. 3000000000 is refused
    // here because it exceeds 2147483647.
    if (v.is_number_unsigned()) {
      const auto u = v.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
      out = static_cast<int>(u);
      return true;
    }
    const auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
  }
  if (v.is_number_float()) {  // 3.0 is a fine int, 3.5 is not
    const double d = v.get<double>();
    // These tests must come before the cast, which is undefined for NaN and for values outside
    // int. A double holds both int limits exactly, so the comparison is exact too.
    if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
      return false;
    out = static_cast<int>(d);
    return true;
  }
  return false;
}

// Reads [x, y(, z)] or {"x": .., "y": ..}; members left out keep their value in `v`.
std::string readVector(const Json& value, FieldType type, float* v, int count, const char* const* names) {
  if (value.is_array()) {
    // Two numbers are enough for a Vec3; v[2] then keeps what the caller put there.
    const int minCount = type == FieldType::Vec3 ? 2 : count;
    if (static_cast<int>(value.size()) < minCount || static_cast<int>(value.size()) > count)
      return expects(type, value) + " with " + std::to_string(value.size()) + " numbers";
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (!readFloat(value[i], v[i])) return expects(type, value) + " (item " + std::to_string(i) + " is not a number)";
    }
    return {};
  }
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      int index = -1;
      for (int i = 0; i < count; ++i) {
        if (key == names[i]) index = i;
      }
      // An unknown name is an error, so a slip such as "X" for "x" does not pass unnoticed.
      // Members read before it are already in `v`, which is why the callers pass a scratch array
      // and copy it on success.
      if (index < 0) return expects(type, value) + " (unknown member \"" + key + "\")";
      if (!readFloat(member, v[index])) return expects(type, value) + " (\"" + key + "\" is not a number)";
    }
    return {};
  }
  return expects(type, value);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string readColor(const Json& value, Color& c) {
  if (value.is_string()) {
    if (!parseHexColor(value.get_ref<const std::string&>(), c))
      return expects(FieldType::Color, value) + " (write \"#rrggbb\" or \"#rrggbbaa\")";
    return {};
  }
  if (value.is_array()) {
    if (value.size() != 3 && value.size() != 4) return expects(FieldType::Color, value) + " (3 or 4 numbers 0..1)";
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (!readFloat(value[i], v[i]) || v[i] < 0 || v[i] > 1)
        return expects(FieldType::Color, value) + " (item " + std::to_string(i) + " is not a number 0..1)";
    }
    c = {v[0], v[1], v[2], v[3]};
    return {};
  }
  if (value.is_object()) {
    static const char* const kNames[] = {"r", "g", "b", "a"};
    // Starts from the colour the caller put in `c`, so {"a": 0.5} changes alpha alone. The range
    // test below covers the kept members as well.
    float v[4] = {c.r, c.g, c.b, c.a};
    std::string e = readVector(value, FieldType::Color, v, 4, kNames);
    if (!e.empty()) return e;
    for (const float x : v) {
      if (x < 0 || x > 1) return expects(FieldType::Color, value) + " (members are 0..1)";
    }
    c = {v[0], v[1], v[2], v[3]};
    return {};
  }
  return expects(FieldType::Color, value);
}

std::string readSprite(const Json& v, Resources& res, SpriteRef& out) {
  if (isNone(v)) { out = nullptr; return {}; }
  if (!v.is_string()) return expects(FieldType::Sprite, v) + " (a path such as \"sprites/items/candy_idle_0.svg\")";
  std::string error;
  out = res.sprite(v.get_ref<const std::string&>(), error);
  // Relies on `res` to fill `error` whenever it gives no sprite, since an empty text would be
  // taken for success. The prefab, sound and controller readers rely on the same.
  return out ? std::string() : error;
}

std::string readObjectLink(const Json& v, ObjectLink& out) {
  if (v.is_null()) { out = {}; return {}; }
  int id = 0;
  if (!readInt(v, id) || id < 0) return expects(FieldType::Object, v) + " (an object id)";
  out = ObjectLink{id, {}};
  return {};
}

std::string readPrefab(const Json& v, Resources& res, PrefabLink& out) {
  // Cleared first, so that at most one of templ and object is set afterwards.
  out = {};
  if (isNone(v)) return {};
  if (v.is_string()) {
    std::string error;
    out.templ = res.templ(v.get_ref<const std::string&>(), error);
    return out.templ ? std::string() : error;
  }
  if (v.is_number()) return readObjectLink(v, out.object);
  return expects(FieldType::Prefab, v) + " (a template name or an object id)";
}

template <class T, class Read>
std::string readList(const Json& v, FieldType type, std::vector<T>& out, Read read) {
  if (!v.is_array()) return expects(type, v);
  out.clear();
  for (std::size_t i = 0; i < v.size(); ++i) {
    T item{};
    std::string e = read(v[i], item);
    if (!e.empty()) return "item " + std::to_string(i) + ": " + e;
    out.push_back(std::move(item));
  }
  return {};
}

}  // namespace

bool parseHexColor(std::string_view text, Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  int bytes[4] = {255, 255, 255, 255};
  // "#ff8000" has 7 characters, so the loop runs for i = 0, 1, 2 and gives 255, 128, 0, and the
  // fourth byte keeps its 255, which is opaque. With 9 characters it runs once more and reads
  // alpha.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int hi = hexDigit(text[1 + i * 2]);
    const int lo = hexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    bytes[i] = hi * 16 + lo;
  }
  out = Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

std::string describeJson(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return v.get<bool>() ? "true" : "false";
    case Json::value_t::string: {
      std::string s = v.get<std::string>();
      if (s.size() > 40) s = s.substr(0, 40) + "...";
      return "the string \"" + s + "\"";
    }
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return v.dump();
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object {...}";
    default: return "a value of another kind";
  }
}

// Has to agree with the cases of jsonToField that look at `base`. If such a type were missing
// here, a caller going by this answer would pass no base, and members left out in data would get
// defaults instead of the current values.
bool readsBase(FieldType type) {
  return type == FieldType::Vec2 || type == FieldType::Vec3 || type == FieldType::Color;
}

// `out` is assigned after the value has proved good, so on an error it keeps what it held. The
// type assigned in a case matters: fieldToJson and the get_if calls on `base` go by the
// alternative the variant holds, not by the FieldType.
std::string jsonToField(const Json& value, FieldType type, Resources& res, FieldValue& out, const FieldValue* base) {
  switch (type) {
    case FieldType::Bool:
      if (!value.is_boolean()) return expects(type, value);
      out = value.get<bool>();
      return {};
    case FieldType::Int: {
      int i = 0;
      if (!readInt(value, i)) return expects(type, value);
      out = i;
      return {};
    }
    case FieldType::Float: {
      float f = 0;
      if (!readFloat(value, f)) return expects(type, value);
      out = f;
      return {};
    }
    case FieldType::String:
      if (!value.is_string()) return expects(type, value);
      out = value.get<std::string>();
      return {};
    case FieldType::Vec2: {
      static const char* const kNames[] = {"x", "y"};
      Vec2 v;
      if (base != nullptr) {
        // get_if gives null when `base` holds another type; v then keeps its default.
        if (const Vec2* b = std::get_if<Vec2>(base)) v = *b;
      }
      float xy[2] = {v.x, v.y};
      std::string e = readVector(value, type, xy, 2, kNames);
      if (!e.empty()) return e;
      out = Vec2{xy[0], xy[1]};
      return {};
    }
    case FieldType::Vec3: {
      static const char* const kNames[] = {"x", "y", "z"};
      Vec3 v;
      if (base != nullptr) {
        if (const Vec3* b = std::get_if<Vec3>(base)) v = *b;
      }
      // A list replaces the whole vector, so [1, 2] gives z = 0 even where the base has z = 5. An
      // object changes single members: {"x": 1} keeps y and z of the base.
      float xyz[3] = {v.x, v.y, value.is_array() ? 0.0f : v.z};
      std::string e = readVector(value, type, xyz, 3, kNames);
      if (!e.empty()) return e;
      out = Vec3{xyz[0], xyz[1], xyz[2]};
      return {};
    }
    case FieldType::Color: {
      Color c;
      if (base != nullptr) {
        if (const Color* b = std::get_if<Color>(base)) c = *b;
      }
      std::string e = readColor(value, c);
      if (!e.empty()) return e;
      out = c;
      return {};
    }
    case FieldType::Object: {
      ObjectLink link;
      std::string e = readObjectLink(value, link);
      if (!e.empty()) return e;
      out = link;
      return {};
    }
    case FieldType::ObjectList: {
      std::vector<ObjectLink> links;
      std::string e = readList(value, type, links, [](const Json& v, ObjectLink& l) { return readObjectLink(v, l); });
      if (!e.empty()) return e;
      out = std::move(links);
      return {};
    }
    case FieldType::Prefab: {
      PrefabLink p;
      std::string e = readPrefab(value, res, p);
      if (!e.empty()) return e;
      out = p;
      return {};
    }
    case FieldType::PrefabList: {
      std::vector<PrefabLink> list;
      std::string e = readList(value, type, list, [&res](const Json& v, PrefabLink& p) { return readPrefab(v, res, p); });
      if (!e.empty()) return e;
      out = std::move(list);
      return {};
    }
    case FieldType::Sprite: {
      SpriteRef s;
      std::string e = readSprite(value, res, s);
      if (!e.empty()) return e;
      out = s;
      return {};
    }
    case FieldType::SpriteList: {
      std::vector<SpriteRef> list;
      std::string e = readList(value, type, list, [&res](const Json& v, SpriteRef& s) { return readSprite(v, res, s); });
      if (!e.empty()) return e;
      out = std::move(list);
      return {};
    }
    case FieldType::Sound: {
      if (isNone(value)) { out = SoundRef{}; return {}; }
      if (!value.is_string()) return expects(type, value) + " (a path such as \"sounds/jump.wav\")";
      std::string error;
      SoundRef s = res.sound(value.get_ref<const std::string&>(), error);
      if (!s) return error;
      out = s;
      return {};
    }
    case FieldType::AnimatorController: {
      if (isNone(value)) { out = AnimatorControllerRef{}; return {}; }
      if (!value.is_string()) return expects(type, value) + " (a controller name such as \"Bala\")";
      std::string error;
      AnimatorControllerRef c = res.animatorController(value.get_ref<const std::string&>(), error);
      if (!c) return error;
      out = c;
      return {};
    }
  }
  // Reached when `type` holds a value that no case handles. The switch has no default label, so
  // compilers that warn about unhandled enumerators can point out a new FieldType.
  return "has a field type the loader does not know";
}

namespace {

// The shortest decimal that reads back as the same float (0.1f is written 0.1).
double tidy(float f) {
  // Widening 0.1f directly gives 0.10000000149..., which JSON would print in full. to_chars gives
  // the text "0.1" instead, and strtod reads that as the double nearest to 0.1. to_chars writes no
  // terminator, so one is added for strtod; the shortest text of a float leaves ample room for it
  // in 32 bytes.
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  if (ec != std::errc()) return f;
  *end = '\0';
  return std::strtod(buf, nullptr);
}

std::string colorToHex(const Color& c, bool argb) {
  // Clamping keeps the result in 0 to 255, so both kHex indexes below stay in 0 to 15. 0.5 becomes
  // 127.5 and rounds to 128, written "80".
  const auto byte = [](float v) { return static_cast<int>(std::lround(clamp01(v) * 255.0f)); };
  const int parts[4] = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  static const char* const kHex = "0123456789abcdef";
  std::string s = "#";
  // Positions in `parts`, in writing order: alpha, red, green, blue with argb, otherwise red,
  // green, blue, alpha. Opaque red is "#ffff0000" in the first form and "#ff0000ff" in the second.
  const int order[4] = {argb ? 3 : 0, argb ? 0 : 1, argb ? 1 : 2, argb ? 2 : 3};
  for (const int i : order) {
    s += kHex[parts[i] >> 4];
    s += kHex[parts[i] & 15];
  }
  return s;
}

}  // namespace

Json fieldToJson(const FieldValue& value) {
  return std::visit(
      [](const auto& v) -> Json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<T, float>) {
          return tidy(v);
        } else if constexpr (std::is_same_v<T, Vec2>) {
          return Json{{"x", tidy(v.x)}, {"y", tidy(v.y)}};
        } else if constexpr (std::is_same_v<T, Vec3>) {
          return Json{{"x", tidy(v.x)}, {"y", tidy(v.y)}, {"z", tidy(v.z)}};
        } else if constexpr (std::is_same_v<T, Color>) {
          // Alpha comes first here. parseHexColor takes it last, so this text must not be fed back
          // to it: "#80ff0000" would be read as red 128, green 255, blue 0, alpha 0.
          return colorToHex(v, true);
        } else if constexpr (std::is_same_v<T, SpriteRef> || std::is_same_v<T, SoundRef>) {
          return v ? Json(v->path) : Json("");
        } else if constexpr (std::is_same_v<T, AnimatorControllerRef>) {
          return v ? Json(v->name) : Json("");
        } else if constexpr (std::is_same_v<T, PrefabLink>) {
          // A link that holds an object instead of a template also gives "".
          return v.templ ? Json(templateNameOf(*v.templ)) : Json("");
        } else if constexpr (std::is_same_v<T, ObjectLink>) {
          return 0;
        } else {
          // What is left for this branch are the list types.
          return nullptr;
        }
      },
      value);
}

std::string rangeProblem(const FieldInfo& f, const FieldValue& value) {
  return f.range ? outOfRange(*f.range, value) : std::string();
}

}  // namespace eng
