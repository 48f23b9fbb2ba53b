#pragma once
// The first boss: hops across its arena towards the girl, waits 1.2 s wherever it lands and
// sends two ground shocks from there, and is beaten by stomps, one hit point each, however
// close together. At the last one it bursts twice and the level's exit is moved to
// `exitPoint`, where the girl leaves the level. It never hurts her itself: her contact
// handling reacts to its tag ("Boss1").
#include "engine/behaviour.h"
#include "game/common/float_timer.h"

namespace game {

class Boss1 : public eng::Component {
 public:
  static constexpr const char* kClassName = "Boss1";
  static void describe(eng::ClassBuilder<Boss1>& c);

  void start() override;
  void update() override;
  void onCollisionEnter(eng::GameObject& other) override;
  void onCollisionExit(eng::GameObject& other) override;
  void onTriggerEnter(eng::GameObject& other) override;

  // Takes `h` hit points; at 0 or below the boss dies.
  void LifeManager(int h);

  // Designer fields.
  eng::Prefab explosion;        // the burst left twice where it dies
  eng::Prefab terremoto;        // the ground shock sent twice from each landing
  float speed = 0;              // world units per second sideways while in the air; 0 once dead
  float altura = 0;             // the upward force of each jump
  float positionDuration = 0;   // kept for the level data; nothing reads it
  int hp = 0;                   // hit points; a stomp costs one
  eng::SoundRef attackSound;    // kept for the level data; the shocks carry their own sound
  eng::SoundRef damageSound;    // played once at each stomp
  // Where the exit goes at the defeat, in world units. Maps have (0, 0) at their
  // bottom-left corner, so the default lies just under the level: every arena sets it.
  eng::Vec2 exitPoint{0, -1};

  // Internal state.
  eng::ObjectRef player;         // the girl, found by her tag at creation
  eng::ObjectRef exit;           // the level's exit, found by its tag at creation
  eng::AudioSource* source = nullptr;
  eng::Animator* animator = nullptr;
  eng::Vec2 explosionLocal;      // the first burst of its death
  eng::Vec2 explosionLocal2;     // the second, one unit to its left
  eng::Vec2 terremotoLocal;      // where it last landed
  bool pulou = true;             // in the air: from take-off (and from creation) to the next landing
  FloatTimer intervalCount;      // seconds on the floor since the last landing
  FloatTimer intervalDamage;     // seconds since the hurt animation began
  bool direction = true;         // the side it faces and travels to; true: right
  bool isDamaged = false;        // the hurt animation is showing
  bool touchTheFloor = false;    // the jump force is due
  bool inTheFloor = false;       // waiting on the floor after a landing

 private:
  void Land();
  void Stomped();
  void Die();
  // The girl's x minus its own; none (reported once) without a girl.
  std::optional<float> GirlDx();
  void FaceTheGirl();
  void setAnim(std::string_view parameter, bool value);
  eng::Rigidbody2D* body_ = nullptr;
};

}  // namespace game
