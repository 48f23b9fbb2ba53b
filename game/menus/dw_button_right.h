#pragma once
// The right arrow of the dream world selection: a press sends "ButtonClicked" 2 to the selector.
#include "engine/behaviour.h"

namespace game {

class DWButtonRight : public eng::Component {
 public:
  static constexpr const char* kClassName = "DWButtonRight";
  static void describe(eng::ClassBuilder<DWButtonRight>& c) { c.field("DW", &DWButtonRight::DW); }

  void onPress() override;

  eng::ObjectRef DW;  // the selector's object
};

}  // namespace game
