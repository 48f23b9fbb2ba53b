#pragma once
// A button on a dream world screen: plays its sound and sends its code to the selector
// with "SelectDW" (0 main menu, 1 to 4 a world's level map, 11/21/31/41 close a screen).
#include "engine/behaviour.h"

namespace game {

class DWSelect : public eng::Component {
 public:
  static constexpr const char* kClassName = "DWSelect";
  static void describe(eng::ClassBuilder<DWSelect>& c);

  void start() override;
  void onPress() override;

  eng::ObjectRef DW;   // the selector's object
  int dreamWorld = 0;  // the code it sends

 private:
  eng::AudioSource* sound_ = nullptr;
};

}  // namespace game
