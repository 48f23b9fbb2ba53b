// The input model behaviours read: the Horizontal axis raw and smoothed, and the edges of
// the Jump and Fire1 buttons.
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace {

eng::InputFrame horizontal(float h) {
  eng::InputFrame f;
  f.horizontal = h;
  return f;
}

TEST(InputModel, SmoothedAxisMovesThreeUnitsPerSecondAndSnapsOnReversal) {
  eng::Input input;
  input.beginStep(horizontal(1));
  EXPECT_EQ(input.axisRaw("Horizontal"), 1.0f);
  EXPECT_NEAR(input.axis("Horizontal"), 0.05f, 1e-6f);  // 3 units/s over 1/60 s
  for (int i = 1; i < 19; ++i) input.beginStep(horizontal(1));
  EXPECT_NEAR(input.axis("Horizontal"), 0.95f, 1e-5f);
  input.beginStep(horizontal(1));
  EXPECT_EQ(input.axis("Horizontal"), 1.0f) << "reaches the raw value exactly after 1/3 s";
  input.beginStep(horizontal(1));
  EXPECT_EQ(input.axis("Horizontal"), 1.0f) << "and stays there";

  // Letting go eases back to 0 at the same rate.
  input.beginStep(horizontal(0));
  EXPECT_EQ(input.axisRaw("Horizontal"), 0.0f);
  EXPECT_NEAR(input.axis("Horizontal"), 0.95f, 1e-5f);

  // The other way: the smoothed value drops to 0 at once, then eases towards -1.
  input.beginStep(horizontal(-1));
  EXPECT_EQ(input.axisRaw("Horizontal"), -1.0f);
  EXPECT_NEAR(input.axis("Horizontal"), -0.05f, 1e-6f);

  EXPECT_EQ(input.axis("Vertical"), 0.0f) << "unknown axes read 0";
  EXPECT_EQ(input.axisRaw("horizontal"), 0.0f) << "names are case-sensitive";
}

TEST(InputModel, ButtonsReportHeldDownAndUpEdges) {
  eng::Input input;
  eng::InputFrame pressed;
  pressed.jump = true;
  const eng::InputFrame none;
  struct Step {
    const eng::InputFrame& frame;
    bool held, down, up;
  } steps[] = {
      {none, false, false, false},
      {pressed, true, true, false},  // goes down
      {pressed, true, false, false},  // held: no new edge
      {none, false, false, true},    // goes up
      {none, false, false, false},
  };
  for (const auto& s : steps) {
    input.beginStep(s.frame);
    EXPECT_EQ(input.button("Jump"), s.held);
    EXPECT_EQ(input.buttonDown("Jump"), s.down);
    EXPECT_EQ(input.buttonUp("Jump"), s.up);
    EXPECT_FALSE(input.button("Fire1")) << "buttons are apart";
  }
  eng::InputFrame fire;
  fire.fire1 = true;
  input.beginStep(fire);
  EXPECT_TRUE(input.buttonDown("Fire1"));
  EXPECT_FALSE(input.button("fire1")) << "names are case-sensitive";
  EXPECT_FALSE(input.button("Submit")) << "unknown buttons are never held";
}

TEST(InputModel, TouchesOfTheFrameInOrder) {
  eng::Input input;
  eng::InputFrame f;
  f.touches = {{7, eng::TouchPhase::Began, {10, 20}}, {8, eng::TouchPhase::Moved, {30, 40}}};
  input.beginStep(f);
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touch(0).id, 7);
  EXPECT_EQ(input.touch(1).phase, eng::TouchPhase::Moved);
  EXPECT_EQ(input.touch(1).position, (eng::Vec2{30, 40}));
  input.beginStep({});
  EXPECT_EQ(input.touchCount(), 0) << "touches belong to one frame step";
}

}  // namespace
