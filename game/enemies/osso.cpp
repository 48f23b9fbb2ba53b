/*
 * Flies along its own right axis from creation, with its removal already scheduled in start;
 * touching the girl schedules a second one.
 */
#include "game/enemies/osso.h"

#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr float kLifetime = 3;
constexpr float kLifetimeAfterHit = 1;
}  // namespace

void Osso::describe(eng::ClassBuilder<Osso>& c) { c.field("speed", &Osso::speed).field("damage", &Osso::damage); }

void Osso::start() { scene().destroy(object(), kLifetime); }

void Osso::update() { object().translate({speed * time().deltaTime(), 0, 0}); }

void Osso::onTriggerEnter(eng::GameObject& other) {
  // Touched at 1 s it goes at 2 s; touched at 2.5 s it still goes at 3 s.
  if (other.compareTag(tag::Player)) scene().destroy(object(), kLifetimeAfterHit);
}

}  // namespace game
