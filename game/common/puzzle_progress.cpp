/*
 * Reads a world's level results from the store one key at a time and derives the puzzle state and
 * the doll count from them. Nothing is cached or written, so each call reads the store afresh.
 */
#include "game/common/puzzle_progress.h"

#include "engine/store/store.h"
#include "game/common/level_code.h"
#include "game/common/store_keys.h"

namespace game {

int storedResult(const eng::Store& store, int world, int level) {
  // World 2, level 5 is read from "level2-5".
  return store.getInt(key::level(LevelId{world, level}.code()));
}

bool isPuzzleComplete(const eng::Store& store, int world) {
  for (int level = 1; level <= kLevelsPerWorld; ++level) {
    const int value = storedResult(store, world, level);
    // One level without its piece settles the answer, so the remaining keys are not read.
    if (value == 0 || value == 1 || value == 2) return false;
  }
  return true;
}

int dollsWon(const eng::Store& store, int world) {
  int dolls = 0;
  for (int level = 1; level <= kLevelsPerWorld; ++level) {
    const int value = storedResult(store, world, level);
    if (value == static_cast<int>(LevelResult::WonWithDoll) || value == static_cast<int>(LevelResult::WonWithBoth)) ++dolls;
  }
  return dolls;
}

}  // namespace game
