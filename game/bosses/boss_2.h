#pragma once
// The second boss: it never walks. It rises out of the ground at one of three spots, hovers a
// moment, sinks back, and comes up again at a spot drawn at random, throwing its two stones
// as it does. A stomp on it counts only if it stays up for 2 seconds after it (a sink that
// ends first takes the stomp back); once its hit points are spent the next stomp kills it:
// two explosions, and the level's exit is moved into the arena. It never hurts the girl
// itself: her contact handling reacts to its tag.
#include "engine/behaviour.h"

namespace game {

class Boss2 : public eng::Component {
 public:
  static constexpr const char* kClassName = "Boss2";
  static void describe(eng::ClassBuilder<Boss2>& c);

  void start() override;
  void update() override;
  void onCollisionEnter(eng::GameObject& other) override;

  // Designer fields.
  eng::ObjectRef localDireita;   // right-hand spot, also where it first rises
  eng::ObjectRef localEsquerda;  // left-hand spot
  eng::ObjectRef localCentro;    // centre spot
  eng::Prefab attack1;           // the first stone of each reappearance
  eng::Prefab attack2;           // the second stone
  eng::Prefab explosion;         // made twice where it dies
  eng::ObjectRef exit;           // the level's exit, moved to `exitPoint` at its death

  // Internal state.
  eng::Vec2 shootPosition1;      // where attack1 was last made
  eng::Vec2 shootPosition2;      // where attack2 was last made
  eng::Vec2 explosionPosition1;  // the two explosions at its death
  eng::Vec2 explosionPosition2;

  // Designer fields.
  float speed = 0;             // rising and sinking, world units per second
  float positionDuration = 0;  // seconds of each rise and sink; the first cycle's is the designer's

  // Internal state.
  float time = 0;         // seconds into the current rise or sink
  bool position = false;  // true rising, false sinking

  // Designer field.
  int bossLife = 0;  // hit points; one stomp more than these is needed

  // Internal state.
  bool emMovimento = false;  // a rise or sink is under way
  bool emAtaque = false;     // the hover between a rise and a sink is under way
  eng::Animator* animator = nullptr;
  float intervalCount = 0;   // seconds into the hover
  float intervalDamage = 0;  // seconds since a stomp was registered
  int ramdom = 0;            // the last spot drawn: 1 left, 2 right, 3 centre
  bool isDamaged = false;    // a stomp is registered and waits its 2 seconds

  // Designer field: where the exit appears at its death. The default (0, -1) lies under the
  // bottom edge of every map, out of the girl's reach, so each arena sets its own point.
  eng::Vec2 exitPoint{0, -1};

 private:
  void CountStomp();
  void Hover();
  void RiseOrSink();
  void Reappear();
  void Die();
  const eng::ObjectRef& spot(int drawn) const;
  void setAnim(std::string_view name, bool value);
  float deltaTime() const { return eng::Component::time().deltaTime(); }
};

}  // namespace game
