#pragma once
// The input model behaviours read: touches with phases, the "Horizontal" axis (raw and
// smoothed), the "Vertical" axis (raw, for menus), the named buttons "Jump", "Fire1",
// "Submit", "Cancel" (menus) and "Pause", and whether the game lost the focus. A source (the
// real devices or a recording) fills one InputFrame per frame step.
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  // screen pixels, origin at the top-left corner
  bool operator==(const Touch&) const = default;
};

// Everything the devices said for one frame step.
struct InputFrame {
  float horizontal = 0;  // -1, 0 or +1
  bool jump = false;     // held
  bool fire1 = false;    // held
  float vertical = 0;    // -1 (down), 0 or +1 (up)
  bool submit = false;   // held: a menu's focused entry is pressed
  bool cancel = false;   // held: a menu goes back
  bool pause = false;    // held: pause or resume a level
  // The window lost the focus or the app went to the background before this frame step:
  // the game pauses itself and saves what it means to keep.
  bool focusLost = false;
  std::vector<Touch> touches;
  bool operator==(const InputFrame&) const = default;
};

class Input {
 public:
  // Starts a frame step with the devices' state; works out presses and the smoothed axis.
  void beginStep(const InputFrame& frame);
  const InputFrame& frame() const { return current_; }

  int touchCount() const { return static_cast<int>(current_.touches.size()); }
  const Touch& touch(int index) const { return current_.touches.at(static_cast<std::size_t>(index)); }

  // "Horizontal": raw is -1, 0 or +1; smoothed moves towards raw by 3 units per second and
  // snaps to 0 when the direction reverses. Unknown axis names read 0.
  float axisRaw(std::string_view name) const;
  float axis(std::string_view name) const;
  // "Jump", "Fire1", "Submit", "Cancel" and "Pause": held, went down in this frame step,
  // went up in this frame step. Unknown names are never held.
  bool button(std::string_view name) const;
  bool buttonDown(std::string_view name) const;
  bool buttonUp(std::string_view name) const;
  bool focusLost() const { return current_.focusLost; }

  // While blocked (an advertisement covers the game), behaviours and presses see an empty
  // frame from the next frame step on; the cover itself reads the devices through raw*.
  void setBlocked(bool blocked) { blocked_ = blocked; }
  bool blocked() const { return blocked_; }
  const InputFrame& rawFrame() const { return raw_; }
  bool rawButtonDown(std::string_view name) const;

 private:
  InputFrame current_;
  InputFrame previous_;
  InputFrame raw_;
  InputFrame rawPrevious_;
  bool blocked_ = false;
  float smoothed_ = 0;
};

// Where input frames come from: the real devices, a recording, or a test.
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual InputFrame next() = 0;
};

}  // namespace eng
