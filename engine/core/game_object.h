#pragma once
// A scene object: name, tag, layer, active flag, a transform with parent and children,
// and the components that give it behaviour. Objects are owned by their Scene; other code
// holds them through ObjectRef, which reads as null once the object is removed.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/object_ref.h"

namespace eng {

class Scene;
class Component;
class GameObject;

// The 2x2 linear part and translation of an object's world transform, as drawn on screen.
// A half turn about the vertical axis gives a negative x column (mirrored sprite); a turn
// about the vertical axis by other angles squashes x by cos(angle).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1;  // [a c; b d] maps local (x, y) to world
  Vec2 t;
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + t.x, b * p.x + d * p.y + t.y}; }
  Vec2 applyLinear(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
};

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Scene& scene() const { return scene_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  // Physics layer index (see PhysicsWorld::layerIndex); 0 is "Default".
  int layer() const { return layer_; }
  void setLayer(int layer);
  // Inactive objects (or objects under an inactive parent) get no frame step and no contacts.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
      if (!o->active_) return false;
    }
    return true;
  }
  void setActive(bool active);
  bool isRemoved() const { return removed_; }

  // --- Transform. Positions in world units; rotations as Euler angles in degrees
  // (x, y, z): facing right is (0, 0, 0), facing left is (0, 180, 0).
  Vec3 position() const { return parent_ == nullptr ? localPosition_ : positionUnderParent(); }
  void setPosition(Vec3 world);
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 local);
  // World rotation: the parent's Euler angles plus the local ones.
  Vec3 eulerAngles() const { return parent_ == nullptr ? localEuler_ : parent_->eulerAngles() + localEuler_; }
  void setEulerAngles(Vec3 world);
  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(Vec3 local) {
    // A turn about the depth axis alone that the listeners said does not concern them (see
    // setTurnsQuiet), here so that a spinning candy's step costs a few instructions.
    if (turnsQuiet_ && local.x == localEuler_.x && local.y == localEuler_.y && children_.empty()) {
      if (sameBits(local, localEuler_)) return;
      localEuler_ = local;
      turnedOrScaled();
      worldValid_ = false;
      return;
    }
    setLocalEulerAnglesAndTell(local);
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 scale);
  // Moves by `delta` given in the object's own axes (delta.x along its right axis).
  void translate(Vec3 delta);
  // Moves by `delta` in world axes.
  void translateWorld(Vec3 delta);
  // Adds `deltaDegrees` to the local Euler angles (a turn about one axis at a time).
  void rotate(Vec3 deltaDegrees) { setLocalEulerAngles(localEuler_ + deltaDegrees); }
  // The object's own right and up axes in the world plane (unit length, before scale).
  Vec2 right() const {
    if (parent_ != nullptr) return axesUnderParent().first;
    const Affine2& r = localRotation();
    return {r.a, r.b};
  }
  Vec2 up() const {
    if (parent_ != nullptr) return axesUnderParent().second;
    const Affine2& r = localRotation();
    return {r.c, r.d};
  }
  Affine2 worldMatrix() const;
  // Counts changes of the local Euler angles, the scale and the parent: while it and the
  // parent stay the same, so does the linear part of the world matrix.
  std::uint32_t linearVersion() const { return linearVersion_; }

  GameObject* parent() const { return parent_; }
  // Re-parents the object. The world position (and rotation) stay where they are.
  // Passing nullptr makes it a top-level object again.
  void setParent(GameObject* parent);
  const std::vector<GameObject*>& children() const { return children_; }

  // --- Components, in the order they were added.
  Component& addComponent(std::unique_ptr<Component> component);
  template <class T, class... Args>
  T& add(Args&&... args);
  template <class T>
  T* get() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The components whose class has a frame step, in the order they were added.
  const std::vector<Component*>& updatingComponents() const { return updating_; }

  // Calls the method `method` on every component of this object that has one, at once.
  // Components without it ignore the message. Returns the number of receivers.
  int sendMessage(std::string_view method, const MessageArg& arg = {});

  ObjectRef ref() { return ObjectRef(this); }

  // --- Used by the runtime.
  void markRemoved() { removed_ = true; }
  // Creation order in the scene (set by Scene when it makes the object).
  std::uint64_t serial() const { return serial_; }
  void setSerial(std::uint64_t serial) { serial_ = serial; }
  // Whether the scene lists the object among those with a frame step (Scene::noteUpdater).
  bool listedForUpdate() const { return listedForUpdate_; }
  void setListedForUpdate() { listedForUpdate_ = true; }
  // Sets the world pose from the physics engine without echoing it back to the body.
  void setPoseFromPhysics(Vec2 position, float angleZDegrees);
  // Components that must hear about displacement (bodies) register here.
  void addTransformListener(Component* c) { transformListeners_.push_back(c); }
  void removeTransformListener(Component* c);
  // The listeners say that a turn about the depth axis alone does not concern them (a centred
  // circle on a body that never moves: a spinning candy), until the next change they hear
  // of. Such a turn then tells them nothing; the object's own pose is kept as always.
  void setTurnsQuiet(bool quiet) { turnsQuiet_ = quiet; }

 private:
  // A transform set to what it holds already changes nothing and tells nobody (movers set their
  // facing every step). Bit for bit, so that -0 replacing 0, or a NaN, still counts as a change.
  static bool sameBits(const Vec3& a, const Vec3& b) {
    static_assert(sizeof(Vec3) == 3 * sizeof(float));
    return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
  }
  void setLocalEulerAnglesAndTell(Vec3 local);
  void notifyTransformChanged(bool includeSelf);
  // The local Euler angles or scale changed: the cached rotation goes.
  void turnedOrScaled() {
    localValid_ = false;
    ++linearVersion_;
  }
  Vec3 positionUnderParent() const;
  Vec3 localFromWorld(Vec3 world) const;
  Affine2 localMatrix() const;
  // The rotation of the local Euler angles (before scale), from the cache.
  const Affine2& localRotation() const {
    if (!localValid_) cacheLocalRotation();
    return localRotation_;
  }
  void cacheLocalRotation() const;
  // Right and up of an object under a parent: from its world Euler angles.
  std::pair<Vec2, Vec2> axesUnderParent() const;

  Scene& scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool removed_ = false;
  bool listedForUpdate_ = false;
  std::uint64_t serial_ = 0;
  Vec3 localPosition_;
  Vec3 localEuler_;
  Vec3 localScale_{1, 1, 1};
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Component*> updating_;
  std::vector<Component*> transformListeners_;
  bool turnsQuiet_ = false;
  // Caches: the local rotation (and with scale, the local linear part) until the Euler
  // angles or the scale change; the world matrix until this object or one above it changes
  // (every such change passes through notifyTransformChanged).
  mutable Affine2 localRotation_;
  mutable Affine2 localLinear_;
  mutable Affine2 world_;
  mutable bool localValid_ = false;
  std::uint32_t linearVersion_ = 0;
  mutable bool worldValid_ = false;
};

}  // namespace eng

#include "engine/core/component.h"

namespace eng {

template <class T, class... Args>
T& GameObject::add(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  component->setClassInfo(&classInfo<T>());
  T& ref = *component;
  addComponent(std::move(component));
  return ref;
}

template <class T>
T* GameObject::get() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

}  // namespace eng
