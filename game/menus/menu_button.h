#pragma once
// A menu button that moves one screen object of a menu to a fixed place when pressed:
// 1 and 2 bring it into view at the origin, 3 parks it above, 4 below.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class MenuButton : public eng::Component {
 public:
  static constexpr const char* kClassName = "MenuButton";
  static void describe(eng::ClassBuilder<MenuButton>& c);

  void onPress() override;

  eng::ObjectRef screen;  // the screen object the button moves
  int button = 0;         // which placement, 1 to 4
};

}  // namespace game
