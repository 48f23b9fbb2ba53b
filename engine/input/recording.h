#pragma once
// A recording of play: the random seed, the scene it starts in, the whole progress store it
// started from, and one InputFrame per frame step. Stored as readable text, so a designer
// can read (and, carefully, edit) a replay.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/store/store.h"

namespace eng {

struct Recording {
  std::uint32_t seed = 1;
  int scene = 0;
  std::map<std::string, Store::Value> store;
  std::vector<InputFrame> frames;
};

// Return false with `error` set to one clear line (file and line number) on failure.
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
