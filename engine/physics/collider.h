#pragma once
// Box and circle colliders, solid or trigger (switchable at run time). A collider belongs to
// the Rigidbody2D of its object (whichever of the two starts first), or to the object's own
// static body when it has none. Size, radius and offset are in the object's local units:
// its scale stretches them and a facing turn mirrors the offset, as it does the sprite.
// The object's layer decides what the collider meets (see PhysicsWorld).
#include "engine/core/component.h"

namespace eng {

class Collider2D : public Component {
 public:
  ~Collider2D() override;
  void start() override;
  void onRemove() override;
  void onTransformChanged() override;

  bool isTrigger() const { return trigger_; }
  // A solid collider turned into a trigger lets its body fall through what it stood on (and
  // what stood on it falls through); the exits come when the two are clear of each other,
  // as collision exits, since a touching pair keeps the kind it had at its enter.
  void setTrigger(bool trigger);

  // Designer fields.
  Vec2 offset;
  bool trigger_ = false;  // field "isTrigger"
  float friction = 0.0f;
  float bounciness = 0.0f;
  float density = 1.0f;  // kept on the fixture; the body's mass is the Rigidbody2D's

  struct Impl;
  Impl& impl() { return *impl_; }

 protected:
  Collider2D();

 private:
  std::unique_ptr<Impl> impl_;
};

class BoxCollider2D : public Collider2D {
 public:
  static constexpr const char* kClassName = "BoxCollider2D";
  static void describe(ClassBuilder<BoxCollider2D>& c);
  Vec2 size{1, 1};
};

class CircleCollider2D : public Collider2D {
 public:
  static constexpr const char* kClassName = "CircleCollider2D";
  static void describe(ClassBuilder<CircleCollider2D>& c);
  float radius = 0.5f;
};

}  // namespace eng
