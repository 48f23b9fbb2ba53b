// Hits, knock-back, hit points and hearts, lives and candies, the HUD texts, and dying by
// hits or in a pit.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics_world.h"
#include "tests/game/player_fixture.h"

namespace test {
namespace {

using game::GirlForm;
using game::formIndex;

constexpr float kStep = 1.0f / 60.0f;

eng::InputFrame axis(float h) {
  eng::InputFrame f;
  f.horizontal = h;
  return f;
}

// A small shot overlapping her middle.
eng::GameObject& shootHer(PlayerLevel& level) {
  return level.addTrigger("Projectile", level.girl().position() + eng::Vec3{0, 0.2f, 0}, {0.3f, 0.3f});
}

TEST(PlayerHealth, AHitKnocksHerBackAwayFromHerFacingAndHurtsForHalfASecond) {
  for (bool faceRight : {true, false}) {
    SCOPED_TRACE(faceRight ? "facing right" : "facing left");
    PlayerLevel level;
    level.load();
    level.settle();
    level.step(1, axis(faceRight ? 1.0f : -1.0f));
    level.step(1);
    shootHer(level);
    level.step(1);
    EXPECT_TRUE(level.pc().isDamaged);
    EXPECT_EQ(level.pc().currentHp, 2);
    EXPECT_EQ(level.texture("HP"), level.hearts[1]);
    EXPECT_EQ(level.played("hurt.wav"), 1);
    EXPECT_TRUE(level.anim().getBool("Damaged"));  // hurt on the floor
    level.step(1);
    const eng::Vec2 v = level.body().velocity();
    EXPECT_NEAR(v.x, (faceRight ? -100 : 100) * kStep, 0.2f);
    EXPECT_GT(v.y, 200 * kStep - 1.0f);

    // Hurt: she cannot run.
    const float x = level.girl().position().x;
    level.step(10, axis(faceRight ? -1.0f : 1.0f));
    EXPECT_NEAR(level.girl().position().x, x + v.x * 10 * kStep, 0.1f);
    level.step(25);
    EXPECT_FALSE(level.pc().isDamaged);
    EXPECT_FALSE(level.anim().getBool("Damaged"));
    EXPECT_FALSE(level.anim().getBool("DamagedJump"));

    // Standing again, the knock-back is spent: she does not slide on, and she runs at her
    // own speed, not her speed less the knock-back's.
    level.step(30);
    EXPECT_EQ(level.body().velocity().x, 0.0f);
    const float still = level.girl().position().x;
    level.step(30);
    EXPECT_NEAR(level.girl().position().x, still, 1e-4f) << "no slide after the hurt state";
    const eng::InputFrame away = axis(faceRight ? -1.0f : 1.0f);  // the shot is still there
    level.step(1, away);  // the turn
    const float turned = level.girl().position().x;
    level.step(6, away);
    EXPECT_NEAR(std::abs(level.girl().position().x - turned), level.pc().speed * 6 * kStep, 0.01f)
        << "six steps at her own speed";
  }
}

// Three shots in one frame step kill her although they land within one hurt state; the
// life is gone and stored at once, and the death jump follows.
TEST(PlayerHealth, ThreeQuickHitsKillHerAndTheLifeIsStoredAtOnce) {
  PlayerLevel level;
  level.game.store.setInt("vidas", 3);
  level.load();
  level.settle();
  for (int i = 0; i < 3; ++i) shootHer(level);
  level.step(1);
  EXPECT_EQ(level.pc().currentHp, 0);
  EXPECT_TRUE(level.pc().isDead);
  EXPECT_EQ(level.texture("HP"), level.hearts[3]);
  EXPECT_EQ(level.game.store.getInt("vidas"), 2);
  EXPECT_EQ(level.text("Lives"), "  x02");

  // The death jump comes in the frame step of the death.
  EXPECT_TRUE(level.anim().getBool("Dead"));
  EXPECT_TRUE(level.anim().getBool("DamagedJump"));
  EXPECT_TRUE(level.girl().get<eng::BoxCollider2D>()->isTrigger());
  EXPECT_TRUE(level.pc().isDeadHole2);
  const float vy = level.body().velocity().y;
  level.step(1);
  // Three knock-backs of 200 and the death jump of 700, less a step of gravity.
  EXPECT_NEAR(level.body().velocity().y - vy, (3 * 200 + 700) * kStep, 1.5f);

  // Dead, she no longer runs (nor turns), and falls through the floor.
  level.step(120, axis(-1));
  EXPECT_EQ(level.girl().eulerAngles().y, 0.0f);
  EXPECT_LT(level.girl().position().y, -3.0f);
}

// A hurting trigger that reaches her after death (her collider is a trigger by then) takes
// nothing more: one death costs one life, and a heart does not wake her.
TEST(PlayerHealth, ADeadGirlLosesNoSecondLifeDuringHerDeathJump) {
  PlayerLevel level;
  level.game.store.setInt("vidas", 3);
  level.load();
  level.settle();
  for (int i = 0; i < 3; ++i) shootHer(level);
  level.step(3);
  ASSERT_EQ(level.game.store.getInt("vidas"), 2);
  ASSERT_TRUE(level.pc().isDead2) << "the death jump is under way";
  shootHer(level);
  level.step(1);
  EXPECT_EQ(level.game.store.getInt("vidas"), 2);
  EXPECT_EQ(level.pc().currentLife, 2);
  EXPECT_EQ(level.pc().currentHp, 0);
  level.addTrigger("Health", level.girl().position());
  level.step(2);
  EXPECT_EQ(level.pc().currentHp, 0) << "a heart does not bring her back";
  EXPECT_TRUE(level.pc().isDead);
}

TEST(PlayerHealth, HudTextsShowLivesAndCandiesWithTwoDigits) {
  struct Case {
    int storedLives, storedCandies;
    const char* lives;
    const char* candies;
    int livesAfter;
  };
  const Case cases[] = {
      {5, 5, "  x05", " x05", 5},
      {10, 10, "  x10", " x10", 10},
      {9, 99, "  x09", " x99", 9},
      {0, 0, "  x03", " x00", 3},   // no lives left in the store: a new game's three
      {-2, 0, "  x03", " x00", 3},
      // Stored values the HUD cannot show are read as the nearest it can (the store keeps
      // them until the game next stores lives).
      {2147483647, 2147483647, "  x99", " x99", 2147483647},
      {100, -7, "  x99", " x00", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lives);
    PlayerLevel level;
    level.game.store.setInt("vidas", c.storedLives);
    level.game.store.setInt("balas", c.storedCandies);
    level.load();
    level.step(1);
    EXPECT_EQ(level.text("Lives"), c.lives);
    EXPECT_EQ(level.text("Candies"), c.candies);
    EXPECT_EQ(level.game.store.getInt("vidas"), c.livesAfter);
    EXPECT_EQ(level.texture("HP"), level.hearts[2]);
  }
}

// The HUD texts follow the counts every frame step, and come back the next step when
// something else wrote over them.
TEST(PlayerHealth, HudTextsFollowTheCountsAndComeBackWhenOverwritten) {
  PlayerLevel level;
  level.game.store.setInt("vidas", 5);
  level.load();
  level.step(1);
  ASSERT_EQ(level.text("Lives"), "  x05");
  level.named("Lives").get<eng::GuiText>()->text = "?";
  level.named("Candies").get<eng::GuiText>()->text = "?";
  level.step(1);
  EXPECT_EQ(level.text("Lives"), "  x05");
  EXPECT_EQ(level.text("Candies"), " x00");
  level.pc().currentLife = 12;
  level.pc().currentScore = 7;
  level.step(1);
  EXPECT_EQ(level.text("Lives"), "  x12");
  EXPECT_EQ(level.text("Candies"), " x07");
  level.pc().currentLife = 5;  // back to a count shown before
  level.step(1);
  EXPECT_EQ(level.text("Lives"), "  x05");
}

// At the most lives the HUD shows, a hundredth candy or a star gives no more: the count
// never runs past two digits (nor past what an int holds).
TEST(PlayerHealth, LivesStopAtNinetyNine) {
  PlayerLevel level;
  level.game.store.setInt("vidas", 2147483647);
  level.game.store.setInt("balas", 99);
  level.load();
  level.settle();
  level.addTrigger("Bala", level.girl().position());
  level.addTrigger("Star", level.girl().position());
  level.step(2);
  EXPECT_EQ(level.pc().currentLife, 99);
  EXPECT_EQ(level.text("Lives"), "  x99");
  EXPECT_EQ(level.text("Candies"), " x00");
}

TEST(PlayerHealth, TheHundredthCandyGivesALifeAndStartsCountingAgain) {
  PlayerLevel level;
  level.game.store.setInt("vidas", 3);
  level.game.store.setInt("balas", 98);
  level.load();
  level.settle();
  level.addTrigger("Bala", level.girl().position());
  level.step(2);
  EXPECT_EQ(level.text("Candies"), " x99");
  EXPECT_EQ(level.count(made::LifeSign), 0);

  level.addTrigger("Bala", level.girl().position());
  level.step(2);
  EXPECT_EQ(level.pc().currentScore, 0);
  EXPECT_EQ(level.text("Candies"), " x00");
  EXPECT_EQ(level.pc().currentLife, 4);
  EXPECT_EQ(level.text("Lives"), "  x04");
  EXPECT_EQ(level.count(made::LifeSign), 1);
  EXPECT_EQ(level.game.store.getInt("vidas"), 3);  // stored with the next death or win
  EXPECT_EQ(level.game.store.getInt("balas"), 98);
}

TEST(PlayerHealth, AStarGivesALifeWithAnUprightSign) {
  PlayerLevel level;
  level.game.store.setInt("vidas", 3);
  level.load();
  level.settle();
  level.step(1, axis(-1));  // she faces left; the sign does not turn with her
  level.step(1);
  const eng::Vec3 at = level.girl().position();
  level.addTrigger("Star", at);
  level.step(1);
  EXPECT_EQ(level.pc().currentLife, 4);
  EXPECT_EQ(level.text("Lives"), "  x04");
  const auto signs = level.scene().findAllWithTag(made::LifeSign);
  ASSERT_EQ(signs.size(), 1u);
  EXPECT_NEAR(signs[0]->position().x, at.x, 0.05f);
  EXPECT_EQ(signs[0]->eulerAngles(), (eng::Vec3{0, 0, 0}));
  EXPECT_EQ(level.game.store.getInt("vidas"), 3);
}

// A heart adds one hit point up to three. A level that starts her with more than three keeps
// them: a heart never takes hit points away.
TEST(PlayerHealth, AHeartHealsOneHitPointUpToThreeAndNeverLowersThem) {
  struct Case {
    int hitPoints, after;
    std::size_t heart;
  };
  for (const Case c : {Case{1, 2, 1}, Case{2, 3, 2}, Case{3, 3, 2}, Case{5, 5, 2}}) {
    SCOPED_TRACE(c.hitPoints);
    LevelSetup setup;
    setup.maxHp = c.hitPoints;
    PlayerLevel level(setup);
    level.load();
    level.settle();
    level.addTrigger("Health", level.girl().position());
    level.step(2);
    EXPECT_EQ(level.pc().currentHp, c.after);
    EXPECT_EQ(level.texture("HP"), level.hearts[c.heart]);
    EXPECT_FALSE(level.pc().isDead);
  }
}

TEST(PlayerHealth, GainHpHealsUpToThreeAndNeverLowers) {
  struct Case {
    int hitPoints, cure, after;
  };
  for (const Case c : {Case{1, 1, 2}, Case{1, 5, 3}, Case{4, 1, 4}}) {
    SCOPED_TRACE(c.hitPoints);
    LevelSetup setup;
    setup.maxHp = c.hitPoints;
    PlayerLevel level(setup);
    level.load();
    level.step(1);
    level.pc().GainHp(c.cure);
    EXPECT_EQ(level.pc().currentHp, c.after);
  }
}

// Falling into a pit takes her three hit points; the death jump throws her up and she falls
// back into the pit, whose next touch reloads the level.
TEST(PlayerHealth, FallingIntoAPitKillsHerAndTheLevelReloads) {
  LevelSetup setup;
  setup.withFloor = false;
  setup.pitAt = -6;
  PlayerLevel level(setup);
  level.game.store.setInt("vidas", 3);
  level.load();
  level.step(1);
  level.addTrigger("Galinha", level.girl().position());
  level.step(1);
  ASSERT_EQ(level.pc().playerSkin, GirlForm::Chicken);
  const eng::ObjectRef first = &level.girl();

  int frames = 0;
  while (!level.pc().isDead && frames++ < 300) level.step();
  ASSERT_TRUE(level.pc().isDead);
  EXPECT_TRUE(level.pc().isDeadHole);
  EXPECT_EQ(level.pc().playerSkin, GirlForm::Girl);  // the pit ends the form
  EXPECT_EQ(level.pc().currentHp, 0);
  EXPECT_EQ(level.game.store.getInt("vidas"), 2);
  // The death jump was given in that frame step; the next physics step applies it.
  const float fellAt = level.girl().position().y;
  const float vy = level.body().velocity().y;
  level.step(1);
  EXPECT_NEAR(level.body().velocity().y - vy, 2300 * kStep, 1.5f);
  level.step(20);
  EXPECT_GT(level.girl().position().y, fellAt + 2);

  while (first && frames++ < 900) level.step();
  ASSERT_FALSE(first) << "the level was not reloaded";
  EXPECT_EQ(level.sceneIndex(), PlayerLevel::kLevelScene);
  level.step(1);
  EXPECT_EQ(level.pc().currentLife, 2);
  EXPECT_EQ(level.game.store.getInt("checkPoint"), 0);
  EXPECT_EQ(level.game.store.getFloat("time"), 500.0f);
}

// Killed by hits on the floor, she falls through it into the pit below, which reloads.
TEST(PlayerHealth, DeadByHitsSheFallsThroughTheFloorIntoThePitAndTheLevelReloads) {
  LevelSetup setup;
  setup.pitAt = -8;
  PlayerLevel level(setup);
  level.game.store.setInt("vidas", 3);
  level.load();
  level.settle();
  const eng::ObjectRef first = &level.girl();
  for (int i = 0; i < 3; ++i) shootHer(level);
  for (int frames = 0; first && frames < 600; ++frames) level.step();
  ASSERT_FALSE(first) << "the level was not reloaded";
  level.step(1);
  EXPECT_EQ(level.pc().currentLife, 2);
  EXPECT_EQ(level.game.store.getInt("vidas"), 2);
}

// A pit takes the whole life whatever hit points the level gives her: with more than three
// she would otherwise stay alive below the level and fall for ever.
TEST(PlayerHealth, APitCostsTheLifeWhateverHerHitPoints) {
  for (int hitPoints : {1, 3, 5, 40}) {
    SCOPED_TRACE(hitPoints);
    LevelSetup setup;
    setup.withFloor = false;
    setup.pitAt = -6;
    setup.maxHp = hitPoints;
    PlayerLevel level(setup);
    level.game.store.setInt("vidas", 3);
    level.load();
    const eng::ObjectRef first = &level.girl();
    for (int frames = 0; first && frames < 900; ++frames) level.step();
    ASSERT_FALSE(first) << "the level was not reloaded";
    EXPECT_EQ(level.sceneIndex(), PlayerLevel::kLevelScene);
    EXPECT_EQ(level.game.store.getInt("vidas"), 2) << "one life, not more";
  }
}

}  // namespace
}  // namespace test
