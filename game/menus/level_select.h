#pragma once
// A door's touch area on a level map: a press sends its code to the map's SelectDreamLevel
// with the message "SelectLevel" (a level number, 0 for the main menu, 1 for the worlds).
#include "engine/behaviour.h"

namespace game {

class LevelSelect : public eng::Component {
 public:
  static constexpr const char* kClassName = "LevelSelect";
  static void describe(eng::ClassBuilder<LevelSelect>& c);

  void onPress() override;

  eng::ObjectRef DW;  // the object carrying the map's SelectDreamLevel
  int dwLevel = 0;    // the code it sends
};

}  // namespace game
