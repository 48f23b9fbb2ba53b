// Object records: which body an object's colliders live on, and keeping body and object in
// line both ways (displacement into the body, simulation into the object).
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/component_state.h"

namespace eng {

namespace {

int clampLayer(int layer) { return layer >= 0 && layer < kMaxLayers ? layer : 0; }

// Rounding noise from the body's rotation would otherwise reshape fixtures on every turn.
float snapUnit(float v) {
  for (const float target : {0.0f, 1.0f, -1.0f}) {
    if (std::fabs(v - target) < 1e-5f) return target;
  }
  return v;
}

b2Vec2 positionOf(const GameObject& o) {
  const Vec3 p = o.position();
  return {p.x, p.y};
}
float angleOf(const GameObject& o) { return o.eulerAngles().z * kDegToRad; }

ShapeFrame frameOf(const GameObject& o, float bodyAngle) {
  const Affine2 m = o.worldMatrix();
  const float c = std::cos(bodyAngle), s = std::sin(bodyAngle);
  return {snapUnit(c * m.a + s * m.b), snapUnit(-s * m.a + c * m.b), snapUnit(c * m.c + s * m.d),
          snapUnit(-s * m.c + c * m.d)};
}

void noteFrame(PhysicsObject& r, float bodyAngle) {
  r.frameKnown = true;
  r.frameVersion = r.object->linearVersion();
  r.frameAngle = bodyAngle;
  r.syncedScale = r.object->localScale();
}

// Smallest half extent or radius: Box2D cannot build thinner shapes.
constexpr float kMinExtent = 0.005f;

// The collider's shape in its body's frame.
const b2Shape& shapeOf(const Collider2D& collider, const ShapeFrame& frame, b2PolygonShape& polygon,
                       b2CircleShape& circle) {
  const Vec2 center = frame.apply(collider.offset);
  if (const auto* circleCollider = dynamic_cast<const CircleCollider2D*>(&collider)) {
    circle.m_p.Set(center.x, center.y);
    circle.m_radius =
        std::max(kMinExtent, std::fabs(circleCollider->radius) * std::max(frame.xScale(), frame.yScale()));
    return circle;
  }
  Vec2 size{1, 1};
  if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) size = box->size;
  const float hx = std::max(kMinExtent, std::fabs(size.x) * frame.xScale() * 0.5f);
  const float hy = std::max(kMinExtent, std::fabs(size.y) * frame.yScale() * 0.5f);
  // A frame that still turns (a parent turned and scaled unevenly) turns the box with it.
  const float angle = std::fabs(frame.b) > 1e-5f ? std::atan2(frame.b, frame.a) : 0.0f;
  polygon.SetAsBox(hx, hy, b2Vec2(center.x, center.y), angle);
  return polygon;
}

bool sameShape(const b2Shape& a, const b2Shape& b) {
  if (a.GetType() != b.GetType()) return false;
  if (a.GetType() == b2Shape::e_circle) {
    const auto& x = static_cast<const b2CircleShape&>(a);
    const auto& y = static_cast<const b2CircleShape&>(b);
    return x.m_p == y.m_p && x.m_radius == y.m_radius;
  }
  const auto& x = static_cast<const b2PolygonShape&>(a);
  const auto& y = static_cast<const b2PolygonShape&>(b);
  if (x.m_count != y.m_count) return false;
  for (int i = 0; i < x.m_count; ++i) {
    if (!(x.m_vertices[i] == y.m_vertices[i])) return false;
  }
  return true;
}

}  // namespace

b2BodyType toBox2D(BodyType type) {
  switch (type) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    case BodyType::Dynamic: break;
  }
  return b2_dynamicBody;
}

PhysicsObject::PhysicsObject(GameObject& o) : object(&o), weak(o.weak_from_this()) {}

void PhysicsObject::findReceivers(std::uint64_t componentsAdded) {
  receivers_.clear();
  hooks_ = 0;
  for (const auto& c : object->components()) {
    const std::uint8_t hooks = c->info().contactHooks;
    if (hooks == 0 || dynamic_cast<Rigidbody2D*>(c.get()) != nullptr || dynamic_cast<Collider2D*>(c.get()) != nullptr) {
      continue;
    }
    receivers_.push_back(c.get());
    hooks_ |= hooks;
  }
  seenComponents_ = componentsAdded;
}

PhysicsObject& PhysicsWorld::Impl::join(GameObject& object, Component& member) {
  auto [it, inserted] = records.try_emplace(&object);
  if (inserted) {
    it->second = std::make_unique<PhysicsObject>(object);
    PhysicsObject& r = *it->second;
    r.rigidbodyDeclared = object.get<Rigidbody2D>() != nullptr;
    r.layer = clampLayer(object.layer());
    r.active = object.activeInHierarchy();
    r.allIndex = all.size();
    all.push_back(&r);
  }
  PhysicsObject& r = *it->second;
  // One listener per object: it brings the body and every fixture in line at once.
  if (r.members.empty()) object.addTransformListener(&member);
  r.members.push_back(&member);
  return r;
}

void PhysicsWorld::Impl::removeObject(PhysicsObject& r, Component& member) {
  if (std::find(r.members.begin(), r.members.end(), &member) == r.members.end()) return;
  if (!r.closing) {
    r.closing = true;
    r.object->removeTransformListener(r.members.front());
    dropBody(r);
    r.waiting.clear();
  }
  if (++r.membersGone == r.members.size()) retire(r);
}

void PhysicsWorld::Impl::retire(PhysicsObject& r) {
  setMoving(r, false);
  if (r.queued) manualQueue.erase(std::remove(manualQueue.begin(), manualQueue.end(), &r), manualQueue.end());
  all[r.allIndex] = all.back();
  all[r.allIndex]->allIndex = r.allIndex;
  all.pop_back();
  auto node = records.extract(r.object);
  if (node.empty()) return;
  if (r.pendingEvents > 0) {
    // Exits (and enters) that name this object are still to come: the other side gets
    // a valid reference to it.
    r.keepAlive = r.weak.lock();
    retired.push_back(std::move(node.mapped()));
  }
}

void PhysicsWorld::Impl::createStaticBody(PhysicsObject& r) {
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = positionOf(*r.object);
  def.angle = angleOf(*r.object);
  def.enabled = r.active;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&r);
  r.body = world.CreateBody(&def);
  r.ownsStaticBody = true;
  r.frame = frameOf(*r.object, def.angle);
  noteFrame(r, def.angle);
  r.syncedPosition = def.position;
  r.syncedAngle = def.angle;
}

std::vector<Collider2D*> PhysicsWorld::Impl::dropBody(PhysicsObject& r) {
  if (r.body == nullptr) return {};
  endManualPairs(r);
  for (Collider2D* c : r.colliders) dropNear(*c);
  r.movedStatic = false;
  if (r.body->GetType() == b2_staticBody) staticsChanged();
  // One call for all fixtures: removing them one by one costs a walk of the body's list each.
  world.DestroyBody(r.body);
  for (Collider2D* c : r.colliders) c->impl().fixture = nullptr;
  fixturesOnLayer[r.layer] -= static_cast<int>(r.colliders.size());
  std::vector<Collider2D*> dropped = std::move(r.colliders);
  r.colliders.clear();
  r.body = nullptr;
  r.turnOffBody = false;
  r.object->setTurnsQuiet(false);
  r.frameKnown = false;
  r.ownsStaticBody = false;
  if (r.rigidbody != nullptr) r.rigidbody->impl().body = nullptr;
  r.rigidbody = nullptr;
  setMoving(r, false);
  return dropped;
}

void PhysicsWorld::Impl::attach(PhysicsObject& r, Collider2D& collider) {
  settleTurn(r);
  collider.impl().circle = dynamic_cast<const CircleCollider2D*>(&collider) != nullptr;
  b2PolygonShape polygon;
  b2CircleShape circle;
  b2FixtureDef def;
  def.shape = &shapeOf(collider, r.frame, polygon, circle);
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
  def.friction = std::max(0.0f, collider.friction);
  def.restitution = std::max(0.0f, collider.bounciness);
  def.density = std::max(0.0f, collider.density);
  def.isSensor = collider.isTrigger();
  def.filter.categoryBits = static_cast<std::uint16_t>(r.layer);
  def.filter.maskBits = 0xFFFF;
  def.filter.groupIndex = 0;
  collider.impl().fixture = r.body->CreateFixture(&def);
  ++fixturesOnLayer[r.layer];
  r.colliders.push_back(&collider);
  applyMass(r);
  if (r.body->GetType() != b2_dynamicBody) {
    if (r.body->GetType() == b2_staticBody) staticsChanged();
    // A disabled body's fixture is not in the broadphase yet: it wakes its neighbours when
    // it is enabled.
    if (r.body->IsEnabled()) wakeOverlapping(*collider.impl().fixture);
    queueManual(r, false);
  }
}

void PhysicsWorld::Impl::wakeOverlapping(const b2Fixture& fixture) {
  // Box2D only updates contacts with an awake body: a girl asleep where a pickup or a
  // trigger appears would never meet it. Wake the dynamic bodies around the new fixture.
  struct WakeDynamic : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
      return true;
    }
  } wake;
  for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) world.QueryAABB(&wake, fixture.GetAABB(child));
}

void PhysicsWorld::Impl::applyMass(PhysicsObject& r) {
  if (r.rigidbody == nullptr || r.body == nullptr || r.body->GetType() != b2_dynamicBody) return;
  const Rigidbody2D::Impl& rb = r.rigidbody->impl();
  // The set mass decides, not the fixtures' densities: spread it over the shapes' areas.
  float area = 0, inertia = 0;
  b2Vec2 center(0, 0);
  for (const b2Fixture* f = r.body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
    b2MassData md;
    f->GetShape()->ComputeMass(&md, 1.0f);
    area += md.mass;
    center += md.mass * md.center;
    inertia += md.I;
  }
  b2MassData data;
  data.mass = rb.mass > 0 ? rb.mass : kTinyMass;
  if (area > 0) {
    data.center = (1.0f / area) * center;
    data.I = inertia * data.mass / area;
  } else {
    data.center.SetZero();
    data.I = 0;
  }
  r.body->SetMassData(&data);
}

void PhysicsWorld::Impl::setMoving(PhysicsObject& r, bool isMoving) {
  if (r.inMovingList == isMoving) return;
  r.inMovingList = isMoving;
  if (isMoving) {
    r.movingIndex = moving.size();
    moving.push_back(&r);
  } else {
    moving[r.movingIndex] = moving.back();
    moving[r.movingIndex]->movingIndex = r.movingIndex;
    moving.pop_back();
  }
}

namespace {
bool onlyCentredCircles(PhysicsObject& r) {
  for (Collider2D* c : r.colliders) {
    if (!c->impl().circle || !(c->offset == Vec2{})) return false;
  }
  return !r.colliders.empty();
}

// A turn about z of this object leaves the shapes of centred circles as they are: it has no
// parent, its own axes are not squashed (no tilt about x, y a facing turn) and its scale is
// the one its shapes were made for.
bool turnKeepsCircles(const GameObject& o, const PhysicsObject& r) {
  if (o.parent() != nullptr) return false;
  const Vec3 e = o.localEulerAngles();
  return e.x == 0 && (e.y == 0 || std::fmod(e.y, 180.0f) == 0) && o.localScale() == r.syncedScale;
}
}  // namespace

void PhysicsWorld::Impl::syncFromObject(PhysicsObject& r) {
  GameObject& o = *r.object;
  o.setTurnsQuiet(false);  // until a turn in place below says otherwise
  const int layer = clampLayer(o.layer());
  if (layer != r.layer) {
    const int count = static_cast<int>(r.colliders.size());
    fixturesOnLayer[r.layer] -= count;
    fixturesOnLayer[layer] += count;
    r.layer = layer;
    refilter(r);
  }
  const bool active = o.activeInHierarchy();
  if (r.body == nullptr) {
    r.active = active;
    return;
  }
  if (!active && r.active) setEnabled(r, false);
  const b2Vec2 p = positionOf(o);
  const float angle = angleOf(o);
  const float bodyAngle = r.turnOffBody ? r.syncedAngle : r.body->GetAngle();
  const bool samePlace = p == r.body->GetPosition();
  if (samePlace && angle != bodyAngle && active == r.active && r.body->GetType() != b2_dynamicBody &&
      onlyCentredCircles(r) && turnKeepsCircles(o, r)) {
    // A centred circle turning where it stands on a body that does not simulate (a spinning
    // candy): it covers the same ground, meets nothing new and keeps its shape, so Box2D
    // need not hear of it.
    r.syncedAngle = angle;
    r.turnOffBody = true;
    // On a static body nothing else can change until the object does: its next turns in
    // place need not even be told.
    o.setTurnsQuiet(r.body->GetType() == b2_staticBody);
    return;
  }
  if (!samePlace || angle != bodyAngle) {
    r.body->SetTransform(p, angle);
    // A kinematic body carried by its object, with nothing near it, need not be awake: Box2D
    // would solve it as an island of its own every step for nothing. Once a body comes near,
    // the pair wakes it (an awake body's island takes in the bodies it touches).
    if (r.body->GetType() != b2_kinematicBody || r.body->GetContactList() != nullptr ||
        r.body->GetLinearVelocity() != b2Vec2_zero || r.body->GetAngularVelocity() != 0) {
      r.body->SetAwake(true);
    }
    r.syncedPosition = p;
    r.syncedAngle = angle;
    r.turnOffBody = false;
    if (r.body->GetType() != b2_dynamicBody) {
      // A static thing carried by its object (a floating heart) moves like a kinematic one:
      // from now on kinematic colliders find it among the movers.
      if (r.body->GetType() == b2_staticBody) r.movedStatic = true;
      wakeTouching(r.body);
      queueManual(r, true);
    }
  }
  const float frameAngle = r.turnOffBody ? r.body->GetAngle() : angle;
  // A top-level object that only moved keeps its shapes: no need to work the frame out again.
  if (!r.frameKnown || o.parent() != nullptr || o.linearVersion() != r.frameVersion || frameAngle != r.frameAngle) {
    const ShapeFrame frame = frameOf(o, frameAngle);
    noteFrame(r, frameAngle);
    if (!(frame == r.frame)) {
      r.frame = frame;
      reshape(r);
    }
  }
  if (active && !r.active) setEnabled(r, true);
}

void PhysicsWorld::Impl::reshape(PhysicsObject& r) {
  bool changed = false;
  for (Collider2D* c : r.colliders) {
    b2PolygonShape polygon;
    b2CircleShape circle;
    const b2Shape& wanted = shapeOf(*c, r.frame, polygon, circle);
    b2Shape* current = c->impl().fixture->GetShape();
    if (sameShape(*current, wanted)) continue;
    // In place, so that contacts (and their enter) survive a turn of the object.
    if (current->GetType() == b2Shape::e_circle) *static_cast<b2CircleShape*>(current) = circle;
    else *static_cast<b2PolygonShape*>(current) = polygon;
    changed = true;
  }
  if (!changed) return;
  // Same pose again: refreshes the fixtures' boxes in the broadphase.
  r.body->SetTransform(r.body->GetPosition(), r.body->GetAngle());
  applyMass(r);
  if (r.body->GetType() != b2_dynamicBody) {
    if (r.body->GetType() == b2_staticBody) r.movedStatic = true;
    wakeTouching(r.body);
    queueManual(r, true);
  }
}

void PhysicsWorld::Impl::settleTurn(PhysicsObject& r) {
  if (!r.turnOffBody || r.body == nullptr) return;
  r.turnOffBody = false;
  r.object->setTurnsQuiet(false);
  // The object's angle now: quiet turns since the last sync were not told.
  r.syncedAngle = angleOf(*r.object);
  r.body->SetTransform(r.body->GetPosition(), r.syncedAngle);
  const ShapeFrame frame = frameOf(*r.object, r.syncedAngle);
  noteFrame(r, r.syncedAngle);
  if (!(frame == r.frame)) {
    r.frame = frame;
    reshape(r);
  }
}

void PhysicsWorld::Impl::setEnabled(PhysicsObject& r, bool enabled) {
  r.active = enabled;
  if (!enabled) endManualPairs(r);
  // Disabling ends the body's touching contacts (Box2D reports each end here).
  r.body->SetEnabled(enabled);
  if (enabled) {
    // Kinematic colliders gathered the statics around them without this one.
    if (r.body->GetType() == b2_staticBody) staticsChanged();
    r.body->SetAwake(true);
    if (r.body->GetType() != b2_dynamicBody) {
      for (Collider2D* c : r.colliders) wakeOverlapping(*c->impl().fixture);
    }
    queueManual(r, false);
  }
}

void PhysicsWorld::Impl::typeChanging(PhysicsObject& r, b2BodyType to) {
  const b2BodyType from = r.body->GetType();
  if (from == b2_staticBody || to == b2_staticBody) staticsChanged();
  for (Collider2D* c : r.colliders) dropNear(*c);
  r.movedStatic = false;
}

void PhysicsWorld::Impl::refilter(PhysicsObject& r) {
  for (Collider2D* c : r.colliders) {
    b2Fixture* f = c->impl().fixture;
    b2Filter filter = f->GetFilterData();
    filter.categoryBits = static_cast<std::uint16_t>(r.layer);
    f->SetFilterData(filter);  // refilters the fixture's contacts at the next step
  }
  queueManual(r, false);
}

void PhysicsWorld::Impl::syncToObjects() {
  syncScratch.clear();
  bool nested = false;
  for (PhysicsObject* r : moving) {
    const b2Body* b = r->body;
    if (b == nullptr || !b->IsAwake() || !b->IsEnabled()) continue;
    const float angle = r->turnOffBody ? r->syncedAngle : b->GetAngle();
    if (b->GetPosition() == r->syncedPosition && angle == r->syncedAngle) continue;
    int depth = 0;
    for (const GameObject* p = r->object->parent(); p != nullptr; p = p->parent()) ++depth;
    nested = nested || depth > 0;
    syncScratch.emplace_back(depth, r);
  }
  // Children first: a parent's new pose then carries its children's bodies along.
  if (nested) {
    std::stable_sort(syncScratch.begin(), syncScratch.end(),
                     [](const auto& x, const auto& y) { return x.first > y.first; });
  }
  for (const auto& [depth, r] : syncScratch) {
    b2Body* b = r->body;
    const b2Vec2 p = b->GetPosition();
    const float angle = r->turnOffBody ? r->syncedAngle : b->GetAngle();
    r->syncedPosition = p;
    r->syncedAngle = angle;
    r->object->setPoseFromPhysics({p.x, p.y}, angle / kDegToRad);
    if (b->GetType() != b2_dynamicBody) queueManual(*r, true);
  }
}

}  // namespace eng
