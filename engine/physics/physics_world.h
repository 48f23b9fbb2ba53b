#pragma once
// 2D physics on Box2D 2.4 for one scene: bodies and colliders, contact events of every
// kind the game uses (also between objects moved by displacement and static or kinematic
// ones, which Box2D alone does not report), named layers with a run-time collision matrix,
// line casts and point queries.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace eng {

class Scene;
class GameObject;
class Rigidbody2D;
class Collider2D;

struct RaycastHit {
  GameObject* object = nullptr;
  Vec2 point;
  Vec2 normal;
  float fraction = 0;  // 0 at the start of the cast, 1 at its end
};

// Named layers, shared by every scene of a run: a name gets its index on first use.
// Index 0 is "Default". At most 32 layers.
int layerIndex(std::string_view name);
const std::string& layerName(int index);
// A mask with the bits of the named layers.
std::uint32_t layerMask(std::initializer_list<std::string_view> names);

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld();

  // Advances the simulation by `dt` seconds (one step) and moves the bodies' objects.
  void step(float dt);
  // Calls the contact callbacks collected since the last call: collision enter, stay and
  // exit, then trigger enter, stay and exit; stay comes once per physics step per pair.
  void dispatchContacts();

  // Collisions between two layers on or off; takes effect on existing contacts at once.
  void setLayerCollision(int layerA, int layerB, bool collide);
  bool layerCollision(int layerA, int layerB) const;

  // The first collider (solid or trigger) on the segment from `from` to `to` whose object's
  // layer is in `mask`. A cast that starts inside a collider does not hit that collider.
  std::optional<RaycastHit> linecast(Vec2 from, Vec2 to, std::uint32_t mask) const;
  // The object of a collider that contains `point`, among the layers in `mask`.
  GameObject* overlapPoint(Vec2 point, std::uint32_t mask = 0xffffffffu) const;

  Vec2 gravity() const;
  void setGravity(Vec2 g);

  // --- Used by Rigidbody2D and Collider2D.
  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  Scene& scene_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
