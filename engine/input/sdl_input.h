#pragma once
// The real devices as an InputSource: keyboard, game controllers, the mouse (as touch -1)
// and touch screens. The window loop feeds it every SDL event (handleEvent, or pollEvents
// for all pending ones) and takes one InputFrame per frame step (next).
//
// Keys and buttons: "Horizontal" from Left/Right, A/D, the D-pad and the left stick (-1, 0
// or +1; both directions at once give 0); "Jump" from Space, Up, W and the controller's A;
// "Fire1" from X, Left Ctrl, J and the controller's X or B. For menus: "Vertical" from
// Up/Down, S and the D-pad (+1 up), "Submit" from Enter and the controller's A, "Cancel"
// from Escape, Backspace and the controller's B. "Pause" from Escape, P and the
// controller's Start. A press that starts and ends between two frame steps still counts as
// held in the next one, so a quick tap is never lost. Losing the window focus or going to
// the background sets focusLost in the next frame.
//
// Touches: Began in the step the finger went down, Moved in a step in which it moved,
// Stationary otherwise, Ended in the step after it lifted (then it is dropped), Canceled
// when the window loses focus. A tap shorter than a frame step gives Began, then Ended.
// Positions are in renderer output pixels (high-DPI aware), origin top-left.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/input.h"

namespace eng {

class SdlInputSource : public InputSource {
 public:
  // Window and renderer give the sizes for positions; both may be null (tests), then
  // touch coordinates are scaled by `fallbackSize`.
  explicit SdlInputSource(SDL_Window* window = nullptr, SDL_Renderer* renderer = nullptr);
  ~SdlInputSource() override;
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  // Takes every pending SDL event.
  void pollEvents();
  void handleEvent(const SDL_Event& event);
  InputFrame next() override;

  // The window was closed (or the system asked to quit).
  bool quitRequested() const { return quit_; }
  // F11 or Alt+Enter since the last call.
  bool takeFullscreenToggle();
  // F3 (the frame-time overlay) since the last call.
  bool takeStatsToggle();
  // The window changed size since the last call.
  bool takeResized();

  void setFallbackSize(int width, int height) { fallbackW_ = width, fallbackH_ = height; }
  int controllerCount() const { return static_cast<int>(controllers_.size()); }

 private:
  enum class Action { Left, Right, Jump, Fire1, Up, Down, Submit, Cancel, Pause, Count };
  struct Latch {
    int held = 0;          // keys or buttons holding the action now
    bool tapped = false;   // went down since the last frame step
  };
  struct Finger {
    int id = 0;
    Vec2 position;
    bool began = true;     // not yet reported
    bool moved = false;
    bool ended = false;
    bool canceled = false;
  };

  void press(std::int64_t source, Action a, bool down);
  void releaseSources(std::int64_t first, std::int64_t last);
  void pointerDown(std::int64_t key, Vec2 position);
  void pointerMove(std::int64_t key, Vec2 position);
  void pointerUp(std::int64_t key, Vec2 position);
  void cancelAll();
  int freeTouchId() const;
  Vec2 windowToPixels(float x, float y) const;
  Vec2 normalisedToPixels(float x, float y) const;
  void outputSize(int& w, int& h) const;
  float stickX() const;
  float stickY() const;
  void focusLost();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  int fallbackW_ = 1280, fallbackH_ = 720;
  bool focusLost_ = false;  // reported by the next frame
  Latch latches_[static_cast<int>(Action::Count)];
  // Keys and controller buttons that are down now, with what they do; a second down of
  // the same source (key repeat) or an up without a down changes nothing.
  std::map<std::int64_t, Action> down_;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  // Pointers by SDL id: the mouse is kMouseKey, fingers their SDL finger id.
  std::map<std::int64_t, Finger> fingers_;
  std::vector<std::int64_t> order_;  // pointers in the order they went down
  std::int64_t nextDetachedKey_ = -2;  // keys for lifted touches not yet reported
  bool quit_ = false;
  bool fullscreenToggle_ = false;
  bool statsToggle_ = false;
  bool resized_ = false;
};

}  // namespace eng
