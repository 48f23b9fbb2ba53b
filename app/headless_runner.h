#pragma once
// Runs frame steps as fast as the machine allows, with no window and no sound device.
#include <optional>
#include <vector>

#include "engine/input/input.h"

namespace eng {
class Runtime;
class ReplaySource;
}  // namespace eng

namespace app {

class FrameStats;

struct HeadlessLimits {
  std::optional<long> maxFrames;              // stop after this many frame steps
  const eng::ReplaySource* replay = nullptr;  // stop once its last frame was played
  std::vector<eng::InputFrame>* record = nullptr;  // every frame fed, for --record
  FrameStats* stats = nullptr;  // the split of every frame step, for --stats (step timing on)
};

enum class HeadlessEnd { Frames, Quit, ReplayFinished, SceneFailed };

struct HeadlessResult {
  long frames = 0;  // frame steps run
  HeadlessEnd end = HeadlessEnd::Quit;
};

// For each frame step: the source's next frame into Input, then Runtime::step(). Stops at
// the frame limit, when the game quits, when the replay is finished, or when a requested
// scene could not be loaded (Runtime::failedScene tells which). Without a limit or a
// replay it runs until the game quits.
HeadlessResult runHeadless(eng::Runtime& runtime, eng::InputSource& source, const HeadlessLimits& limits);

// No input at all: what a headless run without a replay feeds.
class NoInput : public eng::InputSource {
 public:
  eng::InputFrame next() override { return {}; }
};

}  // namespace app
