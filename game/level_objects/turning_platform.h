#pragma once
// Platforms that turn by a fixed angle in every frame step (swings, the rocking boat, the
// spinning platform). Stopping time does not stop a per-frame turn, so they listen to the
// pause message: "OnPauseGame" with 1 freezes them, any other value lets them go on.
#include "engine/core/component.h"

namespace game {

class TurningPlatform : public eng::Component {
 public:
  void OnPauseGame(int state);

  // Internal state.
  bool inPause = false;

 protected:
  // Turns about the depth axis; positive degrees turn counter-clockwise on screen.
  void Turn(float degrees);
  template <class T>
  static void describePause(eng::ClassBuilder<T>& c) {
    c.message("OnPauseGame", &TurningPlatform::OnPauseGame);
  }
};

}  // namespace game
