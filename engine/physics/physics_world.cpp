#include "engine/physics/physics_world.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/component_state.h"

namespace eng {

namespace {

// Box2D's recommended iterations; the game's bodies are few and simple.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool validLayer(int layer) { return layer >= 0 && layer < kMaxLayers; }

bool onMask(std::uint32_t mask, const b2Fixture* f) { return ((mask >> layerOfFixture(f)) & 1u) != 0; }

const b2BroadPhase& broadPhaseOf(const b2World& world) { return world.GetContactManager().m_broadPhase; }

const b2FixtureProxy& proxyOf(const b2BroadPhase& broadPhase, int proxyId) {
  return *static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
}

// The closest hit on the masked layers, as b2World::RayCast with a callback that skips other
// layers would find it, but a fixture on another layer is skipped before its shape is cast.
class ClosestHit {
 public:
  ClosestHit(const b2BroadPhase& broadPhase, std::uint32_t mask) : broadPhase_(broadPhase), mask_(mask) {}
  float RayCastCallback(const b2RayCastInput& input, int proxyId) {
    const b2FixtureProxy& proxy = proxyOf(broadPhase_, proxyId);
    if (!onMask(mask_, proxy.fixture)) return -1.0f;  // not on a wanted layer: go on
    b2RayCastOutput out;
    if (!proxy.fixture->RayCast(&out, input, proxy.childIndex)) return input.maxFraction;
    hit = proxy.fixture;
    point = (1.0f - out.fraction) * input.p1 + out.fraction * input.p2;
    normal = out.normal;
    fraction = out.fraction;
    return fraction;  // only closer hits from now on
  }
  b2Fixture* hit = nullptr;
  b2Vec2 point{0, 0};
  b2Vec2 normal{0, 0};
  float fraction = 1;

 private:
  const b2BroadPhase& broadPhase_;
  std::uint32_t mask_;
};

// Whether a masked fixture lies on one of the segments: every fixture whose box meets the
// segments' common box is cast against each segment, and the search ends at the first hit.
// A fixture that a segment hits lies in that box, so this finds exactly what a line cast per
// segment would.
class AnyOnSegments {
 public:
  AnyOnSegments(const b2BroadPhase& broadPhase, std::span<const PhysicsWorld::Segment> segments, std::uint32_t mask)
      : broadPhase_(broadPhase), segments_(segments), mask_(mask) {}
  bool QueryCallback(int proxyId) {
    const b2FixtureProxy& proxy = proxyOf(broadPhase_, proxyId);
    if (!onMask(mask_, proxy.fixture)) return true;
    for (const PhysicsWorld::Segment& s : segments_) {
      b2RayCastInput input;
      input.p1.Set(s.from.x, s.from.y);
      input.p2.Set(s.to.x, s.to.y);
      input.maxFraction = 1;
      if (!((input.p2 - input.p1).LengthSquared() > 0)) continue;  // as linecast: no segment, no hit
      b2RayCastOutput out;
      if (proxy.fixture->RayCast(&out, input, proxy.childIndex)) {
        found = true;
        return false;
      }
    }
    return true;
  }
  bool found = false;

 private:
  const b2BroadPhase& broadPhase_;
  std::span<const PhysicsWorld::Segment> segments_;
  std::uint32_t mask_;
};

class PointHits : public b2QueryCallback {
 public:
  PointHits(b2Vec2 p, std::uint32_t mask, bool all) : p_(p), mask_(mask), all_(all) {}
  bool ReportFixture(b2Fixture* f) override {
    if (!onMask(mask_, f) || !f->TestPoint(p_)) return true;
    GameObject* o = colliderOf(f)->impl().record->object;
    if (std::find(hits.begin(), hits.end(), o) == hits.end()) hits.push_back(o);
    return all_;
  }
  std::vector<GameObject*> hits;

 private:
  b2Vec2 p_;
  std::uint32_t mask_;
  bool all_;
};

std::vector<GameObject*> queryPoint(const b2World& world, Vec2 point, std::uint32_t mask, bool all) {
  const b2Vec2 p(point.x, point.y);
  b2AABB box;
  box.lowerBound = p - b2Vec2(1e-3f, 1e-3f);
  box.upperBound = p + b2Vec2(1e-3f, 1e-3f);
  PointHits query(p, mask, all);
  world.QueryAABB(&query, box);
  return std::move(query.hits);
}

}  // namespace

PhysicsWorld::Impl::Impl(Scene& s, Log& l) : scene(s), log(l) {
  matrix.fill(0xFFFFFFFFu);
  world.SetContactListener(this);
  world.SetContactFilter(this);
}

PhysicsWorld::Impl::~Impl() {
  // Nothing is dispatched any more; freeing the retired records may free their objects.
  for (auto& bucket : queued) bucket.clear();
  for (auto& bucket : dispatching) bucket.clear();
  world.SetContactListener(nullptr);
  std::vector<std::unique_ptr<PhysicsObject>> done = std::move(retired);
  done.clear();
}

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene), impl_(std::make_unique<Impl>(scene, scene.runtime().log())) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float dt) {
  if (!(dt > 0)) return;
  impl_->world.Step(dt, kVelocityIterations, kPositionIterations);
  impl_->syncToObjects();
  impl_->collectStays();
  impl_->updateManualPairs(true);
}

void PhysicsWorld::dispatchContacts() { impl_->dispatch(); }

void PhysicsWorld::setLayerCollision(int layerA, int layerB, bool collide) {
  if (!validLayer(layerA) || !validLayer(layerB)) {
    impl_->log.error("setLayerCollision: no layer " + std::to_string(validLayer(layerA) ? layerB : layerA));
    return;
  }
  Impl& w = *impl_;
  if (w.layersCollide(layerA, layerB) == collide) return;  // the usual case: asked every frame
  if (collide) {
    w.matrix[layerA] |= 1u << layerB;
    w.matrix[layerB] |= 1u << layerA;
  } else {
    w.matrix[layerA] &= ~(1u << layerB);
    w.matrix[layerB] &= ~(1u << layerA);
  }
  // Every pair concerned has a fixture on each layer: refiltering the smaller side is enough.
  const int side = w.fixturesOnLayer[layerA] <= w.fixturesOnLayer[layerB] ? layerA : layerB;
  for (PhysicsObject* r : w.all) {
    if (r->layer == side && !r->colliders.empty()) w.refilter(*r);
  }
  w.manualDirty = true;
}

bool PhysicsWorld::layerCollision(int layerA, int layerB) const {
  if (!validLayer(layerA) || !validLayer(layerB)) return false;
  return impl_->layersCollide(layerA, layerB);
}

std::optional<RaycastHit> PhysicsWorld::linecast(Vec2 from, Vec2 to, std::uint32_t mask) const {
  b2RayCastInput input;
  input.p1.Set(from.x, from.y);
  input.p2.Set(to.x, to.y);
  input.maxFraction = 1;
  if (!((input.p2 - input.p1).LengthSquared() > 0)) return std::nullopt;  // Box2D needs a real segment
  const b2BroadPhase& broadPhase = broadPhaseOf(impl_->world);
  ClosestHit cast(broadPhase, mask);
  broadPhase.RayCast(&cast, input);
  if (cast.hit == nullptr) return std::nullopt;
  RaycastHit hit;
  hit.object = colliderOf(cast.hit)->impl().record->object;
  hit.point = {cast.point.x, cast.point.y};
  hit.normal = {cast.normal.x, cast.normal.y};
  hit.fraction = cast.fraction;
  return hit;
}

bool PhysicsWorld::anyOnSegments(std::span<const Segment> segments, std::uint32_t mask) const {
  if (mask == 0 || segments.empty()) return false;
  b2AABB box;
  box.lowerBound.Set(segments[0].from.x, segments[0].from.y);
  box.upperBound = box.lowerBound;
  for (const Segment& s : segments) {
    for (const Vec2 end : {s.from, s.to}) {
      box.lowerBound = b2Min(box.lowerBound, b2Vec2(end.x, end.y));
      box.upperBound = b2Max(box.upperBound, b2Vec2(end.x, end.y));
    }
  }
  const b2BroadPhase& broadPhase = broadPhaseOf(impl_->world);
  AnyOnSegments query(broadPhase, segments, mask);
  broadPhase.Query(&query, box);
  return query.found;
}

GameObject* PhysicsWorld::overlapPoint(Vec2 point, std::uint32_t mask) const {
  const std::vector<GameObject*> hits = queryPoint(impl_->world, point, mask, false);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<GameObject*> PhysicsWorld::overlapPointAll(Vec2 point, std::uint32_t mask) const {
  return queryPoint(impl_->world, point, mask, true);
}

Vec2 PhysicsWorld::gravity() const {
  const b2Vec2 g = impl_->world.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::setGravity(Vec2 g) { impl_->world.SetGravity(b2Vec2(g.x, g.y)); }

}  // namespace eng
