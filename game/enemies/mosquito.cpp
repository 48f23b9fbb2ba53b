/*
 * Hovers by facing the girl, moving vertically and only then counting the timer, so a flipped
 * direction first shows in the next update's movement.
 */
#include "game/enemies/mosquito.h"

namespace game {

void Mosquito::describe(eng::ClassBuilder<Mosquito>& c) {
  c.field("speed", &Mosquito::speed)
      .field("direction", &Mosquito::direction)
      .field("player", &Mosquito::player)
      .field("tempo", &Mosquito::tempo)
      .field("explosion", &Mosquito::explosion);
}

void Mosquito::update() {
  FaceGirl(player);
  MoveUpDown(speed, direction);
  FlyDirection();
}

void Mosquito::FlyDirection() { CountReversal(interval, direction, tempo); }

}  // namespace game
