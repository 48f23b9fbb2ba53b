#pragma once
// Private to engine/physics: what the world keeps per scene object that has physics
// components (its body, its fixtures, what it last looked like, who hears its contacts).
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace eng {

class Component;
class GameObject;
class Rigidbody2D;
class Collider2D;

// The linear part of the object's world transform seen from its body (the body's own
// rotation taken out): scale and mirroring, which reshape the fixtures, not the body.
struct ShapeFrame {
  float a = 1, b = 0, c = 0, d = 1;  // [a c; b d]
  bool operator==(const ShapeFrame&) const = default;
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  float xScale() const { return std::sqrt(a * a + b * b); }
  float yScale() const { return std::sqrt(c * c + d * d); }
};

struct PhysicsObject {
  explicit PhysicsObject(GameObject& o);

  GameObject* object;
  std::weak_ptr<GameObject> weak;
  // Holds a removed object while contact events that name it are still to be dispatched.
  std::shared_ptr<GameObject> keepAlive;

  // The object's physics components (Rigidbody2D, colliders); the first one is the one
  // registered as the object's transform listener.
  std::vector<Component*> members;
  bool rigidbodyDeclared = false;       // a Rigidbody2D is on the object (started or not)
  Rigidbody2D* rigidbody = nullptr;     // set once the Rigidbody2D made its body
  std::vector<Collider2D*> waiting;     // colliders waiting for that body
  std::vector<Collider2D*> colliders;   // colliders with a fixture on `body`
  b2Body* body = nullptr;
  bool ownsStaticBody = false;          // `body` is the object's own static body

  // What the object looked like when the body was last brought in line with it.
  int layer = 0;
  bool active = true;
  ShapeFrame frame;
  b2Vec2 syncedPosition{0, 0};  // the body's pose when it and the object last agreed
  float syncedAngle = 0;
  // The object turned in place since and the body was left at an older angle, which nothing
  // on it can show (centred circles on a body that does not simulate): syncedAngle is then
  // the object's angle, not the body's, and settleTurn puts it on the body when it matters.
  bool turnOffBody = false;
  Vec3 syncedScale{1, 1, 1};  // the object's scale when `frame` was last worked out
  // What `frame` was worked out from, so a plain move need not work it out again.
  bool frameKnown = false;
  std::uint32_t frameVersion = 0;  // the object's linearVersion()
  float frameAngle = 0;            // the body angle taken out

  // Queued for the search of contacts that Box2D does not report (neither body dynamic).
  bool queued = false;
  bool displaced = false;  // moved by displacement (not only created or refiltered)
  bool movedStatic = false;  // a static body that was displaced: it is among the movers
  bool inMovingList = false;

  int pendingEvents = 0;  // queued contact events that name this object

  bool closing = false;     // its object is being removed
  std::size_t membersGone = 0;
  std::size_t allIndex = 0;     // place in the world's list of records
  std::size_t movingIndex = 0;  // place in the world's list of moving records

  // The components that hear contacts: those with a contact callback of their own (the
  // physics components themselves have none). `componentsAdded`: the scene's count of added
  // components, which says whether the list made last time still holds.
  const std::vector<Component*>& receivers(std::uint64_t componentsAdded) {
    if (componentsAdded != seenComponents_) findReceivers(componentsAdded);
    return receivers_;
  }
  // The ContactHook bits of all of them together.
  std::uint8_t hooks(std::uint64_t componentsAdded) {
    if (componentsAdded != seenComponents_) findReceivers(componentsAdded);
    return hooks_;
  }

 private:
  void findReceivers(std::uint64_t componentsAdded);
  std::vector<Component*> receivers_;
  std::uint8_t hooks_ = 0;
  std::uint64_t seenComponents_ = static_cast<std::uint64_t>(-1);
};

inline Collider2D* colliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
// The world's own contact filter decides by layer (32 of them, more than Box2D's 16
// category bits), so a fixture's category field holds its object's layer index.
inline int layerOfFixture(const b2Fixture* f) { return f->GetFilterData().categoryBits; }

}  // namespace eng
