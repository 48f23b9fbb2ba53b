/*
 * Each frame faces the girl, moves in the present direction and only then counts the reversal
 * timer, so a flip first shows in the next frame's move.
 */
#include "game/enemies/baiacu.h"

namespace game {

void Baiacu::describe(eng::ClassBuilder<Baiacu>& c) {
  c.field("speed", &Baiacu::speed).field("direction", &Baiacu::direction).field("player", &Baiacu::player);
}

void Baiacu::update() {
  FaceGirl(player);
  MoveUpDown(speed, direction);
  FlyDirection();
}

void Baiacu::FlyDirection() { CountReversal(interval, direction, kReversePeriod); }

}  // namespace game
