#pragma once
// A recording of play: the random seed, the scene it starts in, the whole progress store it
// started from, and one InputFrame per frame step. Stored as readable text, so a designer
// can read (and, carefully, edit) a replay. Written atomically, like the store.
//
// Limits that real play never reaches keep a hostile or mistyped file within a memory
// budget (about 150 MB at the worst); a file beyond them is refused, naming the line.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/store/store.h"

namespace eng {

// Frame steps in one recording: about 9.7 hours at 60 steps per second.
inline constexpr std::size_t kMaxRecordingFrames = std::size_t{1} << 21;
// Fingers on the screen in one frame step (phones track ten at most).
inline constexpr std::size_t kMaxTouchesPerFrame = 32;
// Touches in all frame steps together, repeats counted.
inline constexpr std::size_t kMaxRecordedTouches = std::size_t{1} << 22;
// Bytes in one line (a frame with every touch takes under 2 KB).
inline constexpr std::size_t kMaxRecordingLineBytes = 8192;

struct Recording {
  std::uint32_t seed = 1;
  int scene = 0;
  std::map<std::string, Store::Value> store;
  std::vector<InputFrame> frames;
};

// Return false with `error` set to one clear line (file and line number) on failure.
// writeRecording refuses what readRecording would refuse, so a recording always reads back.
bool writeRecording(const Recording& recording, const std::string& path, std::string& error);
bool readRecording(const std::string& path, Recording& out, std::string& error);

// Plays the frames of a recording; after the last one, no input at all.
class ReplaySource : public InputSource {
 public:
  explicit ReplaySource(std::vector<InputFrame> frames) : frames_(std::move(frames)) {}
  InputFrame next() override { return index_ < frames_.size() ? frames_[index_++] : InputFrame{}; }
  bool finished() const { return index_ >= frames_.size(); }
  std::size_t size() const { return frames_.size(); }

 private:
  std::vector<InputFrame> frames_;
  std::size_t index_ = 0;
};

}  // namespace eng
