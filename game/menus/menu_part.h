#pragma once
// A part of a menu panel placed in a map: at creation it hangs itself under `panel`
// (keeping where it stands), so a world's screen or the settings slide in and out with
// their buttons, and the keyboard focus and labels know what lies on which panel.
#include "engine/behaviour.h"

namespace game {

class MenuPart : public eng::Component {
 public:
  static constexpr const char* kClassName = "MenuPart";
  static void describe(eng::ClassBuilder<MenuPart>& c) { c.field("panel", &MenuPart::panel); }

  void start() override;

  eng::ObjectRef panel;
};

}  // namespace game
