// Keyboard and gamepad focus in menus: moving among the colliders in view, pressing the
// focused one as a finger would, going back, panels on top, and the drawn focus.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/menus/menu_focus.h"
#include "tests/game/behaviour_test_helpers.h"

namespace test {
namespace {

// Counts the presses that reach its object, and the touches that begin over it (the way
// behaviours that test touches themselves see a tap).
class PressCounter : public eng::Component {
 public:
  static constexpr const char* kClassName = "MenuFocusTestPressCounter";
  void onPress() override { ++presses; }
  // Only the beginning of a touch counts, so a tap that lasts two steps adds one. Screen positions
  // go through the main camera, so the scene needs an object tagged MainCamera that holds one,
  // which Menu provides.
  void update() override {
    const auto* camera = scene().findWithTag("MainCamera")->get<eng::Camera>();
    for (int i = 0; i < input().touchCount(); ++i) {
      const eng::Touch& t = input().touch(i);
      if (t.phase != eng::TouchPhase::Began) continue;
      const eng::Vec2 at = camera->screenToWorld(t.position, scene().runtime().screen());
      // Looks at each collider under the point, so the count rises even when another object lies
      // over this one.
      for (eng::GameObject* o : physics().overlapPointAll(at)) touchesOver += o == &object() ? 1 : 0;
    }
  }
  int presses = 0;
  int touchesOver = 0;
};

// A scene with a camera, a highlight ring and the focus behaviour, to which tests add buttons. The
// highlight is wired before the first step, since a menu without one logs a report. The ring's
// order of 50 is above that of any entry made here.
struct Menu {
  TestGame game;
  game::MenuFocus* focus = nullptr;
  eng::GameObject* ring = nullptr;

  Menu() {
    eng::GameObject& camera = game.make("Main Camera", "MainCamera");
    camera.add<eng::Camera>().orthographicSize = 5;
    ring = &game.make("Ring");
    ring->add<eng::SpriteRenderer>().sortingOrder = 50;
    focus = &game.make("Menu").add<game::MenuFocus>();
    focus->highlight.object = ring->ref();
  }
  // The object is placed before it gets its parent, so the position is a world position even for a
  // child. The panel test relies on this when it parks the panel and its buttons together at x =
  // -40.
  eng::GameObject& button(const std::string& name, eng::Vec3 at, int order = 0, eng::GameObject* parent = nullptr) {
    eng::GameObject& o = game.make(name, "Untagged", at);
    if (parent != nullptr) o.setParent(parent);
    o.add<eng::SpriteRenderer>().sortingOrder = order;
    addBox(o, true, {2, 1});
    o.add<PressCounter>();
    return o;
  }
  // The named button must exist and be active, as the lookup result is used directly.
  PressCounter& counter(const std::string& name) { return *game.scene().find(name)->get<PressCounter>(); }
  // Gives a readable word instead of a null name, so a failed comparison shows that nothing had
  // the focus.
  std::string focused() { return focus->focused() != nullptr ? focus->focused()->name() : "(none)"; }
  // One frame with the key down and one with it up. Without the release, the next call would look
  // like the same key still held, which repeats a direction late and does not repeat a submit.
  void key(eng::InputFrame frame) {
    game.step(1, frame);
    game.step(1);
  }
};

// Minus one is down and plus one is up.
eng::InputFrame vertical(float v) {
  eng::InputFrame f;
  f.vertical = v;
  return f;
}
eng::InputFrame horizontal(float h) {
  eng::InputFrame f;
  f.horizontal = h;
  return f;
}
eng::InputFrame submit() {
  eng::InputFrame f;
  f.submit = true;
  return f;
}
eng::InputFrame cancel() {
  eng::InputFrame f;
  f.cancel = true;
  return f;
}

TEST(MenuFocus, StartsTopLeftAndMovesToTheNearestEntryEachWayWrappingRound) {
  Menu menu;
  // The buttons are made in an order that differs from their places, so the start at the top
  // cannot come from creation order.
  menu.button("Bottom", {0, -2, 0});
  menu.button("Top", {0, 2, 0});
  menu.button("Middle", {0, 0, 0});
  menu.button("Right", {4, 0.2f, 0});
  menu.game.step(1);
  EXPECT_EQ(menu.focused(), "Top");
  EXPECT_FALSE(menu.focus->highlightShown());

  menu.key(vertical(-1));  // the first key only shows the focus
  EXPECT_TRUE(menu.focus->highlightShown());
  EXPECT_EQ(menu.focused(), "Top");
  // Each row starts from the focus the previous one left. Right from Right wraps to the column at
  // x = 0 and lands on Middle, whose height of 0 is nearest to 0.2. Down from Bottom wraps to Top,
  // and up from Top wraps back.
  const struct {
    eng::InputFrame frame;
    const char* to;
  } steps[] = {{vertical(-1), "Middle"}, {horizontal(1), "Right"}, {horizontal(1), "Middle"},
               {vertical(-1), "Bottom"}, {vertical(-1), "Top"},     {vertical(1), "Bottom"}};
  for (const auto& s : steps) {
    menu.key(s.frame);
    EXPECT_EQ(menu.focused(), s.to);
  }
}

TEST(MenuFocus, HoldingADirectionRepeatsAfterAPause) {
  Menu menu;
  for (int i = 0; i < 5; ++i) menu.button("B" + std::to_string(i), {0, 4.0f - 2 * i, 0});
  menu.key(vertical(-1));  // shows the focus on B0
  // The key helper released the direction, so a fresh hold begins here and its first frame moves
  // at once.
  menu.game.step(1, vertical(-1));
  EXPECT_EQ(menu.focused(), "B1");
  menu.game.step(20, vertical(-1));
  EXPECT_EQ(menu.focused(), "B1");  // still waiting for the repeat
  // After 21 held frames the focus still waits, and after 28 it has moved once more. The next move
  // needs only 11 frames, so repeats come faster than the first one.
  menu.game.step(7, vertical(-1));
  EXPECT_EQ(menu.focused(), "B2");
  menu.game.step(11, vertical(-1));
  EXPECT_EQ(menu.focused(), "B3");
}

TEST(MenuFocus, SubmitTapsTheFocusedEntryAsAFingerWould) {
  Menu menu;
  menu.button("Play", {0, 1, 0});
  menu.button("Quit", {0, -1, 0});
  menu.game.step(1);
  // Unlike a direction key, the very first submit acts at once, even though the focus has not been
  // shown yet.
  menu.game.step(1, submit());
  menu.game.step(1, submit());  // held: no second tap
  // A tap begins one step after it is queued and ends in the next, so these frames let it run its
  // course before the counts are read.
  menu.game.step(3);
  EXPECT_EQ(menu.counter("Play").presses, 1);
  EXPECT_EQ(menu.counter("Play").touchesOver, 1);
  EXPECT_EQ(menu.counter("Quit").presses, 0);

  // A single key moves to Quit here: after the submit, the direction is not spent on merely
  // showing the focus.
  menu.key(vertical(-1));
  menu.key(submit());
  menu.game.step(1);
  EXPECT_EQ(menu.counter("Quit").presses, 1);
  EXPECT_EQ(menu.counter("Play").presses, 1);
}

TEST(MenuFocus, CancelTapsTheBackEntryAndIsIgnoredWithoutOne) {
  Menu menu;
  menu.button("Play", {0, 1, 0});
  menu.key(cancel());
  menu.game.step(1);
  EXPECT_EQ(menu.counter("Play").presses, 0);

  // Added after the menu has already run, so the entries must be gathered again for cancel to find
  // it.
  menu.button("Back", {-5, -3, 0});
  menu.key(cancel());
  menu.game.step(1);
  EXPECT_EQ(menu.counter("Back").presses, 1);
  EXPECT_EQ(menu.focused(), "Back");
}

TEST(MenuFocus, APanelOnTopTakesTheFocusAndAParkedOneIsIgnored) {
  Menu menu;
  menu.button("World1", {-3, 0, 0}, 1);
  menu.button("World2", {3, 0, 0}, 10);  // the menu's own entries count alike, whatever their order
  eng::GameObject& panel = menu.game.make("Panel", "Untagged", {-40, 0, 0});  // parked out of view
  panel.add<eng::SpriteRenderer>().sortingOrder = 20;
  menu.button("Back", {-36, 3, 0}, 21, &panel);  // the close button, top right: not the start
  menu.button("Enter", {-40, 1, 0}, 21, &panel);
  menu.button("Close", {-40, -1, 0}, 21, &panel);
  // The panel's three buttons are out of view, so only the two worlds count, although their orders
  // of 1 and 10 differ.
  menu.game.step(1);
  EXPECT_EQ(menu.focus->entries().size(), 2u);
  EXPECT_EQ(menu.focused(), "World1");

  // Moving the panel carries its children along: Back comes to (4, 3), Enter to (0, 1) and Close
  // to (0, -1). They replace the worlds beneath, and Enter takes the focus although Back is
  // higher.
  panel.setPosition({0, 0, 0});
  menu.game.step(1);
  ASSERT_EQ(menu.focus->entries().size(), 3u);
  EXPECT_EQ(menu.focused(), "Enter");
  // The first key shows the focus on Enter and the second moves it to Close.
  menu.key(vertical(-1));
  menu.key(vertical(-1));
  EXPECT_EQ(menu.focused(), "Close");

  // With the panel parked again, the focus must return to the menu's own entries and not stay on
  // the hidden Close.
  panel.setPosition({-40, 0, 0});
  menu.game.step(1);
  EXPECT_EQ(menu.focused(), "World1");
}

TEST(MenuFocus, TheHighlightCoversTheFocusOnlyAfterAKeyAndATouchHidesIt) {
  Menu menu;
  menu.button("Play", {1, 2, 0});
  menu.game.step(1);
  eng::GameObject* ring = menu.ring;  // found by name only while active
  EXPECT_FALSE(ring->activeSelf());

  menu.key(vertical(1));
  EXPECT_TRUE(ring->activeSelf());
  EXPECT_EQ(ring->position(), (eng::Vec3{1, 2, 0}));
  const eng::Vec2 size = ring->get<eng::SpriteRenderer>()->size;
  // The ring exceeds the 2 by 1 button by 0.3 on each axis.
  EXPECT_NEAR(size.x, 2.3f, 1e-4);
  EXPECT_NEAR(size.y, 1.3f, 1e-4);

  eng::InputFrame touch;
  touch.touches.push_back(eng::Touch{0, eng::TouchPhase::Began, {10, 10}});
  menu.game.step(1, touch);
  EXPECT_FALSE(ring->activeSelf());
}

TEST(MenuFocus, AMenuWithoutEntriesOrHighlightStillRuns) {
  TestGame game;
  game.make("Main Camera", "MainCamera").add<eng::Camera>();
  auto& focus = game.make("Menu").add<game::MenuFocus>();
  // Submit stays down for both frames with nothing to tap, and the absent highlight must be
  // reported once, not once a frame.
  game.step(2, submit());
  EXPECT_EQ(focus.focused(), nullptr);
  int reports = 0;
  for (const auto& line : game.log.captured()) reports += line.find("missing highlight") != std::string::npos ? 1 : 0;
  EXPECT_EQ(reports, 1);
}

TEST(InputTap, AQueuedTapBeginsInTheNextStepAndEndsInTheOneAfter) {
  eng::Input input;
  input.queueTap({30, 40});
  // The frames passed in are empty, so the touch comes from the queue alone. It lasts exactly two
  // steps, Began and then Ended, and the third step has none.
  input.beginStep({});
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0), (eng::Touch{eng::Input::kTapTouchId, eng::TouchPhase::Began, {30, 40}}));
  input.beginStep({});
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).phase, eng::TouchPhase::Ended);
  input.beginStep({});
  EXPECT_EQ(input.touchCount(), 0);
}

}  // namespace
}  // namespace test
