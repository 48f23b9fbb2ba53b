#pragma once
// The numbers of the frame-time overlay (F3 or --stats): frames drawn per second and where
// a frame step's time goes (physics, contacts, behaviours) next to the drawing, averaged
// over about half a second so that they can be read; and the averages of a whole run.
#include <string>

#include "engine/core/runtime.h"

namespace app {

class FrameStats {
 public:
  // Adds the split of one frame step (Runtime::stepTimes, with step timing on).
  void addStep(const eng::StepTimes& times);
  // Adds one drawn frame that took `drawSeconds` to draw, at `now` seconds on a steady
  // clock. Returns true when the overlay text was renewed (every half second).
  bool addFrame(double drawSeconds, double now);
  // The overlay's lines; empty until the first half second is over.
  const std::string& text() const { return text_; }
  // One line: the average split of every frame step added, for the end of a headless run.
  std::string summary() const;

 private:
  struct Sums {
    long steps = 0;
    long frames = 0;
    eng::StepTimes step;
    double draw = 0;
  };
  static void add(Sums& sums, const eng::StepTimes& times);
  Sums window_;  // since the text was last renewed
  Sums total_;
  double windowStart_ = -1;
  std::string text_;
};

}  // namespace app
