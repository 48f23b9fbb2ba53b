/*
 * Runs the ending from one running clock. Each frame update() applies every step already due, in
 * time order, so a later step overrides the places an earlier one gave. The sound plays only when
 * the step number differs from the frame before.
 */
#include "game/menus/final.h"

#include "game/common/vocabulary.h"
#include "game/menus/story_picture.h"

namespace game {

namespace {
constexpr eng::Vec2 kParked{40, 40};
// Seconds since the story began, not the length of each picture: the bed shows from 4 to 8.
constexpr float kBed = 4, kHug = 8, kCredits = 12;
}  // namespace

void Final::describe(eng::ClassBuilder<Final>& c) {
  c.field("dupla", &Final::dupla)
      .field("cama", &Final::cama)
      .field("abraco", &Final::abraco)
      .field("fundoCinza", &Final::fundoCinza)
      .field("fundoRosa", &Final::fundoRosa)
      .message("CheckBonus", &Final::CheckBonus);
}

void Final::update() {
  intervalCount += time().deltaTime();
  // Taken before the steps run, because they write next again each frame: at 9 seconds it goes
  // from 2 to 1 and back to 2, which counts as no change.
  const int shown = next;
  if (intervalCount >= kBed) {
    placePicture(*this, dupla, "dupla", kParked);
    placePicture(*this, fundoCinza, "fundoCinza", kParked);
    placePicture(*this, fundoRosa, "fundoRosa", {0, 0});
    placePicture(*this, cama, "cama", {0.09f, -2.0f});
    next = 1;
  }
  if (intervalCount >= kHug) {
    // The step above has just put the bed back in view in this same frame, so it must be parked
    // after it.
    placePicture(*this, cama, "cama", kParked);
    placePicture(*this, abraco, "abraco", {0.5f, -0.98f});
    next = 2;
  }
  if (next != shown) TurnPage();
  if (intervalCount >= kCredits) CheckBonus();
}

void Final::TurnPage() {
  if (auto* sound = object().get<eng::AudioSource>()) sound->play();
}

void Final::CheckBonus() { runtime().loadScene(scene::Credits); }

}  // namespace game
