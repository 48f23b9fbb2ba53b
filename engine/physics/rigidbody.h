#pragma once
// A rigid body on its object, made at its start from the designer fields. Without one, an
// object's colliders are static (a body of their own at the object's pose). Moving the
// object by displacement moves the body and wakes it; the physics step moves the object.
// The body's angle is the object's rotation about z; a facing turn (0, 180, 0) leaves it
// alone. Calls before the start are kept and apply when the body is made.
#include <string>

#include "engine/core/component.h"

namespace eng {

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
 public:
  static constexpr const char* kClassName = "Rigidbody2D";
  static void describe(ClassBuilder<Rigidbody2D>& c);
  Rigidbody2D();
  ~Rigidbody2D() override;

  void start() override;
  void onRemove() override;
  void onTransformChanged() override;

  BodyType bodyType() const;
  // Ends the body's contacts (exits); they begin again in the next step if still touching.
  void setBodyType(BodyType type);
  // World units per second.
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  // Adds a force (world units, newtons-like) that the next physics step integrates once:
  // dv = force / mass * dt.
  void addForce(Vec2 force);
  // The set mass decides, whatever the colliders' densities (spread over their areas).
  float mass() const;
  // Sets the mass. A mass of 0 (an egg frozen where it hit) reads back as 0 and is
  // simulated as a very light body that gravity scale 0 holds in place.
  void setMass(float mass);
  float gravityScale() const;
  void setGravityScale(float scale);
  // False before the start, and while Box2D lets the body sleep.
  bool isAwake() const;

  // Designer fields.
  std::string type = "dynamic";  // "dynamic", "kinematic" or "static"
  float initialMass = 1.0f;      // field "mass"
  float initialGravityScale = 1.0f;  // field "gravityScale"
  bool fixedRotation = true;
  float linearDamping = 0.0f;
  bool bullet = false;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
