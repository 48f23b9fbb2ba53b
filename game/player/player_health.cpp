// PlayerController: the health half. Hit points shown as hearts, lives and candies shown as
// HUD texts, the hurt state after a hit, the death jump, and what gives lives and hit
// points back.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/player/player_controller.h"

namespace game {

namespace {
constexpr int kHealCap = 3;           // healing never goes above three hearts
constexpr float kHurtSeconds = 0.5f;  // the hurt state after a hit
constexpr int kCandiesForLife = 100;
}  // namespace

std::string livesText(int lives) { return (lives <= 9 ? "  x0" : "  x") + std::to_string(lives); }

std::string candiesText(int candies) { return (candies <= 9 ? " x0" : " x") + std::to_string(candies); }

void PlayerController::ManageHUD() {
  setText(life, "life", livesText(currentLife));
  setText(bala, "bala", candiesText(currentScore));
}

void PlayerController::Hit() {
  isDamaged = true;
  DamageControl();
  addForce(object().up() * 200.0f);
  // Knocked back away from the way she faces.
  addForce({direction ? -100.0f : 100.0f, 0});
  LoseHp(1);
}

void PlayerController::LoseHp(int damage) {
  currentHp -= damage;
  play(damageSound, "damageSound");
  if (playerSkin >= 1 && playerSkin <= 3) {
    explosionLocal = spawn(explosion, "explosion", here(), object().eulerAngles());
  }
  playerSkin = 0;
  ManageSkin();
  ManageHP(currentHp);
}

void PlayerController::ShowHearts(int hitPoints) {
  std::size_t index = 3;  // no heart
  if (hitPoints == 1) index = 0;
  else if (hitPoints == 2) index = 1;
  else if (hitPoints >= 3) index = 2;
  showTexture(hp, "hp", hearts, "hearts", index);
}

void PlayerController::ManageHP(int hitPoints) {
  ShowHearts(hitPoints);
  if (hitPoints > 0) return;
  isDead = true;
  ManageLife();
}

void PlayerController::ManageLife() {
  currentLife -= 1;
  setText(life, "life", livesText(currentLife));
  SaveVidas(currentLife);
}

void PlayerController::DamageControl() {
  if (!isDamaged) return;
  damageInterval += time().deltaTime();
  if (damageInterval < kHurtSeconds) {
    setAnim(OnTheFloor() ? "Damaged" : "DamagedJump", true);
    return;
  }
  damageInterval = 0;
  setAnim("DamagedJump", false);
  setAnim("Damaged", false);
  isDamaged = false;
}

void PlayerController::DeathStep() {
  if (isDead2) return;  // the death jump happens once; then she only falls
  setAnim("DamagedJump", true);
  setAnim("Dead", true);
  if (isDeadHole) {
    addForce(object().up() * 2300.0f);  // thrown up out of the pit, to fall back into it
  } else {
    addForce(object().up() * 700.0f);
    isDeadHole2 = true;
  }
  // A trigger falls through floors and platforms down into a pit.
  if (box != nullptr) box->setTrigger(true);
  else reportMissing("BoxCollider2D on the girl");
  isDead2 = true;
}

// A heart adds one hit point up to three; it never takes away the extra hit points of a
// level that starts her with more than three.
void PlayerController::Heal() {
  if (currentHp < kHealCap) currentHp = std::min(currentHp + 1, kHealCap);
  ManageHP(currentHp);
}

void PlayerController::GainHp(int cure) {
  if (currentHp < kHealCap) currentHp = std::min(currentHp + cure, kHealCap);
  ManageHP(currentHp);
}

void PlayerController::LifeGain() {
  lifeGainPosition = spawn(lifeGain, "lifeGain", here(), {0, 0, 0});
  currentLife += 1;  // stored with the next death or the end of a won level
}

void PlayerController::ManageScore() {
  currentScore += 1;
  if (currentScore >= kCandiesForLife) {
    currentScore = 0;
    LifeGain();
    setText(life, "life", livesText(currentLife));
  }
  setText(bala, "bala", candiesText(currentScore));
}

}  // namespace game
