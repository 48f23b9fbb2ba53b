#pragma once
// The third boss: hangs where it was placed for a 3-second opening, then flies the bee's
// zigzag (rising and sinking in turn, flying forward, turning at fixed intervals). Walls,
// other enemies and a bump from the girl turn it. A stomp is counted one second after it
// lands; while one is pending, further stomps add nothing. Once its life is down to 0 the
// next stomp beats it: it bursts and the level's exit moves to `exitPoint`.
//
// It never hurts the girl itself: her controller reacts to the tag "Boss3" of its trigger
// body. It fires nothing either; the slow slimes of its level come from other objects.
#include "engine/behaviour.h"
#include "game/enemies/flyer.h"

namespace game {

class Boss3 : public Flyer {
 public:
  static constexpr const char* kClassName = "Boss3";
  static void describe(eng::ClassBuilder<Boss3>& c);

  void start() override;
  void update() override;
  void onCollisionEnter(eng::GameObject& other) override;
  void onTriggerEnter(eng::GameObject& other) override;

  // Counts both timers: reverses the climb and makes the timed turns.
  void FlyDirection();

  // Designer fields and internal state, in the level data's order.
  float speed = 0;  // forward speed, world units per second
  eng::Animator* animator = nullptr;
  eng::Prefab explosion;  // the burst left where it is beaten
  eng::ObjectRef exit;    // the level's exit, moved when it is beaten
  int bossLife = 0;       // stomps counted before the beating one (it takes bossLife + 1)
  eng::Vec2 explosionPosition;
  float intervalDamage = 0;  // seconds since the pending stomp landed
  bool isDamaged = false;    // a stomp is pending
  float attackInterval = 0;  // kept for the level data; it fires nothing
  float intervalCount = 0;   // kept for the level data
  float intervalDash = 0;    // kept for the level data
  bool atacou = false;       // kept for the level data
  float attackDistance = 0;  // kept for the level data
  eng::Prefab attack;        // kept for the level data
  eng::ObjectRef player;     // the girl; the flight does not follow her
  eng::Vec2 shootPosition1, shootPosition2, shootPosition3;  // kept for the level data
  int ramdomico = 0;                                          // kept for the level data
  float speedUpDown = 0;     // vertical speed, world units per second
  bool direction = false;    // true: rising
  bool direction2 = false;   // the side the next timed turn faces: true = right
  float interval = 0;        // seconds since the climb reversed
  float interval2 = 0;       // seconds since the last timed turn
  float intervalDireitaEsquerda = 0;  // seconds between timed turns
  float intervalSobeDesce = 0;        // seconds between rising and sinking
  float intervalInicio = 0;           // seconds of the opening so far
  bool inInicio = false;              // the opening runs; set at creation
  // Where the exit goes when the boss is beaten. World (0, 0) is a map's bottom-left
  // corner, so the default lies under the map: every arena sets it to a reachable spot.
  eng::Vec2 exitPoint{0, -1};

 private:
  void CountStomp();
  void TakeStomp(const eng::GameObject& girl);
  void WallBounce();
  void Defeat();

  eng::AudioSource* sound_ = nullptr;
  bool defeated_ = false;  // beaten once: the removal is on its way
};

}  // namespace game
