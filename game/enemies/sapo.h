#pragma once
// The frog: rests while the girl is far; within `jumpDistance` it hops about, and within
// `attackDistance` it spits at her from where it stands. Each take-off keeps or reverses its
// sense with equal chance. A stomp, an egg or a punch kills it; it lies there for 0.5 s.
#include "game/enemies/shooter.h"

namespace game {

class Sapo : public Shooter {
 public:
  static constexpr const char* kClassName = "Sapo";
  static void describe(eng::ClassBuilder<Sapo>& c);

  void update() override;
  void onCollisionEnter(eng::GameObject& other) override;
  void onCollisionExit(eng::GameObject& other) override;
  void onTriggerEnter(eng::GameObject& other) override;

  // Designer field.
  float jumpDistance = 0;  // horizontal distance within which it is awake (hops or spits)

  // Internal state.
  bool touchTheFloor = false;  // standing on a "Floor"
  int ladoPulo = 0;            // the last draw at take-off: 1 reverses, 2 keeps the sense

 private:
  void Hop();
};

}  // namespace game
