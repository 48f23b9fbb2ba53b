// The swings, the rocking boat and the spinning platform: their per-frame turns, the swing's
// phases, and the pause message that freezes them (stopping time alone does not).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/level_objects/balanco.h"
#include "game/level_objects/balanco_cadeira.h"
#include "game/level_objects/barco.h"
#include "game/level_objects/star_platform.h"
#include "tests/game/behaviour_test_helpers.h"

namespace {

using test::TestGame;

// The turners rotate their object by an amount per frame, so the tests multiply speed by frames
// and compare the result with the z angle. Each object is built by one template under its class
// name, and its fields are set before stepping. The swings and the boat also run timers that
// choose the direction, and so the frame counts are chosen to end before or after a change of
// direction. Pausing takes both the time scale and a broadcast message.
template <class T>
T& place(TestGame& game) {
  eng::GameObject& o = game.make(T::kClassName, "Floor");
  test::addBox(o, false, {2, 0.3f}).offset = {0, -2};
  return o.add<T>();
}

// Signed degrees: the tests expect values such as -30.5 and -180, not a wrap into 0 to 360.
float angle(const eng::Component& c) { return c.object().eulerAngles().z; }

// Pausing as the girl's controller does: time scale 0 and "OnPauseGame" to every object.
void pause(TestGame& game, bool paused) {
  game.runtime.time().setTimeScale(paused ? 0.0f : 1.0f);
  // 1 is the paused value; 2 stands for any other, all of which resume.
  game.scene().broadcast("OnPauseGame", paused ? 1 : 2);
}

TEST(LevelObjectsSwing, OpensAtTheDesignersSpeedThenSwingsSixtyDegreesEachWay) {
  struct Case {
    const char* name;
    float sign;  // the chair turns by +speed, the plank by -speed
  };
  for (const Case& c : {Case{"BalancoCadeira", 1}, Case{"Balanco", -1}}) {
    SCOPED_TRACE(c.name);
    TestGame game;
    game::Swing& swing = c.sign > 0 ? static_cast<game::Swing&>(place<game::BalancoCadeira>(game))
                                    : static_cast<game::Swing&>(place<game::Balanco>(game));
    swing.speed = 0.5f;
    // One frame before the opening second ends: 59 x 0.5 = 29.5.
    game.step(59);
    EXPECT_NEAR(angle(swing), c.sign * 29.5f, 1e-3f) << "the designer's speed for the first second";
    EXPECT_TRUE(swing.first);
    // From the end of the opening second: -0.5 for 2 s and one frame, then +0.5 for 2 s, ...
    float lowest = angle(swing) * c.sign, highest = lowest;
    // Eight seconds hold the end of the opening and several legs of 2 s. Multiplying by the sign
    // lets the chair and the plank share the same bounds.
    for (int i = 0; i < 8 * 60; ++i) {
      game.step();
      lowest = std::min(lowest, angle(swing) * c.sign);
      highest = std::max(highest, angle(swing) * c.sign);
    }
    EXPECT_FALSE(swing.first);
    EXPECT_TRUE(swing.second);
    // 60 opening frames of 0.5 give 30; the next leg of 121 frames takes off 60.5 and ends at
    // -30.5.
    EXPECT_NEAR(highest, 30, 0.6f);
    EXPECT_NEAR(lowest, -30.5f, 0.6f) << "centred on the rest pose: about 30 degrees each way";
  }
}

TEST(LevelObjectsSwing, OnlyTheChairLogsTheStartOfItsSwinging) {
  for (const bool chair : {true, false}) {
    TestGame game;
    if (chair) place<game::BalancoCadeira>(game);
    else place<game::Balanco>(game);
    // Two frames past the opening second, just after the swinging has started.
    game.step(62);
    const auto& lines = game.log.captured();
    const long n = std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("pica2") != std::string::npos; });
    EXPECT_EQ(n, chair ? 1 : 0);
  }
}

TEST(LevelObjectsTurning, PauseMessageFreezesEveryTurnerAndAnyOtherValueResumes) {
  TestGame game;
  auto& chair = place<game::BalancoCadeira>(game);
  auto& plank = place<game::Balanco>(game);
  auto& boat = place<game::Barco>(game);
  boat.speed = 0.2f;
  // Three seconds are longer than the 100 unpaused frames of this test, so the boat does not
  // reverse and its angle stays easy to predict.
  boat.tempoGiro = 3;
  boat.mudaGiro = true;
  auto& star = place<game::StarPlatform>(game);
  star.speed = 1;
  star.mudaGiro = true;
  game.step(90);
  // Angles and timers are noted before the pause and must match exactly afterwards, without a
  // tolerance, as a frozen turner adds nothing.
  const float at[] = {angle(chair), angle(plank), angle(boat), angle(star)};
  const float timers[] = {chair.intervalCount, boat.intervalCount};

  pause(game, true);
  game.step(60);
  EXPECT_EQ(angle(chair), at[0]);
  EXPECT_EQ(angle(plank), at[1]);
  EXPECT_EQ(angle(boat), at[2]);
  EXPECT_EQ(angle(star), at[3]);
  EXPECT_EQ(chair.intervalCount, timers[0]) << "the phase timer waits too";
  EXPECT_EQ(boat.intervalCount, timers[1]);

  pause(game, false);
  game.step(10);
  // After 1.5 s the swings are past the opening and in their first leg back. The chair loses 0.5 a
  // frame and the plank gains it, whatever speed was set, so 10 frames make 5 degrees.
  EXPECT_NEAR(angle(chair), at[0] - 5, 1e-3f);
  EXPECT_NEAR(angle(plank), at[1] + 5, 1e-3f);
  EXPECT_NEAR(angle(boat), at[2] + 2, 1e-3f);
  EXPECT_NEAR(angle(star), at[3] + 10, 1e-3f);

  // Pauses first, so that the 7 has something to undo.
  star.object().sendMessage("OnPauseGame", 1);
  star.object().sendMessage("OnPauseGame", 7);
  EXPECT_FALSE(star.inPause) << "only 1 means paused";
}

TEST(LevelObjectsTurning, TimeScaleZeroAloneDoesNotStopThem) {
  TestGame game;
  auto& star = place<game::StarPlatform>(game);
  star.speed = 2;
  star.mudaGiro = true;
  game.runtime.time().setTimeScale(0);
  game.step(10);
  // Ten frames of 2 degrees: the turn is counted per frame and isn't scaled by the frame time.
  EXPECT_NEAR(angle(star), 20, 1e-3f);
}

TEST(LevelObjectsBarco, RocksOneWayForItsTimeThenPausesAFrameAndTurnsBack) {
  TestGame game;
  auto& boat = place<game::Barco>(game);
  boat.speed = 1;
  boat.tempoGiro = 0.5f;
  boat.mudaGiro = false;
  int frames = 0;
  float before = 0;
  while (!boat.mudaGiro && frames < 100) {
    // Noted before each step, so after the loop it holds the angle from just before the frame that
    // flipped mudaGiro.
    before = angle(boat);
    game.step();
    ++frames;
  }
  ASSERT_TRUE(boat.mudaGiro);
  EXPECT_NEAR(frames, 31, 1) << "half a second of turning, then the reversal";
  // One frame fewer than were stepped, because the last one reversed without turning.
  EXPECT_NEAR(before, -(frames - 1.0f), 1e-3f) << "-1 degree per frame step";
  EXPECT_EQ(angle(boat), before) << "no turn in the frame of the reversal";
  game.step(10);
  EXPECT_NEAR(angle(boat), before + 10, 1e-3f);
}

TEST(LevelObjectsStarPlatform, SpinsTheWayItsDesignerSetForever) {
  for (const bool ccw : {true, false}) {
    TestGame game;
    auto& star = place<game::StarPlatform>(game);
    star.speed = 1.5f;
    star.mudaGiro = ccw;
    game.step(120);
    // 120 x 1.5 is half a turn, positive when mudaGiro is true and negative when it is false.
    EXPECT_NEAR(angle(star), (ccw ? 1 : -1) * 180.0f, 1e-2f);
  }
}

}  // namespace
