/*
 * Times one picture by its own two limits: below `tempo1` it waits, below `tempo2` it fades, and
 * from then on it is destroyed or, with `isUltimo` set, loads the scene its flags select.
 */
#include "game/menus/screen_fade_custom.h"

#include "game/common/puzzle_progress.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr float kStepPerFrame = 0.01f;
}  // namespace

void ScreenFadeCustom::describe(eng::ClassBuilder<ScreenFadeCustom>& c) {
  c.field("tempo1", &ScreenFadeCustom::tempo1)
      .field("tempo2", &ScreenFadeCustom::tempo2)
      .field("isUltimo", &ScreenFadeCustom::isUltimo)
      .field("finalNormal", &ScreenFadeCustom::finalNormal)
      .field("finalEspecial", &ScreenFadeCustom::finalEspecial)
      .field("inicio", &ScreenFadeCustom::inicio)
      .field("creditos", &ScreenFadeCustom::creditos)
      .message("CheckBonus", &ScreenFadeCustom::CheckBonus);
}

void ScreenFadeCustom::update() {
  interval += time().deltaTime();
  if (interval < tempo1) return;
  if (interval < tempo2) {
    if (interval > tempo1) {
      fade -= kStepPerFrame;
      SetOpacity(fade);
    }
    return;
  }
  if (!isUltimo) {
    scene().destroy(object());
    return;
  }
  // The flags are tested independently, not as alternatives, so two set flags request two scene
  // loads in the same frame. With none set the last picture simply stays.
  if (inicio) CheckBonus();
  if (finalNormal) runtime().loadScene(scene::Credits);
  if (finalEspecial) runtime().loadScene(scene::Credits);
  if (creditos) runtime().loadScene(scene::MainMenu);
}

void ScreenFadeCustom::CheckBonus() {
  runtime().loadScene(isPuzzleComplete(store(), 1) ? scene::BonusLevelWorld1 : scene::FirstLevelWorld1);
}

}  // namespace game
