#pragma once
// Releases one enemy from a template and removes itself: when the girl, to its left, comes
// within `attackDistance`, or, to its right, is at least `attackDistance` beyond it.
#include "engine/behaviour.h"

namespace game {

class EnemyGenerator : public eng::Component {
 public:
  static constexpr const char* kClassName = "EnemyGenerator";
  static void describe(eng::ClassBuilder<EnemyGenerator>& c);

  void start() override;
  void update() override;

  // Designer fields.
  eng::Prefab objeto;        // the enemy it releases
  float attackDistance = 0;  // horizontal distance to the girl, world units

  // Internal state.
  eng::ObjectRef player;  // the girl, found by her tag

 private:
  void Spawn();
  bool spawned_ = false;
};

}  // namespace game
