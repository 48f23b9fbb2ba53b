#pragma once
// Scrolls the texture of its own sprite sideways by a fixed step per frame step, also while
// the game is paused (a sky band drifting).
#include "engine/core/component.h"

namespace eng {
struct Material;
}

namespace game {

class ParallaxOffset : public eng::Component {
 public:
  static constexpr const char* kClassName = "ParallaxOffset";
  static void describe(eng::ClassBuilder<ParallaxOffset>& c);

  void start() override;
  void update() override;

  // Designer field.
  float speed = 0;  // scroll factor: the texture moves 0.001 x speed widths per frame step

  // Internal state.
  eng::Material* currentMaterial = nullptr;  // the material of the own SpriteRenderer
  float offset = 0;                          // accumulated scroll
};

}  // namespace game
