/*
 * Feeds input frames to the runtime one step at a time until a stop condition holds, and reports
 * which one it was and how many steps ran. The conditions are tested before each step, so a limit
 * of 0 runs none.
 */
#include "app/headless_runner.h"

#include "app/frame_stats.h"

#include "engine/core/runtime.h"
#include "engine/input/recording.h"

namespace app {

HeadlessResult runHeadless(eng::Runtime& runtime, eng::InputSource& source, const HeadlessLimits& limits) {
  HeadlessResult result;
  for (;;) {
    // A failed scene request also asks to quit; it is told apart for the end state.
    if (runtime.failedScene()) {
      result.end = HeadlessEnd::SceneFailed;
      break;
    }
    if (runtime.quitRequested()) {
      result.end = HeadlessEnd::Quit;
      break;
    }
    if (limits.maxFrames && result.frames >= *limits.maxFrames) {
      result.end = HeadlessEnd::Frames;
      break;
    }
    if (limits.replay != nullptr && limits.replay->finished()) {
      result.end = HeadlessEnd::ReplayFinished;
      break;
    }
    const eng::InputFrame frame = source.next();
    // Recorded before the step runs, so the frame that makes the game quit is in the recording
    // too.
    if (limits.record != nullptr) limits.record->push_back(frame);
    runtime.input().beginStep(frame);
    runtime.step();
    if (limits.stats != nullptr) limits.stats->addStep(runtime.stepTimes());
    ++result.frames;
  }
  return result;
}

}  // namespace app
