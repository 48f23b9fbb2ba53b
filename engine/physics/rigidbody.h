#pragma once
// A rigid body on its object. Without one, an object's colliders are static.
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
  void setBodyType(BodyType type);
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  // Adds a force (world units, newtons-like) that the next physics step integrates once:
  // dv = force / mass * dt.
  void addForce(Vec2 force);
  float mass() const;
  // Sets the mass. A mass of 0 (an egg frozen where it hit) reads back as 0 and is
  // simulated as a very light body that gravity scale 0 holds in place.
  void setMass(float mass);
  float gravityScale() const;
  void setGravityScale(float scale);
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
