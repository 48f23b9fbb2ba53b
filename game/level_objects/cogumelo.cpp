/*
 * Exposes jumpPower as a designer field, passing {0, 100000} with it.
 */
#include "game/level_objects/cogumelo.h"

namespace game {

void Cogumelo::describe(eng::ClassBuilder<Cogumelo>& c) { c.field("jumpPower", &Cogumelo::jumpPower, {0, 100000}); }

}  // namespace game
