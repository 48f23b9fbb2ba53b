/*
 * Hangs its object under the panel at start, unless it is there already.
 */
#include "game/menus/menu_part.h"

namespace game {

void MenuPart::start() {
  eng::GameObject* p = panel.get();
  if (p == nullptr) {
    reportMissing("panel");
    return;
  }
  if (object().parent() != p) object().setParent(p);
}

}  // namespace game
