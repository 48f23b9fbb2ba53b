#pragma once
// One cannon of the ship: "Atirar" with 1 shows its shot and plays its sound; any other
// value puts it back at rest. The ship decides when and which one fires.
#include "engine/behaviour.h"

namespace game {

class Canhao : public eng::Component {
 public:
  static constexpr const char* kClassName = "Canhao";
  static void describe(eng::ClassBuilder<Canhao>& c);

  void start() override;
  // 1: fire; anything else: at rest.
  void Atirar(int a);

  // Internal state.
  eng::Animator* animator = nullptr;
  eng::AudioSource* source = nullptr;  // plays the shot
};

}  // namespace game
