#pragma once
// An effect that only shows its animation and removes itself `Self::kLifetime` seconds after
// it is made, whatever happens meanwhile.
#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace game {

template <class Self>
class SelfRemoving : public eng::Component {
 public:
  void start() override { scene().destroy(object(), Self::kLifetime); }
};

}  // namespace game
