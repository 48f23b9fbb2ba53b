/*
 * Each frame moves with the present senses and then counts two independent timers, one per axis,
 * so a flip takes effect from the next frame's move.
 */
#include "game/enemies/balanco2.h"

namespace game {

void Balanco2::describe(eng::ClassBuilder<Balanco2>& c) {
  c.field("speed", &Balanco2::speed)
      .field("speedUpDown", &Balanco2::speedUpDown)
      .field("direction", &Balanco2::direction)
      .field("direction2", &Balanco2::direction2)
      .field("intervalDireitaEsquerda", &Balanco2::intervalDireitaEsquerda)
      .field("intervalSobeDesce", &Balanco2::intervalSobeDesce);
}

void Balanco2::start() { animator = object().get<eng::Animator>(); }

void Balanco2::update() {
  // The sign of the speed carries the sideways sense: with speed 2 and direction2 false, -2 is
  // passed and the object moves backwards without turning.
  MoveUpDownAndForward(speedUpDown, direction, direction2 ? speed : -speed);
  FlyDirection();
}

void Balanco2::FlyDirection() {
  CountReversal(interval, direction, intervalSobeDesce);
  CountReversal(interval2, direction2, intervalDireitaEsquerda);
}

}  // namespace game
