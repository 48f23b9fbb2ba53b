#pragma once
// One picture of a fading sequence (story or credits): it waits until `tempo1`, fades by a
// fixed step per frame until `tempo2`, then is removed to uncover the next picture, or, as
// the last one, takes its end action every frame until the scene changes.
#include "game/menus/screen_overlay.h"

namespace game {

class ScreenFadeCustom : public ScreenOverlay {
 public:
  static constexpr const char* kClassName = "ScreenFadeCustom";
  static void describe(eng::ClassBuilder<ScreenFadeCustom>& c);

  void start() override { fade = 1; }
  void update() override;
  // The first level of world 1: its bonus form when the world's puzzle is complete.
  void CheckBonus();

  float tempo1 = 0;  // seconds before the fade starts
  float tempo2 = 0;  // seconds at which it ends
  bool isUltimo = false;
  bool finalNormal = false;
  bool finalEspecial = false;
  bool inicio = false;
  bool creditos = false;
};

}  // namespace game
