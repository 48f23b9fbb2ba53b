#pragma once
// The back-and-forth movers: a platform that travels at `speed` up and down or left and
// right, and carries its riders. A rider is the girl (object name "Player") or a rat named
// "Rato": while it touches the platform it is the platform's child, so it moves with it;
// when it stops touching (jumps off, walks off, is sent away) it is let go where it stands.
#include "engine/core/component.h"

namespace game {

class MovingPlatform : public eng::Component {
 public:
  void onCollisionStay(eng::GameObject& other) override;
  void onCollisionExit(eng::GameObject& other) override;

  // Designer fields, shared by both movers.
  float speed = 0;             // world units per second
  float positionDuration = 0;  // seconds of travel between two reversals (timed mover only)
  bool position = false;       // current sense: true = up or right, false = down or left
  bool vertical = false;       // true: along its own up axis; false: along its right axis

  // Internal state.
  float time = 0;  // seconds since the last reversal (timed mover only)

  // Whether `o` rides movers: named exactly "Player" or "Rato".
  static bool isRider(const eng::GameObject& o);

 protected:
  // One frame of travel in the current sense.
  void Move();
  // Both movers declare the same fields in the same order.
  template <class T>
  static void describeMover(eng::ClassBuilder<T>& c) {
    c.field("speed", &MovingPlatform::speed)
        .field("positionDuration", &MovingPlatform::positionDuration)
        .field("position", &MovingPlatform::position)
        .field("vertical", &MovingPlatform::vertical);
  }
};

}  // namespace game
