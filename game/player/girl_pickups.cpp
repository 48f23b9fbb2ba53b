// GirlController: the trigger contacts every controller shares. Pits, shots, the pickups and
// the checkpoint markers; the pickups themselves animate, sound and go, the girl only takes
// what they give. Each test is independent, in a fixed order.
#include <algorithm>

#include "engine/behaviour.h"
#include "game/player/girl_controller.h"

namespace game {

namespace {
constexpr float kChickenSpeed = 7;
constexpr float kCatSpeed = 10;
constexpr float kBearSpeed = 7;
constexpr int kPitDamage = 3;  // with the usual three hit points, a whole life
}  // namespace

void GirlController::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Projectile)) Hit();
  if (other.compareTag(tag::Killhole)) FallIntoPit();
  if (other.compareTag(tag::Star)) LifeGain();
  if (other.compareTag(tag::Health)) Heal();
  if (other.compareTag(tag::Puzzle)) {
    showTexture(puzzle, "puzzle", puzzles, "puzzles", 1);
    SavePuzzle(1);
    puzzleTaked = true;
  }
  if (other.compareTag(tag::Boneca)) {
    showTexture(boneca, "boneca", bonecas, "bonecas", 1);
    SaveBoneca(1);
    bonecaTaked = true;
  }
  if (other.compareTag(tag::Galinha)) ChangeForm(GirlForm::Chicken, kChickenSpeed);
  if (other.compareTag(tag::Gato)) ChangeForm(GirlForm::Cat, kCatSpeed);
  if (other.compareTag(tag::Urso)) ChangeForm(GirlForm::Bear, kBearSpeed);
  if (other.compareTag(tag::Bala)) ManageScore();
  if (other.compareTag(tag::CheckPoint)) isCheckPointed = true;
  if (other.compareTag(tag::BeginPoint)) isCheckPointed = false;
}

void GirlController::FallIntoPit() {
  setAnim(PitPose(), true);
  ManageSkin();
  if (isDeadHole || isDeadHole2) {
    LoadLevel();  // already dead: back after the fall, or game over
    return;
  }
  // A pit always costs the life, however many hit points the level gives her: with more
  // than three she would otherwise stay alive below the level and fall for ever.
  LoseHp(std::max(kPitDamage, currentHp));  // no knock-back, no hurt state
  setAnim(PitPose(), true);
  isDeadHole = true;
}

void GirlController::ChangeForm(GirlForm form, float formSpeed) {
  puff();
  playerSkin = form;
  speed = formSpeed;
}

void GirlController::ManageSkin() {
  setAnim(param::IsGalinha, false);
  setAnim(param::IsGato, false);
  setAnim(param::IsUrso, false);
}

}  // namespace game
