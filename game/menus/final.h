#pragma once
// The ending: the pair on grey, then the bed on pink, then the hug; at twelve seconds the
// credits.
#include "engine/behaviour.h"

namespace game {

class Final : public eng::Component {
 public:
  static constexpr const char* kClassName = "Final";
  static void describe(eng::ClassBuilder<Final>& c);

  void start() override { next = 0; }
  void update() override;
  // Goes on to the credits at once.
  void CheckBonus();

  float intervalCount = 0;
  int next = 0;  // the last step shown, 0 to 2
  eng::ObjectRef dupla, cama, abraco, fundoCinza, fundoRosa;

 private:
  // A new picture: the story's page sound, when it has one.
  void TurnPage();
};

}  // namespace game
