/*
 * Looks up the selector at each press and messages it; the arrow keeps no page state of its own.
 */
#include "game/menus/dw_button_left.h"

#include "game/common/vocabulary.h"

namespace game {

void DWButtonLeft::onPress() {
  eng::GameObject* selector = DW.get();
  if (selector == nullptr) {
    reportMissing("DW (the selector)");
    return;
  }
  selector->sendMessage(msg::ButtonClicked, 1);
}

}  // namespace game
