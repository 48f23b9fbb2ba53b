// Contact events: recorded while Box2D works (inside Step, or while fixtures and bodies go),
// plus the pairs that Box2D never reports, then dispatched to components in a fixed order.
#include <algorithm>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/component_state.h"

namespace eng {

namespace {

constexpr int bucketOf(ContactKind kind, ContactPhase phase) {
  return static_cast<int>(kind) * 3 + static_cast<int>(phase);
}

// The callback that hears a contact of this kind in this phase.
constexpr std::uint8_t hookOf(ContactKind kind, ContactPhase phase) {
  const int shift = (kind == ContactKind::Collision ? 0 : 3) + static_cast<int>(phase);
  return static_cast<std::uint8_t>(1u << shift);
}

static_assert(hookOf(ContactKind::Collision, ContactPhase::Stay) == kHookCollisionStay &&
              hookOf(ContactKind::Trigger, ContactPhase::Exit) == kHookTriggerExit);

}  // namespace

void PhysicsWorld::Impl::record(ContactPhase phase, ContactKind kind, Collider2D& a, Collider2D& b) {
  PhysicsObject* ra = a.impl().record;
  PhysicsObject* rb = b.impl().record;
  queued[bucketOf(kind, phase)].push_back(ContactEvent{ra, rb, PairKey(&a, &b), serial++});
  ++ra->pendingEvents;
  ++rb->pendingEvents;
}

ContactKind PhysicsWorld::Impl::kindOf(const b2Fixture* a, const b2Fixture* b) const {
  if (!switchedPairs.empty()) {
    const auto it = switchedPairs.find(PairKey(colliderOf(a), colliderOf(b)));
    if (it != switchedPairs.end()) return it->second;
  }
  return currentKind(a, b);
}

void PhysicsWorld::Impl::rememberKinds(Collider2D& collider) {
  b2Fixture* f = collider.impl().fixture;
  for (b2ContactEdge* e = f->GetBody()->GetContactList(); e != nullptr; e = e->next) {
    const b2Contact* c = e->contact;
    if (!c->IsTouching() || (c->GetFixtureA() != f && c->GetFixtureB() != f)) continue;
    switchedPairs.try_emplace(PairKey(colliderOf(c->GetFixtureA()), colliderOf(c->GetFixtureB())),
                              currentKind(c->GetFixtureA(), c->GetFixtureB()));
    // Box2D wakes only the switched fixture's body: what rests on it must fall through too.
    e->other->SetAwake(true);
  }
}

void PhysicsWorld::Impl::wakeTouching(b2Body* body) {
  for (b2ContactEdge* e = body->GetContactList(); e != nullptr; e = e->next) {
    if (e->contact->IsTouching()) e->other->SetAwake(true);
  }
}

void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  record(ContactPhase::Enter, currentKind(a, b), *colliderOf(a), *colliderOf(b));
}

void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  const ContactKind kind = kindOf(a, b);
  if (!switchedPairs.empty()) switchedPairs.erase(PairKey(colliderOf(a), colliderOf(b)));
  record(ContactPhase::Exit, kind, *colliderOf(a), *colliderOf(b));
}

bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return layersCollide(layerOfFixture(a), layerOfFixture(b));
}

bool PhysicsWorld::Impl::stayHeard(ContactKind kind, Collider2D& a, Collider2D& b) const {
  const std::uint8_t hook = kind == ContactKind::Collision ? kHookCollisionStay : kHookTriggerStay;
  const std::uint64_t added = scene.componentsAdded();
  return ((a.impl().record->hooks(added) | b.impl().record->hooks(added)) & hook) != 0;
}

void PhysicsWorld::Impl::collectStays() {
  // Most touches last (a rat inside a candy's circle, a crate on the ground) and few classes
  // listen to that: a stay nobody hears is not noted.
  for (b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    b2Fixture* a = c->GetFixtureA();
    b2Fixture* b = c->GetFixtureB();
    const ContactKind kind = kindOf(a, b);
    Collider2D& ca = *colliderOf(a);
    Collider2D& cb = *colliderOf(b);
    if (stayHeard(kind, ca, cb)) record(ContactPhase::Stay, kind, ca, cb);
  }
}

// --- Dispatch.

void PhysicsWorld::Impl::cancelExitThenEnter(std::vector<ContactEvent>& exits, std::vector<ContactEvent>& enters) {
  if (exits.empty() || enters.empty()) return;
  // A pair that ended and began again since the last dispatch is still touching: the two
  // cancel out (enter-then-exit of a short touch stays, and is dispatched in that order).
  std::unordered_map<PairKey, std::size_t, PairKeyHash> lastExit;
  std::size_t i = 0, j = 0;
  while (i < exits.size() || j < enters.size()) {
    if (j >= enters.size() || (i < exits.size() && exits[i].serial < enters[j].serial)) {
      lastExit[exits[i].key] = i;
      ++i;
      continue;
    }
    const auto it = lastExit.find(enters[j].key);
    if (it != lastExit.end()) {
      exits[it->second].cancelled = true;
      enters[j].cancelled = true;
      lastExit.erase(it);
    }
    ++j;
  }
}

void PhysicsWorld::Impl::deliver(PhysicsObject& self, PhysicsObject& other, ContactPhase phase, ContactKind kind) {
  GameObject& o = *self.object;
  if (o.isRemoved() || !o.activeInHierarchy()) return;
  GameObject& with = *other.object;
  const std::uint8_t hook = hookOf(kind, phase);
  const std::uint64_t added = scene.componentsAdded();
  if ((self.hooks(added) & hook) == 0) return;
  const std::vector<Component*>& receivers = self.receivers(added);
  for (std::size_t i = 0; i < receivers.size(); ++i) {
    Component* c = receivers[i];
    if ((c->info().contactHooks & hook) == 0 || !c->enabled() || !c->started()) continue;
    try {
      if (kind == ContactKind::Collision) {
        if (phase == ContactPhase::Enter) c->onCollisionEnter(with);
        else if (phase == ContactPhase::Stay) c->onCollisionStay(with);
        else c->onCollisionExit(with);
      } else {
        if (phase == ContactPhase::Enter) c->onTriggerEnter(with);
        else if (phase == ContactPhase::Stay) c->onTriggerStay(with);
        else c->onTriggerExit(with);
      }
    } catch (const std::exception& e) {
      scene.runtime().log().error("contact callback on \"" + o.name() + "\" failed: " + e.what());
    }
  }
}

void PhysicsWorld::Impl::dispatch() {
  if (inDispatch) return;
  // Displacements since the last step (all of them while paused) meet things here too.
  updateManualPairs(false);
  inDispatch = true;
  // A snapshot: callbacks may switch triggers, move, hide or create objects; what that
  // causes is recorded for the next dispatch.
  for (std::size_t b = 0; b < queued.size(); ++b) {
    dispatching[b].clear();
    std::swap(dispatching[b], queued[b]);
  }
  for (const ContactKind kind : {ContactKind::Collision, ContactKind::Trigger}) {
    cancelExitThenEnter(dispatching[bucketOf(kind, ContactPhase::Exit)],
                        dispatching[bucketOf(kind, ContactPhase::Enter)]);
  }
  // Buckets in order: collision enter, stay, exit, then trigger enter, stay, exit. Enters
  // come before exits so that a touch that began and ended within one step ends last.
  for (std::size_t b = 0; b < dispatching.size(); ++b) {
    const auto kind = static_cast<ContactKind>(b / 3);
    const auto phase = static_cast<ContactPhase>(b % 3);
    for (const ContactEvent& e : dispatching[b]) {
      if (e.cancelled) continue;
      deliver(*e.a, *e.b, phase, kind);
      deliver(*e.b, *e.a, phase, kind);
    }
  }
  for (auto& bucket : dispatching) {
    for (const ContactEvent& e : bucket) {
      --e.a->pendingEvents;
      --e.b->pendingEvents;
    }
    bucket.clear();
  }
  inDispatch = false;
  freeRetired();
}

void PhysicsWorld::Impl::freeRetired() {
  if (retired.empty()) return;
  std::vector<std::unique_ptr<PhysicsObject>> done;
  for (auto& r : retired) {
    if (r->pendingEvents <= 0) done.push_back(std::move(r));
  }
  std::erase_if(retired, [](const auto& r) { return r == nullptr; });
  done.clear();  // may free the removed objects themselves
}

}  // namespace eng
