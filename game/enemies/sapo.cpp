/*
 * Drives the frog from its distance to the girl and two flags: atacou, set by Fire and cleared by
 * Pause, and touchTheFloor, kept by the floor contact callbacks. Each update takes one branch,
 * tested in this order: girl far away, pausing after a shot, in the air, spitting, hopping. A hop
 * only pushes upwards; the end of the floor contact then draws the new sense, and later updates
 * carry the frog along while it is airborne.
 */
#include "game/enemies/sapo.h"

#include <cmath>
#include <limits>

#include "game/common/facing.h"
#include "game/common/stomp.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr float kShotOffset = 1.5f;
// Pushed up in every frame step in which it still stands, until the physics lifts it off.
constexpr float kHopForce = 400;
constexpr Death kDeath{.morreu = true, .sound = DeathSound::Dead, .massless = true, .removeAfter = 0.5f, .effect = false};
}  // namespace

void Sapo::describe(eng::ClassBuilder<Sapo>& c) {
  c.field("speed", &Sapo::speed)
      .field("attackInterval", &Sapo::attackInterval)
      .field("attackDistance", &Sapo::attackDistance)
      .field("jumpDistance", &Sapo::jumpDistance)
      .field("attack", &Sapo::attack)
      .field("player", &Sapo::player)
      .field("dead", &Sapo::dead);
}

void Sapo::update() {
  const std::optional<float> dx = GirlDx();
  // A missing girl counts as infinitely far, so with a finite jumpDistance the next branch returns
  // before dx is dereferenced.
  const float d = dx ? std::abs(*dx) : std::numeric_limits<float>::infinity();
  // Leaving from here skips Pause, so a pause under way stands still until she is near again.
  if (d > jumpDistance) {
    if (touchTheFloor) {
      setAnim(param::sapoAttack, false);
      setAnim(param::sapoJump, false);
    } else {
      Walk();  // it keeps flying the way it faces until it lands
      setAnim(param::sapoJump, true);
    }
    return;
  }
  if (atacou) {
    if (Pause()) setAnim(param::sapoAttack, false);
  } else if (!touchTheFloor) {
    face(object(), direction);
    Walk();
    setAnim(param::sapoJump, true);
    setAnim(param::sapoAttack, false);
  } else if (d <= attackDistance) {
    // With attackDistance 3 and jumpDistance 8, a girl 2 away is spat at, while one 5 away makes
    // it hop.
    Fire(*dx, kShotOffset, param::sapoAttack);
    if (Pause()) setAnim(param::sapoAttack, false);
  } else {
    Hop();
  }
}

void Sapo::Hop() {
  face(object(), direction);
  if (auto* body = ownPart<eng::Rigidbody2D>("Rigidbody2D")) body->addForce(object().up() * kHopForce);
  // It still touches the floor here; update sets the jump parameter once that contact has ended.
  setAnim(param::sapoJump, false);
  setAnim(param::sapoAttack, false);
}

void Sapo::onCollisionEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Floor)) touchTheFloor = true;
  if (other.compareTag(tag::Player)) {
    if (isStomp(other, object())) Die(kDeath);
    Reverse();
  }
  if (other.compareTag(tag::Killhole)) FallIntoPit();
}

void Sapo::onCollisionExit(eng::GameObject& other) {
  if (other.compareTag(tag::Floor)) {
    ladoPulo = random().range(1, 2);
    if (ladoPulo == 1) Reverse();
    touchTheFloor = false;
  }
}

void Sapo::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Ovo) || other.compareTag(tag::Pancada)) Die(kDeath);
  // Pits are triggers: a frog falling into one must go, not fall on below the level.
  if (other.compareTag(tag::Killhole)) FallIntoPit();
}

}  // namespace game
