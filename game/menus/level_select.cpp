/*
 * Passes dwLevel on to the map unchanged at each press; the button neither checks the code nor
 * loads a scene itself.
 */
#include "game/menus/level_select.h"

#include "game/common/vocabulary.h"

namespace game {

void LevelSelect::describe(eng::ClassBuilder<LevelSelect>& c) {
  c.field("DW", &LevelSelect::DW).field("dwLevel", &LevelSelect::dwLevel);
}

void LevelSelect::onPress() {
  eng::GameObject* map = DW.get();
  if (map == nullptr) {
    reportMissing("level map (DW)");
    return;
  }
  map->sendMessage(msg::SelectLevel, dwLevel);
}

}  // namespace game
