/*
 * Registers GuiText's fields with the class builder under their names, passing numeric limits for
 * offset, font size and sorting order.
 */
#include "engine/render/gui_text.h"

namespace eng {

void GuiText::describe(ClassBuilder<GuiText>& c) {
  c.field("text", &GuiText::text)
      .field("color", &GuiText::color)
      .field("anchor", &GuiText::anchor)
      .field("offset", &GuiText::offset, {-100, 100})
      .field("fontSize", &GuiText::fontSize, {0, 10})
      .field("sortingOrder", &GuiText::sortingOrder, {-1000000, 1000000});
}

}  // namespace eng
