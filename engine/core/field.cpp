/*
 * Converts designer field values between the variant form used for data and the typed members of
 * behaviour classes, and checks numeric values against a range. Each assignField overload accepts
 * the matching variant alternative and returns an error text on a mismatch, leaving the member as
 * it was. The overloads for objects and prefabs also turn links into references through the
 * resolver passed in. toFieldValue goes the other way and stores live references as direct links,
 * so its results can be assigned again without a resolver. The range check is a separate step:
 * assigning a value never looks at its range.
 */
#include "engine/core/field.h"

#include <cstdio>

#include "engine/core/component.h"

namespace eng {

const char* fieldTypeName(FieldType type) {
  switch (type) {
    case FieldType::Bool: return "bool";
    case FieldType::Int: return "int";
    case FieldType::Float: return "float";
    case FieldType::String: return "string";
    case FieldType::Vec2: return "vec2";
    case FieldType::Vec3: return "vec3";
    case FieldType::Color: return "color";
    case FieldType::Object: return "object";
    case FieldType::ObjectList: return "object list";
    case FieldType::Prefab: return "template or object";
    case FieldType::PrefabList: return "list of templates or objects";
    case FieldType::Sprite: return "sprite";
    case FieldType::SpriteList: return "sprite list";
    case FieldType::Sound: return "sound";
    case FieldType::AnimatorController: return "animator controller";
  }
  // Reached only when `type` holds a number that is none of the enumerators.
  return "?";
}

namespace {

std::string wrongType(FieldType expected) { return std::string("expects a value of type ") + fieldTypeName(expected); }

// A direct reference wins over the id. Id 0 means "no link", so {0, empty} gives an empty
// reference and never reaches the resolver, while {7, empty} gives resolve(7). The resolver is
// tested first because calling an empty std::function throws.
ObjectRef resolveLink(const ObjectLink& link, const ObjectResolver& resolve) {
  if (link.direct) return link.direct;
  if (link.id != 0 && resolve) return resolve(link.id);
  return {};
}

// Fills both halves independently: a link that carries a template and an object keeps both, and
// choosing between them is left to whoever reads the Prefab.
Prefab resolvePrefab(const PrefabLink& link, const ObjectResolver& resolve) {
  Prefab p;
  p.templ = link.templ;
  p.object = resolveLink(link.object, resolve);
  return p;
}

// For members whose type is itself an alternative of FieldValue. M also needs a FieldTraits entry,
// which supplies the type name for the error text.
template <class M>
std::string assignPlain(M& member, const FieldValue& value) {
  // get_if matches the held alternative exactly and converts nothing, so an int 1 is refused for a
  // bool member.
  if (const M* v = std::get_if<M>(&value)) {
    member = *v;
    return {};
  }
  return wrongType(FieldTraits<M>::type);
}

}  // namespace

// These types contain no links to scene objects, so the resolver goes unused; the parameter keeps
// one call shape for every field type.
std::string assignField(bool& m, const FieldValue& v, const ObjectResolver&) { return assignPlain(m, v); }
std::string assignField(std::string& m, const FieldValue& v, const ObjectResolver&) { return assignPlain(m, v); }
std::string assignField(Vec2& m, const FieldValue& v, const ObjectResolver&) { return assignPlain(m, v); }
std::string assignField(Vec3& m, const FieldValue& v, const ObjectResolver&) { return assignPlain(m, v); }
std::string assignField(Color& m, const FieldValue& v, const ObjectResolver&) { return assignPlain(m, v); }
std::string assignField(SpriteRef& m, const FieldValue& v, const ObjectResolver&) { return assignPlain(m, v); }
std::string assignField(std::vector<SpriteRef>& m, const FieldValue& v, const ObjectResolver&) { return assignPlain(m, v); }
std::string assignField(SoundRef& m, const FieldValue& v, const ObjectResolver&) { return assignPlain(m, v); }
std::string assignField(AnimatorControllerRef& m, const FieldValue& v, const ObjectResolver&) { return assignPlain(m, v); }

// Strict in this direction: a float is refused even when it is whole, so 3.0 gives "expects a
// value of type int" and nothing is truncated.
std::string assignField(int& m, const FieldValue& v, const ObjectResolver&) {
  if (const int* i = std::get_if<int>(&v)) { m = *i; return {}; }
  return wrongType(FieldType::Int);
}

std::string assignField(float& m, const FieldValue& v, const ObjectResolver&) {
  if (const float* f = std::get_if<float>(&v)) { m = *f; return {}; }
  // A float holds whole numbers exactly up to 16777216; larger ints may be rounded, as 16777217
  // becomes 16777216.
  if (const int* i = std::get_if<int>(&v)) { m = static_cast<float>(*i); return {}; }  // 3 is a fine float
  return wrongType(FieldType::Float);
}

// Success means only that the value was a link. One that resolves to nothing stores an empty
// reference and still returns no error.
std::string assignField(ObjectRef& m, const FieldValue& v, const ObjectResolver& r) {
  const auto* link = std::get_if<ObjectLink>(&v);
  if (!link) return wrongType(FieldType::Object);
  m = resolveLink(*link, r);
  return {};
}

std::string assignField(std::vector<ObjectRef>& m, const FieldValue& v, const ObjectResolver& r) {
  const auto* links = std::get_if<std::vector<ObjectLink>>(&v);
  if (!links) return wrongType(FieldType::ObjectList);
  // Cleared only after the type check, so a mismatch keeps the old list. Links that resolve to
  // nothing still add an empty entry, which keeps positions and length equal to the data.
  m.clear();
  for (const auto& l : *links) m.push_back(resolveLink(l, r));
  return {};
}

std::string assignField(Prefab& m, const FieldValue& v, const ObjectResolver& r) {
  const auto* link = std::get_if<PrefabLink>(&v);
  if (!link) return wrongType(FieldType::Prefab);
  m = resolvePrefab(*link, r);
  return {};
}

std::string assignField(std::vector<Prefab>& m, const FieldValue& v, const ObjectResolver& r) {
  const auto* links = std::get_if<std::vector<PrefabLink>>(&v);
  if (!links) return wrongType(FieldType::PrefabList);
  // As with object lists: the old content goes only once the type is known to fit, and each link
  // yields one entry, empty or not.
  m.clear();
  for (const auto& l : *links) m.push_back(resolvePrefab(l, r));
  return {};
}

FieldValue toFieldValue(const bool& m) { return m; }
FieldValue toFieldValue(const int& m) { return m; }
FieldValue toFieldValue(const float& m) { return m; }
FieldValue toFieldValue(const std::string& m) { return m; }
FieldValue toFieldValue(const Vec2& m) { return m; }
FieldValue toFieldValue(const Vec3& m) { return m; }
FieldValue toFieldValue(const Color& m) { return m; }
FieldValue toFieldValue(const SpriteRef& m) { return m; }
FieldValue toFieldValue(const std::vector<SpriteRef>& m) { return m; }
FieldValue toFieldValue(const SoundRef& m) { return m; }
FieldValue toFieldValue(const AnimatorControllerRef& m) { return m; }
// The object is already known, so it travels as the direct reference with id 0. resolveLink()
// returns it before looking at the id.
FieldValue toFieldValue(const ObjectRef& m) { return ObjectLink{0, m}; }
FieldValue toFieldValue(const std::vector<ObjectRef>& m) {
  std::vector<ObjectLink> out;
  for (const auto& r : m) out.push_back(ObjectLink{0, r});
  return out;
}
FieldValue toFieldValue(const Prefab& m) { return PrefabLink{m.templ, ObjectLink{0, m.object}}; }
FieldValue toFieldValue(const std::vector<Prefab>& m) {
  std::vector<PrefabLink> out;
  for (const auto& p : m) out.push_back(PrefabLink{p.templ, ObjectLink{0, p.object}});
  return out;
}

namespace {

// Seven significant digits hide the noise of a float widened to double: 0.1f prints as "0.1", and
// 100.0 as "100". The longest results, such as "-1.234567e-308", fit the buffer easily.
std::string number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", v);
  return buffer;
}

}  // namespace

std::string describeRange(const FieldRange& range) { return number(range.min) + " to " + number(range.max); }

std::string outOfRange(const FieldRange& range, const FieldValue& value) {
  // Floats are compared as floats, so that a range end written in data (0.01) is inside.
  const auto outside = [&](float v) { return !(v >= static_cast<float>(range.min) && v <= static_cast<float>(range.max)); };
  const auto say = [&](const std::string& what) { return "is " + what + ", outside " + describeRange(range); };
  if (const int* i = std::get_if<int>(&value)) {
    // Compared as doubles, which hold a 32-bit int exactly: 16777217 is outside a maximum of
    // 16777216, though as floats the two would be equal.
    return *i >= range.min && *i <= range.max ? std::string() : say(std::to_string(*i));
  }
  // NaN counts as outside, because `outside` negates the "is within" test and every comparison
  // with NaN is false.
  if (const float* f = std::get_if<float>(&value)) return outside(*f) ? say(number(*f)) : std::string();
  if (const Vec2* v = std::get_if<Vec2>(&value)) {
    // One bad part is enough, and the text shows the whole vector: (0.5, 2) in 0 to 1 gives "is
    // (0.5, 2), outside 0 to 1".
    return outside(v->x) || outside(v->y) ? say("(" + number(v->x) + ", " + number(v->y) + ")") : std::string();
  }
  if (const Vec3* v = std::get_if<Vec3>(&value)) {
    return outside(v->x) || outside(v->y) || outside(v->z)
               ? say("(" + number(v->x) + ", " + number(v->y) + ", " + number(v->z) + ")")
               : std::string();
  }
  return {};
}

}  // namespace eng
