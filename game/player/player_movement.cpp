// PlayerController: Motion and the movement half: ground check, running and turning,
// jumping (with the cat's second jump), the animator parameters of movement and the
// pass-through of platforms from below.
#include <span>
#include <sstream>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/common/vocabulary.h"
#include "game/player/player_controller.h"

namespace game {

namespace {

struct Param {
  std::string_view name;
  bool value;
};

// Running on the floor, by form: the form's own walking pose, every other pose off.
constexpr Param kRunGirl[] = {
    {"Walking", true},       {"Jumping", false},    {"IsGalinha", false}, {"GalinhaWalking", false},
    {"GalinhaJumping", false}, {"IsGato", false},   {"GatoWalking", false}, {"GatoJumping", false},
    {"IsUrso", false},       {"UrsoWalking", false}, {"UrsoJumping", false}, {"UrsoVoadora", false}};
constexpr Param kRunChicken[] = {
    {"IsGalinha", true},  {"GalinhaWalking", true}, {"Walking", false},     {"Jumping", false},
    {"GalinhaJumping", false}, {"IsGato", false},   {"GatoWalking", false}, {"GatoJumping", false},
    {"IsUrso", false},    {"UrsoWalking", false},   {"UrsoJumping", false}, {"UrsoVoadora", false}};
constexpr Param kRunCat[] = {
    {"IsGato", true},     {"GatoWalking", true},    {"Walking", false},        {"Jumping", false},
    {"GatoJumping", false}, {"IsGalinha", false},   {"GalinhaWalking", false}, {"GalinhaJumping", false},
    {"IsUrso", false},    {"UrsoWalking", false},   {"UrsoJumping", false},    {"UrsoVoadora", false}};
constexpr Param kRunBear[] = {
    {"IsUrso", true},     {"UrsoWalking", true},    {"Walking", false},        {"Jumping", false},
    {"UrsoJumping", false}, {"UrsoVoadora", false}, {"IsGalinha", false},      {"GalinhaWalking", false},
    {"GalinhaJumping", false}, {"IsGato", false},   {"GatoWalking", false},    {"GatoJumping", false}};
constexpr std::span<const Param> kRunning[] = {kRunGirl, kRunChicken, kRunCat, kRunBear};

// Standing on the floor, by form.
constexpr Param kStandGirl[] = {{"Walking", false}, {"Jumping", false}, {"UrsoVoadora", false}};
constexpr Param kStandChicken[] = {
    {"Walking", false},     {"Jumping", false},     {"GalinhaWalking", false}, {"GalinhaJumping", false},
    {"GatoJumping", false}, {"UrsoJumping", false}, {"UrsoVoadora", false},    {"IsGato", false},
    {"IsUrso", false},      {"IsGalinha", true}};
constexpr Param kStandCat[] = {
    {"Walking", false},     {"Jumping", false},     {"GatoWalking", false}, {"GalinhaJumping", false},
    {"GatoJumping", false}, {"UrsoJumping", false}, {"UrsoVoadora", false}, {"IsGalinha", false},
    {"IsUrso", false},      {"IsGato", true}};
constexpr Param kStandBear[] = {
    {"Walking", false},     {"Jumping", false},     {"UrsoWalking", false}, {"GalinhaJumping", false},
    {"GatoJumping", false}, {"UrsoJumping", false}, {"UrsoVoadora", false}, {"IsGalinha", false},
    {"IsGato", false},      {"IsUrso", true}};
constexpr std::span<const Param> kStanding[] = {kStandGirl, kStandChicken, kStandCat, kStandBear};

// The jumping pose of each form, in the air.
constexpr std::string_view kJumping[] = {"Jumping", "GalinhaJumping", "GatoJumping", "UrsoJumping"};

constexpr int kCat = 2;

bool validSkin(int skin) { return skin >= 0 && skin <= 3; }

}  // namespace

void PlayerController::Motion() {
  GroundCheck();
  if (isPaused) return;
  if (playerWin) {
    WinSequence();
    return;
  }
  if (isDead) {
    DeathStep();
    return;
  }
  AttackInterval();
  DoubleJumpTimer();
  const float horizontal = input().axisRaw(axis::Horizontal);
  if ((horizontal > 0 || (direitaButton && directionButton > 0)) && !isDamaged) Run(true);
  if ((horizontal < 0 || (esquerdaButton && directionButton < 0)) && !isDamaged) Run(false);
  if ((input().buttonDown(button::Jump) || jumpButton) && !isDamaged) Jump();
  Attacks();
  if (horizontal == 0 && directionButton == 0) StandStill();
}

void PlayerController::GroundCheck() {
  eng::GameObject* feet = FloorCheck.get();
  if (feet == nullptr) {
    reportMissing("FloorCheck");
    inTheFloor = false;
    return;
  }
  const eng::Vec2 from = here();
  const eng::Vec2 to = feet->position().xy();
  bool hit = physics().linecast(from, to, eng::layerMask({layer::Floor})).has_value();
  if (!hit) hit = physics().linecast(from, to, eng::layerMask({layer::Platform})).has_value();
  inTheFloor = hit;
}

void PlayerController::DoubleJumpTimer() {
  if (!jumpTimeToDouble || playerSkin != kCat) return;
  intervalCountJump += time().deltaTime();
  if (intervalCountJump >= jumpInterval) {
    doubleJump = true;
    jumpTimeToDouble = false;
    intervalCountJump = 0;
  }
}

void PlayerController::Run(bool right) {
  direction = right;
  // Along her own right axis: the way she faced before this step, so the first step of a
  // turn still goes the old way.
  object().translate({speed * time().deltaTime(), 0, 0});
  object().setEulerAngles({0, right ? 0.0f : 180.0f, 0});
  if (OnTheFloor()) SetRunningParameters();
  else SetAirParameter();
}

void PlayerController::Jump() {
  const bool cat = playerSkin == kCat;
  if (OnTheFloor()) {
    addForce(object().up() * powerJump);
    SetAirParameter();
    if (body_ != nullptr) {
      body_->setGravityScale(4);
      body_->setMass(1);
    }
    play(jumpSound, "jumpSound");
    doubleJump = false;
    jumpTimeToDouble = cat;
  } else if (cat && doubleJump) {
    addForce(object().up() * powerJump);
    setAnim("GatoJumping", true);
    if (body_ != nullptr) {
      body_->setGravityScale(4);
      body_->setMass(1);
    }
    doubleJump = false;
  }
  jumpButton = false;
}

void PlayerController::StandStill() {
  if (OnTheFloor()) SetStandingParameters();
  else SetAirParameter();
}

void PlayerController::SetRunningParameters() {
  if (!validSkin(playerSkin)) return;
  for (const Param& p : kRunning[playerSkin]) setAnim(p.name, p.value);
}

void PlayerController::SetStandingParameters() {
  if (!validSkin(playerSkin)) return;
  for (const Param& p : kStanding[playerSkin]) setAnim(p.name, p.value);
}

void PlayerController::SetAirParameter() {
  if (validSkin(playerSkin)) setAnim(kJumping[playerSkin], true);
}

void PlayerController::PlatformPassThrough() {
  if (body_ == nullptr) return;
  const float vy = body_->velocity().y;
  const bool rising = vy > 7;
  if (rising) {
    std::ostringstream line;
    line << "velocidade do y " << vy;
    log(line.str());
  }
  // Rising fast she passes up through platforms; otherwise she lands on them.
  const int player = eng::layerIndex(layer::Player);
  const int platform = eng::layerIndex(layer::Platform);
  if (physics().layerCollision(player, platform) == rising) physics().setLayerCollision(player, platform, !rising);
}

}  // namespace game
