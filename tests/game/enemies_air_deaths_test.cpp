// Which flyers and swimmers the girl can burst, and how: a stomp (real contacts), her egg,
// her punch; the pufferfish and the fish come through all of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/enemies/abelha.h"
#include "game/enemies/baiacu.h"
#include "game/enemies/morcego.h"
#include "game/enemies/mosquito.h"
#include "game/enemies/peixe.h"
#include "tests/game/enemies_air_support.h"

namespace {

using airtest::bursts;
using test::TestGame;

// One enemy class, placed standing still at (0, 0).
struct Kind {
  const char* name;
  bool killable;
  // Returns a reference that turns false once the enemy is destroyed, which is how the tests below
  // see a death.
  std::function<eng::ObjectRef(TestGame&)> place;
};

template <class T>
Kind kind(bool killable) {
  // T is fixed when the lambda is made, so enemies of different classes fit into one table behind
  // the same function type.
  return {T::kClassName, killable, [](TestGame& game) {
            auto p = airtest::place<T>(game, {0, 0, 0});
            // The two families name their timers differently, and a class without a field drops
            // that branch at compile time. A period of 100 seconds is far longer than these tests
            // run, so no reversal moves the enemy away from the girl or the trigger.
            if constexpr (requires { p.behaviour->intervalSobeDesce; }) {
              p.behaviour->intervalSobeDesce = 100;
              p.behaviour->intervalDireitaEsquerda = 100;
            }
            if constexpr (requires { p.behaviour->tempo; }) p.behaviour->tempo = 100;
            return p.ref;
          }};
}

const Kind kKinds[] = {kind<game::Abelha>(true), kind<game::Morcego>(true), kind<game::Mosquito>(true),
                       kind<game::Baiacu>(false), kind<game::Peixe>(false)};

TEST(EnemiesAirDeaths, AGirlLandingOnItBurstsTheFlyersAndStandsOnTheSwimmers) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    TestGame game;
    eng::ObjectRef enemy = k.place(game);
    eng::GameObject& girl = test::makeGirl(game, {0, 2.5f, 0}, 1, "Player", {0.8f, 1.4f});
    // Stops as soon as the enemy is gone, so her height below is the one at the moment of the
    // burst. Over a swimmer all 90 steps run, a second and a half, which lets her come to rest
    // before she is measured.
    for (int i = 0; i < 90 && enemy; ++i) game.step();
    EXPECT_EQ(static_cast<bool>(enemy), !k.killable);
    EXPECT_EQ(bursts(game), k.killable ? 1 : 0);
    EXPECT_EQ(test::timesPlayed(game, "rat_die.wav"), k.killable ? 1 : 0);
    if (k.killable) {
      EXPECT_LT(girl.position().y, 1.2f) << "it burst when she reached it, not before";
    } else {
      EXPECT_NEAR(girl.position().y, 1.05f, 0.05f) << "she stands on it";
    }
  }
}

TEST(EnemiesAirDeaths, AStompAndAnEggInOneStepMakeOneBurst) {
  for (const Kind& k : kKinds) {
    if (!k.killable) continue;
    SCOPED_TRACE(k.name);
    TestGame game;
    eng::ObjectRef enemy = k.place(game);
    eng::GameObject& girl = game.make("Player", "Player", {0, 1.5f, 0});
    eng::GameObject& egg = game.make("Ovo", "Ovo", {0, 0, 0});
    game.step();
    // The callbacks are called by hand to put both deaths into the same step, the egg first. She
    // is 1.5 units above, so her collision counts as a stomp, and the enemy has to ignore it
    // because it is already bursting.
    for (const auto& c : enemy->components()) {
      c->onTriggerEnter(egg);
      c->onCollisionEnter(girl);
    }
    game.step();
    // The enemy goes once the step is over; a second burst or sound would show up in the counts
    // here.
    EXPECT_FALSE(enemy);
    EXPECT_EQ(bursts(game), 1);
    EXPECT_EQ(test::timesPlayed(game, "rat_die.wav"), 1);
  }
}

TEST(EnemiesAirDeaths, EggsAndPunchesBurstTheFlyersOtherTriggersDoNot) {
  for (const Kind& k : kKinds) {
    // The last tag differs from "Pancada" in its first letter alone: tags are compared with their
    // case.
    for (const char* tag : {"Ovo", "Pancada", "Projectile", "Killhole", "pancada"}) {
      const bool dies = k.killable && (std::string(tag) == "Ovo" || std::string(tag) == "Pancada");
      SCOPED_TRACE(std::string(k.name) + " meets " + tag);
      TestGame game;
      eng::ObjectRef enemy = k.place(game);
      // Placed 0.3 aside so that it overlaps the enemy from the start and needs no movement to
      // touch it.
      airtest::placeTrigger(game, tag, {0.3f, 0, 0});
      game.step(3);
      EXPECT_EQ(static_cast<bool>(enemy), !dies);
      EXPECT_EQ(bursts(game), dies ? 1 : 0);
    }
  }
}

TEST(EnemiesAirDeaths, TheBurstTakesThePlaceAndRotationOfTheFlyerAndStopsIt) {
  TestGame game;
  auto mosquito = airtest::place<game::Mosquito>(game, {3, 4, 0});
  mosquito.behaviour->speed = 2;
  mosquito.behaviour->tempo = 10;
  eng::GameObject& girl = game.make("Player", "Player", {1, 5.5f, 0});
  mosquito.behaviour->player = girl.ref();
  game.step();
  // Read after the step, since the mosquito has a speed and may have left (3, 4); the burst must
  // appear where it is now, not where it was placed.
  const eng::Vec3 at = mosquito.object->position();
  mosquito.behaviour->onCollisionEnter(girl);  // 1.5 above: a stomp
  // These checks come before the next step, while the object still exists. The callback itself
  // starts the death animation, turns the box into a trigger and stops the flight; the object is
  // gone after the step that follows.
  EXPECT_TRUE(mosquito.object->get<eng::Animator>()->getBool("morreu"));
  EXPECT_TRUE(mosquito.object->get<eng::BoxCollider2D>()->isTrigger());
  EXPECT_EQ(mosquito.behaviour->speed, 0);
  EXPECT_EQ(mosquito.behaviour->explosionLocal, at.xy());
  const eng::GameObject* burst = game.scene().find(airtest::kBurst);
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->position(), (eng::Vec3{at.x, at.y, 0}));
  EXPECT_EQ(burst->eulerAngles(), (eng::Vec3{0, 180, 0})) << "it faced the girl, to its left";
  game.step();
  EXPECT_FALSE(mosquito.ref);
}

TEST(EnemiesAirDeaths, OnlyAGirlMoreThanOneUnitAboveStomps) {
  // The bat is at height 2, so she stands at 3, 3.01, 2 and 0, and just the 3.01 bursts it. Her
  // half unit to the side makes no difference, as height alone decides.
  for (float above : {1.0f, 1.01f, 0.0f, -2.0f}) {
    SCOPED_TRACE(above);
    TestGame game;
    auto bat = airtest::place<game::Morcego>(game, {0, 2, 0});
    eng::GameObject& girl = game.make("Player", "Player", {0.5f, 2 + above, 0});
    game.step();
    bat.behaviour->onCollisionEnter(girl);
    game.step();
    EXPECT_EQ(static_cast<bool>(bat.ref), above <= 1.0f);
  }
}

TEST(EnemiesAirDeaths, ABurstWithoutAnExplosionTemplateIsReported) {
  TestGame game;
  auto bee = airtest::place<game::Abelha>(game, {0, 0, 0});
  // With the template taken away the bee must still die from the punch. The missing burst is
  // reported in the log and does not keep the enemy alive.
  bee.behaviour->explosion = {};
  airtest::placeTrigger(game, "Pancada", {0, 0, 0});
  game.step(2);
  EXPECT_FALSE(bee.ref);
  bool logged = false;
  // Looks for a part of the message, so rewording that part of the log line means changing this
  // test too.
  for (const auto& line : game.log.captured()) logged = logged || line.find("explosion template") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
