#pragma once
// A fade-out overlay: opaque for a second, then a fixed step clearer every frame (clear after
// 100 frames), removed at three seconds. It uncovers a scene as it begins.
#include "game/menus/screen_overlay.h"

namespace game {

class ScreenFade : public ScreenOverlay {
 public:
  static constexpr const char* kClassName = "ScreenFade";

  void start() override;
  void update() override;
};

}  // namespace game
