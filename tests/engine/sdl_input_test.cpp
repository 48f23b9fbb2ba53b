// The real-device input source, fed SDL events as the window loop would feed them.
#include <gtest/gtest.h>

#include "engine/input/sdl_input.h"

namespace {

using eng::TouchPhase;

// The event starts zeroed and only the fields named here are filled in. The key symbol stays 0, so
// the source has to recognise keys by scancode.
SDL_Event key(SDL_Scancode code, bool down, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, unlike the mouse helpers
// below, which take pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A `which` of 0 stands for an ordinary mouse; passing SDL_TOUCH_MOUSEID makes the event look like
// one that SDL derived from a finger.
SDL_Event mouseButton(bool down, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// For button events `which` is the joystick's instance id, not its device index. The tests pass an
// id that was never plugged in, so the source must accept button events without a matching open
// controller.
SDL_Event controllerButton(SDL_JoystickID id, SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = id;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

TEST(SdlInput, SdlInputKeysGiveTheAxesAndButtons) {
  // The defaults let a row stop after fire1 when the rest is blank. The order of the trailing
  // values is vertical, submit, cancel, pause, so the escape row's "0, false, true, true" means no
  // vertical, no submit, then cancel and pause.
  struct Case {
    const char* name;
    std::vector<SDL_Scancode> held;
    float horizontal;
    bool jump, fire1;
    float vertical = 0;
    bool submit = false, cancel = false, pause = false;
  };
  // Some rows pin down rules that are easy to break. Opposite directions add up to 0, while two
  // keys for the same direction give -1 and not -2. Up and W both jump, but only the up arrow also
  // sets vertical; down and S both set it to -1.
  const Case cases[] = {
      {"nothing", {}, 0, false, false},
      {"left arrow", {SDL_SCANCODE_LEFT}, -1, false, false},
      {"D", {SDL_SCANCODE_D}, 1, false, false},
      {"A and right arrow cancel out", {SDL_SCANCODE_A, SDL_SCANCODE_RIGHT}, 0, false, false},
      {"left arrow and A", {SDL_SCANCODE_LEFT, SDL_SCANCODE_A}, -1, false, false},
      {"space", {SDL_SCANCODE_SPACE}, 0, true, false},
      {"up arrow jumps and moves a menu up", {SDL_SCANCODE_UP}, 0, true, false, 1},
      {"W", {SDL_SCANCODE_W}, 0, true, false},
      {"down arrow", {SDL_SCANCODE_DOWN}, 0, false, false, -1},
      {"S", {SDL_SCANCODE_S}, 0, false, false, -1},
      {"X", {SDL_SCANCODE_X}, 0, false, true},
      {"left ctrl", {SDL_SCANCODE_LCTRL}, 0, false, true},
      {"J and right", {SDL_SCANCODE_J, SDL_SCANCODE_RIGHT}, 1, false, true},
      {"enter", {SDL_SCANCODE_RETURN}, 0, false, false, 0, true},
      {"escape goes back and pauses", {SDL_SCANCODE_ESCAPE}, 0, false, false, 0, false, true, true},
      {"backspace", {SDL_SCANCODE_BACKSPACE}, 0, false, false, 0, false, true},
      {"P", {SDL_SCANCODE_P}, 0, false, false, 0, false, false, true},
      {"other keys", {SDL_SCANCODE_Q, SDL_SCANCODE_TAB}, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new source for each row, so that nothing held or remembered from one row can reach the
    // next.
    eng::SdlInputSource input;
    for (SDL_Scancode k : c.held) input.handleEvent(key(k, true));
    for (int step = 0; step < 2; ++step) {  // held keys stay held
      const eng::InputFrame f = input.next();
      EXPECT_EQ(f.horizontal, c.horizontal);
      EXPECT_EQ(f.jump, c.jump);
      EXPECT_EQ(f.fire1, c.fire1);
      EXPECT_EQ(f.vertical, c.vertical);
      EXPECT_EQ(f.submit, c.submit);
      EXPECT_EQ(f.cancel, c.cancel);
      // Expected on both steps, like the other fields: the frame carries the held state, not just
      // the moment of the press.
      EXPECT_EQ(f.pause, c.pause);
    }
    for (SDL_Scancode k : c.held) input.handleEvent(key(k, false));
    // Comparing with a blank frame also covers what the row does not mention, such as touches and
    // focusLost.
    EXPECT_EQ(input.next(), eng::InputFrame{});
  }
}

// Both events arrive before the first step, so at that step the key is already up. The source
// therefore has to remember the press as well as the held state, and next() must use that memory
// up, or the second step would jump again.
TEST(SdlInput, SdlInputTapBetweenTwoStepsStillCountsOnce) {
  eng::SdlInputSource input;
  input.handleEvent(key(SDL_SCANCODE_SPACE, true));
  input.handleEvent(key(SDL_SCANCODE_SPACE, false));
  EXPECT_TRUE(input.next().jump);
  EXPECT_FALSE(input.next().jump);
}

// Guards against plain counting of downs and ups. If the stray up counted as -1, the real down
// would only bring the total to 0 and the axis would stay at 0. If the repeats counted, three
// downs and one up would leave 2 and the axis would stay at 1.
TEST(SdlInput, SdlInputKeyRepeatAndStrayKeyUpsChangeNothing) {
  eng::SdlInputSource input;
  input.handleEvent(key(SDL_SCANCODE_RIGHT, false));  // an up without a down
  input.handleEvent(key(SDL_SCANCODE_RIGHT, true));
  input.handleEvent(key(SDL_SCANCODE_RIGHT, true, KMOD_NONE, 1));
  input.handleEvent(key(SDL_SCANCODE_RIGHT, true, KMOD_NONE, 1));
  EXPECT_EQ(input.next().horizontal, 1);
  input.handleEvent(key(SDL_SCANCODE_RIGHT, false));  // one up releases it
  EXPECT_EQ(input.next().horizontal, 0);
}

TEST(SdlInput, SdlInputControllerButtonsAndDpad) {
  eng::SdlInputSource input;
  input.handleEvent(controllerButton(3, SDL_CONTROLLER_BUTTON_A, true));
  input.handleEvent(controllerButton(3, SDL_CONTROLLER_BUTTON_B, true));
  input.handleEvent(controllerButton(3, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
  eng::InputFrame f = input.next();
  EXPECT_TRUE(f.jump);
  EXPECT_TRUE(f.fire1);
  EXPECT_EQ(f.horizontal, -1);
  // A and B also press and go back in menus; Start pauses; the D-pad moves a menu's focus.
  EXPECT_TRUE(f.submit);
  EXPECT_TRUE(f.cancel);
  input.handleEvent(controllerButton(3, SDL_CONTROLLER_BUTTON_START, true));
  // Pressed and released before the step, so pause below comes from the remembered press, as with
  // a key tap. The step after it must no longer show it.
  input.handleEvent(controllerButton(3, SDL_CONTROLLER_BUTTON_START, false));
  input.handleEvent(controllerButton(3, SDL_CONTROLLER_BUTTON_DPAD_UP, true));
  f = input.next();
  EXPECT_TRUE(f.pause);
  EXPECT_EQ(f.vertical, 1);
  input.handleEvent(controllerButton(3, SDL_CONTROLLER_BUTTON_DPAD_UP, false));
  EXPECT_FALSE(input.next().pause);
  // The keyboard and the pad together: the key still holds after the pad lets go.
  input.handleEvent(key(SDL_SCANCODE_X, true));
  input.handleEvent(controllerButton(3, SDL_CONTROLLER_BUTTON_B, false));
  input.handleEvent(controllerButton(3, SDL_CONTROLLER_BUTTON_X, true));
  input.handleEvent(controllerButton(3, SDL_CONTROLLER_BUTTON_X, false));
  EXPECT_TRUE(input.next().fire1);
  input.handleEvent(key(SDL_SCANCODE_X, false));
  input.handleEvent(controllerButton(3, SDL_CONTROLLER_BUTTON_A, false));
  input.handleEvent(controllerButton(3, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false));
  // Everything pressed in this test has been released by now, and the quick tap of the pad's X was
  // used up by the step before, so the frame must be blank.
  EXPECT_EQ(input.next(), eng::InputFrame{});
}

TEST(SdlInput, SdlInputFingersGoThroughTheirPhases) {
  eng::SdlInputSource input;
  // There is no window to take a size from, so the finger fractions are scaled by this one: 0.1 of
  // 1000 and 0.2 of 500 give the point (100, 100).
  input.setFallbackSize(1000, 500);
  input.handleEvent(finger(SDL_FINGERDOWN, 77, 0.1f, 0.2f));
  eng::InputFrame f = input.next();
  ASSERT_EQ(f.touches.size(), 1u);
  // SDL's finger id 77 is not passed on. The source hands out small ids of its own, starting at 0,
  // and the second finger gets 1.
  EXPECT_EQ(f.touches[0], (eng::Touch{0, TouchPhase::Began, {100, 100}}));

  input.handleEvent(finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f));  // a second finger
  f = input.next();
  ASSERT_EQ(f.touches.size(), 2u);
  // A finger without a new event since the last step is still listed, as Stationary at its last
  // position.
  EXPECT_EQ(f.touches[0], (eng::Touch{0, TouchPhase::Stationary, {100, 100}}));
  EXPECT_EQ(f.touches[1], (eng::Touch{1, TouchPhase::Began, {500, 250}}));

  input.handleEvent(finger(SDL_FINGERMOTION, 77, 0.2f, 0.2f));
  f = input.next();
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_EQ(f.touches[0], (eng::Touch{0, TouchPhase::Moved, {200, 100}}));
  EXPECT_EQ(f.touches[1].phase, TouchPhase::Stationary);

  input.handleEvent(finger(SDL_FINGERUP, 77, 0.25f, 0.2f));
  f = input.next();
  ASSERT_EQ(f.touches.size(), 2u);
  // A lifted finger is listed for one more step, so the game can react to the lift. The position
  // is that of the lift event, 0.25 of 1000, and not the last motion's 200.
  EXPECT_EQ(f.touches[0], (eng::Touch{0, TouchPhase::Ended, {250, 100}}));
  f = input.next();
  ASSERT_EQ(f.touches.size(), 1u);  // the lifted finger is gone
  EXPECT_EQ(f.touches[0].id, 1);

  // Its id is free again for the next finger.
  input.handleEvent(finger(SDL_FINGERDOWN, 90, 0.0f, 0.0f));
  f = input.next();
  ASSERT_EQ(f.touches.size(), 2u);
  // The new finger has id 0 but comes second, as the list follows the order of arrival. A reader
  // has to match touches between frames by id and not by index.
  EXPECT_EQ(f.touches[1], (eng::Touch{0, TouchPhase::Began, {0, 0}}));
}

// When down and up fall between two steps, the lift is held back: the first step reports Began and
// the next one Ended. Without this the game would either miss the tap or see an end with no
// beginning.
TEST(SdlInput, SdlInputQuickTapIsBeganThenEnded) {
  eng::SdlInputSource input;
  input.setFallbackSize(100, 100);
  input.handleEvent(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  input.handleEvent(finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
  // Down and up again before the step saw the first lift: two touches, none lost.
  input.handleEvent(finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f));
  eng::InputFrame f = input.next();
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(f.touches[1].phase, TouchPhase::Began);
  // SDL reports finger 5 both times, but the first touch still owes its Ended, so its id is not
  // free yet and the second touch needs another one.
  EXPECT_NE(f.touches[0].id, f.touches[1].id);
  f = input.next();
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(f.touches[1].phase, TouchPhase::Stationary);
  // The ended touch has been dropped, and the second finger is still down.
  EXPECT_EQ(input.next().touches.size(), 1u);
}

TEST(SdlInput, SdlInputMouseIsTouchMinusOne) {
  eng::SdlInputSource input;
  input.handleEvent(mouseMotion(10, 10));  // moving without the button: no touch
  EXPECT_TRUE(input.next().touches.empty());
  // Mouse positions are already in pixels, so this test sets no fallback size and expects the same
  // numbers back.
  input.handleEvent(mouseButton(true, 30, 40));
  EXPECT_EQ(input.next().touches, (std::vector<eng::Touch>{{-1, TouchPhase::Began, {30, 40}}}));
  EXPECT_EQ(input.next().touches, (std::vector<eng::Touch>{{-1, TouchPhase::Stationary, {30, 40}}}));
  input.handleEvent(mouseMotion(35, 40));
  EXPECT_EQ(input.next().touches, (std::vector<eng::Touch>{{-1, TouchPhase::Moved, {35, 40}}}));
  input.handleEvent(mouseButton(false, 36, 41));
  // The end takes its position from the release event, (36, 41), and not from the last motion at
  // (35, 40).
  EXPECT_EQ(input.next().touches, (std::vector<eng::Touch>{{-1, TouchPhase::Ended, {36, 41}}}));
  EXPECT_TRUE(input.next().touches.empty());
  // Mouse events that a touch screen makes up are not a second touch.
  input.handleEvent(mouseButton(true, 5, 5, SDL_TOUCH_MOUSEID));
  // A touch screen sends its finger events as well, so counting these too would turn one tap into
  // two touches.
  EXPECT_TRUE(input.next().touches.empty());
}

TEST(SdlInput, SdlInputLosingFocusCancelsTouchesAndReleasesKeys) {
  eng::SdlInputSource input;
  input.setFallbackSize(100, 100);
  input.handleEvent(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  input.handleEvent(mouseButton(true, 3, 3));
  input.handleEvent(key(SDL_SCANCODE_LEFT, true));
  (void)input.next();
  // The step before has already reported both touches as begun, so the game knows them and has to
  // be told that they are over.
  input.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  eng::InputFrame f = input.next();
  ASSERT_EQ(f.touches.size(), 2u);
  EXPECT_EQ(f.touches[0].phase, TouchPhase::Canceled);
  // Canceled, not Ended: the player did not lift the finger or the button, so the game can avoid
  // treating it as a finished tap. Like Ended, it is reported for one step only.
  EXPECT_EQ(f.touches[1].phase, TouchPhase::Canceled);
  EXPECT_EQ(f.horizontal, 0);
  EXPECT_TRUE(f.focusLost);  // once: the game pauses itself
  f = input.next();
  EXPECT_TRUE(f.touches.empty());
  EXPECT_FALSE(f.focusLost);
  input.handleEvent(key(SDL_SCANCODE_LEFT, false));  // the late up changes nothing
  EXPECT_EQ(input.next(), eng::InputFrame{});
}

// The fullscreen request is read apart from the input frames; no step is taken here. Taking it
// also clears it, so one press gives one toggle however often the caller asks.
TEST(SdlInput, SdlInputQuitAndFullscreenRequests) {
  eng::SdlInputSource input;
  EXPECT_FALSE(input.takeFullscreenToggle());
  input.handleEvent(key(SDL_SCANCODE_F11, true));
  EXPECT_TRUE(input.takeFullscreenToggle());
  EXPECT_FALSE(input.takeFullscreenToggle());
  // The modifier comes from the event itself; no separate Alt key event is sent.
  input.handleEvent(key(SDL_SCANCODE_RETURN, true, KMOD_LALT));
  EXPECT_TRUE(input.takeFullscreenToggle());
  input.handleEvent(key(SDL_SCANCODE_RETURN, true));  // Enter alone is nothing
  EXPECT_FALSE(input.takeFullscreenToggle());
  EXPECT_FALSE(input.quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  input.handleEvent(quit);
  EXPECT_TRUE(input.quitRequested());
}

}  // namespace

namespace {

// A virtual game controller (SDL's own, no hardware): plugged in, stick moved, unplugged.
TEST(SdlInput, SdlInputVirtualControllerHotPlugAndStickDeadZone) {
  // Has to come before the virtual device is attached. SDL counts these calls, so the one at the
  // end of the test balances it.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  eng::SdlInputSource input;
  // The device has as many axes and buttons as SDL's controller enums, so the code below can use
  // the enum values as raw joystick indices.
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  // Attaching only queues an event; the source learns of the controller when it polls.
  input.pollEvents();
  ASSERT_EQ(input.controllerCount(), 1);
  // The device index can shift when devices come and go, while the instance id stays the same. SDL
  // finds a joystick this way only if it is already open, so this must follow the poll in which
  // the source opens it.
  SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(stick, nullptr);
  struct Case {
    Sint16 x;
    float horizontal;
  };
  // The stick acts as a switch: 6000 and -9000 lie in the dead zone and give 0, while 20000
  // already gives a full 1. The threshold must therefore lie between 9000 and 20000. Both ends of
  // the range must give exactly 1 and -1, although the negative side reaches one unit further.
  for (const Case c : {Case{0, 0}, Case{32767, 1}, Case{-32768, -1}, Case{6000, 0}, Case{-9000, 0}, Case{20000, 1}}) {
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, c.x);
    // The order matters: setting the axis only stores the value in the virtual device, the update
    // turns it into an event, and the poll hands that event to the source.
    SDL_JoystickUpdate();
    input.pollEvents();
    EXPECT_EQ(input.next().horizontal, c.horizontal) << "stick at " << c.x;
  }
  // A held button is let go when its controller is unplugged.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 0);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickUpdate();
  input.pollEvents();
  EXPECT_TRUE(input.next().jump);
  // The second step shows that the button is really held and that the first was not just a
  // remembered press.
  EXPECT_TRUE(input.next().jump);
  SDL_JoystickDetachVirtual(device);
  input.pollEvents();
  EXPECT_EQ(input.controllerCount(), 0);
  // The test never sets the button back to 0, so the release has to follow from the unplugging
  // alone. The stick was centred beforehand, so it cannot leave a direction behind.
  EXPECT_EQ(input.next(), eng::InputFrame{});
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
