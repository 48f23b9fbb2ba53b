#pragma once
// A spiked block that rides up and down: it turns back at every floor or wall piece it
// meets, so the designer bounds its travel with such pieces above and below it.
#include "engine/core/component.h"

namespace eng {
class Animator;
}

namespace game {

class BlocoEspinho : public eng::Component {
 public:
  static constexpr const char* kClassName = "BlocoEspinho";
  static void describe(eng::ClassBuilder<BlocoEspinho>& c);

  void start() override;
  void update() override;
  void onCollisionEnter(eng::GameObject& other) override { TurnBackAt(other); }
  void onTriggerEnter(eng::GameObject& other) override { TurnBackAt(other); }
  // The timed reversal: rising for `tempoUp`, sinking for `tempoDown`. Nothing calls it in
  // the frame step; level data may send it as a message.
  void FlyDirection();

  // Designer fields.
  float speedUp = 0;       // rising speed, world units per second
  float speedDown = 0;     // sinking speed, world units per second (a positive number)
  bool direction = false;  // true: rising
  float tempoUp = 0;       // rising time of the timed reversal
  float tempoDown = 0;     // sinking time of the timed reversal

  // Internal state.
  eng::Animator* animator = nullptr;  // its own; not driven
  float interval = 0;                 // timer of the timed reversal
  float tempo = 0;                    // the duration the timed reversal chose

 private:
  void TurnBackAt(const eng::GameObject& other);
};

}  // namespace game
