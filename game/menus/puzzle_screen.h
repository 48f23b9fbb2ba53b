#pragma once
// A world's puzzle picture, shown for five seconds before the next scene: the scene its
// puzzle opens, or back to the world's map (see puzzleScreenNext).
#include "engine/behaviour.h"

namespace game {

class PuzzleScreen : public eng::Component {
 public:
  static constexpr const char* kClassName = "PuzzleScreen";
  static void describe(eng::ClassBuilder<PuzzleScreen>& c);

  void update() override;

  int world = 0;
  bool isCompleted = false;  // the screen shows the finished puzzle
  float interval = 0;
  bool isFirstLevel = false;
};

// The scene after a puzzle screen of `world` (any value outside 1 to 3 is world 4), given
// the level number under "currentLevel".
int puzzleScreenNext(int world, bool isCompleted, bool isFirstLevel, int currentLevel);

}  // namespace game
