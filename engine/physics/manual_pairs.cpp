// The pairs Box2D never reports because neither body is dynamic: a kinematic bat over a
// static candy, two kinematic movers, a static thing moved by its object onto another. They
// are found after each step and displacement, and end when their shapes stop overlapping.
#include <algorithm>

#include "engine/physics/component_state.h"

namespace eng {

namespace {

// How far a mover's near box reaches beyond it: a mover at 2 units a second gathers its
// surroundings again about every 15 steps.
constexpr float kNearMargin = 0.5f;
// Box2D counts shapes this close as overlapping: their boxes may be apart by as much.
constexpr float kTouchSlack = 1e-4f;

b2AABB grown(const b2AABB& box, float by) {
  b2AABB out;
  out.lowerBound = box.lowerBound - b2Vec2(by, by);
  out.upperBound = box.upperBound + b2Vec2(by, by);
  return out;
}

class CollectFixtures : public b2QueryCallback {
 public:
  explicit CollectFixtures(std::vector<b2Fixture*>& out) : out_(out) {}
  bool ReportFixture(b2Fixture* f) override {
    out_.push_back(f);
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
};

class CollectColliders {
 public:
  CollectColliders(const b2DynamicTree& tree, std::vector<Collider2D*>& out) : tree_(tree), out_(out) {}
  bool QueryCallback(int32 proxy) {
    out_.push_back(static_cast<Collider2D*>(tree_.GetUserData(proxy)));
    return true;
  }

 private:
  const b2DynamicTree& tree_;
  std::vector<Collider2D*>& out_;
};

}  // namespace

void PhysicsWorld::Impl::queueManual(PhysicsObject& r, bool displaced) {
  if (!r.queued) {
    r.queued = true;
    manualQueue.push_back(&r);
  }
  r.displaced = r.displaced || displaced;
  manualDirty = true;
}

bool PhysicsWorld::Impl::manualStillTouching(const ManualPair& p) const {
  const b2Fixture* fa = p.a->impl().fixture;
  const b2Fixture* fb = p.b->impl().fixture;
  if (fa == nullptr || fb == nullptr) return false;
  const b2Body* ba = fa->GetBody();
  const b2Body* bb = fb->GetBody();
  if (!ba->IsEnabled() || !bb->IsEnabled()) return false;
  if (ba->GetType() == b2_dynamicBody || bb->GetType() == b2_dynamicBody) return false;
  if (!layersCollide(layerOfFixture(fa), layerOfFixture(fb))) return false;
  return b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, ba->GetTransform(), bb->GetTransform());
}

void PhysicsWorld::Impl::endManualPairs(const Collider2D* collider) {
  bool any = false;
  for (ManualPair& p : manualPairs) {
    if (!p.alive || (p.a != collider && p.b != collider)) continue;
    p.alive = false;
    any = true;
    manualKeys.erase(PairKey(p.a, p.b));
    record(ContactPhase::Exit, p.kind, *p.a, *p.b);
  }
  if (any) std::erase_if(manualPairs, [](const ManualPair& p) { return !p.alive; });
}

void PhysicsWorld::Impl::endManualPairs(const PhysicsObject& r) {
  if (manualPairs.empty()) return;
  for (const Collider2D* c : r.colliders) endManualPairs(c);
}

void PhysicsWorld::Impl::meetIfTouching(Collider2D& c, b2Fixture& f, b2Fixture& g, bool staticSelf, bool displaced) {
  b2Body* body = f.GetBody();
  b2Body* other = g.GetBody();
  // Box2D reports every pair with a dynamic body itself.
  if (other == body || other->GetType() == b2_dynamicBody || !other->IsEnabled()) return;
  // Static things meet each other only when one of them was moved.
  if (staticSelf && !displaced && other->GetType() == b2_staticBody) return;
  if (!layersCollide(layerOfFixture(&f), layerOfFixture(&g))) return;
  Collider2D& cg = *colliderOf(&g);
  const PairKey key(&c, &cg);
  if (manualKeys.contains(key)) return;
  if (!b2TestOverlap(f.GetShape(), 0, g.GetShape(), 0, body->GetTransform(), other->GetTransform())) return;
  const ContactKind kind = currentKind(&f, &g);
  manualKeys.insert(key);
  manualPairs.push_back(ManualPair{&c, &cg, kind});
  record(ContactPhase::Enter, kind, c, cg);
}

void PhysicsWorld::Impl::refreshNear(Collider2D& c) {
  Collider2D::Impl& i = c.impl();
  const b2AABB& box = i.fixture->GetAABB(0);
  const bool inside = i.nearProxy >= 0 && i.nearBox.Contains(box);
  if (inside && i.nearEpoch == staticEpoch) return;
  if (!inside) {
    i.nearBox = grown(box, kNearMargin);
    // The tree keeps a box that holds the near box (it may keep an older, larger one).
    if (i.nearProxy < 0) i.nearProxy = movers.CreateProxy(i.nearBox, &c);
    else movers.MoveProxy(i.nearProxy, i.nearBox, b2Vec2_zero);
    leaveNearMovers(c);
    moverScratch.clear();
    CollectColliders collect(movers, moverScratch);
    movers.Query(&collect, i.nearBox);
    for (Collider2D* k : moverScratch) {
      if (k == &c || !b2TestOverlap(i.nearBox, k->impl().nearBox)) continue;
      i.nearMovers.push_back(k);
      k->impl().nearMovers.push_back(&c);
    }
  }
  i.nearEpoch = staticEpoch;
  i.nearStatics.clear();
  queryScratch.clear();
  CollectFixtures collect(queryScratch);
  world.QueryAABB(&collect, i.nearBox);
  for (b2Fixture* g : queryScratch) {
    if (g->GetBody()->GetType() == b2_staticBody) i.nearStatics.push_back(g);
  }
}

void PhysicsWorld::Impl::meetNear(Collider2D& c, bool staticSelf) {
  Collider2D::Impl& i = c.impl();
  b2Fixture& f = *i.fixture;
  const b2AABB box = grown(f.GetAABB(0), kTouchSlack);
  // A disabled body's fixtures have no box.
  for (b2Fixture* g : i.nearStatics) {
    if (g->GetBody()->IsEnabled() && b2TestOverlap(box, g->GetAABB(0))) meetIfTouching(c, f, *g, staticSelf, true);
  }
  for (Collider2D* k : i.nearMovers) {
    b2Fixture& g = *k->impl().fixture;  // a collider leaves the movers before its fixture goes
    if (g.GetBody()->IsEnabled() && b2TestOverlap(box, g.GetAABB(0))) meetIfTouching(c, f, g, staticSelf, true);
  }
}

bool PhysicsWorld::Impl::isMover(const PhysicsObject& r) {
  const b2Body* body = r.body;
  if (body == nullptr || !body->IsEnabled()) return false;
  return body->GetType() == b2_kinematicBody || (body->GetType() == b2_staticBody && r.movedStatic);
}

void PhysicsWorld::Impl::leaveNearMovers(Collider2D& c) {
  for (Collider2D* k : c.impl().nearMovers) std::erase(k->impl().nearMovers, &c);
  c.impl().nearMovers.clear();
}

void PhysicsWorld::Impl::dropNear(Collider2D& c) {
  Collider2D::Impl& i = c.impl();
  leaveNearMovers(c);
  if (i.nearProxy >= 0) movers.DestroyProxy(i.nearProxy);
  i.nearProxy = -1;
  i.nearEpoch = 0;
  i.nearStatics.clear();
}

void PhysicsWorld::Impl::updateManualPairs(bool withStays) {
  if (manualDirty) {
    manualDirty = false;
    // Pairs already touching: still touching?
    bool anyEnded = false;
    for (ManualPair& p : manualPairs) {
      if (manualStillTouching(p)) continue;
      p.alive = false;
      anyEnded = true;
      manualKeys.erase(PairKey(p.a, p.b));
      record(ContactPhase::Exit, p.kind, *p.a, *p.b);
    }
    if (anyEnded) std::erase_if(manualPairs, [](const ManualPair& p) { return !p.alive; });

    // New pairs: only the fixtures of non-dynamic bodies that moved (or appeared) are looked up.
    std::vector<PhysicsObject*> queue;
    queue.swap(manualQueue);
    // Movers first bring their near boxes up to date, so that each finds the others where
    // they are now.
    for (PhysicsObject* r : queue) {
      if (isMover(*r)) {
        for (Collider2D* c : r->colliders) refreshNear(*c);
      }
    }
    for (PhysicsObject* r : queue) {
      r->queued = false;
      const bool displaced = r->displaced;
      r->displaced = false;
      b2Body* body = r->body;
      if (body == nullptr || !body->IsEnabled() || body->GetType() == b2_dynamicBody) continue;
      const bool isStatic = body->GetType() == b2_staticBody;
      if (isMover(*r) && (!isStatic || displaced)) {
        for (Collider2D* c : r->colliders) meetNear(*c, isStatic);
        continue;
      }
      // A static collider that appeared, woke or changed layer, and has never moved: it meets
      // only the movers standing on it, which it finds in the whole world once.
      for (Collider2D* c : r->colliders) {
        b2Fixture* f = c->impl().fixture;
        queryScratch.clear();
        CollectFixtures collect(queryScratch);
        world.QueryAABB(&collect, f->GetAABB(0));
        for (b2Fixture* g : queryScratch) meetIfTouching(*c, *f, *g, true, displaced);
      }
    }
    queue.clear();
    if (manualQueue.empty()) manualQueue.swap(queue);  // keeps the capacity
  }
  if (withStays) {
    for (const ManualPair& p : manualPairs) {
      if (stayHeard(p.kind, *p.a, *p.b)) record(ContactPhase::Stay, p.kind, *p.a, *p.b);
    }
  }
}

}  // namespace eng
