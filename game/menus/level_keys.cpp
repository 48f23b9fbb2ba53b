/*
 * Changes progress keys in the store it is given but does not save; the caller does that once its
 * own writes are done, as ConfigButton does.
 */
#include "game/menus/level_keys.h"

#include "engine/store/store.h"
#include "game/common/level_code.h"
#include "game/common/store_keys.h"

namespace game {

void deleteAttemptKeys(eng::Store& store) {
  // The level time goes too, so a caller that wants a fresh one must write it afterwards.
  for (std::string_view k : {key::CheckPoint, key::Time, key::BonecaTake, key::PuzzleTake}) store.deleteKey(std::string(k));
}

void writeFreshLevelKeys(eng::Store& store) {
  for (int world = 1; world <= kWorlds; ++world) {
    for (int level = 1; level <= kLevelsPerWorld; ++level) {
      const LevelId id{world, level};
      // Existing values are overwritten, so levels opened earlier are closed again.
      store.setInt(key::level(id.code()), world == 1 && level == 1 ? 1 : 0);
    }
  }
}

}  // namespace game
