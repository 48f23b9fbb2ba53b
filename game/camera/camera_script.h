#pragma once
// The follow camera of a platform level: keeps over the girl horizontally, never past the
// two end markers, and never moves in y or depth.
#include "engine/core/component.h"

namespace game {

class CameraScript : public eng::Component {
 public:
  static constexpr const char* kClassName = "CameraScript";

  void start() override;
  void update() override;

  // Found at creation by their tags.
  eng::ObjectRef player;     // "Player"
  eng::ObjectRef camBegin;   // "CamBeginBarrier": the left end
  eng::ObjectRef camFinish;  // "CamFinishBarrier": the right end
};

}  // namespace game
