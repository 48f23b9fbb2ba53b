#include "game/enemies/abelha.h"

#include "game/common/facing.h"

namespace game {

void Abelha::describe(eng::ClassBuilder<Abelha>& c) {
  c.field("speed", &Abelha::speed)
      .field("speedUpDown", &Abelha::speedUpDown)
      .field("direction", &Abelha::direction)
      .field("direction2", &Abelha::direction2)
      .field("attackDistance", &Abelha::attackDistance)
      .field("intervalDireitaEsquerda", &Abelha::intervalDireitaEsquerda)
      .field("intervalSobeDesce", &Abelha::intervalSobeDesce)
      .field("player", &Abelha::player)
      .field("explosion", &Abelha::explosion);
}

void Abelha::update() {
  MoveUpDownAndForward(speedUpDown, direction, speed);
  FlyDirection();
}

void Abelha::FlyDirection() {
  CountReversal(interval, direction, intervalSobeDesce);
  interval2 += time().deltaTime();
  if (interval2 >= intervalDireitaEsquerda) {
    Turn();
    interval2 = 0;
  }
}

// Faces the side that `direction2` names; the next turn goes the other way. A bump turns it
// without restarting the turn timer, so a timed turn may follow soon after.
void Abelha::Turn() {
  face(object(), direction2);
  direction2 = !direction2;
}

}  // namespace game
