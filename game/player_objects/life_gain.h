#pragma once
// The extra-life sign: rises 2 units per second from where the girl gained the life and
// goes after 1.7 seconds.
#include "engine/core/component.h"

namespace game {

class LifeGain : public eng::Component {
 public:
  static constexpr const char* kClassName = "LifeGain";

  void start() override;
  void update() override;
};

}  // namespace game
