#pragma once
// An orthographic camera centred on its object's (x, y). It keeps its height:
// `orthographicSize` is half the visible height in world units, and a wider screen shows
// more width. The renderer uses the camera of the object tagged "MainCamera".
#include "engine/core/component.h"

namespace eng {

struct Screen;

class Camera : public Component {
 public:
  static constexpr const char* kClassName = "Camera";
  static void describe(ClassBuilder<Camera>& c);

  // Screen pixels (origin top-left) to the world plane, for this camera and screen.
  Vec2 screenToWorld(Vec2 screenPoint, const Screen& screen) const;
  Vec2 worldToScreen(Vec2 worldPoint, const Screen& screen) const;
  // Screen pixels per world unit: the screen height shows twice `orthographicSize`.
  float pixelsPerUnit(const Screen& screen) const;

  float orthographicSize = 5.0f;
  Color background = Color::fromBytes(180, 210, 240);
};

}  // namespace eng
