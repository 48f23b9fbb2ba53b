// CarroPlayerController: driving, the floor jump, the car's death jump and its contacts.
#include "game/player/car_player_controller.h"

#include "engine/behaviour.h"

namespace game {

namespace {
constexpr float kJumpGravityScale = 4;
constexpr float kJumpMass = 1;
constexpr float kDeathJumpFromPit = 2000;  // thrown up out of the pit, to fall back into it
constexpr float kDeathJump = 600;
}  // namespace

// The designer fields are the girl's shared ones; the car has nothing of its own to set.
void CarroPlayerController::describe(eng::ClassBuilder<CarroPlayerController>& c) { describeShared(c); }

void CarroPlayerController::Motion() {
  GroundCheck(false);  // the car stands on "Floor" only
  // It drives before every other test: on while dead and during the win until speed is 0.
  Drive();
  if (isPaused) return;
  if (playerWin) {
    WinSequence();
    return;
  }
  if (isDead) {
    DeathStep();
    return;
  }
  if ((input().buttonDown(button::Jump) || jumpButton) && !isDamaged) Jump();
}

void CarroPlayerController::Drive() {
  object().translateWorld({speed * time().deltaTime(), 0, 0});
  Turn({0, 0, 0});  // always upright and facing right
}

void CarroPlayerController::Jump() {
  if (OnTheFloor()) {
    addForce(object().up() * powerJump);
    setAnim(param::Jumping, true);
    setGravity(kJumpGravityScale, kJumpMass);
    doubleJump = false;
    jumpTimeToDouble = false;
    play(jumpSound, "jumpSound");
  }
  // A press in the air is dropped, not kept for the landing.
  Jumped();
}

void CarroPlayerController::DeathStep() {
  if (isDead2) return;
  setAnim(param::Dead, true);
  setGravity(kJumpGravityScale, kJumpMass);
  DeathJump(kDeathJumpFromPit, kDeathJump);
}

void CarroPlayerController::onCollisionEnter(eng::GameObject& other) {
  CountFloorContact(other, true);
  if (other.compareTag(tag::Floor)) {
    touchTheFloor = true;
    setAnim(param::Jumping, false);
    setAnim(param::DamagedJump, false);
  } else {
    touchTheFloor = false;
  }
  MushroomBounce(other);
  if (other.compareTag(tag::Enemy) && !StompIfAbove(other)) CarHit();
  if (other.compareTag(tag::EnemySpike)) CarHit();
  if (other.compareTag(tag::EnemyFly) && !StompIfAbove(other)) CarHit();
  if (other.compareTag(tag::Projectile)) {
    Hit(1, false);  // a shot only lifts the car; it is not pushed aside
  }
}

void CarroPlayerController::onCollisionExit(eng::GameObject& other) {
  CountFloorContact(other, false);
  // Leaving another solid, the car stands again only while it still touches the floor.
  touchTheFloor = !other.compareTag(tag::Floor) && TouchesFloorSolid();
  LeaveMushroom(other);
  if (other.compareTag(tag::Enemy)) {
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

void CarroPlayerController::onTriggerExit(eng::GameObject& other) {
  if (other.compareTag(tag::Projectile)) {
    setAnim(param::Damaged, false);
    setAnim(param::DamagedJump, false);
  }
}

// The exit wins wherever the car meets it, in the air too, and stops it there.
void CarroPlayerController::onTriggerStay(eng::GameObject& other) {
  if (!other.compareTag(tag::Exit) || playerWin) return;
  playerSkin = GirlForm::Girl;
  speed = 0;
  playerWin = true;
}

}  // namespace game
