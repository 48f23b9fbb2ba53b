// What touching enemies, bosses, shots and mushrooms does to the girl: stomps bounce her
// (higher with the jump button held), every other touch hurts her.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "tests/game/player_fixture.h"

namespace test {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kAt = 3;  // x of the thing she touches

struct Outcome {
  int hitPoints = 0;
  float risingSpeed = 0;  // the fastest upward speed in the half second after the touch
  int stompSounds = 0;
};

// Drops the girl from just above a tall thing (its top more than one unit above its centre,
// so landing on it is a stomp), or lets it touch her side.
Outcome touch(const char* tag, bool trigger, bool fromAbove, bool jumpHeld) {
  PlayerLevel level;
  level.load();
  level.settle();
  if (fromAbove) {
    const eng::Vec3 centre{kAt, 1.2f, 0};
    const eng::Vec2 size{1, 1.4f};
    if (trigger) level.addTrigger(tag, centre, size);
    else level.addSolid(tag, centre, size);
    level.girl().setPosition({kAt, centre.y + size.y / 2 + 0.5f + 0.01f, 0});
  } else {
    const eng::Vec3 side = level.girl().position() + eng::Vec3{0.85f, 0, 0};
    if (trigger) level.addTrigger(tag, side);
    else level.addSolid(tag, side);
  }
  eng::InputFrame keys;
  keys.jump = jumpHeld;
  Outcome out;
  for (int i = 0; i < 30; ++i) {
    level.step(1, keys);
    out.risingSpeed = std::max(out.risingSpeed, level.body().velocity().y);
  }
  out.hitPoints = level.pc().currentHp;
  out.stompSounds = level.played("stomp.wav");
  return out;
}

TEST(PlayerContacts, StompsBounceAndOtherTouchesHurt) {
  struct Case {
    const char* tag;
    bool trigger, fromAbove, jumpHeld;
    float bounce;  // 0: she is hurt instead
  };
  const Case cases[] = {
      {"Enemy", false, true, false, 500},     {"Enemy", false, true, true, 800},
      {"Boss1", false, true, false, 700},     {"Boss1", false, true, true, 1000},
      {"EnemyFly", false, true, false, 500},  {"EnemyFly", false, true, true, 800},
      {"Boss3", true, true, false, 500},      {"Boss3", true, true, true, 800},
      {"EnemySpike", false, true, false, 0},  {"Projectile", false, true, true, 0},
      {"Enemy", false, false, false, 0},      {"Boss1", false, false, false, 0},
      {"EnemyFly", false, false, false, 0},   {"EnemySpike", false, false, false, 0},
      {"Boss3", true, false, false, 0},       {"Projectile", true, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.fromAbove ? " from above" : " from the side") +
                 (c.jumpHeld ? " with jump held" : ""));
    const Outcome out = touch(c.tag, c.trigger, c.fromAbove, c.jumpHeld);
    if (c.bounce > 0) {
      EXPECT_EQ(out.hitPoints, 3);
      EXPECT_NEAR(out.risingSpeed, c.bounce * kStep, 2.0f);
      EXPECT_GE(out.stompSounds, 1) << "a stomp is heard";
    } else {
      EXPECT_EQ(out.stompSounds, 0);
      // Hurt; landing on a spike again after the knock-back hurts again.
      EXPECT_LT(out.hitPoints, 3);
    }
  }
}

TEST(PlayerContacts, ThingsThatAreNotEnemiesDoNotHurt) {
  for (const char* tag : {"Wall", "Untagged", "KillHole", "Ovo", "Pancada"}) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(touch(tag, false, false, false).hitPoints, 3);
  }
}

TEST(PlayerContacts, AMushroomThrowsHerUp) {
  PlayerLevel level;
  level.load();
  level.settle();
  level.addSolid("Cogumelo", {kAt, 1.2f, 0}, {1, 1.4f});
  level.girl().setPosition({kAt, 2.41f, 0});
  float rising = 0;
  for (int i = 0; i < 20; ++i) {
    level.step();
    rising = std::max(rising, level.body().velocity().y);
  }
  EXPECT_NEAR(rising, 1000 * kStep, 2.0f);
  EXPECT_EQ(level.played("jump.wav"), 1);
  EXPECT_TRUE(level.anim().getBool("Jumping"));
  EXPECT_EQ(level.pc().currentHp, 3);
}

// The pit is "Killhole"; "KillHole" is the zone that bursts falling shots.
TEST(PlayerContacts, OnlyAKillholeIsAPit) {
  for (const char* tag : {"Killhole", "KillHole"}) {
    SCOPED_TRACE(tag);
    PlayerLevel level;
    level.load();
    level.settle();
    level.addTrigger(tag, level.girl().position());
    level.step(2);
    EXPECT_EQ(level.pc().isDead, std::string(tag) == "Killhole");
  }
}

// With a hit grace, one touch never chains into the next: the hits that follow within it
// cost nothing, and she blinks until it ends. The knock-back is the designer's.
TEST(PlayerContacts, AHitGraceKeepsOneTouchFromChainingIntoTheNext) {
  LevelSetup setup;
  setup.extra = [](eng::Scene&, game::PlayerController& pc) {
    pc.hitGrace = 1;
    pc.knockUp = 300;
    pc.knockBack = 250;
  };
  PlayerLevel level(setup);
  level.load();
  level.settle();
  level.girl().add<eng::SpriteRenderer>();
  auto shoot = [&level] {
    level.addTrigger("Projectile", level.girl().position());
    level.step(2);
  };
  eng::InputFrame right;
  right.horizontal = 1;
  level.step(1, right);  // she faces right
  const float x = level.girl().position().x;
  shoot();
  EXPECT_EQ(level.pc().currentHp, 2);
  EXPECT_NEAR(level.body().velocity().y, 300 * kStep, 1.0f);
  EXPECT_LT(level.girl().position().x, x) << "thrown back away from the way she faces";
  shoot();
  shoot();
  EXPECT_EQ(level.pc().currentHp, 2) << "nothing hurts her in the grace";
  bool blinked = false;
  for (int i = 0; i < 30; ++i) {
    level.step();
    blinked = blinked || level.girl().get<eng::SpriteRenderer>()->color.a < 1;
  }
  EXPECT_TRUE(blinked);
  level.step(40);
  EXPECT_EQ(level.girl().get<eng::SpriteRenderer>()->color.a, 1.0f);
  shoot();
  EXPECT_EQ(level.pc().currentHp, 1) << "after the grace a hit counts again";
}

}  // namespace
}  // namespace test
