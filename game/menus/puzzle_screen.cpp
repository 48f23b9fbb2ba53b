/*
 * Adds up frame time and, after the wait, loads the scene that puzzleScreenNext() picks from the
 * designer's fields and the stored level number. That choice is a free function without state, so
 * the same four values give the same scene.
 */
#include "game/menus/puzzle_screen.h"

#include "game/common/store_keys.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr float kShowSeconds = 5.0f;
}  // namespace

int puzzleScreenNext(int world, bool isCompleted, bool isFirstLevel, int currentLevel) {
  switch (world) {
    case 1:
      if (!isCompleted) return scene::World1PuzzleScene;
      // Level number 11 with isFirstLevel false goes to the puzzle scene; 11 with it true, or 12,
      // goes to the map.
      return currentLevel == 11 && !isFirstLevel ? scene::World1PuzzleScene : scene::World1Map;
    case 2:
      if (!isCompleted) return scene::World2PuzzleScene;
      return currentLevel == 21 && !isFirstLevel ? scene::World2PuzzleScene : scene::World2Map;
    case 3:
      // World 3 differs: after its first level the finished puzzle goes on to level 3-2.
      if (!isCompleted) return scene::World3PuzzleScene;
      // 32 goes to the map here, while 31 is decided by isFirstLevel below.
      if (currentLevel != 31) return scene::World3Map;
      return isFirstLevel ? scene::World3PuzzleScene : 24;
    default:
      if (!isCompleted) return scene::World4PuzzleScene;
      return currentLevel == 41 && !isFirstLevel ? scene::World4PuzzleScene : scene::World4Map;
  }
}

void PuzzleScreen::describe(eng::ClassBuilder<PuzzleScreen>& c) {
  c.field("world", &PuzzleScreen::world)
      .field("isCompleted", &PuzzleScreen::isCompleted)
      .field("isFirstLevel", &PuzzleScreen::isFirstLevel);
}

void PuzzleScreen::update() {
  interval += time().deltaTime();
  if (interval < kShowSeconds) return;
  runtime().loadScene(puzzleScreenNext(world, isCompleted, isFirstLevel, store().getInt(std::string(key::CurrentLevel))));
}

}  // namespace game
