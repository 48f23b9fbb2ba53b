#pragma once
// The left arrow of the dream world selection: a press sends "ButtonClicked" 1 to the selector.
#include "engine/behaviour.h"

namespace game {

class DWButtonLeft : public eng::Component {
 public:
  static constexpr const char* kClassName = "DWButtonLeft";
  static void describe(eng::ClassBuilder<DWButtonLeft>& c) { c.field("DW", &DWButtonLeft::DW); }

  void onPress() override;

  eng::ObjectRef DW;  // the selector's object
};

}  // namespace game
