#pragma once
// The changing rat: a beach rat that looks like a rat for 4 s of play, then takes the bee's
// animations ("Abelha") until 8 s and the snake's ("Cobra") for good. Only its look changes.
#include "game/enemies/walker.h"
#include "game/enemies/rato_praia.h"

namespace game {

class RatoMudaContoller : public Walker {
 public:
  static constexpr const char* kClassName = "RatoMudaContoller";
  static void describe(eng::ClassBuilder<RatoMudaContoller>& c) { describeWalker(c, true); }

  RatoMudaContoller() : Walker(RatoPraia::kRules) {}
  void update() override;

  // Internal state.
  float intervalCount = 0;  // seconds of play since it was created; never reset

 private:
  // 0: its own look, 1: "Abelha", 2: "Cobra".
  int look_ = 0;
};

}  // namespace game
