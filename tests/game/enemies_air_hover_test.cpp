// The hovering and swimming paths: the mosquito and the pufferfish face the girl and reverse
// on their timers, the drifter slants without turning, and the fish swims at the girl until
// she is close and then stops for good.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/enemies/baiacu.h"
#include "game/enemies/balanco2.h"
#include "game/enemies/mosquito.h"
#include "game/enemies/peixe.h"
#include "tests/game/enemies_air_support.h"

namespace {

using airtest::facesRight;
using test::TestGame;

// The number of frame steps until `sense` first flips.
int framesUntilFlip(TestGame& game, const bool& sense, int maxFrames = 1000) {
  // The parameter is a reference into the behaviour, so it changes while the game steps; the
  // starting value has to be copied to compare with.
  const bool start = sense;
  for (int i = 1; i <= maxFrames; ++i) {
    game.step();
    if (sense != start) return i;
  }
  // No flip within the limit gives -1, which fails the comparison with a period instead of looping
  // for ever.
  return -1;
}

TEST(EnemiesAirHover, TheHoverersReverseOnTheirOwnPeriods) {
  struct Case {
    const char* name;
    int frames;  // the period in frame steps
    // Hands back a reference to the behaviour's own field. Each lambda therefore spells out its
    // return type: without it the lambda would return a copy, and the flips would not be seen.
    std::function<const bool&(TestGame&)> place;  // places it rising at speed 1
  };
  const Case cases[] = {
      {"Mosquito tempo 2", 120,
       [](TestGame& g) -> const bool& {
         auto m = airtest::place<game::Mosquito>(g, {0, 0, 0});
         m.behaviour->speed = 1;
         m.behaviour->direction = true;
         m.behaviour->tempo = 2;
         m.behaviour->player = g.make("Player", "Player", {5, 0, 0}).ref();
         return m.behaviour->direction;
       }},
      {"Baiacu, always 4 s", 240,
       [](TestGame& g) -> const bool& {
         // No period is set here, because the pufferfish has a fixed one: 4 seconds at 60 steps a
         // second are the 240 frames expected.
         auto b = airtest::place<game::Baiacu>(g, {0, 0, 0}, "EnemySpike");
         b.behaviour->speed = 1;
         b.behaviour->direction = true;
         b.behaviour->player = g.make("Player", "Player", {5, 0, 0}).ref();
         return b.behaviour->direction;
       }},
      {"Balanco2 intervalSobeDesce 1.5", 90,
       [](TestGame& g) -> const bool& {
         auto b = airtest::place<game::Balanco2>(g, {0, 0, 0}, "Untagged");
         b.behaviour->speedUpDown = 1;
         b.behaviour->direction = true;
         b.behaviour->intervalSobeDesce = 1.5f;
         // Long enough that the sideways reversal stays out of this test, which is about height.
         b.behaviour->intervalDireitaEsquerda = 100;
         return b.behaviour->direction;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame game;
    const bool& rising = c.place(game);
    // Relies on each case placing its enemy before it makes the girl, so that the first object is
    // the one under test.
    eng::GameObject* o = game.scene().allObjects().front();
    // One unit a second for 120 steps gives a height of 2 for the mosquito. The single frame of
    // tolerance allows for the rounding of summed float seconds.
    EXPECT_NEAR(framesUntilFlip(game, rising), c.frames, 1);
    EXPECT_NEAR(o->position().y, c.frames / 60.0f, 0.05f) << "it rose one unit a second";
    // The second call takes the flipped value as its start, so it measures the way down, which
    // must last as long as the way up.
    EXPECT_NEAR(framesUntilFlip(game, rising), c.frames, 1);
    EXPECT_NEAR(o->position().y, 0, 0.05f) << "and sank back";
    EXPECT_NEAR(o->position().x, 0, 1e-4) << "on the spot";
  }
}

TEST(EnemiesAirHover, TheMosquitoAndThePufferfishTurnToFaceTheGirl) {
  for (const char* which : {"Mosquito", "Baiacu"}) {
    SCOPED_TRACE(which);
    TestGame game;
    eng::GameObject& girl = game.make("Player", "Player", {-3, 0, 0});
    eng::GameObject* self;
    if (std::string(which) == "Mosquito") {
      auto m = airtest::place<game::Mosquito>(game, {0, 0, 0});
      m.behaviour->player = girl.ref();
      m.behaviour->tempo = 1;
      self = m.object;
    } else {
      auto b = airtest::place<game::Baiacu>(game, {0, 0, 0});
      b.behaviour->player = girl.ref();
      self = b.object;
    }
    game.step();
    EXPECT_FALSE(facesRight(*self));
    girl.setPosition({2, 5, 0});
    game.step();
    EXPECT_TRUE(facesRight(*self));
    // It faced right in the step before, so facing left now is a real turn and not a leftover.
    girl.setPosition({0, 5, 0});  // straight above: not to its right
    game.step();
    EXPECT_FALSE(facesRight(*self));
  }
}

TEST(EnemiesAirHover, AHovererWithoutItsGirlKeepsHoveringAndSaysSoOnce) {
  TestGame game;
  auto m = airtest::place<game::Mosquito>(game, {0, 0, 0});
  m.behaviour->speed = 1;
  m.behaviour->direction = true;
  m.behaviour->tempo = 10;
  // Half a second at speed 1 makes 0.5 units, well before the period of 10 seconds ends.
  game.step(30);
  EXPECT_NEAR(m.object->position().y, 0.5f, 0.02f);
  int lines = 0;
  for (const auto& line : game.log.captured()) lines += line.find("player") != std::string::npos ? 1 : 0;
  // Thirty steps without a girl give one line, so the report is not repeated in every step.
  EXPECT_EQ(lines, 1);
}

TEST(EnemiesAirHover, TheDrifterSlantsAndChangesSlantWithoutEverTurning) {
  TestGame game;
  auto d = airtest::place<game::Balanco2>(game, {0, 0, 0}, "Untagged");
  d.behaviour->speed = 2;
  d.behaviour->speedUpDown = 1;
  d.behaviour->direction = true;
  d.behaviour->direction2 = true;
  d.behaviour->intervalSobeDesce = 1;
  // The height reverses every second and the side every two, so each block of 60 steps below is
  // one straight leg: to (2, 1), to (4, 0) and back to (2, 1).
  d.behaviour->intervalDireitaEsquerda = 2;
  game.step(60);  // up and right
  EXPECT_NEAR(d.object->position().x, 2, 0.05f);
  EXPECT_NEAR(d.object->position().y, 1, 0.05f);
  game.step(60);  // down and right
  EXPECT_NEAR(d.object->position().x, 4, 0.07f);
  EXPECT_NEAR(d.object->position().y, 0, 0.07f);
  game.step(60);  // up and left
  // A sideways reversal that comes one frame late carries it 2/60 too far and shortens the way
  // back by as much, about 0.07 together; hence the wider tolerance.
  EXPECT_NEAR(d.object->position().x, 2, 0.1f);
  EXPECT_NEAR(d.object->position().y, 1, 0.1f);
  EXPECT_TRUE(facesRight(*d.object)) << "it never turns round";
}

TEST(EnemiesAirHover, PausedHoverersStandStill) {
  TestGame game;
  auto m = airtest::place<game::Mosquito>(game, {0, 0, 0});
  m.behaviour->speed = 1;
  m.behaviour->tempo = 0.5f;
  m.behaviour->player = game.make("Player", "Player", {5, 0, 0}).ref();
  game.step();
  // Stopped after a first normal step. The 120 steps that follow would be two seconds, four
  // periods of 0.5, so both the position and the timer have to stand still.
  game.runtime.time().setTimeScale(0);
  const eng::Vec3 at = m.object->position();
  const float interval = m.behaviour->interval;
  game.step(120);
  EXPECT_EQ(m.object->position(), at);
  EXPECT_EQ(m.behaviour->interval, interval);
}

// --- The fish.

struct Fish {
  airtest::Placed<game::Peixe> p;
  eng::GameObject* girl;
};

// The fish starts at the origin at the girl's height, so girlX is also her distance from it. At
// speed 3 it covers 0.05 units a step. The girl is returned with it so that a test can move her
// later.
Fish placeFish(TestGame& game, float attackDistance, float girlX, bool shark = false) {
  eng::GameObject& girl = game.make("Player", "Player", {girlX, 0, 0});
  auto fish = airtest::place<game::Peixe>(game, {0, 0, 0}, "Enemy");
  fish.object->add<eng::SpriteRenderer>();
  fish.behaviour->speed = 3;
  fish.behaviour->attackDistance = attackDistance;
  fish.behaviour->isTubarao = shark;
  return {fish, &girl};
}

TEST(EnemiesAirPeixe, WaitsFacingLeftUntilTheGirlIsNearThenSwimsLeft) {
  TestGame game;
  Fish f = placeFish(game, 15, -20);
  game.step(30);
  EXPECT_EQ(f.p.object->position().x, 0) << "20 away: it waits";
  EXPECT_FALSE(facesRight(*f.p.object));
  f.girl->setPosition({-14, 0, 0});
  game.step(60);
  EXPECT_NEAR(f.p.object->position().x, -3, 0.05f) << "it swims left at her";
  EXPECT_FALSE(f.p.behaviour->continuarNadando) << "still 11 away";
  // She is 14 away now, within 15, but the fish swims away from her and loses her near x -4. That
  // is why the check below asks for some movement and not for the full 1.5 units.
  f.girl->setPosition({11, 0, 0});  // on its right she counts as near too; it swims on left
  game.step(30);
  EXPECT_LT(f.p.object->position().x, -3.1f);
}

TEST(EnemiesAirPeixe, StopsForGoodOnceTheGirlComesTenUnitsCloser) {
  TestGame game;
  Fish f = placeFish(game, 15, -12);
  game.step(30);
  EXPECT_NEAR(f.p.object->position().x, -1.5f, 0.05f);
  f.girl->setPosition({-4, 0, 0});  // within 15 - 10 = 5
  game.step();
  EXPECT_TRUE(f.p.behaviour->continuarNadando);
  const float stoppedAt = f.p.object->position().x;
  // The fish stands near -1.5, so she is about 10.5 away: inside the reach of 15 and outside the
  // stopping distance of 5. Without the latch it would swim on.
  f.girl->setPosition({-12, 0, 0});  // back in swimming range: the latch holds
  game.step(60);
  EXPECT_EQ(f.p.object->position().x, stoppedAt);
}

TEST(EnemiesAirPeixe, WithAnAttackDistanceUnderTenItNeverLatches) {
  TestGame game;
  // The stopping distance would be 6 - 10 = -4, and no distance is that small. The fish swims to
  // within half a unit of her and still does not latch.
  Fish f = placeFish(game, 6, -2);
  game.step(30);
  EXPECT_FALSE(f.p.behaviour->continuarNadando);
  const float swum = f.p.object->position().x;
  EXPECT_NEAR(swum, -1.5f, 0.05f);
  f.girl->setPosition({-20, 0, 0});
  game.step(30);
  EXPECT_EQ(f.p.object->position().x, swum) << "out of range it waits again";
}

TEST(EnemiesAirPeixe, TintedFishDrawTheirColourSharksKeepTheirOwn) {
  // In the order of colorPeixe, which counts from 1, so tint c is at index c - 1.
  const eng::Color tints[] = {{1, 0.9215686f, 0.0156863f, 1}, {0, 1, 0, 1}, {1, 0, 1, 1},
                              eng::Color::fromBytes(242, 148, 0)};
  bool seen[4] = {};
  // The seeds are fixed, so the draws repeat in each run; 24 of them are enough for all four tints
  // to come up.
  for (unsigned seed = 1; seed <= 24; ++seed) {
    TestGame game;
    game.runtime.random().reseed(seed);
    // She is 100 away with a reach of 5, so the fish stays put and just its colour is tested.
    Fish f = placeFish(game, 5, 100);
    game.step();
    const int c = f.p.behaviour->colorPeixe;
    ASSERT_GE(c, 1);
    ASSERT_LE(c, 4);
    seen[c - 1] = true;
    EXPECT_EQ(f.p.object->get<eng::SpriteRenderer>()->color, tints[c - 1]);
    EXPECT_NE(f.p.behaviour->animator, nullptr);
  }
  for (bool s : seen) EXPECT_TRUE(s) << "all four tints come up";

  TestGame game;
  Fish shark = placeFish(game, 5, 100, true);
  game.step();
  // A shark draws no tint: the number stays 0, the sprite keeps its default colour and no animator
  // is looked up.
  EXPECT_EQ(shark.p.behaviour->colorPeixe, 0);
  EXPECT_EQ(shark.p.object->get<eng::SpriteRenderer>()->color, (eng::Color{}));
  EXPECT_EQ(shark.p.behaviour->animator, nullptr);
}

TEST(EnemiesAirPeixe, AFishWithoutAGirlWaitsAndSaysSoOnce) {
  TestGame game;
  auto fish = airtest::place<game::Peixe>(game, {0, 0, 0}, "Enemy");
  fish.behaviour->speed = 3;
  // With a reach this long a girl wrongly taken to stand at some default place would set the fish
  // swimming.
  fish.behaviour->attackDistance = 1000;
  game.step(20);
  EXPECT_EQ(fish.object->position().x, 0);
  int lines = 0;
  for (const auto& line : game.log.captured()) lines += line.find("tagged \"Player\"") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
}

}  // namespace
