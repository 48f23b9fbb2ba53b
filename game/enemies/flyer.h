#pragma once
// What the flying and swimming enemies share. They move by displacement along their own
// axes, never by forces, and flip a sense (rising or sinking, right or left) each time a
// timer runs out. The bee, the bat and the mosquito also share how the girl bursts them.
#include "engine/behaviour.h"

namespace game {

class Flyer : public eng::Component {
 protected:
  // Along its own up axis by speed x frame time, upwards while `rising`.
  void MoveUpDown(float speed, bool rising);
  // Along its own right axis (the way it faces) by speed x frame time; a negative speed
  // moves it backwards.
  void MoveForward(float speed);
  // MoveUpDown and then MoveForward, as one displacement when the axes are the world's (a
  // top-level flyer facing left or right): its body then moves once per step, to the very
  // same place.
  void MoveUpDownAndForward(float upDownSpeed, bool rising, float forwardSpeed);
  // Adds the frame time to `interval`; at `period` or more it starts again from 0 and
  // `sense` flips. A period of 0 flips it in every frame step.
  void CountReversal(float& interval, bool& sense, float period);
  // Faces right while the girl is to its right (strictly), else left. Without a girl it
  // keeps its facing and says so once.
  void FaceGirl(const eng::ObjectRef& girl);
};

// The flyers that the girl bursts by landing on them or with her egg or punch.
class BurstingFlyer : public Flyer {
 public:
  void start() override;
  void onCollisionEnter(eng::GameObject& other) override;
  void onTriggerEnter(eng::GameObject& other) override;

  // Shared fields; each class lists them among its own in its order.
  float speed = 0;                  // world units per second; 0 once it bursts
  eng::Prefab explosion;            // the effect left where it bursts
  eng::Animator* animator = nullptr;
  eng::Vec2 explosionLocal;         // where it burst

 protected:
  // The girl bumped into it without landing on it.
  virtual void TouchedWithoutStomp() {}

 private:
  void BurstDeath();

  eng::AudioSource* sound_ = nullptr;
  eng::Collider2D* collider_ = nullptr;
  bool burst_ = false;  // an egg and a stomp in one step make one burst, not two
};

}  // namespace game
