#pragma once
// The bombing ship: every `attackInterval` seconds it draws one of its four cannons, resets
// all four with "Atirar" (the chosen one first reset, then fired, so its shot restarts even
// when it fired last time) and drops a bomb from the spawn point in front of that cannon.
// Cannons 3 and 4 share the third spawn point. It cannot be harmed.
#include "engine/behaviour.h"

namespace game {

class Navio : public eng::Component {
 public:
  static constexpr const char* kClassName = "Navio";
  static void describe(eng::ClassBuilder<Navio>& c);

  void update() override;

  // Designer fields.
  eng::ObjectRef gera1, gera2, gera3;                  // where the bombs appear
  eng::ObjectRef canhao1, canhao2, canhao3, canhao4;  // objects with a Canhao each
  eng::ObjectRef fumaca;                               // its smoke; the ship does not drive it
  eng::Prefab bala;                                    // the bomb of each salvo
  float attackInterval = 0;                            // seconds between salvos

  // Internal state.
  float intervalCount = 0;      // seconds since the last salvo
  int bomba = 0;                // the cannon of this salvo, 1 to 4
  int bomba2 = 0;               // the cannon of the last salvo
  eng::Vec2 explosionPosition;  // kept for the level data
  eng::Vec2 bombaPosition;      // where the last bomb appeared

 private:
  void Salvo();
  const eng::ObjectRef& cannon(int n) const;
  const eng::ObjectRef& spawnPoint(int n) const;
};

}  // namespace game
