#pragma once
// The opening story: the girl in bed while her father reads, the father falls asleep, is
// startled and carried away, and she dreams; at twelve seconds the first level of world 1.
#include "engine/behaviour.h"

namespace game {

class Intro : public eng::Component {
 public:
  static constexpr const char* kClassName = "Intro";
  static void describe(eng::ClassBuilder<Intro>& c);

  void start() override { next = 0; }
  void update() override;
  // Goes on to the plain first level of world 1 at once.
  void CheckBonus();

  float intervalCount = 0;
  int next = 0;  // the last step shown, 0 to 4
  eng::ObjectRef papaiLendo, papaiAcordado, papaiShock, papaiLevado, papaiDormindo;
  eng::ObjectRef zuviaDeitada, zuviaOlhos, zuviaSorriso, zuviaEspanto, zuviaSonho;
  eng::ObjectRef livro, boneca1, boneca2;

 private:
  // A new picture: the story's page sound, when it has one.
  void TurnPage();
  void Hide(eng::ObjectRef& picture, const char* name);
};

}  // namespace game
