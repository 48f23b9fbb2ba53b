#pragma once
// Private to engine/physics: the Box2D side of a Rigidbody2D and of a collider.
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigidbody.h"

namespace eng {

struct Rigidbody2D::Impl {
  PhysicsWorld::Impl* world = nullptr;
  PhysicsObject* record = nullptr;
  b2Body* body = nullptr;
  bool removed = false;
  bool configured = false;  // the designer fields were read into the settings below
  // Kept here so that they read back before the body exists and survive type changes.
  BodyType type = BodyType::Dynamic;
  float mass = 1.0f;
  float gravityScale = 1.0f;
  Vec2 velocity;       // asked for before the body existed
  Vec2 pendingForce;   // added before the body existed
};

struct Collider2D::Impl {
  PhysicsWorld::Impl* world = nullptr;
  PhysicsObject* record = nullptr;
  b2Fixture* fixture = nullptr;
  bool removed = false;
  bool circle = false;  // a CircleCollider2D (known once, at its attach)
  // A mover's near box (see PhysicsWorld::Impl::refreshNear), its place in the tree of
  // movers (-1: none), the movers whose near boxes overlap it, and the static fixtures inside
  // the box, gathered at staticEpoch nearEpoch (0: not gathered).
  b2AABB nearBox{};
  int nearProxy = -1;
  std::vector<Collider2D*> nearMovers;
  std::vector<b2Fixture*> nearStatics;
  std::uint64_t nearEpoch = 0;
};

// A mass of 0 reads back as 0 but Box2D needs a positive one for a dynamic body.
constexpr float kTinyMass = 1e-4f;

b2BodyType toBox2D(BodyType type);

}  // namespace eng
