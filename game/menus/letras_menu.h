#pragma once
// A letter of the title that bobs: it moves along its own up axis at `speed`, and turns
// every 0.3 seconds.
#include "engine/behaviour.h"

namespace game {

class LetrasMenu : public eng::Component {
 public:
  static constexpr const char* kClassName = "LetrasMenu";
  static void describe(eng::ClassBuilder<LetrasMenu>& c);

  void update() override;

  float speed = 0;         // world units per second
  bool direction = false;  // true: moving up
  float interval = 0;      // seconds since the last turn
};

}  // namespace game
