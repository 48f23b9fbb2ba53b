#pragma once
// 2D physics on Box2D 2.4 for one scene: bodies and colliders, contact events of every
// kind the game uses (also between objects moved by displacement and static or kinematic
// ones, which Box2D alone does not report), named layers with a run-time collision matrix,
// line casts and point queries.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
// Index 0 is "Default" (also for an empty name). At most 32 layers: a name beyond that is
// reported once on stderr and gets 0.
int layerIndex(std::string_view name);
// The name of a layer index; empty for an index that has none.
const std::string& layerName(int index);
// A mask with the bits of the named layers.
std::uint32_t layerMask(std::initializer_list<std::string_view> names);

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld();

  // Advances the simulation by `dt` seconds (one step; nothing for dt <= 0), writes the
  // poses of awake dynamic and kinematic bodies into their objects and collects the stays
  // of every touching pair, also of pairs that Box2D does not report.
  void step(float dt);
  // Calls the contact callbacks collected since the last call, each to every enabled
  // component of both objects: collision enter, stay, exit, then trigger enter, stay,
  // exit; each group in the order the contacts happened. A pair is a trigger pair when
  // either collider was a trigger at its enter, and keeps that kind until its exit. Stay
  // comes once per physics step per touching pair (none while paused). Objects removed or
  // inactive by then get nothing; the other side of a removed object still gets its exit.
  // Callbacks may change anything; what that causes comes with the next call.
  void dispatchContacts();

  // Collisions (and trigger contacts) between two layers on or off, for this scene's world;
  // takes effect on existing contacts at once (the next step no longer solves them, and
  // their exits come). Cheap when the setting does not change, as the game asks every frame.
  void setLayerCollision(int layerA, int layerB, bool collide);
  bool layerCollision(int layerA, int layerB) const;

  // The first collider (solid or trigger) on the segment from `from` to `to` whose object's
  // layer is in `mask`. A cast that starts inside a collider does not hit that collider.
  std::optional<RaycastHit> linecast(Vec2 from, Vec2 to, std::uint32_t mask) const;
  struct Segment {
    Vec2 from, to;
  };
  // Whether linecast would hit anything on one of the segments, for a caller that needs no
  // more than that (is there ground under her feet?): one search of the world for all of
  // them, ended by the first collider found, and no point or normal worked out. A segment of
  // no length hits nothing, as with linecast.
  bool anyOnSegments(std::span<const Segment> segments, std::uint32_t mask) const;
  // The object of a collider (solid or trigger) that contains `point`, among the layers in
  // `mask`; null when there is none. Inactive objects have no colliders here.
  GameObject* overlapPoint(Vec2 point, std::uint32_t mask = 0xffffffffu) const;
  // Every object with a collider that contains `point`, each once.
  std::vector<GameObject*> overlapPointAll(Vec2 point, std::uint32_t mask = 0xffffffffu) const;

  // World units per second squared; (0, -9.81) unless set.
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
