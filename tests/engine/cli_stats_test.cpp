// The frame-time overlay's numbers: the runtime's split of a frame step, the averages the
// overlay shows, and --stats on the command line.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/frame_stats.h"
#include "tests/e2e/e2e_support.h"
#include "tests/engine/core_probe.h"
#include "tests/support/test_game.h"

namespace {

TEST(FrameStats, TheOverlayAveragesEachPartPerStepAndFramesPerSecond) {
  app::FrameStats stats;
  EXPECT_FALSE(stats.addFrame(0.004, 10.0));  // the first frame starts the count
  // Two steps a frame for four frames in half a second: averages per step, not per frame.
  for (int frame = 1; frame <= 4; ++frame) {
    stats.addStep({0.001, 0.0002, 0.003});
    stats.addStep({0.003, 0.0004, 0.001});
    const bool renewed = stats.addFrame(0.004, 10.0 + 0.125 * frame);
    EXPECT_EQ(renewed, frame == 4) << frame;
  }
  EXPECT_EQ(stats.text(),
            "8 fps\nphysics 2.000 ms\ncontacts 0.300 ms\nbehaviours 2.000 ms\ndrawing 4.000 ms");
  EXPECT_EQ(stats.summary(),
            "frame steps 8: physics 2.000 ms, contacts 0.300 ms, behaviours 2.000 ms on average; "
            "drawing 4.000 ms a frame");
}

TEST(FrameStats, TheRuntimeTimesAStepOnlyWhenAsked) {
  test::TestGame game;
  auto& probe = game.make("slow").add<coretest::Probe>();
  probe.onUpdate = [](coretest::Probe&) { std::this_thread::sleep_for(std::chrono::milliseconds(3)); };
  game.step(1);
  EXPECT_EQ(game.runtime.stepTimes().behaviours, 0.0) << "timed while off";
  game.runtime.setStepTiming(true);
  game.step(1);
  const eng::StepTimes t = game.runtime.stepTimes();
  EXPECT_GE(t.behaviours, 0.003);  // the probe's frame step is a behaviour's
  EXPECT_LT(t.physics, t.behaviours);
  EXPECT_GE(t.physics, 0.0);
  EXPECT_GE(t.contacts, 0.0);
  game.runtime.setStepTiming(false);
  EXPECT_EQ(game.runtime.stepTimes().behaviours, 0.0);
}

TEST(FrameStats, AHeadlessRunWithStatsPrintsTheAveragesOfTheRun) {
  e2e::TempDir dir;
  const e2e::RunResult run =
      e2e::runDreamhop({"--headless", "--scene", "6", "--frames", "20", "--stats", "--store", dir.file("p.store")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("frame steps 20: physics "), std::string::npos) << run.out;
  EXPECT_NE(e2e::runDreamhop({"--help"}).out.find("--stats"), std::string::npos);
}

}  // namespace
