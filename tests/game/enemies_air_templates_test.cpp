// The templates of the flying and swimming enemies, the ship and the generator, as a level
// designer places them: each finds every part it needs, and the ship built from its template
// bombs the floor with its own cannons, spawn points, bomb and blast.
#include <gtest/gtest.h>

#include <string>

#include "game/enemies/abelha.h"
#include "game/enemies/baiacu.h"
#include "game/enemies/canhao.h"
#include "game/enemies/mosquito.h"
#include "game/enemies/navio.h"
#include "game/enemies/peixe.h"
#include "tests/game/behaviour_test_helpers.h"

namespace {

using test::TestGame;

// Matches the exact name over the whole scene, so a test can tell one bomb from two and can also
// assert that none is left.
int countNamed(TestGame& game, const std::string& name) {
  int n = 0;
  for (const eng::GameObject* o : game.scene().allObjects()) n += o->name() == name ? 1 : 0;
  return n;
}

TEST(EnemiesAirTemplates, EachFindsEveryPartItNeeds) {
  for (const char* name : {"abelha", "morcego", "mosquito", "baiacu", "peixe", "tubarao", "balanco2", "bomba",
                           "canhao", "navio", "enemy_generator", "explosion_bomba"}) {
    SCOPED_TRACE(name);
    // A fresh game per template keeps the log separate, so a captured line belongs to the template
    // named in the trace.
    TestGame game;
    eng::GameObject& girl = test::makeGirl(game, {-30, 0, 0});
    eng::TemplateRef t = game.templ(name);
    ASSERT_TRUE(t);
    eng::GameObject* o = game.scene().instantiate(*t, {0, 5, 0}, t->euler);
    ASSERT_NE(o, nullptr);
    // The girl is a scene object and not part of the template, so the link is set by hand, before
    // the first step runs the behaviours.
    if (auto* m = o->get<game::Mosquito>()) m->player = girl.ref();
    if (auto* b = o->get<game::Baiacu>()) b->player = girl.ref();
    game.step(30);
    // A missing part shows up as a log line, so any captured line fails the test and prints itself
    // as the reason.
    for (const auto& line : game.log.captured()) ADD_FAILURE() << line;
  }
}

TEST(EnemiesAirTemplates, TheFishTemplatesTintTheFishAndNotTheShark) {
  TestGame game;
  test::makeGirl(game, {-30, 0, 0});
  eng::TemplateRef fish = game.templ("peixe");
  eng::TemplateRef shark = game.templ("tubarao");
  eng::GameObject* f = game.scene().instantiate(*fish, {0, 5, 0}, fish->euler);
  eng::GameObject* s = game.scene().instantiate(*shark, {5, 5, 0}, shark->euler);
  game.step();
  // A fish ends up with a colour number of 1 or more after its first step, while the shark keeps 0
  // and the default sprite colour.
  EXPECT_GE(f->get<game::Peixe>()->colorPeixe, 1);
  EXPECT_EQ(s->get<game::Peixe>()->colorPeixe, 0);
  EXPECT_EQ(s->get<eng::SpriteRenderer>()->color, (eng::Color{}));
  EXPECT_EQ(s->tag(), "EnemySpike") << "a shark bites whoever lands on it";
}

TEST(EnemiesAirTemplates, TheShipFromItsTemplateBombsTheFloorBelowIt) {
  TestGame game;
  eng::GameObject& floor = game.make("Floor", "Floor", {0, 0, 0});
  test::addBox(floor, false, {20, 1});
  eng::TemplateRef t = game.templ("navio");
  eng::GameObject* ship = game.scene().instantiate(*t, {0, 8, 0}, {});
  ASSERT_NE(ship, nullptr);
  const game::Navio* navio = ship->get<game::Navio>();
  ASSERT_NE(navio, nullptr);
  for (const eng::ObjectRef* c : {&navio->canhao1, &navio->canhao2, &navio->canhao3, &navio->canhao4}) {
    ASSERT_TRUE(*c);
    EXPECT_NE((*c)->get<game::Canhao>(), nullptr);
    EXPECT_EQ((*c)->parent(), ship);
  }

  game.step(152);  // 2.5 s (and a step for the float seconds): the first salvo
  EXPECT_EQ(countNamed(game, "Bomba"), 1);
  EXPECT_EQ(test::timesPlayed(game, "cannon_shot.wav"), 1);
  // bomba counts from 1, so 3 would pick canhao3. The indexing relies on canhao1 to canhao4
  // staying declared side by side in that order.
  const eng::GameObject* drawn = (&navio->canhao1)[navio->bomba - 1].get();
  EXPECT_TRUE(drawn->get<eng::Animator>()->getBool("Atirou"));
  EXPECT_EQ(drawn->get<eng::Animator>()->currentClip(), "fire");

  game.step(90);  // it falls about 6 units onto the floor and bursts there
  EXPECT_EQ(countNamed(game, "Bomba"), 0);
  // The 90 steps are 1.5 s: long enough for the fall, yet short enough that the blast object is
  // still in the scene to be counted.
  EXPECT_EQ(countNamed(game, "ExplosionBomba"), 1);
  EXPECT_EQ(test::timesPlayed(game, "bomb_blast.wav"), 1);
  for (const auto& line : game.log.captured()) ADD_FAILURE() << line;
}

TEST(EnemiesAirTemplates, TheGeneratorReleasesABeeFromTheBeeTemplate) {
  TestGame game;
  eng::GameObject& girl = test::makeGirl(game, {-30, 5, 0});
  eng::TemplateRef t = game.templ("enemy_generator");
  // The generator is turned by 180 degrees on purpose, so that a bee which copied its rotation
  // would fail the last check.
  eng::GameObject* gen = game.scene().instantiate(*t, {0, 5, 0}, {0, 180, 0});
  eng::ObjectRef ref = gen->ref();
  game.step(5);
  EXPECT_TRUE(ref);
  // At 30 units the generator waits. At 11 it releases the bee and removes itself, which is why
  // its reference turns false below.
  girl.setPosition({-11, 5, 0});
  game.step(2);
  EXPECT_FALSE(ref);
  const eng::GameObject* bee = game.scene().find("Abelha");
  ASSERT_NE(bee, nullptr);
  EXPECT_NE(bee->get<game::Abelha>(), nullptr);
  EXPECT_EQ(bee->tag(), "EnemyFly");
  EXPECT_TRUE(bee->eulerAngles() == (eng::Vec3{0, 0, 0})) << "the bee's own rotation, not the generator's";
}

}  // namespace
