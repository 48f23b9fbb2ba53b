// PlayerController: the contacts that are hers alone: solids (floor, walls, mushrooms,
// enemies, the first boss, shots), the third boss's trigger body and the exit. What touching
// something costs or gives the girl is decided here from the other object's tag; enemies and
// pickups never change her state themselves. Each callback tests its tags in a fixed order,
// one independent test each; the pickups are the girl core's (girl_pickups.cpp).
#include "engine/behaviour.h"
#include "game/player/player_controller.h"

namespace game {

void PlayerController::onCollisionEnter(eng::GameObject& other) {
  CountFloorContact(other, true);
  if (other.compareTag(tag::Floor)) {
    touchTheFloor = true;
    setAnim(param::DamagedJump, false);
  } else {
    touchTheFloor = false;
  }
  if (other.compareTag(tag::Wall)) touchTheFloor = false;
  if (MushroomBounce(other)) play(jumpSound, "jumpSound");
  if (other.compareTag(tag::Enemy) && !StompIfAbove(other) && !atacouDash) Hit();
  if (other.compareTag(tag::Boss1)) {
    if (IsAbove(other)) StompBounce(1000, 700);
    else if (!atacouDash) Hit();
  }
  if (other.compareTag(tag::EnemySpike) && !atacouDash) Hit();
  if (other.compareTag(tag::EnemyFly) && !atacouDash && !StompIfAbove(other)) Hit();
  if (other.compareTag(tag::Projectile)) Hit();  // a dash does not shield her from shots
}

void PlayerController::onCollisionExit(eng::GameObject& other) {
  CountFloorContact(other, false);
  // Leaving another solid gives the floor flag back that its enter cleared, but only while
  // she still touches the floor: sideways off a block in mid-air she is in the air.
  touchTheFloor = !other.compareTag(tag::Floor) && TouchesFloorSolid();
  if (other.compareTag(tag::Wall)) touchTheFloor = false;
  LeaveMushroom(other);
  if (other.compareTag(tag::Enemy) || other.compareTag(tag::Boss1)) {
    LeaveStompable(other);
    setAnim(param::DamagedJump, false);
  }
  if (other.compareTag(tag::EnemySpike)) setAnim(param::Damaged, false);
  if (other.compareTag(tag::EnemyFly)) LeaveStompable(other);
  if (other.compareTag(tag::Projectile)) {
    setAnim(param::Damaged, false);
    setAnim(param::DamagedJump, false);
  }
}

void PlayerController::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Boss3) && !atacouDash && !StompIfAbove(other)) Hit();
  GirlController::onTriggerEnter(other);
}

void PlayerController::onTriggerExit(eng::GameObject& other) {
  if (other.compareTag(tag::Boss3)) LeaveStompable(other);
  if (other.compareTag(tag::Projectile)) {
    setAnim(param::Damaged, false);
    setAnim(param::DamagedJump, false);
  }
}

void PlayerController::onTriggerStay(eng::GameObject& other) {
  // The exit wins only while she stands in it, not when she jumps through.
  if (other.compareTag(tag::Exit) && OnTheFloor() && !playerWin) TakeExit();
}

void PlayerController::TakeExit() {
  puff();
  playerSkin = GirlForm::Girl;
  speed = 0;
  setAnim(param::IsGato, false);
  setAnim(param::IsGalinha, false);
  setAnim(param::IsUrso, false);
  setAnim(param::Walking, true);
  setAnim(param::Win, true);
  playerWin = true;
}

}  // namespace game
