#pragma once
// SDL's audio driver set to `name` while it lives ("dummy" for the silent one, a name that
// does not exist for a machine without sound), and put back as it was after.
#include <cstdlib>
#include <string>

namespace test {

class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    had_ = before != nullptr;
    if (had_) saved_ = before;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (had_) setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
  }
  AudioDriver(const AudioDriver&) = delete;
  AudioDriver& operator=(const AudioDriver&) = delete;

 private:
  bool had_ = false;
  std::string saved_;
};

}  // namespace test
