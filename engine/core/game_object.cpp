/*
 * Keeps each object's transform in step with its parent and children, and runs its components'
 * messages. Setters store local values; world values are worked out on demand by walking up the
 * parents, and the matrices are cached. A change goes through notifyTransformChanged(), which
 * drops the world cache, tells the listeners and repeats this for every object below. Changes of
 * angle or scale must call turnedOrScaled() first, or listeners would read the old rotation.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace eng {

// weak_from_this() is empty until a shared_ptr owns the object, so a reference made inside the
// GameObject constructor stays null.
ObjectRef::ObjectRef(GameObject* object) {
  if (object != nullptr && !object->isRemoved()) {
    ptr_ = object->weak_from_this();
    if (!ptr_.expired()) object_ = object;
  }
}

GameObject* ObjectRef::get() const {
  // The expiry test must come before any use of object_, a raw pointer that dangles once the
  // object is destroyed.
  if (object_ == nullptr || ptr_.expired()) return nullptr;
  return object_->isRemoved() ? nullptr : object_;
}

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// Layers share the transform notice, so listeners on this object and on all objects below it are
// called.
void GameObject::setLayer(int layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  notifyTransformChanged(true);
}

void GameObject::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  notifyTransformChanged(true);  // bodies follow the active flag
}

namespace {

// The xy block of the rotation Ry(y) * Rx(x) * Rz(z), the usual order for Euler angles in
// games: z first, then x, then y.
void rotationBlock(Vec3 euler, float& a, float& b, float& c, float& d) {
  const float cx = std::cos(euler.x * kDegToRad), sx = std::sin(euler.x * kDegToRad);
  const float cy = std::cos(euler.y * kDegToRad), sy = std::sin(euler.y * kDegToRad);
  const float cz = std::cos(euler.z * kDegToRad), sz = std::sin(euler.z * kDegToRad);
  // Column 0 = R * (1,0,0), column 1 = R * (0,1,0); keep their x and y.
  a = cy * cz + sy * sx * sz;
  // With (0, 0, 90) the columns are (0, 1) and (-1, 0), a quarter turn; with (0, 180, 0) they are
  // (-1, 0) and (0, 1), a mirror.
  b = cx * sz;
  c = -cy * sz + sy * sx * cz;
  d = cx * cz;
}

// Exact values for the turns the game uses all the time (0, 90, 180, 270), so that facing
// left is an exact mirror and not off by a rounding error.
float snap(float v) {
  // Inputs lie within -1 to 1, so only values next to -1, 0 or 1 are changed; the cosine of 90
  // degrees, a tiny nonzero float, becomes zero.
  const float r = std::round(v);
  return std::fabs(v - r) < 1e-6f ? r : v;
}

}  // namespace

void GameObject::cacheLocalRotation() const {
  Affine2& r = localRotation_;
  rotationBlock(localEuler_, r.a, r.b, r.c, r.d);
  r.a = snap(r.a);
  r.b = snap(r.b);
  r.c = snap(r.c);
  r.d = snap(r.d);
  // Scale x stretches the first column and scale y the second; scale z has no part. Half a turn
  // about y with scale (2, 3, 1) gives columns (-2, 0) and (0, 3).
  localLinear_ = {r.a * localScale_.x, r.b * localScale_.x, r.c * localScale_.y, r.d * localScale_.y, {}};
  localValid_ = true;
}

Affine2 GameObject::localMatrix() const {
  // Called for its side effect: it refills localLinear_ along with the rotation when the cache is
  // stale.
  localRotation();
  Affine2 m = localLinear_;
  m.t = localPosition_.xy();
  return m;
}

Affine2 GameObject::worldMatrix() const {
  if (worldValid_) return world_;
  const Affine2 local = localMatrix();
  if (parent_ == nullptr) {
    world_ = local;
  } else {
    const Affine2 p = parent_->worldMatrix();
    Affine2& w = world_;
    // Parent times local, in that order. Under a parent at (10, 0) turned 90 degrees about z, a
    // child at local (2, 0) lands at (10, 2).
    w.a = p.a * local.a + p.c * local.b;
    w.b = p.b * local.a + p.d * local.b;
    w.c = p.a * local.c + p.c * local.d;
    w.d = p.b * local.c + p.d * local.d;
    w.t = p.apply(local.t);
  }
  worldValid_ = true;
  return world_;
}

// Depth is not in the matrix: z simply adds up along the parents, untouched by their rotation or
// scale. Needs a parent.
Vec3 GameObject::positionUnderParent() const {
  const Vec2 xy = worldMatrix().t;
  return {xy.x, xy.y, parent_->position().z + localPosition_.z};
}

// Undoes the parent's matrix. For a parent at (10, 0) turned 90 degrees about z, world (10, 2)
// gives rel (0, 2), det 1 and local (2, 0).
Vec3 GameObject::localFromWorld(Vec3 world) const {
  if (parent_ == nullptr) return world;
  const Affine2 p = parent_->worldMatrix();
  const float det = p.a * p.d - p.b * p.c;
  const Vec2 rel = world.xy() - p.t;
  Vec2 local = rel;
  // The determinant is near zero when the parent is scaled to nothing or seen edge-on (90 degrees
  // about y). No inverse exists then, so the plain offset is kept instead of dividing.
  if (std::fabs(det) > 1e-9f) local = {(p.d * rel.x - p.c * rel.y) / det, (-p.b * rel.x + p.a * rel.y) / det};
  return {local.x, local.y, world.z - parent_->position().z};
}

void GameObject::setPosition(Vec3 world) { setLocalPosition(localFromWorld(world)); }

void GameObject::setLocalPosition(Vec3 local) {
  if (sameBits(local, localPosition_)) return;
  localPosition_ = local;
  notifyTransformChanged(true);
}

// Angles subtract part by part, the reverse of eulerAngles(), without wrapping: world y 0 under a
// parent at 180 stores -180.
void GameObject::setEulerAngles(Vec3 world) { setLocalEulerAngles(parent_ == nullptr ? world : world - parent_->eulerAngles()); }

void GameObject::setLocalEulerAnglesAndTell(Vec3 local) {
  if (sameBits(local, localEuler_)) return;
  localEuler_ = local;
  turnedOrScaled();
  notifyTransformChanged(true);
}

void GameObject::setLocalScale(Vec3 scale) {
  if (sameBits(scale, localScale_)) return;
  localScale_ = scale;
  // Scale does not alter the rotation, but localLinear_ shares its valid flag, so both are
  // rebuilt.
  turnedOrScaled();
  notifyTransformChanged(true);
}

// The axes have unit length, so scale does not stretch the step. Facing left, delta (1, 0, 0)
// moves the object by -1 in x.
void GameObject::translate(Vec3 delta) {
  const Vec2 r = right(), u = up();
  const Vec3 p = position();
  const Vec3 moved{p.x + r.x * delta.x + u.x * delta.y, p.y + r.y * delta.x + u.y * delta.y, p.z + delta.z};
  // A top-level object's world position is its local one: no conversion needed.
  if (parent_ == nullptr) setLocalPosition(moved);
  else setPosition(moved);
}

void GameObject::translateWorld(Vec3 delta) { setPosition(position() + delta); }

std::pair<Vec2, Vec2> GameObject::axesUnderParent() const {
  float a, b, c, d;
  // Built from the summed Euler angles and not from the world matrix, which would bring in the
  // scale of the objects above.
  rotationBlock(eulerAngles(), a, b, c, d);
  return {{snap(a), snap(b)}, {snap(c), snap(d)}};
}

// The local scale is kept, so the drawn size may change under a scaled parent. The new parent must
// not lie below this object, since the tree is walked recursively.
void GameObject::setParent(GameObject* parent) {
  if (parent == parent_ || parent == this) return;
  turnsQuiet_ = false;
  // Both must be read before parent_ changes, as they are computed through it.
  const Vec3 worldPos = position();
  const Vec3 worldEuler = eulerAngles();
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  localEuler_ = parent_ == nullptr ? worldEuler : worldEuler - parent_->eulerAngles();
  turnedOrScaled();
  worldValid_ = false;  // the parent changed before the position is worked out below
  // Told even when the local position comes out as it was: the parent is new.
  localPosition_ = localFromWorld(worldPos);
  notifyTransformChanged(true);
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
  // The component needs its class info already, because info() is read below; add<T>() sets it
  // before calling here. The returned reference stays valid as the list grows, since only the
  // owning pointers move.
  component->attach(*this);
  components_.push_back(std::move(component));
  Component& c = *components_.back();
  scene_.markStartPending();  // its creation callback runs at the next Scene::start()
  scene_.noteComponentAdded();
  if (c.info().hasUpdate) {
    updating_.push_back(&c);
    scene_.noteUpdater(*this);
  }
  return c;
}

int GameObject::sendMessage(std::string_view method, const MessageArg& arg) {
  int receivers = 0;
  const std::string key(method);
  // Index loop: a receiver may add components to its own object.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // Refers to the component itself and not to its slot in the list, so it survives growth.
    // Components added by a receiver are reached too, as the size is read anew each round.
    Component& c = *components_[i];
    const auto it = c.info().messages.find(key);
    if (it == c.info().messages.end()) continue;
    it->second(c, arg);
    ++receivers;
  }
  return receivers;
}

void GameObject::setPoseFromPhysics(Vec2 position, float angleZDegrees) {
  // Physics works in the plane, so the object's present world z is passed through unchanged.
  localPosition_ = localFromWorld({position.x, position.y, this->position().z});
  const float z = parent_ == nullptr ? angleZDegrees : angleZDegrees - parent_->eulerAngles().z;
  // A body that only slides keeps its cached rotation and its linearVersion().
  if (z != localEuler_.z) {
    localEuler_.z = z;
    turnedOrScaled();
  }
  // This object's own listeners are skipped, but its world cache is still dropped and the
  // listeners of its children are told.
  notifyTransformChanged(false);
}

void GameObject::removeTransformListener(Component* c) {
  transformListeners_.erase(std::remove(transformListeners_.begin(), transformListeners_.end(), c),
                            transformListeners_.end());
}

void GameObject::notifyTransformChanged(bool includeSelf) {
  // Cleared before the calls, so a listener that asks for this object's world matrix gets the new
  // one. Listeners must not register, unregister or re-parent in ways that alter the lists being
  // walked here.
  worldValid_ = false;
  if (includeSelf) {
    for (Component* c : transformListeners_) c->onTransformChanged();
  }
  for (GameObject* child : children_) child->notifyTransformChanged(true);
}

}  // namespace eng
