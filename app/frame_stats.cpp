/*
 * Adds up step and draw times in two sets of sums: a window that restarts at each text renewal,
 * and totals that last the whole run. addStep() and addFrame() feed both; addFrame() also decides
 * when the window is turned into overlay text. Step times are averaged over steps and drawing over
 * frames, as the two counts can differ.
 */
#include "app/frame_stats.h"

#include <cstdio>

namespace app {

namespace {

constexpr double kRefreshSeconds = 0.5;

// Seconds in, milliseconds per step out: 0.12 s over 60 steps gives 2 ms. Without steps the result
// is 0, not a division by zero.
double perStepMs(double seconds, long steps) { return steps > 0 ? seconds * 1000.0 / static_cast<double>(steps) : 0.0; }

}  // namespace

void FrameStats::add(Sums& sums, const eng::StepTimes& times) {
  ++sums.steps;
  sums.step.physics += times.physics;
  sums.step.contacts += times.contacts;
  sums.step.behaviours += times.behaviours;
}

void FrameStats::addStep(const eng::StepTimes& times) {
  add(window_, times);
  add(total_, times);
}

bool FrameStats::addFrame(double drawSeconds, double now) {
  ++window_.frames;
  window_.draw += drawSeconds;
  ++total_.frames;
  total_.draw += drawSeconds;
  // A negative start means no window is open yet. The first frame only starts the clock, and what
  // was added before it leaves the window but stays in the totals.
  if (windowStart_ < 0) {
    windowStart_ = now;
    window_ = {};
    return false;
  }
  // The rate uses the real elapsed time, not the nominal half second: 33 frames in 0.55 s show as
  // 60 fps.
  const double elapsed = now - windowStart_;
  if (elapsed < kRefreshSeconds) return false;
  char line[256];
  std::snprintf(line, sizeof line,
                "%.0f fps\nphysics %.3f ms\ncontacts %.3f ms\nbehaviours %.3f ms\ndrawing %.3f ms",
                static_cast<double>(window_.frames) / elapsed, perStepMs(window_.step.physics, window_.steps),
                perStepMs(window_.step.contacts, window_.steps), perStepMs(window_.step.behaviours, window_.steps),
                window_.frames > 0 ? window_.draw * 1000.0 / static_cast<double>(window_.frames) : 0.0);
  text_ = line;
  window_ = {};
  windowStart_ = now;
  return true;
}

std::string FrameStats::summary() const {
  char line[256];
  std::snprintf(line, sizeof line,
                "frame steps %ld: physics %.3f ms, contacts %.3f ms, behaviours %.3f ms on average", total_.steps,
                perStepMs(total_.step.physics, total_.steps), perStepMs(total_.step.contacts, total_.steps),
                perStepMs(total_.step.behaviours, total_.steps));
  std::string text = line;
  if (total_.frames > 0) {
    std::snprintf(line, sizeof line, "; drawing %.3f ms a frame",
                  total_.draw * 1000.0 / static_cast<double>(total_.frames));
    text += line;
  }
  return text;
}

}  // namespace app
