/*
 * Converts between screen pixels and world units, using one scale for both axes and the object's
 * position as the centre of the screen.
 */
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace eng {

void Camera::describe(ClassBuilder<Camera>& c) {
  c.field("orthographicSize", &Camera::orthographicSize, {0.01, 10000}).field("background", &Camera::background);
}

float Camera::pixelsPerUnit(const Screen& screen) const {
  // The lower limit prevents a division by zero or a negative scale. A height of 600 with size 5
  // gives 600 / 10 = 60 pixels per unit.
  const float half = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  return static_cast<float>(screen.height) / (2.0f * half);
}

Vec2 Camera::screenToWorld(Vec2 screenPoint, const Screen& screen) const {
  const float ppu = pixelsPerUnit(screen);
  const Vec2 centre = object().position().xy();
  // Screen y grows downwards and world y upwards, hence the minus.
  return {centre.x + (screenPoint.x - screen.width * 0.5f) / ppu,
          centre.y - (screenPoint.y - screen.height * 0.5f) / ppu};
}

Vec2 Camera::worldToScreen(Vec2 worldPoint, const Screen& screen) const {
  const float ppu = pixelsPerUnit(screen);
  const Vec2 centre = object().position().xy();
  return {screen.width * 0.5f + (worldPoint.x - centre.x) * ppu,
          screen.height * 0.5f - (worldPoint.y - centre.y) * ppu};
}

}  // namespace eng
