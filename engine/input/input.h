#pragma once
// The input model behaviours read: touches with phases, the "Horizontal" axis (raw and
// smoothed) and the named buttons "Jump" and "Fire1". A source (the real devices or a
// recording) fills one InputFrame per frame step.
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
  // "Jump" and "Fire1": held, went down in this frame step, went up in this frame step.
  bool button(std::string_view name) const;
  bool buttonDown(std::string_view name) const;
  bool buttonUp(std::string_view name) const;

 private:
  InputFrame current_;
  InputFrame previous_;
  float smoothed_ = 0;
};

// Where input frames come from: the real devices, a recording, or a test.
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual InputFrame next() = 0;
};

}  // namespace eng
