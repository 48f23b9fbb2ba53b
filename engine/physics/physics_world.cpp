#include "engine/physics/physics_world.h"

#include <algorithm>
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

class ClosestHit : public b2RayCastCallback {
 public:
  explicit ClosestHit(std::uint32_t mask) : mask_(mask) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    if (((mask_ >> layerOfFixture(f)) & 1u) == 0) return -1.0f;  // not on a wanted layer: go on
    hit = f;
    this->point = point;
    this->normal = normal;
    this->fraction = fraction;
    return fraction;  // only closer hits from now on
  }
  b2Fixture* hit = nullptr;
  b2Vec2 point{0, 0};
  b2Vec2 normal{0, 0};
  float fraction = 1;

 private:
  std::uint32_t mask_;
};

class PointHits : public b2QueryCallback {
 public:
  PointHits(b2Vec2 p, std::uint32_t mask, bool all) : p_(p), mask_(mask), all_(all) {}
  bool ReportFixture(b2Fixture* f) override {
    if (((mask_ >> layerOfFixture(f)) & 1u) == 0 || !f->TestPoint(p_)) return true;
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
  const b2Vec2 p1(from.x, from.y), p2(to.x, to.y);
  if (!((p2 - p1).LengthSquared() > 0)) return std::nullopt;  // Box2D needs a real segment
  ClosestHit cast(mask);
  impl_->world.RayCast(&cast, p1, p2);
  if (cast.hit == nullptr) return std::nullopt;
  RaycastHit hit;
  hit.object = colliderOf(cast.hit)->impl().record->object;
  hit.point = {cast.point.x, cast.point.y};
  hit.normal = {cast.normal.x, cast.normal.y};
  hit.fraction = cast.fraction;
  return hit;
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
