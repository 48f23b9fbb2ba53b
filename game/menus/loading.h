#pragma once
// The loading screen: six seconds, then the scene of the level stored under "currentLevel"
// (the story intro for 1-1, the bonus form of the first level of worlds 2 to 4 when their
// puzzle is complete). A bar fills over the wait and one hint of the scene's is shown.
#include <optional>
#include <vector>

#include "engine/behaviour.h"

namespace game {

class Loading : public eng::Component {
 public:
  static constexpr const char* kClassName = "Loading";
  static void describe(eng::ClassBuilder<Loading>& c);

  void start() override;
  void update() override;
  // The first level of world 2, 3 or 4: its bonus form when the world's puzzle is complete.
  void CheckBonus2();
  void CheckBonus3();
  void CheckBonus4();

  // Designer fields (all optional: what the screen shows while it waits).
  eng::ObjectRef bar;                     // a sprite drawn wider as the wait passes, from its left edge
  std::vector<eng::ObjectRef> hintTexts;  // GUI texts; one of them, drawn at random, is shown

  float interval = 0;

 private:
  void CheckBonus(int world);
  void ShowProgress();

  float barWidth_ = 0;
  float barLeft_ = 0;
};

// The scene that loads for a level number when the wait is over (the first levels of
// worlds 2 to 4 take the bonus choice); nothing for a value that names no level.
std::optional<int> loadingTarget(int levelNumber, const eng::Store& store);

}  // namespace game
