/*
 * Ties a collider component to the physics world. start joins the object's shared record and
 * attaches to a body, transform changes are passed on through that record, and onRemove leaves it.
 * A null record means not joined, and removed is final.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/physics/component_state.h"

namespace eng {

void BoxCollider2D::describe(ClassBuilder<BoxCollider2D>& c) {
  c.field("size", &BoxCollider2D::size, {0, 10000})
      .field<Vec2>("offset", &BoxCollider2D::offset)
      .field<bool>("isTrigger", &BoxCollider2D::trigger_)
      .field<float>("friction", &BoxCollider2D::friction)
      .field<float>("bounciness", &BoxCollider2D::bounciness)
      .field<float>("density", &BoxCollider2D::density);
}

void CircleCollider2D::describe(ClassBuilder<CircleCollider2D>& c) {
  c.field("radius", &CircleCollider2D::radius, {0, 1000})
      .field<Vec2>("offset", &CircleCollider2D::offset)
      .field<bool>("isTrigger", &CircleCollider2D::trigger_)
      .field<float>("friction", &CircleCollider2D::friction)
      .field<float>("bounciness", &CircleCollider2D::bounciness)
      .field<float>("density", &CircleCollider2D::density);
}

Collider2D::Collider2D() : impl_(std::make_unique<Impl>()) {}

// Covers a collider destroyed without onRemove; the record would otherwise keep a pointer to it.
Collider2D::~Collider2D() {
  if (!impl_->removed && impl_->record != nullptr) Collider2D::onRemove();
}

void Collider2D::start() {
  Impl& i = *impl_;
  if (i.removed || i.record != nullptr) return;
  PhysicsWorld::Impl& w = physics().impl();
  i.world = &w;
  PhysicsObject& r = w.join(object(), *this);
  i.record = &r;
  if (r.rigidbody != nullptr) {
    // The body already exists, so the collider attaches at once. The static body below is made
    // once and shared by the object's later colliders.
    w.attach(r, *this);
  } else if (r.rigidbodyDeclared) {
    r.waiting.push_back(this);  // the Rigidbody2D starts later and takes it
  } else {
    if (r.body == nullptr) w.createStaticBody(r);
    w.attach(r, *this);
  }
}

void Collider2D::onRemove() {
  Impl& i = *impl_;
  if (i.removed) return;
  // Set before removeObject, so a nested call returns at once and a later start does nothing.
  i.removed = true;
  if (i.record == nullptr) return;
  i.world->removeObject(*i.record, *this);
  i.record = nullptr;
}

void Collider2D::onTransformChanged() {
  if (impl_->record != nullptr && !impl_->removed) impl_->world->syncFromObject(*impl_->record);
}

void Collider2D::setTrigger(bool trigger) {
  trigger_ = trigger;
  b2Fixture* f = impl_->fixture;
  if (f == nullptr || f->IsSensor() == trigger) return;
  // Touching pairs keep the kind of their enter until they end.
  impl_->world->rememberKinds(*this);
  // Must follow rememberKinds, which stores the kind each touching pair has before the switch.
  f->SetSensor(trigger);
}

}  // namespace eng
