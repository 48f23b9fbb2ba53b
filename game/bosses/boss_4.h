#pragma once
// The fourth boss: after a 3-second opening it fires once, then keeps choosing at random,
// whenever it stands on the floor, between firing again (a 2-second pose), running forward
// for 3 seconds and jumping forward. It turns back only at walls, never towards the girl.
// Each stomp costs it a hit point at once; with none left it explodes and the level's exit
// moves to `exitPoint`, where the girl can reach it.
#include "engine/behaviour.h"
#include "game/common/float_timer.h"

namespace game {

class Boss4 : public eng::Component {
 public:
  static constexpr const char* kClassName = "Boss4";
  static void describe(eng::ClassBuilder<Boss4>& c);

  void start() override;
  void update() override;
  void onCollisionEnter(eng::GameObject& other) override;
  void onTriggerEnter(eng::GameObject& other) override;

  // Chooses the next action (attack, jump or run), but only while it stands on the floor.
  void RamdomAtaque();

  // Designer fields.
  eng::Prefab attack;              // the projectile of the attack action
  eng::Prefab explosion;           // the effect left where it dies
  eng::ObjectRef exit;             // the level's exit, moved at its death
  eng::Vec2 exitPoint{0, -1};      // world point the exit moves to; set it inside the arena
  float speed = 0;                 // running and jumping speed forward, world units per second
  float altura = 0;                // strength of the one upward force of each jump
  float positionDuration = 0;      // kept for the level data; nothing reads it
  int hp = 0;                      // hit points; each stomp costs one
  float attackDistance = 0;        // kept for the level data; nothing reads it
  eng::SoundRef attackSound;       // played at each shot
  eng::SoundRef damageSound;       // played at each stomp

  // Internal state.
  eng::ObjectRef player;           // the girl, found at creation
  eng::AudioSource* source = nullptr;
  eng::Animator* animator = nullptr;
  eng::Vec2 shootPosition;         // where the last projectile was made
  eng::Vec2 explosionPosition;     // where it exploded
  bool atacou = false;             // the attack action runs
  bool emAtaque = false;           // this attack's projectile has been fired
  bool emRun = false;              // the run action runs
  bool emPulo = false;             // the jump action runs (until the next floor contact)
  bool emInicio = true;            // the opening runs
  bool direction = false;          // facing and travel sense; true: right. Starts facing left.
  bool isDamaged = false;          // the hurt animation shows
  bool touchTheFloor = false;      // it stands on the floor (set at each floor contact, cleared by a jump)
  bool inTheFloor = false;         // set at each floor contact
  FloatTimer intervalCount;        // shared by the opening, the attack and the run
  FloatTimer intervalDamage;       // seconds since the hurt animation began

 private:
  void Opening();
  void Attack();
  void Run();
  void Damage();
  void Jump();
  void Die();
  void Forward();
  void setAnim(std::string_view parameter, bool value);
  void playOnce(const eng::SoundRef& clip, std::string_view what);
};

}  // namespace game
