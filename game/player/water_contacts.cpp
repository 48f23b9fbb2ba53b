// WaterPlayerController: its contacts with solids, the end of a shot's trigger contact and the
// exit. The pickups, pits and shot triggers are the girl core's (girl_pickups.cpp). Each
// callback tests its tags in a fixed order, one independent test each.
#include "engine/behaviour.h"
#include "game/player/water_player_controller.h"

namespace game {

namespace {
constexpr float kShotLift = 200;
}  // namespace

void WaterPlayerController::onCollisionEnter(eng::GameObject& other) {
  CountFloorContact(other, true);
  if (other.compareTag(tag::Floor)) {
    touchTheFloor = true;
    setAnim(param::DamagedJump, false);
  } else {
    touchTheFloor = false;
  }
  MushroomBounce(other);
  if (other.compareTag(tag::Enemy) && !StompIfAbove(other)) Hit(1);
  if (other.compareTag(tag::EnemySpike)) Hit(1);
  if (other.compareTag(tag::EnemyFly) && !StompIfAbove(other)) Hit(1);
  // A shot lifts her a little and costs a heart; it does not throw her back.
  if (other.compareTag(tag::Projectile) && !isDead) {
    isDamaged = true;
    DamageControl();
    addForce(object().up() * kShotLift);
    LoseHp(1);
  }
}

void WaterPlayerController::onCollisionExit(eng::GameObject& other) {
  CountFloorContact(other, false);
  touchTheFloor = !other.compareTag(tag::Floor) && TouchesFloorSolid();
  LeaveMushroom(other);
  if (other.compareTag(tag::Enemy)) {
    LeaveStompable(other);
    setAnim(param::DamagedJump, false);
  }
  if (other.compareTag(tag::EnemyFly)) LeaveStompable(other);
  if (other.compareTag(tag::Projectile)) setAnim(param::DamagedJump, false);
}

void WaterPlayerController::LeaveStompable(eng::GameObject& other) {
  if (!IsAbove(other)) return;
  setAnim(param::Jumping, true);
  touchTheFloor = false;
}

void WaterPlayerController::onTriggerExit(eng::GameObject& other) {
  if (other.compareTag(tag::Projectile)) setAnim(param::DamagedJump, false);
}

// The exit wins wherever she swims into it; she stops there.
void WaterPlayerController::onTriggerStay(eng::GameObject& other) {
  if (!other.compareTag(tag::Exit) || playerWin) return;
  playerSkin = GirlForm::Girl;
  speed = 0;
  playerWin = true;
}

}  // namespace game
