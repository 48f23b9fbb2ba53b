#include "game/menus/menu_button.h"

#include <string>

namespace game {

void MenuButton::describe(eng::ClassBuilder<MenuButton>& c) {
  c.field("screen", &MenuButton::screen).field("button", &MenuButton::button);
}

void MenuButton::onPress() {
  eng::Vec3 to;
  switch (button) {
    case 1:
    case 2: to = {0, 0, 0}; break;    // into the view of a menu camera at the origin
    case 3: to = {0, 20, 0}; break;   // parked above
    case 4: to = {0, -20, 0}; break;  // parked below
    default: return;
  }
  eng::GameObject* target = screen.get();
  if (target == nullptr) {
    log("MenuButton on \"" + object().name() + "\": no screen to move; press ignored");
    return;
  }
  target->setPosition(to);
  log(std::to_string(button));
}

}  // namespace game
