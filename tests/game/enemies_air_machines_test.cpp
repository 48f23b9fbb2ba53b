// The ship's salvos (which cannon is told what, in which order, and where the bomb drops),
// the cannons, the bomb that bursts once, and the generator that releases one enemy.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/enemies/bomba.h"
#include "game/enemies/canhao.h"
#include "game/enemies/enemy_generator.h"
#include "game/enemies/navio.h"
#include "game/player_objects/explosion_bomba.h"
#include "tests/game/enemies_air_support.h"

namespace {

using test::TestGame;

// Listens to "Atirar" beside a cannon and writes down what each one was told.
using Calls = std::vector<std::pair<int, int>>;  // (cannon, argument)
// The handler receives nothing but the argument, so the list is reached through this pointer. Null
// means that nobody is recording, and calls are then dropped.
Calls* gCalls = nullptr;

// Sits on the same object as a cannon, so a message sent to that object reaches both, and the
// cannon's own behaviour is left as it is.
class AtirarLog : public eng::Component {
 public:
  static constexpr const char* kClassName = "AtirarLog";
  static void describe(eng::ClassBuilder<AtirarLog>& c) { c.message("Atirar", &AtirarLog::Atirar); }
  void Atirar(int a) {
    if (gCalls != nullptr) gCalls->emplace_back(number, a);
  }
  int number = 0;
};

struct Ship {
  eng::GameObject* object;
  game::Navio* navio;
  game::Canhao* cannons[4];
  eng::GameObject* spawns[3];
};

// Builds the cannons and spawn points before the ship, which keeps references to them. They stand
// at x 0, 1, 2 and so on, which lets a test tell from a bomb's position which point it came from.
Ship placeShip(TestGame& game, float attackInterval) {
  Ship s{};
  for (int i = 0; i < 4; ++i) {
    eng::GameObject& c = game.make("Canhao" + std::to_string(i + 1), "Untagged", {float(i), 2, 0});
    c.add<eng::Animator>();
    test::addSound(c, "rat_die.wav");
    s.cannons[i] = &c.add<game::Canhao>();
    c.add<AtirarLog>().number = i + 1;
  }
  for (int i = 0; i < 3; ++i) s.spawns[i] = &game.make("Gera" + std::to_string(i + 1), "Untagged", {float(i), 1, 0});
  eng::GameObject& ship = game.make("Navio", "Untagged", {0, 3, 0});
  auto& n = ship.add<game::Navio>();
  n.attackInterval = attackInterval;
  n.canhao1 = s.cannons[0]->object().ref();
  n.canhao2 = s.cannons[1]->object().ref();
  n.canhao3 = s.cannons[2]->object().ref();
  n.canhao4 = s.cannons[3]->object().ref();
  n.gera1 = s.spawns[0]->ref();
  n.gera2 = s.spawns[1]->ref();
  n.gera3 = s.spawns[2]->ref();
  n.bala = test::prefabWith<game::Bomba>("Bomb", "Projectile");
  s.object = &ship;
  s.navio = &n;
  return s;
}

int countNamed(TestGame& game, const std::string& name) {
  int n = 0;
  for (const eng::GameObject* o : game.scene().allObjects()) n += o->name() == name ? 1 : 0;
  return n;
}

// A 2 rests a cannon and a 1 fires it. The drawn cannon gets 2 and then 1, and the others get 2.
// The order is 1, 2, 3, 4 with the drawn cannon and cannon 1 swapped: for a draw of 3 it is 3, 2,
// 1, 4. There are three spawn points for four cannons, so 3 and 4 share the last.
TEST(EnemiesAirNavio, EachSalvoResetsAllFourCannonsFiresTheDrawnOneAndDropsItsBomb) {
  // For each drawn cannon: the calls in order, and the spawn point of its bomb.
  const std::map<int, std::pair<Calls, int>> expected = {
      {1, {{{1, 2}, {1, 1}, {2, 2}, {3, 2}, {4, 2}}, 1}},
      {2, {{{2, 2}, {2, 1}, {1, 2}, {3, 2}, {4, 2}}, 2}},
      {3, {{{3, 2}, {3, 1}, {2, 2}, {1, 2}, {4, 2}}, 3}},
      {4, {{{4, 2}, {4, 1}, {2, 2}, {3, 2}, {1, 2}}, 3}},
  };
  std::map<int, int> drawn;
  // Fixed seeds make the draws repeatable, and sixteen are enough to draw every cannon at least
  // once.
  for (unsigned seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE(seed);
    TestGame game;
    game.runtime.random().reseed(seed);
    Ship ship = placeShip(game, 0.5f);
    Calls calls;
    gCalls = &calls;
    game.step(30);  // 0.5 s: one salvo
    // The list is local to this round of the loop, so the pointer is cleared before the list goes
    // away.
    gCalls = nullptr;
    const int b = ship.navio->bomba;
    ASSERT_GE(b, 1);
    ASSERT_LE(b, 4);
    ++drawn[b];
    EXPECT_EQ(calls, expected.at(b).first);
    EXPECT_EQ(ship.navio->bomba2, b);
    EXPECT_EQ(test::timesPlayed(game, "rat_die.wav"), 1) << "exactly one cannon sounds";
    // The 1 is the last thing the drawn cannon hears, so its flag stays set. If its 2 came after
    // the 1, it would be at rest again here.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(ship.cannons[i]->animator->getBool("Atirou"), i + 1 == b) << "cannon " << i + 1;
    }
    // The table counts spawn points from 1, the array from 0.
    const eng::Vec2 spawn = ship.spawns[expected.at(b).second - 1]->position().xy();
    EXPECT_EQ(ship.navio->bombaPosition, spawn);
    const eng::GameObject* bomb = game.scene().find("Bomb");
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->position(), (eng::Vec3{spawn.x, spawn.y, 0}));
  }
  EXPECT_EQ(drawn.size(), 4u) << "every cannon is drawn now and then";
}

TEST(EnemiesAirNavio, FiresEveryAttackIntervalFromItsCreation) {
  TestGame game;
  Ship ship = placeShip(game, 1.0f);
  std::vector<int> salvoFrames;
  for (int i = 1; i <= 200; ++i) {
    // Comparing the count before and after a step finds the step in which a bomb appears: about
    // 60, 120 and 180 of the 200.
    const int before = countNamed(game, "Bomb");
    game.step();
    if (countNamed(game, "Bomb") > before) salvoFrames.push_back(i);
  }
  ASSERT_EQ(salvoFrames.size(), 3u);
  EXPECT_NEAR(salvoFrames[0], 60, 1);
  EXPECT_NEAR(salvoFrames[1] - salvoFrames[0], 60, 1);
  EXPECT_NEAR(salvoFrames[2] - salvoFrames[1], 60, 1);
  // The last 20 steps are a third of a second, too short for a fourth salvo, so the count stays
  // below the interval.
  EXPECT_LT(ship.navio->intervalCount, 1.0f);
}

TEST(EnemiesAirNavio, AShipMissingACannonOrSpawnPointFiresWhatItHasAndSaysWhatIsMissing) {
  TestGame game;
  game.runtime.random().reseed(3);
  // With an interval of 0 the ship does not have to wait, so ten steps are plenty for a salvo.
  Ship ship = placeShip(game, 0);
  // Every salvo sends cannon 2 something, whether it is drawn or not, so its absence is noticed
  // with any draw. All three spawn points are emptied for the same reason.
  ship.navio->canhao2 = {};
  ship.navio->gera1 = {};
  ship.navio->gera2 = {};
  ship.navio->gera3 = {};
  game.step(10);
  EXPECT_EQ(countNamed(game, "Bomb"), 0);
  std::string log;
  for (const auto& line : game.log.captured()) log += line + "\n";
  EXPECT_NE(log.find("canhao2"), std::string::npos) << log;
  EXPECT_NE(log.find("gera"), std::string::npos) << log;
}

TEST(EnemiesAirCanhao, OneFiresWithItsSoundAnythingElseRests) {
  TestGame game;
  eng::GameObject& c = game.make("Canhao");
  c.add<eng::Animator>();
  test::addSound(c, "rat_die.wav");
  c.add<game::Canhao>();
  game.step();
  // The returned 1 is the number of components that took the message.
  EXPECT_EQ(c.sendMessage("Atirar", 1), 1);
  EXPECT_TRUE(c.get<eng::Animator>()->getBool("Atirou"));
  // The first of these clears the flag that the shot has set; the other two show that 0 and a
  // negative number do not set it again.
  for (int other : {2, 0, -1}) {
    c.sendMessage("Atirar", other);
    EXPECT_FALSE(c.get<eng::Animator>()->getBool("Atirou")) << other;
  }
  // Had the text been turned into the number 1, the cannon would fire: the flag would be set and
  // the sound would play a second time.
  c.sendMessage("Atirar", std::string("1"));  // a message with a string is refused
  EXPECT_FALSE(c.get<eng::Animator>()->getBool("Atirou"));
  EXPECT_EQ(test::timesPlayed(game, "rat_die.wav"), 1);
}

TEST(EnemiesAirBomba, BurstsOnceAtItsFirstCollisionOfAnyKind) {
  for (const char* tag : {"Floor", "Player", "Projectile", "Untagged"}) {
    SCOPED_TRACE(tag);
    TestGame game;
    eng::GameObject& bomb = game.make("Bomb", "Projectile", {0, 3, 0});
    test::addBody(bomb, 1);
    bomb.add<eng::CircleCollider2D>().radius = 0.3f;
    bomb.add<game::Bomba>().explosion = test::prefabWith<game::ExplosionBomba>("Blast");
    // Taken while the bomb exists, because the plain reference to it must not be used after the
    // burst; this one can still be asked whether the object is there.
    eng::ObjectRef ref = bomb.ref();
    // Two things in its way at once: one blast only.
    eng::GameObject& a = game.make("A", tag, {-0.4f, 0, 0});
    test::addBox(a, false, {1, 1});
    // The blocks are one unit wide and centred at -0.4 and 0.4, so they overlap under x 0, where
    // the bomb comes down on both.
    eng::GameObject& b = game.make("B", tag, {0.4f, 0, 0});
    test::addBox(b, false, {1, 1});
    for (int i = 0; i < 120 && ref; ++i) game.step();
    ASSERT_FALSE(ref);
    EXPECT_EQ(countNamed(game, "Blast"), 1);
    const eng::GameObject* blast = game.scene().find("Blast");
    ASSERT_NE(blast, nullptr);
    // The tops of the blocks are at 0.5 and the bomb's radius is 0.3, so its centre is at 0.8 when
    // they touch.
    EXPECT_NEAR(blast->position().y, 0.8f, 0.1f) << "where it met the blocks";
    EXPECT_EQ(blast->position().z, 0);
    // Forty steps are about 0.67 seconds, just past the blast's life.
    game.step(40);
    EXPECT_EQ(game.scene().find("Blast"), nullptr) << "the blast is gone after 0.6 s";
  }
}

TEST(EnemiesAirBomba, TwoCollisionsInOneStepMakeOneBlast) {
  TestGame game;
  // Has no body or collider, so the two collisions below are the only ones it gets. It stands away
  // from the origin, where the floor and the girl are, so the blast's position can come from
  // nothing but the bomb.
  eng::GameObject& bomb = game.make("Bomb", "Projectile", {2, 3, 0});
  auto& bomba = bomb.add<game::Bomba>();
  bomba.explosion = test::prefabWith<game::ExplosionBomba>("Blast");
  eng::GameObject& floor = game.make("Floor", "Floor");
  eng::GameObject& girl = game.make("Player", "Player");
  eng::ObjectRef ref = bomb.ref();
  game.step();
  bomba.onCollisionEnter(floor);
  bomba.onCollisionEnter(girl);
  // The first collision marks the bomb as exploded, keeps its position and creates the blast at
  // once. The bomb itself stays until the step ends, so the second collision still reaches it and
  // must do nothing.
  EXPECT_TRUE(bomba.exploded());
  EXPECT_EQ(bomba.explosionPosition, (eng::Vec2{2, 3}));
  ASSERT_NE(game.scene().find("Blast"), nullptr);
  EXPECT_EQ(game.scene().find("Blast")->position(), (eng::Vec3{2, 3, 0}));
  game.step();
  EXPECT_EQ(countNamed(game, "Blast"), 1);
  EXPECT_FALSE(ref) << "gone at the end of the step";
}

// --- The generator.

struct Generator {
  eng::GameObject* object;
  // Outlives the generator, which is destroyed when it releases its enemy. From then on the
  // pointer above must not be used, and this is what tells whether it is still there.
  eng::ObjectRef ref;
};

Generator placeGenerator(TestGame& game, float attackDistance) {
  eng::GameObject& o = game.make("Generator", "Untagged", {10, 2, 0});
  o.setEulerAngles({0, 180, 0});  // the released enemy does not take this
  auto& g = o.add<game::EnemyGenerator>();
  g.attackDistance = attackDistance;
  auto made = test::prefabWith<game::Canhao>("Spawned", "Enemy");
  // The description is copied so that it can be given a rotation of its own. The 30 degrees differ
  // from the generator's 180, which shows whose rotation the enemy takes.
  auto desc = std::make_shared<eng::ObjectDesc>(*made.templ);
  desc->euler = {0, 0, 30};
  g.objeto = eng::Prefab{desc, {}};
  return {&o, o.ref()};
}

TEST(EnemiesAirEnemyGenerator, ReleasesOneEnemyByTheGirlsSideAndDistance) {
  struct Case {
    float girlX;  // the generator stands at x 10
    float attackDistance;
    bool spawns;
  };
  // To the left she must be at most the reach away, to the right at least the reach, and on the
  // same x nothing happens. Just x counts: in the first case she is 5 away along x but about 5.4
  // in a straight line, and the enemy still appears.
  const Case cases[] = {
      {5, 5, true},      // to its left, just within reach
      {4.9f, 5, false},  // to its left, too far
      {9, 5, true},      // to its left, close
      {15, 5, true},     // to its right, just far enough
      {14, 5, false},    // to its right, not far enough yet
      {10, 5, false},    // on its x: nothing
      {10, 0, false},    // on its x even with a reach of 0
      {10.01f, 0, true}, // a reach of 0: anywhere to its right
      {9.99f, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "girl at " << c.girlX << ", reach " << c.attackDistance);
    TestGame game;
    game.make("Player", "Player", {c.girlX, 0, 0});
    Generator gen = placeGenerator(game, c.attackDistance);
    game.step(5);
    EXPECT_EQ(countNamed(game, "Spawned"), c.spawns ? 1 : 0);
    // The generator goes exactly when it has released its enemy, and otherwise stays to wait.
    EXPECT_EQ(static_cast<bool>(gen.ref), !c.spawns);
  }
}

TEST(EnemiesAirEnemyGenerator, TheEnemyAppearsOnItsPlaceWithItsOwnTemplatesRotationOnlyOnce) {
  TestGame game;
  eng::GameObject& girl = game.make("Player", "Player", {0, 0, 0});
  Generator gen = placeGenerator(game, 4);
  game.step(10);
  EXPECT_EQ(countNamed(game, "Spawned"), 0);
  // She comes from 10 units away to 3, within the reach of 4, and one step is enough for the
  // release.
  girl.setPosition({7, 0, 0});
  game.step();
  ASSERT_EQ(countNamed(game, "Spawned"), 1);
  const eng::GameObject* spawned = game.scene().find("Spawned");
  EXPECT_EQ(spawned->position(), (eng::Vec3{10, 2, 0}));
  EXPECT_EQ(spawned->eulerAngles(), (eng::Vec3{0, 0, 30}));
  EXPECT_FALSE(gen.ref);
  // Still within reach, so a generator that had stayed would release a second enemy in these ten
  // steps.
  girl.setPosition({9, 0, 0});
  game.step(10);
  EXPECT_EQ(countNamed(game, "Spawned"), 1);
}

TEST(EnemiesAirEnemyGenerator, WithoutAGirlOrATemplateItWaitsAndSaysSo) {
  {
    // The block ends the first game before the second one is made.
    TestGame game;
    Generator gen = placeGenerator(game, 4);
    game.step(5);
    EXPECT_TRUE(gen.ref);
    EXPECT_EQ(countNamed(game, "Spawned"), 0);
  }
  TestGame game;
  game.make("Player", "Player", {8, 0, 0});
  Generator gen = placeGenerator(game, 4);
  // She is 2 away with a reach of 4, so everything for a release is there except the template.
  gen.object->get<game::EnemyGenerator>()->objeto = {};
  game.step(5);
  EXPECT_TRUE(gen.ref) << "it stays until it has something to release";
  int lines = 0;
  for (const auto& line : game.log.captured()) lines += line.find("objeto template") != std::string::npos ? 1 : 0;
  // The condition holds in all five steps, but it is reported once.
  EXPECT_EQ(lines, 1);
}

}  // namespace
