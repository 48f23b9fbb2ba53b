#pragma once
// Designer fields: each behaviour class declares its fields once (name, type, default);
// the scene loader, the data check and the generated Tiled project all read that declaration.
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/object_ref.h"
#include "engine/core/math.h"

namespace eng {

// An object placed in the scene or created from a template: what a field such as the
// pause screen list can point to.
struct Prefab {
  TemplateRef templ;  // set when it names a template file
  ObjectRef object;   // set when it names an object of the scene
  explicit operator bool() const { return templ || object; }
};

enum class FieldType {
  Bool, Int, Float, String, Vec2, Vec3, Color,
  Object, ObjectList,      // links to objects of the same scene
  Prefab, PrefabList,      // a template file or an object of the scene
  Sprite, SpriteList,      // image files
  Sound,                   // a sound file
  AnimatorController,      // an animation controller by name
};

const char* fieldTypeName(FieldType type);


// A link to a scene object as written in data: the object's id in its scene, resolved
// when the scene (or template) is instantiated. `direct` is used by code-built scenes.
struct ObjectLink {
  int id = 0;
  ObjectRef direct;
};
struct PrefabLink {
  TemplateRef templ;
  ObjectLink object;
};

using FieldValue =
    std::variant<bool, int, float, std::string, Vec2, Vec3, Color, ObjectLink, std::vector<ObjectLink>,
                 PrefabLink, std::vector<PrefabLink>, SpriteRef, std::vector<SpriteRef>, SoundRef,
                 AnimatorControllerRef>;

// The values a numeric designer field may take, both ends included. An int or float field
// must lie within it; a vec2 or vec3 field must, in each of its parts.
struct FieldRange {
  double min = 0;
  double max = 0;
};
// Why `value` lies outside `range` ("is -2, outside 0 to 100"), or empty. Values of other
// types are always inside.
std::string outOfRange(const FieldRange& range, const FieldValue& value);
// "0 to 100", as data errors and documents write a range.
std::string describeRange(const FieldRange& range);

// Maps object ids of the data being instantiated to the objects that were created.
using ObjectResolver = std::function<ObjectRef(int id)>;

// The value type that stores each field type, for FieldValue conversions.
template <class M> struct FieldTraits;
template <> struct FieldTraits<bool> { static constexpr FieldType type = FieldType::Bool; };
template <> struct FieldTraits<int> { static constexpr FieldType type = FieldType::Int; };
template <> struct FieldTraits<float> { static constexpr FieldType type = FieldType::Float; };
template <> struct FieldTraits<std::string> { static constexpr FieldType type = FieldType::String; };
template <> struct FieldTraits<Vec2> { static constexpr FieldType type = FieldType::Vec2; };
template <> struct FieldTraits<Vec3> { static constexpr FieldType type = FieldType::Vec3; };
template <> struct FieldTraits<Color> { static constexpr FieldType type = FieldType::Color; };
template <> struct FieldTraits<ObjectRef> { static constexpr FieldType type = FieldType::Object; };
template <> struct FieldTraits<std::vector<ObjectRef>> { static constexpr FieldType type = FieldType::ObjectList; };
template <> struct FieldTraits<Prefab> { static constexpr FieldType type = FieldType::Prefab; };
template <> struct FieldTraits<std::vector<Prefab>> { static constexpr FieldType type = FieldType::PrefabList; };
template <> struct FieldTraits<SpriteRef> { static constexpr FieldType type = FieldType::Sprite; };
template <> struct FieldTraits<std::vector<SpriteRef>> { static constexpr FieldType type = FieldType::SpriteList; };
template <> struct FieldTraits<SoundRef> { static constexpr FieldType type = FieldType::Sound; };
template <> struct FieldTraits<AnimatorControllerRef> { static constexpr FieldType type = FieldType::AnimatorController; };

// Converts a data value into a member. Returns an error text, empty on success.
#define ENG_FIELD_OVERLOADS(M) \
  std::string assignField(M& member, const FieldValue& value, const ObjectResolver& resolve); \
  FieldValue toFieldValue(const M& member);
ENG_FIELD_OVERLOADS(bool)
ENG_FIELD_OVERLOADS(int)
ENG_FIELD_OVERLOADS(float)
ENG_FIELD_OVERLOADS(std::string)
ENG_FIELD_OVERLOADS(Vec2)
ENG_FIELD_OVERLOADS(Vec3)
ENG_FIELD_OVERLOADS(Color)
ENG_FIELD_OVERLOADS(ObjectRef)
ENG_FIELD_OVERLOADS(std::vector<ObjectRef>)
ENG_FIELD_OVERLOADS(Prefab)
ENG_FIELD_OVERLOADS(std::vector<Prefab>)
ENG_FIELD_OVERLOADS(SpriteRef)
ENG_FIELD_OVERLOADS(std::vector<SpriteRef>)
ENG_FIELD_OVERLOADS(SoundRef)
ENG_FIELD_OVERLOADS(AnimatorControllerRef)
#undef ENG_FIELD_OVERLOADS

}  // namespace eng
