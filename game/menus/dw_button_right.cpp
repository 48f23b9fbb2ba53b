/*
 * Takes the same path as DWButtonLeft but sends 2 instead of 1, which lets the selector tell the
 * arrows apart.
 */
#include "game/menus/dw_button_right.h"

#include "game/common/vocabulary.h"

namespace game {

void DWButtonRight::onPress() {
  eng::GameObject* selector = DW.get();
  if (selector == nullptr) {
    reportMissing("DW (the selector)");
    return;
  }
  selector->sendMessage(msg::ButtonClicked, 2);
}

}  // namespace game
