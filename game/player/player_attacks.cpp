// PlayerController: the attack half. The girl has no attack of her own; the chicken throws
// eggs, the cat dashes, the bear punches on the floor and makes a flying punch in the air.
// One attack blocks the next for attackInterval seconds.
#include "engine/behaviour.h"
#include "game/common/facing.h"
#include "game/player/player_controller.h"

namespace game {

namespace {
constexpr float kPunchReach = 1;  // the punch is made this far in front of her
constexpr float kSkinGravityScale = 4;
constexpr float kSkinMass = 1;
constexpr float kGirlSpeed = 7;
}  // namespace

void PlayerController::AttackInterval() {
  if (!atacou) return;
  intervalCount += time().deltaTime();
  if (intervalCount < attackInterval) return;
  atacou = false;
  intervalCount = 0;
  // The form at the moment the interval ends decides which pose ends: a cat that became a
  // bear mid-dash keeps atacouDash until a later interval ends in the cat form.
  if (playerSkin == GirlForm::Chicken) setAnim("GalinhaShoot", false);
  if (playerSkin == GirlForm::Cat) {
    setAnim("GatoDash", false);
    atacouDash = false;
  }
  if (playerSkin == GirlForm::Bear) setAnim("UrsoPunch", false);
}

void PlayerController::Attacks() {
  const bool pressed = input().buttonDown(button::Fire1) || shootButton;
  if (!pressed) return;
  const eng::Vec3 euler = object().eulerAngles();
  if (!atacou && playerSkin == GirlForm::Chicken) {
    setAnim("GalinhaShoot", true);
    spawn(ovo, "ovo", here(), euler);
    if (AttacksSound()) play(shootSound, "shootSound");
    shootButton = false;
    atacou = true;
  }
  if (!atacou && playerSkin == GirlForm::Bear && OnTheFloor()) {
    setAnim("UrsoPunch", true);
    const eng::Vec2 at = here() + eng::Vec2{direction ? kPunchReach : -kPunchReach, 0};
    pancadaPosition = spawn(pancada, "pancada", at, euler);
    if (AttacksSound()) play(punchSound, "punchSound");
    atacou = true;
    shootButton = false;
  }
  if (!atacou && playerSkin == GirlForm::Bear) {
    // In the air: the jump force reversed drives her down onto what is below.
    addForce(object().up() * -powerJump);
    setAnim("UrsoVoadora", true);
    if (AttacksSound()) play(dashSound, "dashSound");
    pancadaPosition = spawn(pancadaVoadora, "pancadaVoadora", here(), euler);
    atacou = true;
    shootButton = false;
  }
  if (!atacou && playerSkin == GirlForm::Cat) Dash();
}

void PlayerController::Dash() {
  setAnim("GatoDash", true);
  play(dashSound, "dashSound");
  face(object(), direction);
  spawn(dash, "dash", here(), object().eulerAngles());
  atacouDash = true;
  atacou = true;
  shootButton = false;
}

void PlayerController::ManageSkin() {
  GirlController::ManageSkin();
  setGravity(kSkinGravityScale, kSkinMass);
  speed = kGirlSpeed;
}

}  // namespace game
