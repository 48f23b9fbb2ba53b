/*
 * Keeps a body's settings in Impl and forwards them to a Box2D body once start() has made one.
 * Until then the setters store their values in Impl and the getters read them there, and start()
 * hands what was stored to the new body. Type, mass and gravity scale first pass through
 * configured(), which copies their designer fields a single time, so later edits of those fields
 * change nothing. Displacement and removal go to the physics world through the object's shared
 * record.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/component_state.h"

namespace eng {

namespace {

b2Vec2 b2(Vec2 v) { return {v.x, v.y}; }

// The designer fields become the body's settings once, at start or at the first call that
// needs them (a behaviour may set the mass before the body's own start).
Rigidbody2D::Impl& configured(const Rigidbody2D& rb) {
  // A const getter may be the first call, so the one-time copy has to write through a const
  // reference.
  Rigidbody2D::Impl& i = const_cast<Rigidbody2D&>(rb).impl();
  if (i.configured) return i;
  i.configured = true;
  i.mass = rb.initialMass < 0 ? 0 : rb.initialMass;
  i.gravityScale = rb.initialGravityScale;
  // Unknown text falls through to Dynamic without a word here; start() reports it.
  if (rb.type == "kinematic") i.type = BodyType::Kinematic;
  else if (rb.type == "static") i.type = BodyType::Static;
  else i.type = BodyType::Dynamic;
  return i;
}

}  // namespace

void Rigidbody2D::describe(ClassBuilder<Rigidbody2D>& c) {
  c.field("type", &Rigidbody2D::type)
      .field("mass", &Rigidbody2D::initialMass, {0, 1e6})
      .field("gravityScale", &Rigidbody2D::initialGravityScale, {-100, 100})
      .field("fixedRotation", &Rigidbody2D::fixedRotation)
      .field("linearDamping", &Rigidbody2D::linearDamping, {0, 1000})
      .field("bullet", &Rigidbody2D::bullet);
}

Rigidbody2D::Rigidbody2D() : impl_(std::make_unique<Impl>()) {}

Rigidbody2D::~Rigidbody2D() {
  if (!impl_->removed && impl_->record != nullptr) Rigidbody2D::onRemove();
}

void Rigidbody2D::start() {
  Impl& i = configured(*this);
  // A second start, or one after removal, does nothing.
  if (i.removed || i.body != nullptr) return;
  if (type != "dynamic" && type != "kinematic" && type != "static") {
    runtime().log().error("Rigidbody2D on \"" + object().name() + "\": unknown type \"" + type +
        "\" (dynamic, kinematic or static); it is dynamic");
  }
  PhysicsWorld::Impl& w = physics().impl();
  i.world = &w;
  PhysicsObject& r = w.join(object(), *this);
  i.record = &r;
  r.rigidbodyDeclared = true;
  // Colliders that started first on an object without a body yet move onto this one.
  if (r.ownsStaticBody) {
    // Colliders of the dropped static body go ahead of those already waiting: A, B dropped with C
    // waiting are attached as A, B, C.
    const std::vector<Collider2D*> moved = w.dropBody(r);
    r.waiting.insert(r.waiting.begin(), moved.begin(), moved.end());
  }
  GameObject& o = object();
  r.active = o.activeInHierarchy();
  b2BodyDef def;
  def.type = toBox2D(i.type);
  def.position = b2(o.position().xy());
  def.angle = o.eulerAngles().z * kDegToRad;
  def.linearVelocity = b2(i.velocity);
  def.fixedRotation = fixedRotation;
  def.linearDamping = linearDamping < 0 ? 0 : linearDamping;
  def.bullet = bullet;
  def.gravityScale = i.gravityScale;
  def.enabled = r.active;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&r);
  i.body = w.world.CreateBody(&def);
  r.body = i.body;
  r.rigidbody = this;
  r.syncedPosition = def.position;
  r.syncedAngle = def.angle;
  w.syncFromObject(r);  // shape frame and layer as the object is now
  // The list is moved out first, so the loop does not depend on r.waiting staying unchanged during
  // attach.
  const std::vector<Collider2D*> waiting = std::move(r.waiting);
  r.waiting.clear();
  for (Collider2D* c : waiting) w.attach(r, *c);
  w.applyMass(r);
  // Forces added before the start arrive as one sum: (1, 0) and (2, 3) apply as (3, 3). Box2D
  // ignores forces on a body that is not dynamic, so there the sum is dropped.
  if (i.pendingForce.x != 0 || i.pendingForce.y != 0) i.body->ApplyForceToCenter(b2(i.pendingForce), true);
  i.pendingForce = {};
  w.setMoving(r, i.type != BodyType::Static);
  if (i.type != BodyType::Dynamic) w.queueManual(r, false);
}

void Rigidbody2D::onRemove() {
  Impl& i = *impl_;
  if (i.removed) return;
  // Set even when there is no record yet, so that a later start() makes no body and the destructor
  // does not remove twice.
  i.removed = true;
  if (i.record == nullptr) return;
  i.world->removeObject(*i.record, *this);
  i.record = nullptr;
  i.body = nullptr;
}

void Rigidbody2D::onTransformChanged() {
  if (impl_->record != nullptr && !impl_->removed) impl_->world->syncFromObject(*impl_->record);
}

BodyType Rigidbody2D::bodyType() const {
  return configured(*this).type;
}

void Rigidbody2D::setBodyType(BodyType t) {
  Impl& i = configured(*this);
  // Setting the same type again leaves the contacts alone. Without a body the new type is only
  // stored, and start() builds the body with it.
  if (i.type == t) return;
  i.type = t;
  if (i.body == nullptr) return;
  PhysicsWorld::Impl& w = *i.world;
  PhysicsObject& r = *i.record;
  w.settleTurn(r);  // a simulated body turns with its true angle
  // Box2D ends the body's own contacts in SetType; the world's own pairs end here.
  w.endManualPairs(r);
  // Has to run while the body still has its old type.
  w.typeChanging(r, toBox2D(t));
  i.body->SetType(toBox2D(t));
  // SetType makes Box2D recompute the mass from the fixtures, so the set mass must be applied
  // again.
  w.applyMass(r);
  w.setMoving(r, t != BodyType::Static);
  w.queueManual(r, false);
}

Vec2 Rigidbody2D::velocity() const {
  if (impl_->body == nullptr) return impl_->velocity;
  const b2Vec2 v = impl_->body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
  // Box2D ignores a velocity given to a static body.
  if (impl_->body == nullptr) impl_->velocity = v;
  else impl_->body->SetLinearVelocity(b2(v));
}

void Rigidbody2D::addForce(Vec2 force) {
  if (impl_->body == nullptr) impl_->pendingForce = impl_->pendingForce + force;
  else impl_->body->ApplyForceToCenter(b2(force), true);
}

float Rigidbody2D::mass() const {
  return configured(*this).mass;
}

void Rigidbody2D::setMass(float m) {
  // Without this, a later first call of configured() would overwrite the new mass with
  // initialMass.
  configured(*this);
  impl_->mass = m < 0 ? 0 : m;
  if (impl_->record != nullptr) impl_->world->applyMass(*impl_->record);
}

float Rigidbody2D::gravityScale() const {
  return configured(*this).gravityScale;
}

void Rigidbody2D::setGravityScale(float scale) {
  configured(*this);
  impl_->gravityScale = scale;
  if (impl_->body != nullptr) impl_->body->SetGravityScale(scale);
}

bool Rigidbody2D::isAwake() const { return impl_->body != nullptr && impl_->body->IsAwake(); }

}  // namespace eng
