// The attacks of the animal forms, the attack interval, and taking and losing a form.
#include <gtest/gtest.h>

#include "tests/game/player_fixture.h"

namespace test {
namespace {

using game::GirlForm;
using game::formIndex;

using eng::TouchPhase;

// The length of one frame step in seconds, used to turn a force into the speed it adds in one
// step.
constexpr float kStep = 1.0f / 60.0f;

// Input for the steps it is passed to. A step without it has the keys released, which is how the
// tests make a press last exactly one step.
eng::InputFrame keys(float horizontal, bool jump, bool fire) {
  eng::InputFrame f;
  f.horizontal = horizontal;
  f.jump = jump;
  f.fire1 = fire;
  return f;
}

// Returns nullptr both when nothing has the tag and when several objects do, so callers check the
// count or the pointer before using it.
eng::GameObject* only(PlayerLevel& level, const char* tag) {
  const auto all = level.scene().findAllWithTag(tag);
  return all.size() == 1 ? all.front() : nullptr;
}

TEST(PlayerAttacks, EachFormAttacksItsOwnWay) {
  struct Case {
    const char* what;
    GirlForm skin;
    bool faceRight;
    bool inTheAir;
    const char* made;  // tag of the created attack, nullptr for none
    float dx;          // where, from her x
    const char* sound;
  };
  // Just the punch is created to one side of her, a unit toward where she faces; the other attacks
  // start at her own position.
  const Case cases[] = {
      {"egg to the right", GirlForm::Chicken, true, false, made::Egg, 0, "egg.wav"},
      {"egg to the left", GirlForm::Chicken, false, false, made::Egg, 0, "egg.wav"},
      {"punch to the right", GirlForm::Bear, true, false, made::Punch, 1, "punch.wav"},
      {"punch to the left", GirlForm::Bear, false, false, made::Punch, -1, "punch.wav"},
      {"flying punch", GirlForm::Bear, true, true, made::FlyingPunch, 0, "dash.wav"},
      {"dash", GirlForm::Cat, false, false, made::Dash, 0, "dash.wav"},
      {"the girl has no attack", GirlForm::Girl, true, false, nullptr, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerLevel level;
    level.load();
    level.settle();
    // Sets the form directly, so no pickup and no puff take part in the test.
    level.pc().playerSkin = c.skin;
    // One step of direction input turns her, and the step after it releases the key before the
    // attack.
    level.step(1, keys(c.faceRight ? 1.0f : -1.0f, false, false));
    level.step(1);
    if (c.inTheAir) {
      level.step(1, keys(0, true, false));
      level.step(6);
      ASSERT_FALSE(level.pc().inTheFloor);
    }
    const float vyBefore = level.body().velocity().y;

    level.step(1, keys(0, false, true));
    // Read after the attack step, because she may have moved during it and the attack is placed
    // from her position at that time.
    const eng::Vec3 at = level.girl().position();
    for (const char* tag : {made::Egg, made::Punch, made::FlyingPunch, made::Dash}) {
      // All four tags are counted, so an extra or wrong attack fails as well. The null test comes
      // first because comparing a string with a null pointer is undefined.
      EXPECT_EQ(level.count(tag), c.made != nullptr && std::string(tag) == c.made ? 1 : 0) << tag;
    }
    if (c.made == nullptr) {
      EXPECT_FALSE(level.pc().atacou);
      continue;
    }
    eng::GameObject* attack = only(level, c.made);
    ASSERT_NE(attack, nullptr);
    EXPECT_NEAR(attack->position().x, at.x + c.dx, 1e-4f);
    EXPECT_NEAR(attack->position().y, at.y, 1e-4f);
    EXPECT_EQ(attack->eulerAngles().y, c.faceRight ? 0.0f : 180.0f);
    EXPECT_EQ(level.played(c.sound), 1);
    EXPECT_TRUE(level.pc().atacou);
    if (c.inTheAir) {
      // The jump force reversed pushes her down.
      level.step(1);
      // 500 for one step of 1/60 second takes away about 8.3 units per second; the 1.0 is slack.
      EXPECT_LT(level.body().velocity().y, vyBefore - 500 * kStep + 1.0f);
      EXPECT_TRUE(level.anim().getBool("UrsoVoadora"));
    }
  }
}

TEST(PlayerAttacks, ASecondAttackWithinHalfASecondIsIgnored) {
  PlayerLevel level;
  level.load();
  level.settle();
  level.pc().playerSkin = GirlForm::Chicken;

  level.step(1, keys(0, false, true));
  EXPECT_EQ(level.count(made::Egg), 1);
  EXPECT_TRUE(level.anim().getBool("GalinhaShoot"));
  // The button is up for 14 steps, so the next press is a fresh one and not the first one still
  // held.
  level.step(14);
  level.step(1, keys(0, false, true));  // 0.25 s later
  EXPECT_EQ(level.count(made::Egg), 1);
  // The interval counts from the first attack: 14 + 1 + 16 = 31 steps, just over half a second.
  // From the ignored press it is barely 0.27 seconds, so that press must not have started the
  // interval again.
  level.step(16);  // the interval has ended
  EXPECT_FALSE(level.anim().getBool("GalinhaShoot"));
  EXPECT_FALSE(level.pc().atacou);
  level.step(1, keys(0, false, true));
  EXPECT_EQ(level.count(made::Egg), 2);
}

TEST(PlayerAttacks, AttackButtonHeldAsTheGirlThrowsAnEggOnceSheBecomesTheChicken) {
  PlayerLevel level;
  level.load();
  level.settle();
  level.step(1, PlayerLevel::touches({level.touchOn("ButtonB", TouchPhase::Began)}));
  EXPECT_TRUE(level.logged("Touching Shoot Control"));
  level.step(10, PlayerLevel::touches({level.touchOn("ButtonB", TouchPhase::Stationary)}));
  EXPECT_EQ(level.count(made::Egg), 0);
  // The press stays pending while the girl form has no attack to spend it on. The egg thrown after
  // the form change uses it up.
  EXPECT_TRUE(level.pc().shootButton);

  level.addTrigger("Galinha", level.girl().position());
  // The finger is still down and no new touch begins, so the egg can come just from the press that
  // is already pending.
  level.step(2, PlayerLevel::touches({level.touchOn("ButtonB", TouchPhase::Stationary)}));
  EXPECT_EQ(level.pc().playerSkin, GirlForm::Chicken);
  EXPECT_EQ(level.count(made::Egg), 1);
  EXPECT_FALSE(level.pc().shootButton);
}

TEST(PlayerAttacks, PickupsChangeTheFormAndItsSpeedWithAPuff) {
  struct Case {
    const char* pickup;
    GirlForm skin;
    float speed;
    const char* flag;
  };
  for (const Case c : {Case{"Galinha", GirlForm::Chicken, 7, "IsGalinha"}, Case{"Gato", GirlForm::Cat, 10, "IsGato"}, Case{"Urso", GirlForm::Bear, 7, "IsUrso"}}) {
    SCOPED_TRACE(c.pickup);
    LevelSetup setup;
    // 4 differs from the speeds expected below, so a 7 or a 10 must have been set by the pickup.
    setup.speed = 4;
    PlayerLevel level(setup);
    level.load();
    level.settle();
    const eng::Vec3 at = level.girl().position();
    level.addTrigger(c.pickup, at);
    level.step(2);
    EXPECT_EQ(level.pc().playerSkin, c.skin);
    EXPECT_EQ(level.pc().speed, c.speed);
    ASSERT_EQ(level.count(made::Puff), 1);
    EXPECT_NEAR(only(level, made::Puff)->position().x, at.x, 0.05f);
    EXPECT_TRUE(level.anim().getBool(c.flag));  // shown by the next standing step
  }
}

TEST(PlayerAttacks, AHitEndsTheFormWithAPuff) {
  PlayerLevel level;
  level.load();
  level.settle();
  level.addTrigger("Gato", level.girl().position());
  level.step(2);
  ASSERT_EQ(level.pc().playerSkin, GirlForm::Cat);
  ASSERT_TRUE(level.anim().getBool("IsGato"));

  level.addTrigger("Projectile", level.girl().position() + eng::Vec3{0, 0.2f, 0}, {0.3f, 0.3f});
  level.step(1);
  EXPECT_EQ(level.pc().playerSkin, GirlForm::Girl);
  // Down from the cat's 10, so the hit resets the speed along with the form.
  EXPECT_EQ(level.pc().speed, 7.0f);
  EXPECT_EQ(level.pc().currentHp, 2);
  EXPECT_FALSE(level.anim().getBool("IsGato"));
  EXPECT_EQ(level.count(made::Puff), 2);  // the form change and the hit
}

// While the cat dashes, enemies do not hurt her; once the dash's interval ends they do.
TEST(PlayerAttacks, TheDashShieldsFromEnemiesUntilItsIntervalEnds) {
  PlayerLevel level;
  level.load();
  level.settle();
  level.pc().playerSkin = GirlForm::Cat;
  level.step(1, keys(0, false, true));
  ASSERT_TRUE(level.pc().atacouDash);

  const eng::Vec3 at = level.girl().position();
  // One enemy touches her on each side, so both tags are tried against the same dash.
  eng::GameObject& enemy = level.addSolid("Enemy", at + eng::Vec3{0.85f, 0, 0});
  eng::GameObject& spike = level.addSolid("EnemySpike", at + eng::Vec3{-0.85f, 0, 0});
  level.step(2);
  EXPECT_EQ(level.pc().currentHp, 3);
  EXPECT_FALSE(level.pc().isDamaged);
  // Both must go before the interval ends, or they would hurt her during the wait and spoil the
  // later count.
  level.scene().destroy(enemy);
  level.scene().destroy(spike);

  // With the two steps before, this makes 32 since the dash began, about 0.53 seconds and so past
  // the half-second interval.
  level.step(30);
  EXPECT_FALSE(level.pc().atacouDash);
  level.addSolid("EnemyFly", level.girl().position() + eng::Vec3{0.85f, 0, 0});
  level.step(2);
  EXPECT_EQ(level.pc().currentHp, 2);
}

TEST(PlayerAttacks, TheDashDoesNotShieldFromShots) {
  // A shot can reach her as a solid contact or as a trigger, and the dash must let both through.
  for (bool solidShot : {false, true}) {
    SCOPED_TRACE(solidShot ? "solid shot" : "trigger shot");
    PlayerLevel level;
    level.load();
    level.settle();
    level.pc().playerSkin = GirlForm::Cat;
    level.step(1, keys(0, false, true));
    ASSERT_TRUE(level.pc().atacouDash);
    const eng::Vec3 at = level.girl().position();
    if (solidShot) level.addSolid("Projectile", at + eng::Vec3{0.85f, 0, 0});
    else level.addTrigger("Projectile", at + eng::Vec3{0, 0.2f, 0}, {0.3f, 0.3f});
    level.step(2);
    EXPECT_EQ(level.pc().currentHp, 2);
  }
}

// The end of an interval in the bear form clears only the punch pose: a dash begun as the
// cat keeps shielding her until an interval ends in the cat form.
TEST(PlayerAttacks, ChangingFromCatToBearMidDashKeepsTheShield) {
  PlayerLevel level;
  level.load();
  level.settle();
  level.pc().playerSkin = GirlForm::Cat;
  level.step(1, keys(0, false, true));
  // The form changes while the dash interval is still running, so that interval ends with her as
  // the bear.
  level.addTrigger("Urso", level.girl().position());
  // Forty steps are about 0.67 seconds, enough for the interval to end: atacou is cleared while
  // atacouDash stays set.
  level.step(40);
  EXPECT_EQ(level.pc().playerSkin, GirlForm::Bear);
  EXPECT_FALSE(level.pc().atacou);
  EXPECT_TRUE(level.pc().atacouDash);
  level.addSolid("Enemy", level.girl().position() + eng::Vec3{0.85f, 0, 0});
  level.step(2);
  EXPECT_EQ(level.pc().currentHp, 3);
}

}  // namespace
}  // namespace test
