// PlayerController: the contact half. What touching something costs or gives the girl is
// decided here from the other object's tag; enemies and pickups never change her state
// themselves. Each callback tests its tags in a fixed order, one independent test each.
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "game/common/vocabulary.h"
#include "game/player/player_controller.h"

namespace game {

namespace {
constexpr float kChickenSpeed = 7;
constexpr float kCatSpeed = 10;
constexpr float kBearSpeed = 7;
}  // namespace

// A stomp: her centre more than one unit above the other's.
bool PlayerController::IsAbove(const eng::GameObject& other) const {
  return object().position().y > other.position().y + 1;
}

// Bounces higher while the jump button (key or touch) is held.
void PlayerController::StompBounce(float high, float low) {
  const bool held = input().button(button::Jump) || jumpButtonPressed;
  addForce(object().up() * (held ? high : low));
  setAnim("Jumping", true);
  touchTheFloor = false;
}

void PlayerController::onCollisionEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Floor)) {
    touchTheFloor = true;
    setAnim("DamagedJump", false);
  } else {
    touchTheFloor = false;
  }
  if (other.compareTag(tag::Wall)) touchTheFloor = false;
  if (other.compareTag(tag::Cogumelo)) {
    addForce(object().up() * 1000.0f);
    setAnim("Jumping", true);
    play(jumpSound, "jumpSound");
    touchTheFloor = false;
  }
  if (other.compareTag(tag::Enemy)) {
    if (IsAbove(other)) StompBounce(800, 500);
    else if (!atacouDash) Hit();
  }
  if (other.compareTag(tag::Boss1)) {
    if (IsAbove(other)) StompBounce(1000, 700);
    else if (!atacouDash) Hit();
  }
  if (other.compareTag(tag::EnemySpike) && !atacouDash) Hit();
  if (other.compareTag(tag::EnemyFly) && !atacouDash) {
    if (IsAbove(other)) StompBounce(800, 500);
    else Hit();
  }
  if (other.compareTag(tag::Projectile)) Hit();  // a dash does not shield her from shots
}

void PlayerController::onCollisionExit(eng::GameObject& other) {
  // Leaving any other solid contact gives the floor flag back that its enter cleared.
  touchTheFloor = !other.compareTag(tag::Floor);
  if (other.compareTag(tag::Wall)) touchTheFloor = false;
  if (other.compareTag(tag::Cogumelo)) {
    setAnim("Jumping", true);
    touchTheFloor = false;
  }
  if (other.compareTag(tag::Enemy) || other.compareTag(tag::Boss1)) {
    LeaveStompable(other);
    setAnim("DamagedJump", false);
  }
  if (other.compareTag(tag::EnemySpike)) setAnim("Damaged", false);
  if (other.compareTag(tag::EnemyFly)) LeaveStompable(other);
  if (other.compareTag(tag::Projectile)) {
    setAnim("Damaged", false);
    setAnim("DamagedJump", false);
  }
}

void PlayerController::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Boss3) && !atacouDash) {
    if (IsAbove(other)) StompBounce(800, 500);
    else Hit();
  }
  if (other.compareTag(tag::Projectile)) Hit();
  if (other.compareTag(tag::Killhole)) {
    setAnim("DamagedJump", true);
    ManageSkin();
    if (isDeadHole || isDeadHole2) {
      LoadLevel();  // already dead: back after the fall, or game over
    } else {
      LoseHp(3);  // no knock-back, no hurt state
      setAnim("DamagedJump", true);
      isDeadHole = true;
    }
  }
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
  if (other.compareTag(tag::Galinha)) ChangeForm(1, kChickenSpeed);
  if (other.compareTag(tag::Gato)) ChangeForm(2, kCatSpeed);
  if (other.compareTag(tag::Urso)) ChangeForm(3, kBearSpeed);
  if (other.compareTag(tag::Bala)) ManageScore();
  if (other.compareTag(tag::CheckPoint)) isCheckPointed = true;
  if (other.compareTag(tag::BeginPoint)) isCheckPointed = false;
}

void PlayerController::onTriggerExit(eng::GameObject& other) {
  if (other.compareTag(tag::Boss3)) LeaveStompable(other);
  if (other.compareTag(tag::Projectile)) {
    setAnim("Damaged", false);
    setAnim("DamagedJump", false);
  }
}

void PlayerController::LeaveStompable(eng::GameObject& other) {
  // Leaving it from above she is in the air after the bounce.
  if (IsAbove(other)) {
    setAnim("Jumping", true);
    touchTheFloor = false;
  }
  setAnim("Damaged", false);
}

void PlayerController::onTriggerStay(eng::GameObject& other) {
  // The exit wins only while she stands in it, not when she jumps through.
  if (other.compareTag(tag::Exit) && OnTheFloor() && !playerWin) TakeExit();
}

void PlayerController::TakeExit() {
  explosionLocal = spawn(explosion, "explosion", here(), object().eulerAngles());
  playerSkin = 0;
  speed = 0;
  setAnim("IsGato", false);
  setAnim("IsGalinha", false);
  setAnim("IsUrso", false);
  setAnim("Walking", true);
  setAnim("Win", true);
  playerWin = true;
}

}  // namespace game
