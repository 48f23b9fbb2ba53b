// PlayerController: Motion and the movement half: running and turning, jumping (with the
// cat's second jump) and the animator parameters of movement.
#include <span>
#include <string_view>

#include "engine/behaviour.h"
#include "game/common/facing.h"
#include "game/player/player_controller.h"

namespace game {

namespace {

using Param = AnimParam;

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
// Indexed by form.
constexpr std::span<const Param> kRunning[kGirlForms] = {kRunGirl, kRunChicken, kRunCat, kRunBear};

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
constexpr std::span<const Param> kStanding[kGirlForms] = {kStandGirl, kStandChicken, kStandCat, kStandBear};

// The jumping pose of each form, in the air.
constexpr Param kAirGirl[] = {{"Jumping", true}};
constexpr Param kAirChicken[] = {{"GalinhaJumping", true}};
constexpr Param kAirCat[] = {{"GatoJumping", true}};
constexpr Param kAirBear[] = {{"UrsoJumping", true}};
constexpr std::span<const Param> kInTheAir[kGirlForms] = {kAirGirl, kAirChicken, kAirCat, kAirBear};

constexpr float kJumpGravityScale = 4;
constexpr float kJumpMass = 1;

}  // namespace

void PlayerController::Motion() {
  GroundCheck(true);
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
  const bool canRun = !isDamaged && (RunsWhileAttacking() || !atacou);
  if ((horizontal > 0 || (direitaButton && directionButton > 0)) && canRun) Run(true);
  if ((horizontal < 0 || (esquerdaButton && directionButton < 0)) && canRun) Run(false);
  if ((input().buttonDown(button::Jump) || jumpButton) && !isDamaged) Jump();
  Attacks();
  if (horizontal == 0 && directionButton == 0) StandStill();
}

void PlayerController::DoubleJumpTimer() {
  if (!jumpTimeToDouble || playerSkin != GirlForm::Cat) return;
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
  Turn(facing(right));
  if (OnTheFloor()) SetRunningParameters();
  else SetAirParameter();
}

void PlayerController::Jump() {
  const bool cat = playerSkin == GirlForm::Cat;
  // Only where the ground check finds the floor under her: touching the side of something
  // in mid-air is no ground to jump from.
  if (Stands()) {
    addForce(object().up() * powerJump);
    SetAirParameter();
    FloorJumpBody();
    play(jumpSound, "jumpSound");
    doubleJump = false;
    jumpTimeToDouble = cat;
  } else if (cat && doubleJump) {
    addForce(object().up() * powerJump);
    setAnim("GatoJumping", true);
    setGravity(kJumpGravityScale, kJumpMass);
    doubleJump = false;
  }
  Jumped();
}

void PlayerController::FloorJumpBody() { setGravity(kJumpGravityScale, kJumpMass); }

void PlayerController::StandStill() {
  if (OnTheFloor()) SetStandingParameters();
  else SetAirParameter();
}

void PlayerController::SetRunningParameters() {
  setAnims(kRunning[formIndex(playerSkin)]);
}

void PlayerController::SetStandingParameters() {
  setAnims(kStanding[formIndex(playerSkin)]);
}

void PlayerController::SetAirParameter() { setAnims(kInTheAir[formIndex(playerSkin)]); }

}  // namespace game
