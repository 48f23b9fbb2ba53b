// GirlController: the health half. Hit points shown as hearts, lives and candies shown as
// HUD texts, the hurt state after a hit, the death jump, and what gives lives and hit
// points back.
#include <algorithm>

#include "engine/behaviour.h"
#include "game/player/girl_controller.h"

namespace game {

namespace {
constexpr int kHealCap = 3;           // healing never goes above three hearts
constexpr float kHurtSeconds = 0.5f;  // the hurt state after a hit
constexpr int kCandiesForLife = 100;
constexpr float kBlinkSeconds = 0.1f;  // the girl blinks at this pace while nothing hurts her
constexpr float kBlinkAlpha = 0.35f;
constexpr float kDeathJumpFromPit = 2300;  // thrown up out of the pit, to fall back into it
constexpr float kDeathJump = 700;
}  // namespace

std::string livesText(int lives) { return (lives <= 9 ? "  x0" : "  x") + std::to_string(lives); }

std::string candiesText(int candies) { return (candies <= 9 ? " x0" : " x") + std::to_string(candies); }

void GirlController::ManageHUD() {
  ShowCount(lifeText_, life, "life", currentLife, livesText);
  ShowCount(candyText_, bala, "bala", currentScore, candiesText);
}

// What setText(element, format(count)) does, without a component search and a new string in
// every frame step. The text is still set whenever it differs, whoever changed it.
void GirlController::ShowCount(CountText& shown, const eng::ObjectRef& element, std::string_view elementName,
                               int count, std::string (*format)(int)) {
  const eng::GameObject* o = element.get();
  if (o == nullptr) {
    reportMissing(elementName);
    return;
  }
  // A live object never loses a component, so its GuiText stays what it was.
  if (o != shown.object) {
    shown.object = o;
    shown.gui = o->get<eng::GuiText>();
  }
  if (shown.gui == nullptr) {
    reportMissing(elementName);
    return;
  }
  if (!shown.built || shown.count != count) {
    shown.text = format(count);
    shown.count = count;
    shown.built = true;
  }
  if (shown.gui->text != shown.text) shown.gui->text = shown.text;
}

void GirlController::Hit(int damage, bool sideways) {
  if (isDead) return;  // her death jump goes on; nothing hurts her twice
  if (graceLeft_ > 0) return;
  graceLeft_ = hitGrace;
  isDamaged = true;
  DamageControl();
  addForce(object().up() * knockUp);
  // Knocked back away from the way she faces.
  if (sideways) addForce({direction ? -knockBack : knockBack, 0});
  LoseHp(damage);
}

// The grace after a hit runs with the frame delta time; she blinks until it ends.
void GirlController::GraceStep() {
  if (graceLeft_ <= 0) return;
  graceLeft_ -= time().deltaTime();
  auto* sprite = object().get<eng::SpriteRenderer>();
  if (sprite == nullptr) return;
  const bool dim = graceLeft_ > 0 && static_cast<int>(graceLeft_ / kBlinkSeconds) % 2 == 0;
  sprite->color.a = dim ? kBlinkAlpha : 1.0f;
}

void GirlController::LoseHp(int damage) {
  // A dead girl keeps her count: a hurting trigger that still reaches her during the death
  // jump must not take a second life.
  if (isDead) return;
  currentHp -= damage;
  play(damageSound, "damageSound");
  LoseForm();
  ManageHP(currentHp);
}

void GirlController::ShowHearts(int hitPoints) {
  std::size_t index = 3;  // no heart
  if (hitPoints == 1) index = 0;
  else if (hitPoints == 2) index = 1;
  else if (hitPoints >= 3) index = 2;
  showTexture(hp, "hp", hearts, "hearts", index);
}

void GirlController::ManageHP(int hitPoints) {
  ShowHearts(hitPoints);
  if (hitPoints > 0 || isDead) return;
  isDead = true;
  ManageLife();
}

void GirlController::ManageLife() {
  currentLife = std::max(currentLife - 1, 0);
  setText(life, "life", livesText(currentLife));
  SaveVidas(currentLife);
}

std::string_view GirlController::HurtPose() const { return OnTheFloor() ? param::Damaged : param::DamagedJump; }

void GirlController::DamageControl() {
  if (!isDamaged) return;
  damageInterval += time().deltaTime();
  if (damageInterval < kHurtSeconds) {
    setAnim(HurtPose(), true);
    return;
  }
  damageInterval = 0;
  EndHurtPose();
  isDamaged = false;
}

void GirlController::EndHurtPose() {
  setAnim(param::DamagedJump, false);
  setAnim(param::Damaged, false);
}

void GirlController::DeathStep() {
  if (isDead2) return;  // the death jump happens once; then she only falls
  setAnim(param::DamagedJump, true);
  setAnim(param::Dead, true);
  DeathJump(kDeathJumpFromPit, kDeathJump);
}

void GirlController::DeathJump(float fromPit, float elsewhere) {
  if (isDeadHole) {
    addForce(object().up() * fromPit);
  } else {
    addForce(object().up() * elsewhere);
    isDeadHole2 = true;
  }
  // A trigger falls through floors and platforms down into a pit.
  if (box != nullptr) box->setTrigger(true);
  else reportMissing("BoxCollider2D on the girl");
  isDead2 = true;
}

// A heart adds one hit point up to three; it never takes away the extra hit points of a
// level that starts her with more than three.
void GirlController::Heal() { GainHp(1); }

void GirlController::GainHp(int cure) {
  if (isDead) return;
  if (currentHp < kHealCap) currentHp = std::min(currentHp + cure, kHealCap);
  ManageHP(currentHp);
}

void GirlController::LifeGain() {
  spawn(lifeGain, "lifeGain", here(), {0, 0, 0});
  // Stored with the next death or the end of a won level; the HUD shows two digits.
  currentLife = std::min(currentLife + 1, kMaxLives);
}

void GirlController::ManageScore() {
  currentScore += 1;
  if (currentScore >= kCandiesForLife) {
    currentScore = 0;
    LifeGain();
    setText(life, "life", livesText(currentLife));
  }
  setText(bala, "bala", candiesText(currentScore));
}

}  // namespace game
