/*
 * Plays the opening as a series of picture placements driven by one running clock. Each frame
 * update() goes through the steps in time order and applies all that are due, so the last one due
 * decides where a picture ends up. A change of step plays the page sound, and the clock or the
 * CheckBonus message leads on to the level.
 */
#include "game/menus/intro.h"

#include "game/common/vocabulary.h"
#include "game/menus/story_picture.h"

namespace game {

namespace {
constexpr eng::Vec2 kParked{20, 20};
// Seconds since the story began, in rising order, which the checks in update() follow.
constexpr float kFatherSleeps = 4, kFatherStartled = 6, kFatherTaken = 8, kDream = 10, kLevel = 12;
}  // namespace

void Intro::describe(eng::ClassBuilder<Intro>& c) {
  c.field("papaiLendo", &Intro::papaiLendo)
      .field("papaiAcordado", &Intro::papaiAcordado)
      .field("papaiShock", &Intro::papaiShock)
      .field("papaiLevado", &Intro::papaiLevado)
      .field("papaiDormindo", &Intro::papaiDormindo)
      .field("zuviaDeitada", &Intro::zuviaDeitada)
      .field("zuviaOlhos", &Intro::zuviaOlhos)
      .field("zuviaSorriso", &Intro::zuviaSorriso)
      .field("zuviaEspanto", &Intro::zuviaEspanto)
      .field("zuviaSonho", &Intro::zuviaSonho)
      .field("livro", &Intro::livro)
      .field("boneca1", &Intro::boneca1)
      .field("boneca2", &Intro::boneca2)
      .message("CheckBonus", &Intro::CheckBonus);
}

// Hiding only moves a picture to the parking place; it is not destroyed, so a step can place it
// again.
void Intro::Hide(eng::ObjectRef& picture, const char* name) { placePicture(*this, picture, name, kParked); }

void Intro::update() {
  intervalCount += time().deltaTime();
  // Kept from before the steps run, since they rewrite next every frame. At 7 seconds it goes from
  // 2 to 1 and back to 2, so no sound is played.
  const int shown = next;
  // Every step that is due is applied again each frame: they only place pictures.
  if (intervalCount >= kFatherSleeps) {
    Hide(papaiAcordado, "papaiAcordado");
    Hide(zuviaSorriso, "zuviaSorriso");
    placePicture(*this, papaiDormindo, "papaiDormindo", {-0.27f, 3.35f});
    placePicture(*this, zuviaEspanto, "zuviaEspanto", {-1.63f, -0.9f});
    next = 1;
  }
  if (intervalCount >= kFatherStartled) {
    // This undoes the placement the step above made in this same frame. With the two blocks
    // swapped, the sleeping father would stay in view.
    Hide(papaiDormindo, "papaiDormindo");
    Hide(papaiLendo, "papaiLendo");
    placePicture(*this, zuviaOlhos, "zuviaOlhos", {-1.84f, -0.24f});
    placePicture(*this, papaiShock, "papaiShock", {-0.64f, 2.46f});
    next = 2;
  }
  // Clears the whole bedroom, including the picture of the girl that came in at 4 seconds and
  // stayed through the step at 6. The book placed here is not parked by the dream step.
  if (intervalCount >= kFatherTaken) {
    Hide(zuviaOlhos, "zuviaOlhos");
    Hide(papaiShock, "papaiShock");
    Hide(zuviaDeitada, "zuviaDeitada");
    Hide(zuviaEspanto, "zuviaEspanto");
    Hide(boneca1, "boneca1");
    Hide(boneca2, "boneca2");
    placePicture(*this, livro, "livro", {-0.88f, -1.0f});
    placePicture(*this, papaiLevado, "papaiLevado", {-1.79f, 2.33f});
    next = 3;
  }
  if (intervalCount >= kDream) {
    Hide(papaiLevado, "papaiLevado");
    placePicture(*this, zuviaSonho, "zuviaSonho", {-2.9f, 4.0f});
    next = 4;
  }
  // One sound at most per frame: a long frame from 5 to 9 seconds applies two new steps but turns
  // the page once.
  if (next != shown) TurnPage();
  if (intervalCount >= kLevel) CheckBonus();
}

void Intro::TurnPage() {
  if (auto* sound = object().get<eng::AudioSource>()) sound->play();
}

// Reached both from the clock in update() and from the message registered in describe, so a skip
// and a full viewing lead to the same scene.
void Intro::CheckBonus() { runtime().loadScene(scene::FirstLevelWorld1); }

}  // namespace game
