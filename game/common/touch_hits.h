#pragma once
// What a finger put down on: the menus' buttons and screens are physics shapes, so a touch
// that began this frame is turned into world space through the main camera and the shapes
// under it are asked for.
#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace game {

// Calls `onTouch` for each touch that began this frame, in order, with the objects whose
// shapes hold its point (asked for just before the call, so what one touch moved counts for
// the next). Without a camera tagged "MainCamera" no touch can be placed: the owner reports
// it once (when a touch began) and `onTouch` is not called.
void forEachBegunTouch(eng::Component& owner, const std::function<void(const std::vector<eng::GameObject*>& hits)>& onTouch);

}  // namespace game
