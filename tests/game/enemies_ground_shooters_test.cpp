// The walking shooters (dog, beach dog, candle) and the snail: firing only within range and
// after the pause, patrolling between shots, and one table of their contacts; headless on the
// real runtime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/enemies/cachorro.h"
#include "game/enemies/cachorro_praia.h"
#include "game/enemies/caracol.h"
#include "game/enemies/lingua.h"
#include "game/enemies/vela.h"
#include "tests/game/enemies_ground_support.h"

namespace {

using test::TestGame;

constexpr const char* kShot = "Shot";

// Places a shooter with shared settings: speed 2, a one-second pause and a range of 5. The girl is
// linked before the first step, so a girl already in range draws a shot at once.
template <class T>
T& placeShooter(TestGame& game, eng::GameObject& girl, eng::Vec3 at = {0, 0, 0}) {
  T& s = test::placeEnemy<T>(game, at);
  s.speed = 2;
  s.attackInterval = 1;
  s.attackDistance = 5;
  // The shot is a prefab with a known name, so the tests can find it in the scene after it has
  // been fired.
  s.attack = test::prefabWith<game::Lingua>(kShot);
  s.player = &girl;
  return s;
}

// Frame steps (counted from 0) in which a shot was made.
template <class T>
std::vector<int> shotFrames(TestGame& game, T& s, int frames) {
  std::vector<int> at;
  // Starting from the present state keeps a pause that is already running from being counted as a
  // new shot.
  bool was = s.atacou;
  for (int i = 0; i < frames; ++i) {
    game.step();
    if (s.atacou && !was) at.push_back(i);
    // A shot and the end of a pause cannot fall in one frame step unless the pause is 0.
    was = s.atacou;
  }
  return at;
}

TEST(EnemiesGroundShooters, PatrolLeftUntilTheGirlIsWithinRangeWhateverHerHeight) {
  TestGame game;
  eng::GameObject& girl = game.make("Player", "Player", {-8, 20, 0});
  auto& dog = placeShooter<game::Cachorro>(game, girl);
  game.step(30);
  EXPECT_NEAR(dog.object().position().x, -1.0f, 0.02f) << "starts walking left";
  EXPECT_EQ(dog.object().eulerAngles(), (eng::Vec3{0, 180, 0}));
  EXPECT_FALSE(dog.atacou);
  EXPECT_EQ(game.scene().find(kShot), nullptr);

  // The range includes its limit: exactly 5 units away is close enough. The 20 units of height
  // between them play no part.
  girl.setPosition({dog.object().position().x + 5, 20, 0});  // exactly at the range, to its right
  game.step();
  ASSERT_TRUE(dog.atacou);
  EXPECT_TRUE(dog.object().get<eng::Animator>()->getBool("atirou"));
  EXPECT_EQ(dog.object().eulerAngles(), (eng::Vec3{0, 0, 0})) << "it turned to her";
  const eng::Vec3 at = dog.object().position();
  eng::GameObject* shot = game.scene().find(kShot);
  ASSERT_NE(shot, nullptr);
  // The shot appears 2 units ahead on the side the dog now faces, at the dog's own height.
  EXPECT_EQ(shot->position(), (eng::Vec3{at.x + 2, at.y, 0}));
  EXPECT_EQ(shot->eulerAngles(), (eng::Vec3{0, 0, 0})) << "the shot flies the way it faces";
  EXPECT_EQ(dog.shootPosition, (eng::Vec2{at.x + 2, at.y}));
}

TEST(EnemiesGroundShooters, FireAtAGirlOnTheLeftFromTwoUnitsLeft) {
  TestGame game;
  eng::GameObject& girl = game.make("Player", "Player", {-3, 0, 0});
  auto& dog = placeShooter<game::CachorroPraia>(game, girl, {4, 1, 0});
  // This brings her from 7 units away to 4, inside the range of 5. The shot then starts at 4 - 2 =
  // 2.
  girl.setPosition({0, 0, 0});
  game.step();
  eng::GameObject* shot = game.scene().find(kShot);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->position(), (eng::Vec3{2, 1, 0}));
  EXPECT_EQ(shot->eulerAngles(), (eng::Vec3{0, 180, 0}));
  EXPECT_EQ(dog.object().eulerAngles(), (eng::Vec3{0, 180, 0}));
}

TEST(EnemiesGroundShooters, AGirlInRangeDrawsOneShotPerPauseAndTheShooterStandsStill) {
  TestGame game;
  eng::GameObject& girl = game.make("Player", "Player", {3, 0, 0});
  auto& candle = placeShooter<game::Vela>(game, girl);
  const std::vector<int> shots = shotFrames(game, candle, 200);
  // With shots 60 to 62 steps apart, the first in step 0, the fourth falls by step 186 at the
  // latest and a fifth not before step 240, so 200 steps hold exactly four.
  ASSERT_EQ(shots.size(), 4u);
  for (size_t i = 1; i < shots.size(); ++i) {
    // The pause counts the shot's own frame step; the range is tested again one step after.
    EXPECT_GE(shots[i] - shots[i - 1], 60);
    EXPECT_LE(shots[i] - shots[i - 1], 62);
  }
  EXPECT_EQ(candle.object().position().x, 0) << "no walking between shots";
}

TEST(EnemiesGroundShooters, ThePauseEndsWithTheFiringAnimationAndThenThePatrolGoesOn) {
  TestGame game;
  eng::GameObject& girl = game.make("Player", "Player", {3, 0, 0});
  auto& dog = placeShooter<game::Cachorro>(game, girl);
  eng::Animator& animator = *dog.object().get<eng::Animator>();
  game.step();
  ASSERT_TRUE(dog.atacou);
  // Sent out of range during the pause, so its end leads back to the patrol and not to another
  // shot.
  girl.setPosition({40, 0, 0});
  game.step(30);
  EXPECT_TRUE(animator.getBool("atirou")) << "shown through the pause";
  EXPECT_EQ(dog.object().position().x, 0);
  // Now 71 steps have run. The pause takes about 60 of them, and the remaining ten or so at speed
  // 2 cover roughly 0.3 units, hence the limit of -0.2.
  game.step(40);
  EXPECT_FALSE(dog.atacou);
  EXPECT_FALSE(animator.getBool("atirou"));
  EXPECT_EQ(dog.intervalCount, 0);
  EXPECT_LT(dog.object().position().x, -0.2f) << "patrolling again";
}

TEST(EnemiesGroundShooters, WithoutAGirlLinkTheyPatrolAndSaySoOnce) {
  TestGame game;
  eng::GameObject& girl = game.make("Player", "Player", {1, 0, 0});
  auto& dog = placeShooter<game::Cachorro>(game, girl);
  // She is one unit away, so with the link in place the dog would fire; clearing it shows that the
  // missing link alone keeps it on patrol.
  dog.player = {};
  game.step(60);
  EXPECT_FALSE(dog.atacou);
  EXPECT_NEAR(dog.object().position().x, -2, 0.02f);
  int reports = 0;
  for (const auto& line : game.log.captured()) reports += line.find("player") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST(EnemiesGroundShooters, ADyingDogStillTurnsToTheGirlAndFires) {
  TestGame game;
  eng::GameObject& girl = game.make("Player", "Player", {-30, 0, 0});
  auto& dog = placeShooter<game::Cachorro>(game, girl);
  game.step();
  // The egg kills the dog while the girl is still far away. She comes into range only afterwards,
  // so the shot below is fired by a dying dog.
  dog.onTriggerEnter(test::tagged(game, "Ovo"));
  girl.setPosition({-3, 0, 0});
  game.step();
  EXPECT_TRUE(dog.atacou);
  EXPECT_NE(game.scene().find(kShot), nullptr);
  // One step at speed 2 is 2/60 = 1/30 of a unit.
  EXPECT_EQ(dog.object().position().x, -1 / 30.0f) << "one step walked before the egg, none after";
}

// What sets one walking shooter apart from another, as one row per kind. The tests below derive
// their expected results from these flags, so a new kind needs a row and no new test.
struct Kind {
  const char* name;
  // Returns the shared base class, so the loops can call the contact handlers without knowing the
  // kind.
  game::WalkingShooter& (*place)(TestGame&, eng::GameObject&);
  bool turnsAtFloorEnd;
  bool turnsAtWall2;
  bool stompable;
  bool bursts;  // leaves the explosion and goes at once; otherwise lies there 0.3 s
};

// Gives each kind the same signature for the table. A pointer to placeShooter<T> would not fit,
// since it returns T& and takes a position as well.
template <class T>
game::WalkingShooter& placeKind(TestGame& game, eng::GameObject& girl) {
  return placeShooter<T>(game, girl);
}

// Each row differs from the others: the dog alone turns at the end of the floor, the beach dog
// alone bursts, and the candle alone withstands a stomp.
const Kind kKinds[] = {
    {"Cachorro", placeKind<game::Cachorro>, true, false, true, false},
    {"CachorroPraia", placeKind<game::CachorroPraia>, false, true, true, true},
    {"Vela", placeKind<game::Vela>, false, true, false, false},
};

TEST(EnemiesGroundShooters, TurnBackOnlyAtWhatTheirKindTurnsAt) {
  for (const Kind& k : kKinds) {
    // exit and trigger select the handler to call; with both false the contact is a solid one that
    // begins.
    struct Contact {
      bool exit;
      bool trigger;
      const char* tag;
      bool turns;
    };
    const Contact contacts[] = {
        {true, false, "Floor", k.turnsAtFloorEnd}, {false, true, "Wall2", k.turnsAtWall2},
        {false, false, "Enemy", true},             {false, false, "EnemySpike", true},
        {false, false, "Player", true},            {false, false, "Wall", false},
        {false, false, "Cogumelo", false},         {false, false, "EnemyFly", false},
        {false, false, "Floor", false},
    };
    for (const Contact& c : contacts) {
      SCOPED_TRACE(std::string(k.name) + " / " + c.tag);
      TestGame game;
      // Far away and untagged, so she neither draws a shot nor counts as the player in a contact.
      eng::GameObject& girl = game.make("Girl", "Untagged", {-40, 0, 0});
      game::WalkingShooter& s = k.place(game, girl);
      game.step();
      eng::GameObject& other = test::tagged(game, c.tag);
      if (c.exit) s.onCollisionExit(other);
      else if (c.trigger) s.onTriggerEnter(other);
      else s.onCollisionEnter(other);
      // direction starts false, which is walking left, so after a single contact it is true
      // exactly when the shooter turned.
      EXPECT_EQ(s.direction, c.turns);
      EXPECT_FALSE(test::aftermath(game, s).morreu);
    }
  }
}

TEST(EnemiesGroundShooters, StompsEggsAndPunchesKillEachKindItsOwnWay) {
  for (const Kind& k : kKinds) {
    for (const char* how : {"stomp", "Ovo", "Pancada"}) {
      SCOPED_TRACE(std::string(k.name) + " / " + how);
      const bool stomp = std::string(how) == "stomp";
      TestGame game;
      eng::GameObject& girl = game.make("Girl", "Untagged", {-40, 0, 0});
      game::WalkingShooter& s = k.place(game, girl);
      eng::ObjectRef ref = s.object().ref();
      game.step();
      // The girl is put 1.5 units above a shooter that stands at y = 0, high enough to count as
      // landing on it.
      if (stomp) s.onCollisionEnter(test::tagged(game, "Player", {s.object().position().x, 1.5f, 0}));
      else s.onTriggerEnter(test::tagged(game, how));
      // Eggs and punches kill every kind in the table; a stomp kills only the stompable ones, so
      // the candle survives it.
      const bool dies = !stomp || k.stompable;
      const test::Aftermath a = test::aftermath(game, s);
      EXPECT_EQ(a.morreu, dies);
      EXPECT_EQ(a.trigger, dies);
      EXPECT_EQ(a.deadPlayed, dies && stomp ? 1 : 0) << "a stomp plays the dead clip";
      EXPECT_EQ(a.ownPlayed, dies && !stomp ? 1 : 0) << "an egg or punch plays the source's own clip";
      EXPECT_EQ(a.burst, dies && k.bursts);
      // The turn comes from the girl's touch and not from dying: even the candle, which a stomp
      // does not kill, turns back, while an egg or a punch leaves the direction alone.
      EXPECT_EQ(s.direction, stomp) << "a landing girl turns it back, dead or not";
      // Sixty frames are a full second, well beyond the longest expected wait of 0.3 s, so a
      // negative result means it survived.
      const double gone = test::secondsUntilGone(game, ref, 60);
      if (!dies) EXPECT_LT(gone, 0);
      else EXPECT_NEAR(gone, (k.bursts ? 0 : 0.3) + test::kFrame, test::kFrame + 1e-6);
    }
  }
}

TEST(EnemiesGroundShooters, PitsRemoveThemAndOtherSpellingsDoNot) {
  for (const Kind& k : kKinds) {
    for (bool trigger : {false, true}) {
      // The walkers react to "Killhole" and ignore "KillHole", the reverse of the thrown
      // projectiles, so the two spellings must not be merged.
      for (const char* tag : {"Killhole", "KillHole"}) {
        SCOPED_TRACE(std::string(k.name) + " / " + tag + (trigger ? " trigger" : " solid"));
        TestGame game;
        eng::GameObject& girl = game.make("Girl", "Untagged", {-40, 0, 0});
        game::WalkingShooter& s = k.place(game, girl);
        eng::ObjectRef ref = s.object().ref();
        game.step();
        if (trigger) s.onTriggerEnter(test::tagged(game, tag));
        else s.onCollisionEnter(test::tagged(game, tag));
        game.step();
        EXPECT_EQ(static_cast<bool>(ref), std::string(tag) != "Killhole");
        // A pit removes them silently, without either of the two death clips.
        EXPECT_EQ(test::timesPlayed(game, test::kOwnClip) + test::timesPlayed(game, test::kDeadClip), 0);
      }
    }
  }
}

TEST(EnemiesGroundShooters, ADogTurnsBackAtTheEndsOfItsPlatform) {
  TestGame game;
  eng::GameObject& floor = test::tagged(game, "Floor", {0, 0, 0});
  // Six units wide around x = 0, so the edges lie at -3 and 3.
  test::addBox(floor, false, {6, 1});
  // Even at the left edge the dog is more than 8 units from her, beyond its range of 5, so no shot
  // interrupts the walk.
  eng::GameObject& girl = game.make("Player", "Player", {-12, 1, 0});
  auto& dog = test::placeEnemy<game::Cachorro>(game, {0, 1.02f, 0}, 1);
  dog.speed = 2;
  dog.attackInterval = 1;
  dog.attackDistance = 5;
  dog.attack = test::prefabWith<game::Lingua>(kShot);
  dog.player = &girl;
  float leftmost = 0;
  // 240 steps at speed 2 are 8 units of walking, enough to reach the left edge and start back.
  for (int i = 0; i < 240; ++i) {
    game.step();
    leftmost = std::min(leftmost, dog.object().position().x);
  }
  EXPECT_GT(dog.object().position().y, 0.8f) << "it never walks off";
  // The dog turns when its box leaves the floor and not when its centre passes the edge, so it
  // goes a little beyond -3 before coming back.
  EXPECT_LT(leftmost, -3.0f);
  EXPECT_GT(leftmost, -3.7f);
}

// The snail: shoots from one unit away and never moves.
TEST(EnemiesGroundShooters, TheSnailShootsFromOneUnitAwayAndNeverMoves) {
  TestGame game;
  eng::GameObject& girl = game.make("Player", "Player", {-20, 0, 0});
  auto& snail = placeShooter<game::Caracol>(game, girl, {5, 2, 0});
  snail.speed = 3;  // not one of its fields; it must not walk anyway
  game.step(60);
  EXPECT_EQ(snail.object().position(), (eng::Vec3{5, 2, 0}));
  EXPECT_EQ(snail.object().eulerAngles(), (eng::Vec3{0, 0, 0})) << "it only turns to fire";
  // Four units away across and 7 above: again only the horizontal distance is held against the
  // range of 5.
  girl.setPosition({1, 9, 0});
  game.step();
  eng::GameObject* shot = game.scene().find(kShot);
  ASSERT_NE(shot, nullptr);
  // One unit ahead of the snail, 5 - 1 = 4, where the walking shooters put theirs 2 units ahead.
  EXPECT_EQ(shot->position(), (eng::Vec3{4, 2, 0}));
  EXPECT_EQ(shot->eulerAngles(), (eng::Vec3{0, 180, 0}));
  // The snail is still in the pause after its first shot, which is therefore not counted. At about
  // 61 steps per shot, 130 steps hold two more.
  const std::vector<int> shots = shotFrames(game, snail, 130);
  EXPECT_EQ(shots.size(), 2u);
  EXPECT_EQ(snail.object().position(), (eng::Vec3{5, 2, 0}));
}

TEST(EnemiesGroundShooters, TheSnailBurstsUnderAStompWithoutItsDyingAnimation) {
  // The expected signs of each death. A stomp leaves the dying animation and the mass alone, while
  // an egg or a punch changes both; the sound, the burst and the removal are the same for all
  // three.
  struct Case {
    const char* how;
    bool morreu;
    bool massless;
  };
  for (const Case& c : {Case{"stomp", false, false}, Case{"Ovo", true, true}, Case{"Pancada", true, true}}) {
    SCOPED_TRACE(c.how);
    TestGame game;
    eng::GameObject& girl = game.make("Girl", "Untagged", {-40, 0, 0});
    auto& snail = placeShooter<game::Caracol>(game, girl, {2, 0, 0});
    eng::ObjectRef ref = snail.object().ref();
    game.step();
    const float mass = snail.object().get<eng::Rigidbody2D>()->mass();
    // 1.2 units above the snail counts as a stomp; the next test shows that 1.0 does not.
    if (std::string(c.how) == "stomp") snail.onCollisionEnter(test::tagged(game, "Player", {2, 1.2f, 0}));
    else snail.onTriggerEnter(test::tagged(game, c.how));
    const test::Aftermath a = test::aftermath(game, snail);
    EXPECT_EQ(a.morreu, c.morreu);
    EXPECT_TRUE(a.trigger);
    EXPECT_EQ(a.deadPlayed, 1);
    EXPECT_EQ(a.ownPlayed, 0);
    EXPECT_TRUE(a.burst);
    // The place of the burst is the snail's own position, taken when it dies.
    EXPECT_EQ(snail.explosionLocal, (eng::Vec2{2, 0}));
    EXPECT_EQ(snail.object().get<eng::Rigidbody2D>()->mass() < mass, c.massless);
    game.step();
    EXPECT_FALSE(ref);
  }
}

TEST(EnemiesGroundShooters, TheSnailIgnoresASideTouchAndFallsIntoPits) {
  TestGame game;
  eng::GameObject& girl = game.make("Girl", "Untagged", {-40, 0, 0});
  auto& snail = placeShooter<game::Caracol>(game, girl, {2, 0, 0});
  eng::ObjectRef ref = snail.object().ref();
  game.step();
  // One unit above is still a side touch for the snail, so it lives on.
  snail.onCollisionEnter(test::tagged(game, "Player", {2, 1.0f, 0}));
  snail.onTriggerEnter(test::tagged(game, "KillHole"));
  game.step();
  ASSERT_TRUE(ref);
  EXPECT_EQ(test::timesPlayed(game, test::kDeadClip), 0);
  // With the spelling it reacts to, the same handler removes it, and without the burst that a
  // killed snail leaves.
  snail.onTriggerEnter(test::tagged(game, "Killhole"));
  game.step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(game.scene().find(test::kBurstName), nullptr);
}

}  // namespace
