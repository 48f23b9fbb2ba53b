#pragma once
// The rat: walks its way and turns back at walls, turning markers, mushrooms, other enemies,
// the girl and the end of its floor. A stomp, an egg or a punch bursts it; a pit removes it.
#include "engine/core/component.h"
#include "engine/core/field.h"

namespace eng {
class Animator;
class AudioSource;
class Collider2D;
}  // namespace eng

namespace game {

class Rato : public eng::Component {
 public:
  static constexpr const char* kClassName = "Rato";
  static void describe(eng::ClassBuilder<Rato>& c);

  void start() override;
  void update() override;
  void onCollisionEnter(eng::GameObject& other) override;
  void onCollisionExit(eng::GameObject& other) override;
  void onTriggerEnter(eng::GameObject& other) override;

  // Designer fields.
  float speed = 0;         // world units per second; 0 once it dies
  bool direction = false;  // true: facing and walking right
  eng::Prefab explosion;   // the effect left where it bursts

  // Internal state.
  eng::Animator* animator = nullptr;
  eng::Vec2 explosionLocal;  // where it burst

 private:
  void Reverse() { direction = !direction; }
  void BurstDeath();
  void FallIntoPit();

  eng::AudioSource* sound_ = nullptr;
  eng::Collider2D* collider_ = nullptr;
};

}  // namespace game
