#pragma once
// Story pictures are shown and hidden by placing them: on screen at their story place, or
// parked far off the camera.
#include "engine/behaviour.h"

namespace game {

// Moves the picture to (x, y) at depth 0; a missing picture is reported once by `owner`.
inline void placePicture(eng::Component& owner, eng::ObjectRef& picture, const char* name, eng::Vec2 at) {
  eng::GameObject* o = picture.get();
  if (o == nullptr) {
    owner.reportMissing(std::string("picture ") + name);
    return;
  }
  o->setPosition({at.x, at.y, 0});
}

}  // namespace game
