#include "game/enemies/morcego.h"

#include "game/common/facing.h"

namespace game {

void Morcego::describe(eng::ClassBuilder<Morcego>& c) {
  c.field("speed", &Morcego::speed).field("direction", &Morcego::direction).field("explosion", &Morcego::explosion);
}

// The facing is set before the timer flips the sense, so a turn shows one step later.
void Morcego::update() {
  face(object(), direction);
  FlyDirection();
  MoveForward(speed);
}

void Morcego::FlyDirection() { CountReversal(interval, direction, kTurnPeriod); }

}  // namespace game
