// The girl's running, turning, jumping and platform pass-through, driven by keys and by
// the on-screen buttons through the real runtime.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "tests/game/player_fixture.h"

namespace test {
namespace {

using game::GirlForm;
using game::formIndex;

using eng::TouchPhase;

constexpr float kStep = 1.0f / 60.0f;

eng::InputFrame axis(float h) {
  eng::InputFrame f;
  f.horizontal = h;
  return f;
}

eng::InputFrame jumpKey(bool held) {
  eng::InputFrame f;
  f.jump = held;
  return f;
}

float facing(PlayerLevel& level) { return level.girl().eulerAngles().y; }

TEST(PlayerMovement, KeysRunBothWaysAndTurnOnlyAfterTheMove) {
  PlayerLevel level;
  level.load();
  level.settle();
  const float x0 = level.girl().position().x;

  level.step(30, axis(1));
  EXPECT_NEAR(level.girl().position().x, x0 + 7 * 30 * kStep, 0.02f);
  EXPECT_EQ(facing(level), 0.0f);
  EXPECT_TRUE(level.anim().getBool("Walking"));

  // The first step of a turn still goes the way she faced; then she faces left.
  const float x1 = level.girl().position().x;
  level.step(1, axis(-1));
  EXPECT_NEAR(level.girl().position().x, x1 + 7 * kStep, 0.005f);
  EXPECT_EQ(facing(level), 180.0f);
  EXPECT_FALSE(level.pc().direction);
  level.step(10, axis(-1));
  EXPECT_NEAR(level.girl().position().x, x1 + 7 * kStep - 7 * 10 * kStep, 0.02f);

  // Letting go on the floor shows the standing pose.
  level.step(1, axis(0));
  EXPECT_FALSE(level.anim().getBool("Walking"));
}

TEST(PlayerMovement, TouchButtonsRunAndTheLastTouchedDirectionWins) {
  PlayerLevel level;
  level.load();
  level.settle();
  const float x0 = level.girl().position().x;

  // A touch acts in the frame step after it is read.
  level.step(1, PlayerLevel::touches({level.touchOn("ButtonRight", TouchPhase::Began, 0)}));
  EXPECT_TRUE(level.logged("Touching Right Control"));
  EXPECT_NEAR(level.girl().position().x, x0, 0.005f);
  level.step(20, PlayerLevel::touches({level.touchOn("ButtonRight", TouchPhase::Stationary, 0)}));
  EXPECT_NEAR(level.girl().position().x, x0 + 7 * 20 * kStep, 0.02f);
  // The keyboard axis is 0 but the touch direction is set: no standing pose.
  EXPECT_TRUE(level.anim().getBool("Walking"));

  // Right still held, left touched with a second finger: only the left run acts.
  level.step(1, PlayerLevel::touches({level.touchOn("ButtonRight", TouchPhase::Stationary, 0),
                                      level.touchOn("ButtonLeft", TouchPhase::Began, 1)}));
  EXPECT_TRUE(level.pc().direitaButton);
  EXPECT_TRUE(level.pc().esquerdaButton);
  const float x1 = level.girl().position().x;
  level.step(1, PlayerLevel::touches({level.touchOn("ButtonRight", TouchPhase::Stationary, 0),
                                      level.touchOn("ButtonLeft", TouchPhase::Stationary, 1)}));
  level.step(10, PlayerLevel::touches({level.touchOn("ButtonRight", TouchPhase::Stationary, 0),
                                       level.touchOn("ButtonLeft", TouchPhase::Stationary, 1)}));
  // The first of these steps still went right (the turn comes after the move).
  EXPECT_NEAR(level.girl().position().x, x1 + 7 * kStep - 7 * 10 * kStep, 0.02f);
  EXPECT_EQ(facing(level), 180.0f);

  // Lifting the left finger over its button stops touch running.
  level.step(1, PlayerLevel::touches({level.touchOn("ButtonRight", TouchPhase::Stationary, 0),
                                      level.touchOn("ButtonLeft", TouchPhase::Ended, 1)}));
  EXPECT_TRUE(level.logged("No Touch Left Control"));
  EXPECT_TRUE(level.logged("Left Stop"));
  EXPECT_FALSE(level.pc().esquerdaButton);
  // The right finger never left its button, but the last touch set no direction: she stops.
  EXPECT_TRUE(level.pc().direitaButton);
  const float x2 = level.girl().position().x;
  level.step(10, PlayerLevel::touches({level.touchOn("ButtonRight", TouchPhase::Stationary, 0)}));
  EXPECT_NEAR(level.girl().position().x, x2, 0.02f);
}

TEST(PlayerMovement, LiftingAnyFingerOnTheFloorStopsTouchRunningUntilTheFingerSlidesBack) {
  PlayerLevel level;
  level.load();
  level.settle();
  level.step(1, PlayerLevel::touches({level.touchOn("ButtonRight", TouchPhase::Began, 0)}));
  level.step(10, PlayerLevel::touches({level.touchOn("ButtonRight", TouchPhase::Stationary, 0)}));

  // Another finger lifts somewhere else while she stands on the floor.
  level.step(1, PlayerLevel::touches({level.touchOn("ButtonRight", TouchPhase::Stationary, 0),
                                      PlayerLevel::touchElsewhere(TouchPhase::Ended)}));
  EXPECT_EQ(level.pc().directionButton, 0.0f);
  EXPECT_TRUE(level.pc().direitaButton);  // still held
  const float stopped = level.girl().position().x;
  level.step(20, PlayerLevel::touches({level.touchOn("ButtonRight", TouchPhase::Stationary, 0)}));
  EXPECT_NEAR(level.girl().position().x, stopped, 0.03f);
  EXPECT_FALSE(level.anim().getBool("Walking"));

  // Sliding over the button again resumes the run.
  level.step(1, PlayerLevel::touches({level.touchOn("ButtonRight", TouchPhase::Moved, 0)}));
  EXPECT_TRUE(level.logged("Right Moving"));
  level.step(10, PlayerLevel::touches({level.touchOn("ButtonRight", TouchPhase::Stationary, 0)}));
  EXPECT_NEAR(level.girl().position().x, stopped + 7 * 10 * kStep, 0.03f);
}

// The girl, the chicken and the bear jump only from the floor.
TEST(PlayerMovement, OnlyTheCatJumpsInTheAir) {
  for (GirlForm skin : {GirlForm::Girl, GirlForm::Chicken, GirlForm::Bear}) {
    SCOPED_TRACE(formIndex(skin));
    PlayerLevel level;
    level.load();
    level.settle();
    level.pc().playerSkin = skin;

    level.step(1, jumpKey(true));
    level.step(1);
    const float launch = level.body().velocity().y;
    EXPECT_NEAR(launch, 500 * kStep, 1.0f);  // the jump force, less one step of gravity
    EXPECT_EQ(level.body().gravityScale(), 4.0f);
    EXPECT_EQ(level.played("jump.wav"), 1);

    level.step(4);
    const float before = level.body().velocity().y;
    level.step(1, jumpKey(true));
    level.step(1);
    EXPECT_LT(level.body().velocity().y, before);  // only gravity acted
    EXPECT_EQ(level.played("jump.wav"), 1);
    EXPECT_FALSE(level.pc().jumpButton);
  }
}

TEST(PlayerMovement, CatJumpsAgainInTheAirFromAFifthOfASecondAfterTheFloorJump) {
  PlayerLevel level;
  level.load();
  level.settle();
  level.pc().playerSkin = GirlForm::Cat;

  level.step(1, jumpKey(true));  // floor jump
  level.step(5);                  // 0.1 s later: too early
  const float early = level.body().velocity().y;
  level.step(1, jumpKey(true));
  level.step(1);
  EXPECT_LT(level.body().velocity().y, early);

  level.step(8);  // now past 0.2 s
  ASSERT_FALSE(level.pc().inTheFloor);
  const float before = level.body().velocity().y;
  level.step(1, jumpKey(true));
  level.step(1);
  EXPECT_NEAR(level.body().velocity().y, before + 500 * kStep, 2.0f);
  EXPECT_TRUE(level.anim().getBool("GatoJumping"));
  EXPECT_EQ(level.played("jump.wav"), 1);  // the second jump makes no sound

  // One air jump only.
  level.step(2);
  const float after = level.body().velocity().y;
  level.step(1, jumpKey(true));
  level.step(1);
  EXPECT_LT(level.body().velocity().y, after);
}

TEST(PlayerMovement, JumpTouchedWhileHurtFiresWhenTheHurtEnds) {
  PlayerLevel level;
  level.load();
  level.settle();
  eng::GameObject& shot = level.addTrigger("Projectile", level.girl().position());
  level.step(1);
  ASSERT_TRUE(level.pc().isDamaged);
  level.scene().destroy(shot);

  level.step(1, PlayerLevel::touches({level.touchOn("ButtonA", TouchPhase::Began, 0)}));
  level.step(20, PlayerLevel::touches({level.touchOn("ButtonA", TouchPhase::Stationary, 0)}));
  EXPECT_TRUE(level.pc().isDamaged);
  EXPECT_TRUE(level.pc().jumpButton);  // still pending
  EXPECT_EQ(level.played("jump.wav"), 0);

  level.step(15, PlayerLevel::touches({level.touchOn("ButtonA", TouchPhase::Stationary, 0)}));
  EXPECT_FALSE(level.pc().isDamaged);
  EXPECT_EQ(level.played("jump.wav"), 1);
  EXPECT_FALSE(level.pc().jumpButton);
}

// A platform just above her head: a fast rise passes up through it and lands on it, a slow
// one bumps into it.
TEST(PlayerMovement, RisingFasterThanSevenPassesUpThroughPlatforms) {
  struct Case {
    float powerJump;
    bool endsOnTop;
  };
  for (const Case c : {Case{1200, true}, Case{400, false}}) {
    SCOPED_TRACE(c.powerJump);
    LevelSetup setup;
    setup.powerJump = c.powerJump;
    PlayerLevel level(setup);
    level.load();
    level.settle();
    eng::GameObject& platform = level.addSolid("Floor", {level.girl().position().x, 2.0f, 0}, {4, 0.2f});
    platform.setLayer(eng::layerIndex("Platform"));
    level.step(1);
    level.step(1, jumpKey(true));
    level.step(150);
    if (c.endsOnTop) {
      EXPECT_GT(level.girl().position().y, 2.3f);
      bool speedLogged = false;
      for (const auto& line : level.game.log.captured()) speedLogged = speedLogged || line.rfind("velocidade do y ", 0) == 0;
      EXPECT_TRUE(speedLogged);
    } else {
      EXPECT_LT(level.girl().position().y, 1.5f);
    }
    EXPECT_TRUE(level.scene().physics().layerCollision(eng::layerIndex("Player"), eng::layerIndex("Platform")));
  }
}

// The form's own poses for running and standing on the floor, and for the air.
TEST(PlayerMovement, PosesFollowTheForm) {
  struct Case {
    GirlForm skin;
    const char* is;       // the form flag ("" for the girl)
    const char* walking;  // its walking pose
    const char* jumping;  // its jumping pose
  };
  const Case cases[] = {{GirlForm::Girl, "", "Walking", "Jumping"},
                        {GirlForm::Chicken, "IsGalinha", "GalinhaWalking", "GalinhaJumping"},
                        {GirlForm::Cat, "IsGato", "GatoWalking", "GatoJumping"},
                        {GirlForm::Bear, "IsUrso", "UrsoWalking", "UrsoJumping"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(formIndex(c.skin));
    PlayerLevel level;
    level.load();
    level.settle();
    level.pc().playerSkin = c.skin;
    level.step(1, axis(1));
    EXPECT_TRUE(level.anim().getBool(c.walking));
    EXPECT_FALSE(level.anim().getBool(c.jumping));
    for (const char* other : {"IsGalinha", "IsGato", "IsUrso"}) {
      EXPECT_EQ(level.anim().getBool(other), std::string(other) == c.is) << other;
    }
    if (c.skin != GirlForm::Girl) {
      EXPECT_FALSE(level.anim().getBool("Walking"));
    }

    level.step(1, axis(0));
    EXPECT_FALSE(level.anim().getBool(c.walking));
    if (c.skin != GirlForm::Girl) {
      EXPECT_TRUE(level.anim().getBool(c.is));
    }

    level.step(1, jumpKey(true));
    level.step(3);
    EXPECT_TRUE(level.anim().getBool(c.jumping));
  }
}

// Sideways off a solid that is not "Floor" in mid-air, nothing under her: no jump. The floor
// flag follows what she touches, and a floor jump needs the ground check under her.
TEST(PlayerMovement, SheCannotJumpInTheAirAfterLeavingTheSideOfABlock) {
  for (const char* tag : {"Untagged", "Enemy", "Projectile", "Floor"}) {
    SCOPED_TRACE(tag);
    LevelSetup setup;
    setup.powerJump = 1000;  // the level's jump: long enough in the air
    PlayerLevel level(setup);
    level.load();
    level.settle();
    // A tall block to her right, from high above the floor: she jumps along its side.
    const eng::Vec3 at = level.girl().position();
    level.addSolid(tag, {at.x + 1.0f, at.y + 6.5f, 0}, {1.2f, 8});
    level.step(2);
    level.step(1, jumpKey(true));
    level.step(1);
    // Pressed against it while she rises, then off it, still in the air.
    level.step(6, axis(1));
    level.step(6, axis(-1));
    ASSERT_FALSE(level.pc().inTheFloor);
    ASSERT_GT(level.girl().position().y, at.y + 0.5f) << "she is still in the air";
    const float vy = level.body().velocity().y;
    level.step(1, jumpKey(true));
    level.step(1);
    EXPECT_LT(level.body().velocity().y, vy + 1.0f) << "no jump from the air";
    EXPECT_FALSE(level.pc().touchTheFloor);
  }
}

// With one foot on a ledge (her centre past its edge) she still stands and can jump.
TEST(PlayerMovement, SheJumpsWithOneFootOnTheLedge) {
  LevelSetup setup;
  setup.withFloor = false;
  setup.extra = [](eng::Scene& scene, game::PlayerController&) {
    eng::GameObject& ledge = scene.createObject("Ledge");
    ledge.setTag("Floor");
    ledge.setLayer(eng::layerIndex("Floor"));
    ledge.setPosition({-5, 0, 0});
    ledge.add<eng::BoxCollider2D>().size = {10, 1};  // ends at x 0
  };
  PlayerLevel level(setup);
  level.load();
  level.girl().setPosition({0.2f, 1.02f, 0});
  level.settle();
  ASSERT_TRUE(level.pc().inTheFloor);
  level.step(1, jumpKey(true));
  level.step(1);
  EXPECT_GT(level.body().velocity().y, 3.0f);
}

// The ground check looks along three lines under her (centre and both edges of her feet):
// the platform girl counts "Floor" and "Platform", the car "Floor" only. Resting on two
// corners over a gap that no line meets is no ground, though the ledges touch her box.
TEST(PlayerMovement, TheGroundCheckSeesLedgesOnItsLayersUnderItsLines) {
  struct Ledge {
    float from, to;  // x, against where she stands (her box spans -0.4 to 0.4)
  };
  struct Case {
    const char* name;
    const char* layer;
    std::vector<Ledge> ledges;
    bool girl, car;
  };
  const Case cases[] = {
      {"floor under her centre", "Floor", {{-4, 0.2f}}, true, true},
      {"floor under her left foot only", "Floor", {{-4, -0.2f}}, true, true},
      {"floor under her right foot only", "Floor", {{0.2f, 4}}, true, true},
      {"platform under one foot", "Platform", {{-4, -0.2f}}, true, false},
      {"platform under her centre", "Platform", {{-0.2f, 0.2f}}, true, false},
      {"another layer", "Default", {{-4, 4}}, false, false},
      {"across a gap", "Floor", {{-4, -0.38f}, {0.38f, 4}}, false, false},
  };
  for (const Case& c : cases) {
    for (const bool car : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (car ? ", the car" : ", the girl"));
      LevelSetup setup;
      setup.withFloor = false;
      setup.car = car;
      setup.speed = 0;  // the car stays where it starts
      const auto addLedges = [&c](eng::Scene& scene) {
        for (const Ledge& l : c.ledges) {
          eng::GameObject& ledge = scene.createObject("Ledge");
          ledge.setTag("Floor");
          ledge.setLayer(eng::layerIndex(c.layer));
          ledge.setPosition({PlayerLevel::kBegin.x + (l.from + l.to) / 2, 0, 0});
          ledge.add<eng::BoxCollider2D>().size = {l.to - l.from, 1};
        }
      };
      setup.extra = [addLedges](eng::Scene& scene, game::PlayerController&) { addLedges(scene); };
      setup.carExtra = [addLedges](eng::Scene& scene, game::CarroPlayerController&) { addLedges(scene); };
      PlayerLevel level(setup);
      level.load();
      level.step(40);
      ASSERT_LT(std::abs(level.body().velocity().y), 0.05f) << "she rests on the ledges";
      const game::GirlController& g = car ? static_cast<game::GirlController&>(level.car()) : level.pc();
      EXPECT_EQ(g.inTheFloor, car ? c.car : c.girl);
    }
  }
}

// A pose list set again while nothing changed is skipped; once another parameter was set in
// between (leaving a mushroom sets "Jumping"), the next pose list must be set in full again.
TEST(PlayerMovement, APoseIsSetAgainAfterAnotherParameterChanged) {
  for (const float h : {1.0f, 0.0f}) {
    SCOPED_TRACE(h != 0 ? "running" : "standing");
    PlayerLevel level;
    level.load();
    level.settle();
    level.step(3, axis(h));
    ASSERT_FALSE(level.anim().getBool("Jumping"));
    eng::GameObject& mushroom = level.addSolid("Cogumelo", {30, 5, 0});
    level.pc().onCollisionExit(mushroom);
    ASSERT_TRUE(level.anim().getBool("Jumping"));
    level.step(1, axis(h));
    EXPECT_FALSE(level.anim().getBool("Jumping"));
    EXPECT_EQ(level.anim().getBool("Walking"), h != 0);
  }
}

}  // namespace
}  // namespace test
