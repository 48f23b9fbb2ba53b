#include "engine/render/gui_text.h"

namespace eng {

void GuiText::describe(ClassBuilder<GuiText>& c) {
  c.field("text", &GuiText::text)
      .field("color", &GuiText::color)
      .field("anchor", &GuiText::anchor)
      .field("offset", &GuiText::offset)
      .field("fontSize", &GuiText::fontSize)
      .field("sortingOrder", &GuiText::sortingOrder);
}

}  // namespace eng
