#pragma once
// The tongue: shows for half a second where it is made, however long the girl touches it.
#include "engine/behaviour.h"

namespace game {

class Lingua : public eng::Component {
 public:
  static constexpr const char* kClassName = "Lingua";
  static void describe(eng::ClassBuilder<Lingua>& c) { c.field("damage", &Lingua::damage); }

  void start() override { scene().destroy(object(), kLifetime); }

  // Designer field.
  int damage = 0;  // kept for the level data; the girl decides what a hit costs

 private:
  static constexpr float kLifetime = 0.5f;
};

}  // namespace game
