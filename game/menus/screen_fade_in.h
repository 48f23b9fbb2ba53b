#pragma once
// A fade-in overlay: clear for a second, then a fixed step more opaque every frame (opaque
// after 50 frames); it stays.
#include "game/menus/screen_overlay.h"

namespace game {

class ScreenFadeIn : public ScreenOverlay {
 public:
  static constexpr const char* kClassName = "ScreenFadeIn";

  void start() override;
  void update() override;
};

}  // namespace game
