// A touch that begins over a collider presses the objects under it: menu and pause buttons
// are objects with colliders in the world.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "tests/support/test_game.h"

namespace {

class PressCounter : public eng::Component {
 public:
  static constexpr const char* kClassName = "PressCounter";
  void onPress() override { ++presses; }
  int presses = 0;
};

class InputPress : public ::testing::Test {
 protected:
  InputPress() {
    // The camera shows 5 units above and below its centre, so 720 pixels cover 10 units, or 72
    // pixels per unit. The screen's centre (640, 360) falls on the world's origin, and an object
    // at x = 4 is 288 pixels to the right of it.
    game.runtime.screen() = {1280, 720};
    game.make("Camera", "MainCamera").add<eng::Camera>().orthographicSize = 5;
  }
  PressCounter& pressable(const std::string& name, eng::Vec2 at, bool trigger) {
    eng::GameObject& o = game.make(name, "Untagged", {at.x, at.y, 0});
    o.add<eng::BoxCollider2D>().trigger_ = trigger;
    return o.add<PressCounter>();
  }
  static eng::InputFrame touch(eng::TouchPhase phase, eng::Vec2 at) {
    eng::InputFrame f;
    // The id is the same in every call, so frames with later phases continue the same touch.
    f.touches.push_back({1, phase, at});
    return f;
  }

  test::TestGame game;
};

TEST_F(InputPress, ABeganTouchPressesEveryObjectUnderItOnce) {
  // Two colliders share the spot, one a trigger and one solid. Both must be pressed: neither kind
  // is passed over, and neither blocks the other.
  PressCounter& behind = pressable("candy", {0, 0}, /*trigger=*/true);
  PressCounter& button = pressable("button", {0, 0}, /*trigger=*/false);
  PressCounter& aside = pressable("elsewhere", {4, 0}, /*trigger=*/false);
  game.step();
  const eng::Vec2 centre{640, 360};
  game.step(1, touch(eng::TouchPhase::Began, centre));
  // The rest of the same touch must add nothing, so the counts stay at 1.
  for (auto phase : {eng::TouchPhase::Stationary, eng::TouchPhase::Moved, eng::TouchPhase::Ended}) {
    game.step(1, touch(phase, centre));
  }
  EXPECT_EQ(button.presses, 1);
  EXPECT_EQ(behind.presses, 1);
  EXPECT_EQ(aside.presses, 0);
}

TEST_F(InputPress, PressesWorkWhilePausedButNotOnHiddenObjects) {
  PressCounter& button = pressable("button", {0, 0}, false);
  PressCounter& hidden = pressable("hidden", {0, 0}, false);
  game.step();
  hidden.object().setActive(false);
  // A time scale of 0 is the pause. Presses must still get through, or a pause menu could not be
  // left.
  game.runtime.time().setTimeScale(0);
  game.step(1, touch(eng::TouchPhase::Began, {640, 360}));
  EXPECT_EQ(button.presses, 1);
  EXPECT_EQ(hidden.presses, 0);
}

}  // namespace
