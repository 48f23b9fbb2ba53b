/*
 * Turns a press into a message to the selector, with dreamWorld passed on unchanged; what the code
 * means is decided by the receiver.
 */
#include "game/menus/dw_select.h"

#include "game/common/vocabulary.h"

namespace game {

void DWSelect::describe(eng::ClassBuilder<DWSelect>& c) {
  c.field("DW", &DWSelect::DW).field("dreamWorld", &DWSelect::dreamWorld);
}

void DWSelect::start() { sound_ = ownPart<eng::AudioSource>("AudioSource"); }

void DWSelect::onPress() {
  // Played before the selector is checked, so the click is heard even when DW is missing.
  if (sound_ != nullptr) sound_->play();
  eng::GameObject* selector = DW.get();
  if (selector == nullptr) {
    reportMissing("DW (the selector)");
    return;
  }
  selector->sendMessage(msg::SelectDW, dreamWorld);
}

}  // namespace game
