/*
 * Rocks the boat by flipping the sign of the angle given to Turn whenever its timer passes
 * tempoGiro. While inPause is set the timer stops too, so the swing resumes where it left off.
 */
#include "game/level_objects/barco.h"

#include "engine/core/time.h"

namespace game {

void Barco::describe(eng::ClassBuilder<Barco>& c) {
  c.field("speed", &Barco::speed).field("tempoGiro", &Barco::tempoGiro).field("mudaGiro", &Barco::mudaGiro);
  describePause(c);
}

void Barco::update() {
  if (inPause) return;
  intervalCount += time().deltaTime();
  if (intervalCount <= tempoGiro) {
    Turn(mudaGiro ? speed : -speed);
  } else {
    intervalCount = 0;
    mudaGiro = !mudaGiro;
  }
}

}  // namespace game
