#pragma once
// PlayerController: the girl of the platform levels. She runs, turns and jumps (the cat twice),
// takes animal forms and attacks in them; everything else (HUD, health, pickups, level flow,
// pause) is the girl core she shares with the other controllers (girl_controller.h). Halves:
//   player_controller.cpp  fields, creation, what differs from the core
//   player_movement.cpp    Motion, running, turning, jumping
//   player_attacks.cpp     attack interval, attacks, animal forms, ManageSkin
//   player_contacts.cpp    solid contacts, the third boss, the exit
#include "game/player/girl_controller.h"

namespace game {

class PlayerController : public GirlController {
 public:
  static constexpr const char* kClassName = "PlayerController";
  static void describe(eng::ClassBuilder<PlayerController>& c);

  void start() override;
  void onCollisionEnter(eng::GameObject& other) override;
  void onCollisionExit(eng::GameObject& other) override;
  void onTriggerEnter(eng::GameObject& other) override;
  void onTriggerStay(eng::GameObject& other) override;
  void onTriggerExit(eng::GameObject& other) override;

  // --- Designer fields of her attacks.
  eng::Prefab ovo;
  eng::Prefab pancada;
  eng::Prefab pancadaVoadora;
  eng::Prefab dash;
  eng::SoundRef shootSound;
  eng::SoundRef punchSound;
  eng::SoundRef dashSound;

  // --- State of her attacks.
  float attackInterval = 0;
  bool atacou = false;      // an attack's interval runs
  bool atacouDash = false;  // the cat's dash runs: enemies do not hurt
  eng::Vec2 pancadaPosition;

  void Motion() override;
  void ManageSkin() override;
  void SomaBonecas() {}

 protected:
  void LoseForm() override;
  // --- What a controller built on her may change. The defaults are hers.
  // Whether she can run while an attack's interval runs.
  virtual bool RunsWhileAttacking() const { return true; }
  // Her body for a floor jump: gravity scale 4, mass 1 in every form.
  virtual void FloorJumpBody();
  // Whether the attacks play their sounds.
  virtual bool AttacksSound() const { return true; }
  // The cat's dash: a dash object before her that shields her; she does not move.
  virtual void Dash();

 private:
  // Movement (player_movement.cpp).
  void DoubleJumpTimer();
  void Run(bool right);
  void Jump();
  void StandStill();
  void SetRunningParameters();
  void SetAirParameter();
  void SetStandingParameters();
  // Attacks and forms (player_attacks.cpp).
  void AttackInterval();
  void Attacks();
  // Contacts (player_contacts.cpp).
  void TakeExit();
};

}  // namespace game
