#pragma once
// A text drawn in screen space with the game's font, anchored like a GuiTexture.
#include <string>

#include "engine/core/component.h"

namespace eng {

class GuiText : public Component {
 public:
  static constexpr const char* kClassName = "GuiText";
  static void describe(ClassBuilder<GuiText>& c);

  std::string text;
  Color color;
  std::string anchor = "top-left";
  Vec2 offset;             // in screen heights
  float fontSize = 0.06f;  // in screen heights
  int sortingOrder = 0;
};

}  // namespace eng
