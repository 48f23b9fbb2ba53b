#pragma once
// The main menu's own object: it carries the menu's background picture as level data and
// does nothing else.
#include "engine/behaviour.h"

namespace game {

class MenuPrincipal : public eng::Component {
 public:
  static constexpr const char* kClassName = "MenuPrincipal";
  static void describe(eng::ClassBuilder<MenuPrincipal>& c) { c.field("background", &MenuPrincipal::background); }

  eng::SpriteRef background;
};

}  // namespace game
