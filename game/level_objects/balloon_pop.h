#pragma once
// The pop of the girl's balloon in a night flight. The girl's controller removes the balloon
// when she dies; this watcher, on the girl, sees it gone in the next frame step and leaves
// `burst` (a small burst with its pop sound) where the balloon last was, once. It looks from
// the outside because the balloon's own removal also happens when the scene unloads, when
// nothing may be created.
#include "engine/core/component.h"
#include "engine/core/field.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace game {

class BalloonPop : public eng::Component {
 public:
  static constexpr const char* kClassName = "BalloonPop";
  static void describe(eng::ClassBuilder<BalloonPop>& c) {
    c.field("balloon", &BalloonPop::balloon).field("burst", &BalloonPop::burst);
  }

  void update() override;

  // Designer fields.
  eng::ObjectRef balloon;  // the balloon the girl hangs from
  eng::Prefab burst;       // the burst left where it was

  // Internal state.
  eng::Vec2 lastSeen{};  // where the balloon was in the last frame step it existed
  bool watching = false;  // the balloon has been seen
  bool popped = false;    // the burst was made
};

}  // namespace game
