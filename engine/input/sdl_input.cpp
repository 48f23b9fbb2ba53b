/*
 * Turns SDL events into one InputFrame per frame step. handleEvent sorts them into two stores:
 * keys and buttons go through press into down_ and a latch per action, mouse and fingers into
 * fingers_, with order_ keeping their sequence. next reads both, adds the sticks, which are polled
 * rather than taken from events, and clears what was meant for one frame. An event must be handled
 * before next is called to show in that frame. Quit, resize and toggle requests bypass the frame
 * and wait in flags of their own.
 */
#include "engine/input/sdl_input.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr std::int64_t kMouseKey = -1;  // below every SDL finger id (they count up from 0)
constexpr int kMouseTouchId = -1;
constexpr float kStickDeadZone = 0.35f;  // of full travel; a worn stick rests well inside it
// Source keys: keyboard scancodes below, controller buttons above this base.
constexpr std::int64_t kControllerBase = std::int64_t{1} << 32;

// Gives each controller a block of 256 keys, so one range covers its buttons: button 3 of id 1 is
// the base + 259, and id 2 starts at the base + 512.
std::int64_t controllerSource(SDL_JoystickID id, int button) {
  return kControllerBase + (static_cast<std::int64_t>(id) << 8) + button;
}

}  // namespace

SdlInputSource::SdlInputSource(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

SdlInputSource::~SdlInputSource() {
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

void SdlInputSource::pollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) handleEvent(event);
}

// Reading clears the flag, so several presses between two calls count as one request.
bool SdlInputSource::takeFullscreenToggle() {
  const bool t = fullscreenToggle_;
  fullscreenToggle_ = false;
  return t;
}

bool SdlInputSource::takeStatsToggle() {
  const bool t = statsToggle_;
  statsToggle_ = false;
  return t;
}

bool SdlInputSource::takeResized() {
  const bool r = resized_;
  resized_ = false;
  return r;
}

// Counts sources per action, so keys can share one: with Space and W both down held is 2, and
// letting go of Space leaves 1, so Jump stays on. The entry in down_ guards the count, which must
// match the number of sources listed there for the action.
void SdlInputSource::press(std::int64_t source, Action a, bool down) {
  Latch& latch = latches_[static_cast<int>(a)];
  auto it = down_.find(source);
  if (down) {
    if (it != down_.end()) return;
    down_.emplace(source, a);
    ++latch.held;
    latch.tapped = true;
  } else {
    if (it == down_.end()) return;
    down_.erase(it);
    --latch.held;
  }
}

// Lets go of the sources from first to last, both included. Only held drops; tapped stays, so a
// press just before the loss still counts in the next frame.
void SdlInputSource::releaseSources(std::int64_t first, std::int64_t last) {
  for (auto it = down_.lower_bound(first); it != down_.end() && it->first <= last;) {
    --latches_[static_cast<int>(it->second)].held;
    it = down_.erase(it);
  }
}

void SdlInputSource::handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
      else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized_ = true;
      else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusLost();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      focusLost();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      const SDL_Scancode sc = e.key.keysym.scancode;
      // The repeat check makes a held key toggle once, not at the repeat rate.
      if (down && e.key.repeat == 0 &&
          (sc == SDL_SCANCODE_F11 ||
           ((sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT) != 0))) {
        fullscreenToggle_ = true;
        break;
      }
      if (down && e.key.repeat == 0 && sc == SDL_SCANCODE_F3) {
        statsToggle_ = true;
        break;
      }
      switch (sc) {
        case SDL_SCANCODE_LEFT: case SDL_SCANCODE_A: press(sc, Action::Left, down); break;
        case SDL_SCANCODE_RIGHT: case SDL_SCANCODE_D: press(sc, Action::Right, down); break;
        case SDL_SCANCODE_SPACE: case SDL_SCANCODE_W: press(sc, Action::Jump, down); break;
        case SDL_SCANCODE_UP:
          press(sc, Action::Jump, down);
          // Negated scancodes lie below zero, clear of real scancodes and controller keys. With
          // the same key, this second press would find the source already down and be dropped.
          press(-sc, Action::Up, down);  // one key, two actions: a second source key
          break;
        case SDL_SCANCODE_DOWN: case SDL_SCANCODE_S: press(sc, Action::Down, down); break;
        case SDL_SCANCODE_X: case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_J: press(sc, Action::Fire1, down); break;
        case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: press(sc, Action::Submit, down); break;
        case SDL_SCANCODE_BACKSPACE: press(sc, Action::Cancel, down); break;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:  // Android's back key
          press(sc, Action::Cancel, down);
          press(-sc, Action::Pause, down);
          break;
        case SDL_SCANCODE_P: press(sc, Action::Pause, down); break;
        default: break;
      }
      break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
      // Here "which" is a device index, but in the removed and button events it is an instance id,
      // so the map is keyed by the instance id.
      SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
      if (controller == nullptr) break;
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      if (controllers_.count(id)) SDL_GameControllerClose(controller);  // already open: drop the extra reference
      else controllers_.emplace(id, controller);
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = controllers_.find(e.cdevice.which);
      if (it == controllers_.end()) break;
      SDL_GameControllerClose(it->second);
      controllers_.erase(it);
      // Without this, a button held at unplugging could leave its action on for good. The range 0
      // to 255 also takes in the +128 keys of A and B.
      releaseSources(controllerSource(e.cdevice.which, 0), controllerSource(e.cdevice.which, 255));
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      const std::int64_t source = controllerSource(e.cbutton.which, e.cbutton.button);
      switch (e.cbutton.button) {
        // One button, two actions: the second takes a source key of its own (the button
        // number plus 128 stays inside the controller's range).
        case SDL_CONTROLLER_BUTTON_A:
          press(source, Action::Jump, down);
          press(source + 128, Action::Submit, down);
          break;
        case SDL_CONTROLLER_BUTTON_B:
          press(source, Action::Fire1, down);
          press(source + 128, Action::Cancel, down);
          break;
        case SDL_CONTROLLER_BUTTON_X: press(source, Action::Fire1, down); break;
        case SDL_CONTROLLER_BUTTON_START: press(source, Action::Pause, down); break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: press(source, Action::Left, down); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: press(source, Action::Right, down); break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: press(source, Action::Up, down); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: press(source, Action::Down, down); break;
        default: break;
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      // Touch screens also send mouse events; the finger events already cover them.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        pointerDown(kMouseKey, windowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        pointerMove(kMouseKey, windowToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        pointerUp(kMouseKey, windowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_FINGERDOWN:
      pointerDown(static_cast<std::int64_t>(e.tfinger.fingerId), normalisedToPixels(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      pointerMove(static_cast<std::int64_t>(e.tfinger.fingerId), normalisedToPixels(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      pointerUp(static_cast<std::int64_t>(e.tfinger.fingerId), normalisedToPixels(e.tfinger.x, e.tfinger.y));
      break;
    default:
      break;
  }
}

// Gives the lowest free id: with 0 and 2 taken it returns 1. Lifted touches that next has yet to
// report still occupy theirs.
int SdlInputSource::freeTouchId() const {
  for (int id = 0;; ++id) {
    bool used = false;
    for (const auto& [key, f] : fingers_) used = used || (key != kMouseKey && f.id == id);
    if (!used) return id;
  }
}

void SdlInputSource::pointerDown(std::int64_t key, Vec2 position) {
  auto it = fingers_.find(key);
  if (it != fingers_.end() && !it->second.ended && !it->second.canceled) return;  // already down
  if (it != fingers_.end()) {
    // Lifted and down again before a frame step saw the lift: the old touch keeps its lift
    // under a key of its own, and this is a new touch.
    const std::int64_t detached = nextDetachedKey_--;
    // The copy keeps its id, so freeTouchId skips it: a lone finger with key 5 and id 0 moves to
    // key -2, still id 0, and the new touch gets id 1.
    fingers_.emplace(detached, it->second);
    // Replacing in place keeps the old touch ahead of the new one in order_. Both containers must
    // hold the same keys, since next looks each one up with at.
    std::replace(order_.begin(), order_.end(), key, detached);
    fingers_.erase(it);
  }
  Finger f;
  f.id = key == kMouseKey ? kMouseTouchId : freeTouchId();
  f.position = position;
  fingers_.emplace(key, f);
  order_.push_back(key);
}

void SdlInputSource::pointerMove(std::int64_t key, Vec2 position) {
  auto it = fingers_.find(key);
  if (it == fingers_.end() || it->second.ended || it->second.canceled) return;  // a mouse moving with no button
  if (!(it->second.position == position)) it->second.moved = true;
  it->second.position = position;
}

// Only marks the touch; it stays in fingers_ until next has reported the lift. A canceled touch
// ignores the up and is reported as Canceled.
void SdlInputSource::pointerUp(std::int64_t key, Vec2 position) {
  auto it = fingers_.find(key);
  if (it == fingers_.end() || it->second.canceled) return;
  it->second.ended = true;
  it->second.position = position;
}

void SdlInputSource::focusLost() {
  cancelAll();
  focusLost_ = true;
}

void SdlInputSource::cancelAll() {
  for (auto& [key, f] : fingers_) {
    // A touch already lifted keeps its Ended.
    if (!f.ended) f.canceled = true;
  }
  // Keys let go while another window has the focus never send their up here.
  down_.clear();
  // Reset together with down_ so the counts still match it; an up that arrives later finds no
  // entry and cannot push held below zero. Taps not yet reported are dropped too.
  for (Latch& l : latches_) l = Latch{};
}

// The stick pushed furthest wins, whichever its side: 0.2 and -0.6 give -0.6. The dead zone is
// applied to the winner, so 0.2 and 0.3 give 0.
float SdlInputSource::stickX() const {
  float x = 0;
  for (const auto& [id, controller] : controllers_) {
    const float v = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f;
    if (std::fabs(v) > std::fabs(x)) x = v;
  }
  return std::fabs(x) > kStickDeadZone ? x : 0.0f;
}

float SdlInputSource::stickY() const {
  float y = 0;
  for (const auto& [id, controller] : controllers_) {
    // SDL's y grows downwards; the game's "Vertical" is +1 up.
    const float v = -SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f;
    if (std::fabs(v) > std::fabs(y)) y = v;
  }
  return std::fabs(y) > kStickDeadZone ? y : 0.0f;
}

InputFrame SdlInputSource::next() {
  InputFrame frame;
  auto active = [this](Action a) {
    const Latch& l = latches_[static_cast<int>(a)];
    return l.held > 0 || l.tapped;
  };
  const float stick = stickX();
  // Only the stick's sign counts, so a half push acts like a key. Left held with the stick to the
  // right gives 1 - 1 = 0.
  const bool left = active(Action::Left) || stick < 0;
  const bool right = active(Action::Right) || stick > 0;
  frame.horizontal = static_cast<float>(static_cast<int>(right) - static_cast<int>(left));
  frame.jump = active(Action::Jump);
  frame.fire1 = active(Action::Fire1);
  const float stickUp = stickY();
  const bool up = active(Action::Up) || stickUp > 0;
  const bool down = active(Action::Down) || stickUp < 0;
  frame.vertical = static_cast<float>(static_cast<int>(up) - static_cast<int>(down));
  frame.submit = active(Action::Submit);
  frame.cancel = active(Action::Cancel);
  frame.pause = active(Action::Pause);
  frame.focusLost = focusLost_;
  focusLost_ = false;
  // Cleared only after the actions were read; held stays, so a key still down keeps its action on.
  for (Latch& l : latches_) l.tapped = false;

  for (auto it = order_.begin(); it != order_.end();) {
    Finger& f = fingers_.at(*it);
    Touch t;
    t.id = f.id;
    t.position = f.position;
    bool drop = false;
    // Began goes first even if the touch has already lifted or been canceled; the touch is kept,
    // and the following frame reports that end. Earlier moves are already in the position, so
    // moved is reset.
    if (f.began) {
      t.phase = TouchPhase::Began;
      f.began = false;
      f.moved = false;
    } else if (f.canceled) {
      t.phase = TouchPhase::Canceled;
      drop = true;
    } else if (f.ended) {
      t.phase = TouchPhase::Ended;
      drop = true;
    } else if (f.moved) {
      t.phase = TouchPhase::Moved;
      f.moved = false;
    } else {
      t.phase = TouchPhase::Stationary;
    }
    frame.touches.push_back(t);
    if (drop) {
      // The map entry goes first because its key is read through the iterator. From here on f is
      // dangling; t is a copy.
      fingers_.erase(*it);
      it = order_.erase(it);
    } else {
      ++it;
    }
  }
  return frame;
}

// Prefers the renderer's output size, then the window's size in pixels, then the fallback; a size
// with a zero side is passed over.
void SdlInputSource::outputSize(int& w, int& h) const {
  w = fallbackW_, h = fallbackH_;
  if (renderer_ != nullptr && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) return;
  if (window_ != nullptr) {
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    if (w > 0 && h > 0) return;
  }
  w = fallbackW_, h = fallbackH_;
}

// Mouse positions come in window units, which can be larger than pixels: with a window 800 wide
// and an output 1600 wide, x = 100 becomes 200. Without a window the point is unchanged.
Vec2 SdlInputSource::windowToPixels(float x, float y) const {
  int pw = 0, ph = 0;
  outputSize(pw, ph);
  int ww = pw, wh = ph;
  if (window_ != nullptr) SDL_GetWindowSize(window_, &ww, &wh);
  if (ww <= 0 || wh <= 0) return {x, y};
  return {x * static_cast<float>(pw) / static_cast<float>(ww), y * static_cast<float>(ph) / static_cast<float>(wh)};
}

// SDL gives finger positions as fractions of the window: x = 0.5 on an output 1280 wide is 640.
Vec2 SdlInputSource::normalisedToPixels(float x, float y) const {
  int pw = 0, ph = 0;
  outputSize(pw, ph);
  return {x * static_cast<float>(pw), y * static_cast<float>(ph)};
}

}  // namespace eng
