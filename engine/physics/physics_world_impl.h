#pragma once
// Private to engine/physics: the Box2D world of a scene and everything the runtime adds to
// it (object records, the layer matrix, contact events, the pairs Box2D does not report).
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/physics_object.h"
#include "engine/physics/physics_world.h"

namespace eng {

class Log;

constexpr int kMaxLayers = 32;

enum class ContactKind : std::uint8_t { Collision, Trigger };
enum class ContactPhase : std::uint8_t { Enter, Stay, Exit };

// A collider pair, smaller address first (used as a key only, never dereferenced).
struct PairKey {
  const Collider2D* a;
  const Collider2D* b;
  PairKey(const Collider2D* x, const Collider2D* y) : a(x < y ? x : y), b(x < y ? y : x) {}
  bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
  std::size_t operator()(const PairKey& k) const {
    const auto x = reinterpret_cast<std::uintptr_t>(k.a), y = reinterpret_cast<std::uintptr_t>(k.b);
    return std::hash<std::uintptr_t>()(x * 0x9E3779B97F4A7C15ull ^ (y + (x << 6) + (x >> 2)));
  }
};

inline ContactKind currentKind(const b2Fixture* a, const b2Fixture* b) {
  return a->IsSensor() || b->IsSensor() ? ContactKind::Trigger : ContactKind::Collision;
}

struct ContactEvent {
  PhysicsObject* a;
  PhysicsObject* b;
  PairKey key;
  std::uint64_t serial;  // order of recording, to match an exit with a later enter
  bool cancelled = false;
};

// A pair of non-dynamic fixtures found touching by the world itself.
struct ManualPair {
  Collider2D* a;
  Collider2D* b;
  ContactKind kind;
  bool alive = true;
};

struct PhysicsWorld::Impl : public b2ContactListener, public b2ContactFilter {
  Impl(Scene& scene, Log& log);
  ~Impl() override;

  Scene& scene;
  Log& log;
  b2World world{b2Vec2(0.0f, -9.81f)};

  // --- Layers: bit b of matrix[a] is set when layers a and b collide.
  std::array<std::uint32_t, kMaxLayers> matrix;
  std::array<int, kMaxLayers> fixturesOnLayer{};
  bool layersCollide(int a, int b) const { return ((matrix[a] >> b) & 1u) != 0; }

  // --- Object records.
  std::unordered_map<GameObject*, std::unique_ptr<PhysicsObject>> records;  // lookup only
  std::vector<PhysicsObject*> all;     // every live record
  std::vector<PhysicsObject*> moving;  // records with a dynamic or kinematic body
  std::vector<std::unique_ptr<PhysicsObject>> retired;  // removed, events still pending

  PhysicsObject& join(GameObject& object, Component& member);
  // A member's onRemove: the object is going (components are never removed one by one),
  // so the first one takes the body with every fixture away at once.
  void removeObject(PhysicsObject& record, Component& member);
  void retire(PhysicsObject& record);
  void createStaticBody(PhysicsObject& record);
  // Destroys the body with its fixtures (Box2D reports the end of each touching contact)
  // and returns the colliders that had them.
  std::vector<Collider2D*> dropBody(PhysicsObject& record);
  void attach(PhysicsObject& record, Collider2D& collider);
  void applyMass(PhysicsObject& record);
  // Brings the body in line with its object after a displacement, a layer change, a change
  // of the active flag or of scale and mirroring.
  void syncFromObject(PhysicsObject& record);
  void reshape(PhysicsObject& record);
  // Puts an angle kept off the body (turnOffBody) on it, before anything relies on it.
  void settleTurn(PhysicsObject& record);
  void setEnabled(PhysicsObject& record, bool enabled);
  void refilter(PhysicsObject& record);
  void setMoving(PhysicsObject& record, bool isMoving);
  // Writes the poses of awake dynamic and kinematic bodies into their objects.
  void syncToObjects();
  std::vector<std::pair<int, PhysicsObject*>> syncScratch;

  // --- Contacts. Events wait in buckets, one per kind and phase, until dispatch.
  std::array<std::vector<ContactEvent>, 6> queued;
  std::array<std::vector<ContactEvent>, 6> dispatching;
  std::uint64_t serial = 0;
  bool inDispatch = false;
  void record(ContactPhase phase, ContactKind kind, Collider2D& a, Collider2D& b);
  void deliver(PhysicsObject& self, PhysicsObject& other, ContactPhase phase, ContactKind kind);
  void dispatch();
  void cancelExitThenEnter(std::vector<ContactEvent>& exits, std::vector<ContactEvent>& enters);
  void freeRetired();

  // Pairs whose collider switched between solid and trigger while touching keep the kind
  // they had at their enter.
  std::unordered_map<PairKey, ContactKind, PairKeyHash> switchedPairs;
  ContactKind kindOf(const b2Fixture* a, const b2Fixture* b) const;
  // Before a collider switches between solid and trigger: keeps the kinds of its touching
  // pairs and wakes what touches it.
  void rememberKinds(Collider2D& collider);
  // Box2D does not wake what rests on a body that is moved by SetTransform.
  void wakeOverlapping(const b2Fixture& fixture);
  void wakeTouching(b2Body* body);
  void collectStays();
  // Whether a component on either side has the stay callback of that kind.
  bool stayHeard(ContactKind kind, Collider2D& a, Collider2D& b) const;

  // --- Pairs Box2D does not report (kinematic-static, kinematic-kinematic, and static-static
  // when one was displaced), found with the broadphase after each step and displacement.
  std::vector<ManualPair> manualPairs;
  std::unordered_set<PairKey, PairKeyHash> manualKeys;
  std::vector<PhysicsObject*> manualQueue;
  bool manualDirty = false;
  std::vector<b2Fixture*> queryScratch;
  void queueManual(PhysicsObject& record, bool displaced);
  void updateManualPairs(bool withStays);
  bool manualStillTouching(const ManualPair& p) const;
  // A new pair of c's fixture f with g, if they touch and may meet.
  void meetIfTouching(Collider2D& c, b2Fixture& f, b2Fixture& g, bool staticSelf, bool displaced);
  // Movers (colliders on kinematic bodies, and on static ones once carried by their objects)
  // do not search the whole world after each move: each keeps the static fixtures around it
  // (in its near box, a margin larger than itself) while it stays inside that box and no
  // static fixture came, went, woke or changed type since (staticEpoch). Movers sit with their
  // near boxes in a tree of movers; two movers whose near boxes overlap know each other.
  std::uint64_t staticEpoch = 1;
  b2DynamicTree movers;
  std::vector<Collider2D*> moverScratch;
  void staticsChanged() { ++staticEpoch; }
  static bool isMover(const PhysicsObject& record);
  void refreshNear(Collider2D& c);
  void meetNear(Collider2D& c, bool staticSelf);
  void dropNear(Collider2D& c);
  void leaveNearMovers(Collider2D& c);
  // Before a body changes type: what the near boxes rely on changes with it.
  void typeChanging(PhysicsObject& record, b2BodyType to);
  // Ends (with an exit) the pairs of a collider, or of every collider of a record.
  void endManualPairs(const Collider2D* collider);
  void endManualPairs(const PhysicsObject& record);

  // --- Box2D callbacks (inside Step, or inside fixture and body removal): record only.
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
};

}  // namespace eng
