#pragma once
// The real game loop: a resizable window, the real devices (or a replay), fixed 60 Hz frame
// steps with rendering in between, an optional recording and a screenshot of the last frame.
#include <string>

#include "engine/input/recording.h"
#include "engine/render/texture_cache.h"

namespace eng {
class Runtime;
class InputSource;
}  // namespace eng

namespace app {

struct WindowConfig {
  int width = 1280, height = 720;
  bool fullscreen = false;
  std::string screenshotPath;  // a PNG of the last frame, written when the loop ends
  std::string recordPath;      // the input of every frame step, written when the loop ends
  long maxFrames = -1;         // stop after this many frame steps (-1: until the game quits)
  std::string fontPath;        // empty: the font of the project's data folder
  std::string rasterCache;     // folder of the rasterised images kept across runs (empty: none)
  bool stats = false;          // the frame-time overlay from the start (F3 toggles it)
};

// Runs the game in a resizable window until it quits (closing the window quits cleanly).
// `replay` null = real devices. Records every frame step's input when recordPath is set
// (eng::Recording from engine/input/recording.h, written with writeRecording at the end; the
// caller fills seed/scene/store in `recordingHeader`).
//
// Frame steps run at a fixed 60 Hz with an accumulator, at most 4 per rendered frame (a
// slow machine slows the game down rather than spiralling); vsync is on unless the
// environment sets DREAMHOP_NO_VSYNC. F11 or Alt+Enter toggles desktop fullscreen, F3 the
// frame-time overlay (app/frame_stats.h). A scene
// that fails to load ends the loop with one line on stderr. The progress store is saved
// when it has unsaved changes as the window loses the focus or is minimised, the app goes
// to the background, and when the loop ends (app/save_on_leave.h).
// Returns 0 when the game ended normally, 1 on a failed scene or when SDL, the window, the
// screenshot, the recording or the last save failed (each said on stderr).
// `textures`, when given, gets the textures held when the loop ended (for the end state).
// In a browser the page drives the frames (app/host_loop.h): this never returns there.
int runWindow(eng::Runtime& runtime, eng::InputSource* replay, const WindowConfig& config,
              const eng::Recording& recordingHeader, eng::TextureMemory* textures = nullptr);

}  // namespace app
