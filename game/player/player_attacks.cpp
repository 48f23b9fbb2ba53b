// PlayerController: the attack half. The girl has no attack of her own; the chicken throws
// eggs, the cat dashes, the bear punches on the floor and makes a flying punch in the air.
// One attack blocks the next for attackInterval seconds.
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/common/vocabulary.h"
#include "game/player/player_controller.h"

namespace game {

namespace {
constexpr int kChicken = 1;
constexpr int kCat = 2;
constexpr int kBear = 3;
}  // namespace

void PlayerController::AttackInterval() {
  if (!atacou) return;
  intervalCount += time().deltaTime();
  if (intervalCount < attackInterval) return;
  atacou = false;
  intervalCount = 0;
  // The form at the moment the interval ends decides which pose ends: a cat that became a
  // bear mid-dash keeps atacouDash until a later interval ends in the cat form.
  if (playerSkin == kChicken) setAnim("GalinhaShoot", false);
  if (playerSkin == kCat) {
    setAnim("GatoDash", false);
    atacouDash = false;
  }
  if (playerSkin == kBear) setAnim("UrsoPunch", false);
}

void PlayerController::Attacks() {
  const bool pressed = input().buttonDown(button::Fire1) || shootButton;
  if (!pressed) return;
  const eng::Vec3 euler = object().eulerAngles();
  if (!atacou && playerSkin == kChicken) {
    setAnim("GalinhaShoot", true);
    shootPosition = spawn(ovo, "ovo", here(), euler);
    play(shootSound, "shootSound");
    shootButton = false;
    atacou = true;
  }
  if (!atacou && playerSkin == kBear && OnTheFloor()) {
    setAnim("UrsoPunch", true);
    const eng::Vec2 at = here() + eng::Vec2{direction ? 1.0f : -1.0f, 0};
    pancadaPosition = spawn(pancada, "pancada", at, euler);
    play(punchSound, "punchSound");
    atacou = true;
    shootButton = false;
  }
  if (!atacou && playerSkin == kBear) {
    // In the air: the jump force reversed drives her down onto what is below.
    addForce(object().up() * -powerJump);
    setAnim("UrsoVoadora", true);
    play(dashSound, "dashSound");
    pancadaPosition = spawn(pancadaVoadora, "pancadaVoadora", here(), euler);
    atacou = true;
    shootButton = false;
  }
  if (!atacou && playerSkin == kCat) {
    setAnim("GatoDash", true);
    play(dashSound, "dashSound");
    object().setEulerAngles({0, direction ? 0.0f : 180.0f, 0});
    dashPosition = spawn(dash, "dash", here(), object().eulerAngles());
    atacouDash = true;
    atacou = true;
    shootButton = false;
  }
}

void PlayerController::ChangeForm(int skin, float formSpeed) {
  explosionLocal = spawn(explosion, "explosion", here(), object().eulerAngles());
  playerSkin = skin;
  speed = formSpeed;
}

void PlayerController::ManageSkin() {
  setAnim("IsGalinha", false);
  setAnim("IsGato", false);
  setAnim("IsUrso", false);
  if (body_ != nullptr) {
    body_->setGravityScale(4);
    body_->setMass(1);
  }
  speed = 7;
}

}  // namespace game
