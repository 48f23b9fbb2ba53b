#pragma once
// Keyboard and gamepad for any menu. A menu scene adds one MenuFocus; every collider that
// the camera shows is then an entry, the way a finger sees them. The "Vertical" and
// "Horizontal" axes move the focus to the nearest entry that way (wrapping round at the
// end), "Submit" taps the focused entry exactly as a finger would (so buttons with press
// callbacks and behaviours that test touches both take it), and "Cancel" taps the entry
// named `backName`, if the menu has one in view.
//
// When a panel slides over the menu (a world's screen, the settings), only its entries take
// the focus: an entry hung under a panel (its topmost parent) belongs to that panel, and of
// the panels with entries in view the one whose sprite is drawn highest wins; with none in
// view, the menu's own entries (those without a parent) take it. The focus starts on `first` when it
// is in that group, else on the entry nearest the top-left.
//
// The focus shows as `highlight` (a template or an object with a sprite, stretched over the
// entry with `padding` to spare) once a key or a gamepad is used; a touch hides it again,
// so phone players never see it.
#include <string>
#include <vector>

#include "engine/behaviour.h"

namespace game {

class MenuFocus : public eng::Component {
 public:
  static constexpr const char* kClassName = "MenuFocus";
  static void describe(eng::ClassBuilder<MenuFocus>& c);

  void start() override;
  void update() override;

  eng::Prefab highlight;      // drawn over the focused entry
  eng::ObjectRef first;       // where the focus starts, when it is in view
  std::string backName = "Back";
  float padding = 0.15f;      // world units of highlight around the entry

  // The entries that take the focus now, in reading order (top row first).
  std::vector<eng::GameObject*> entries() const;
  eng::GameObject* focused() const { return focused_.get(); }
  bool highlightShown() const { return shown_; }
  // Moves the focus one step along (dx, dy): (0, 1) is up, (1, 0) right.
  void Move(eng::Vec2 direction);

 private:
  void tap(eng::GameObject& entry);
  void placeHighlight();
  bool navigationInput();

  eng::ObjectRef focused_;
  eng::ObjectRef highlightObject_;
  const eng::GameObject* group_ = nullptr;  // the panel the focus is on (null: the menu itself)
  bool haveGroup_ = false;
  bool shown_ = false;
  eng::Vec2 heldDirection_;
  int heldFrames_ = 0;
};

}  // namespace game
