#include "app/host_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdio>
#include <exception>
#endif

namespace app {

#ifdef __EMSCRIPTEN__

namespace {

struct BrowserFrames {
  std::function<bool()> frame;
  std::function<void()> done;
};

// As main() does on the desktop: whatever escapes a frame ends the game with one line.
void browserFrame(void* arg) {
  auto* frames = static_cast<BrowserFrames*>(arg);
  try {
    if (frames->frame()) return;
    emscripten_cancel_main_loop();
    frames->done();
  } catch (const std::exception& e) {
    emscripten_cancel_main_loop();
    std::fprintf(stderr, "dreamhop: internal error: %s\n", e.what());
  } catch (...) {
    emscripten_cancel_main_loop();
    std::fprintf(stderr, "dreamhop: internal error (an unknown exception)\n");
  }
}

}  // namespace

void runFrames(std::function<bool()> frame, std::function<void()> done) {
  // Lives as long as the page: the browser keeps calling it.
  static BrowserFrames frames;
  frames.frame = std::move(frame);
  frames.done = std::move(done);
  // 0 frames per second: the browser's animation frames. false: return to the caller (an
  // "infinite loop" would unwind the caller's stack and let the frames reuse it).
  emscripten_set_main_loop_arg(&browserFrame, &frames, 0, false);
}

bool hostPacesFrames() { return true; }

#else

void runFrames(std::function<bool()> frame, std::function<void()> done) {
  while (frame()) {
  }
  done();
}

bool hostPacesFrames() { return false; }

#endif

}  // namespace app
