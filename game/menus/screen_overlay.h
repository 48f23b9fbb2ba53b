#pragma once
// What the fading overlays share: they keep level with the camera (tagged "MainCamera") and
// tint their own material white with the opacity `fade`.
#include "engine/behaviour.h"

namespace game {

class ScreenOverlay : public eng::Component {
 public:
  eng::Vec3 newPosition;
  eng::ObjectRef cam;
  float interval = 0;
  float fade = 0;

 protected:
  void FindCamera();
  // Eases towards (camera x, own y, own depth) by the seconds since the game started,
  // clamped to 1: after the first second the overlay sits level with the camera.
  void KeepLevelWithCamera();
  void SetOpacity(float alpha);
};

}  // namespace game
