#pragma once
// Components give scene objects their behaviour. The runtime calls them at creation,
// once per frame step, on contacts and on presses; named messages reach them through the
// method table that each class declares once, together with its designer fields.
#include <functional>
#include <cassert>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/field.h"
#include "engine/core/message.h"

namespace eng {

class Component;
class GameObject;

struct FieldInfo {
  std::string name;
  FieldType type;
  // Stores a data value into the field of a component of this class; returns an error text.
  std::function<std::string(Component&, const FieldValue&, const ObjectResolver&)> set;
  // Reads the field (used for the declared default, taken from a freshly made component).
  std::function<FieldValue(const Component&)> get;
  // The values data may give a numeric field (int, float, vec2, vec3); none: any finite one.
  std::optional<FieldRange> range;
  // Every object a map places must fill it (a link or asset that may not stay empty).
  bool required = false;
};

// The contact callbacks of a component class, as bits of ClassInfo::contactHooks.
enum ContactHook : std::uint8_t {
  kHookCollisionEnter = 1,
  kHookCollisionStay = 2,
  kHookCollisionExit = 4,
  kHookTriggerEnter = 8,
  kHookTriggerStay = 16,
  kHookTriggerExit = 32,
};

struct ClassInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::unordered_map<std::string, std::function<void(Component&, const MessageArg&)>> messages;
  // Whether the class has a frame step of its own; the runtime skips the others' no-op step.
  bool hasUpdate = true;
  // Which contact callbacks the class has of its own (ContactHook bits): contacts that nobody
  // hears are not handed out, and a touch that lasts is not even noted for a class without a
  // stay callback.
  std::uint8_t contactHooks = 0x3F;

  const FieldInfo* field(std::string_view fieldName) const;
  // The default of a field: its value in a freshly made component.
  FieldValue defaultValue(const FieldInfo& f) const;
};

// Logs that a message arrived with the wrong kind of argument; the receiver is skipped.
void messageArgumentMismatch(Component& c, const std::string& method, const char* expected);

// Builds the ClassInfo of T inside T::describe(ClassBuilder<T>&).
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // `member` may belong to T or to one of its bases, so shared fields are declared once on
  // the base and listed by every class built on it.
  template <class M, class B>
    requires std::is_base_of_v<B, T>
  ClassBuilder& field(std::string name, M B::*member) {
    FieldInfo f{std::move(name), FieldTraits<M>::type, {}, {}};
    f.set = [member](Component& c, const FieldValue& v, const ObjectResolver& r) {
      return assignField(static_cast<B&>(static_cast<T&>(c)).*member, v, r);
    };
    f.get = [member](const Component& c) {
      return toFieldValue(static_cast<const B&>(static_cast<const T&>(c)).*member);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  // Marks the field declared last as required: a map that places the class and leaves the
  // field empty is refused (templates may leave it to the map).
  ClassBuilder& required() {
    if (!info_.fields.empty()) info_.fields.back().required = true;
    return *this;
  }
  // The same, with the values data may give it: .field("mass", &T::mass, {0, 1000}).
  template <class M, class B>
    requires std::is_base_of_v<B, T>
  ClassBuilder& field(std::string name, M B::*member, FieldRange valid) {
    return field(std::move(name), member).range(valid.min, valid.max);
  }
  // Gives the field declared last the values data may give it (both ends included); a value
  // outside is a data error naming the file, the object and the field.
  ClassBuilder& range(double min, double max) {
    assert(!info_.fields.empty() && min <= max);
    assert(info_.fields.back().type == FieldType::Int || info_.fields.back().type == FieldType::Float ||
           info_.fields.back().type == FieldType::Vec2 || info_.fields.back().type == FieldType::Vec3);
    info_.fields.back().range = FieldRange{min, max};
    return *this;
  }
  // Messages, likewise, may name a method of T or of one of its bases.
  template <class B>
    requires std::is_base_of_v<B, T>
  ClassBuilder& message(const std::string& name, void (B::*method)()) {
    info_.messages[name] = [method](Component& c, const MessageArg&) { (self(c).*method)(); };
    return *this;
  }
  template <class B>
    requires std::is_base_of_v<B, T>
  ClassBuilder& message(const std::string& name, void (B::*method)(int)) {
    info_.messages[name] = [method, name](Component& c, const MessageArg& a) {
      if (const int* v = std::get_if<int>(&a)) (self(c).*method)(*v);
      else messageArgumentMismatch(c, name, "an int");
    };
    return *this;
  }
  template <class B>
    requires std::is_base_of_v<B, T>
  ClassBuilder& message(const std::string& name, void (B::*method)(const std::string&)) {
    info_.messages[name] = [method, name](Component& c, const MessageArg& a) {
      if (const auto* v = std::get_if<std::string>(&a)) (self(c).*method)(*v);
      else messageArgumentMismatch(c, name, "a string");
    };
    return *this;
  }

 private:
  static T& self(Component& c) { return static_cast<T&>(c); }
  ClassInfo& info_;
};

// The contact callbacks that T (or a base of it below Component) has of its own.
template <class T>
constexpr std::uint8_t contactHooksOf() {
  using Callback = void (Component::*)(GameObject&);
  std::uint8_t hooks = 0;
  if (!std::is_same_v<decltype(&T::onCollisionEnter), Callback>) hooks |= kHookCollisionEnter;
  if (!std::is_same_v<decltype(&T::onCollisionStay), Callback>) hooks |= kHookCollisionStay;
  if (!std::is_same_v<decltype(&T::onCollisionExit), Callback>) hooks |= kHookCollisionExit;
  if (!std::is_same_v<decltype(&T::onTriggerEnter), Callback>) hooks |= kHookTriggerEnter;
  if (!std::is_same_v<decltype(&T::onTriggerStay), Callback>) hooks |= kHookTriggerStay;
  if (!std::is_same_v<decltype(&T::onTriggerExit), Callback>) hooks |= kHookTriggerExit;
  return hooks;
}

// The one ClassInfo of a component class T; T declares
//   static constexpr const char* kClassName = "...";
//   static void describe(ClassBuilder<T>&);   (optional for classes without fields)
template <class T>
const ClassInfo& classInfo() {
  static const ClassInfo info = [] {
    ClassInfo i;
    i.name = T::kClassName;
    i.hasUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    i.contactHooks = contactHooksOf<T>();
    i.create = [] {
      std::unique_ptr<Component> c = std::make_unique<T>();
      return c;
    };
    ClassBuilder<T> builder(i);
    if constexpr (requires { T::describe(builder); }) T::describe(builder);
    return i;
  }();
  return info;
}

class Time;
class Input;
class Store;
class Random;
class PhysicsWorld;
class Scene;
class Runtime;

class Component {
 public:
  virtual ~Component() = default;

  GameObject& object() const { return *object_; }
  const ClassInfo& info() const { return *info_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool e) { enabled_ = e; }

  // Creation callback: after the object and (on scene load) all objects of the scene exist.
  virtual void start() {}
  // Frame step, once per frame step while the object is active.
  virtual void update() {}
  virtual void onCollisionEnter(GameObject& /*other*/) {}
  virtual void onCollisionStay(GameObject& /*other*/) {}
  virtual void onCollisionExit(GameObject& /*other*/) {}
  virtual void onTriggerEnter(GameObject& /*other*/) {}
  virtual void onTriggerStay(GameObject& /*other*/) {}
  virtual void onTriggerExit(GameObject& /*other*/) {}
  // A touch or click landed on this object's collider.
  virtual void onPress() {}
  // The object moved by displacement (registered listeners only, see GameObject).
  virtual void onTransformChanged() {}
  // The object is being removed (or its scene unloaded).
  virtual void onRemove() {}

  // --- Used by the runtime.
  void attach(GameObject& object) { object_ = &object; }
  void setClassInfo(const ClassInfo* info) { info_ = info; }
  bool started() const { return started_; }
  void markStarted() { started_ = true; }

 protected:
  // Short paths to the runtime for behaviours.
  Scene& scene() const;
  Runtime& runtime() const;
  Time& time() const;
  Input& input() const;
  Store& store() const;
  Random& random() const;
  PhysicsWorld& physics() const;
  void log(std::string_view line) const;
  // Whether log() lines go anywhere now: a line that takes work to build waits for this.
  bool logging() const;

 public:
  // Missing level data: logs `<Class> on "<object>": missing <what>; skipped` the first time
  // this component reports `what`, so a bad scene is noticed without a flood of lines.
  void reportMissing(std::string_view what);
  // The object's own component of type T; a missing one is reported once as `what`.
  template <class T>
  T* ownPart(std::string_view what);

 private:
  std::unique_ptr<std::vector<std::string>> reported_;  // made on the first report only
  GameObject* object_ = nullptr;
  const ClassInfo* info_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
};

}  // namespace eng

// Whoever writes a component also reaches its object.
#include "engine/core/game_object.h"

template <class T>
T* eng::Component::ownPart(std::string_view what) {
  T* part = object().get<T>();
  if (part == nullptr) reportMissing(what);
  return part;
}
