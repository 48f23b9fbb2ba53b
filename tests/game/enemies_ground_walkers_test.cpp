// The walkers (rat, beach rat, changing rat, crab, ladybird): one table of what turns each
// back and how each dies, then the walk itself and the changing rat's looks, on the real
// runtime headless with real Box2D contacts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/resources.h"
#include "game/enemies/joaninha.h"
#include "game/enemies/rato.h"
#include "game/enemies/rato_muda_contoller.h"
#include "game/enemies/rato_praia.h"
#include "game/enemies/siri.h"
#include "tests/game/enemies_ground_support.h"

namespace {

using test::TestGame;

// Runs the same checks over a table of walker classes, so that a difference in behaviour is a
// difference in one row of kKinds. A typical test builds a fresh TestGame per case, places the
// walker through the row's function pointer, steps once and calls a contact callback by hand with
// a plain tagged object. test::aftermath then reads the result at once, because the next step may
// remove the walker. The tests of the walk itself and of the changing looks leave the work to the
// stepped runtime instead.
struct Kind {
  const char* name;
  // A plain function pointer, so that rows can hold different placeWalker instantiations while the
  // tests see only the Walker base.
  game::Walker& (*place)(TestGame&, eng::Vec3, float gravityScale);
  bool turnsAtFloorEnd;
  bool turnsAtWall;
  bool turnsAtEnemyFly;
  // False takes away only the death: a girl's contact still turns such a walker back.
  bool stompable;
  // Counts from an egg or a punch. A value above zero also means that no explosion is left, which
  // is why the test compares `burst` with this being zero.
  float hitRemovedAfter;  // seconds; 0: bursts, leaving the explosion
  bool hitSound;
};

template <class T>
game::Walker& placeWalker(TestGame& game, eng::Vec3 at, float gravityScale) {
  T& w = test::placeEnemy<T>(game, at, gravityScale);
  // Starting values the tests count on: `direction` true is rightwards, so one turn shows as
  // false, and a speed other than zero makes the stop at a death visible.
  w.speed = 2;
  w.direction = true;
  return w;
}

// The members differ only in these constants.
const Kind kKinds[] = {
    {"Rato", placeWalker<game::Rato>, true, true, false, true, 0, true},
    {"RatoPraia", placeWalker<game::RatoPraia>, false, false, true, true, 0, true},
    {"RatoMudaContoller", placeWalker<game::RatoMudaContoller>, false, false, true, true, 0, true},
    {"Siri", placeWalker<game::Siri>, false, false, false, false, 0.2f, false},
    {"Joaninha", placeWalker<game::Joaninha>, false, true, false, false, 0.3f, true},
};

enum class Callback { Enter, Exit, Trigger };

// Needs no overlap or collider, so a case can pair a tag with a callback that the physics would
// deliver only for a matching box.
void touch(eng::Component& c, Callback how, eng::GameObject& other) {
  if (how == Callback::Enter) c.onCollisionEnter(other);
  if (how == Callback::Exit) c.onCollisionExit(other);
  if (how == Callback::Trigger) c.onTriggerEnter(other);
}

TEST(EnemiesGroundWalkers, TurnBackOnlyAtWhatTheirKindTurnsAt) {
  for (const Kind& k : kKinds) {
    struct Contact {
      Callback how;
      const char* tag;
      bool turns;
    };
    // The callback matters as much as the tag: Wall2 turns a walker as a trigger and not as a
    // collision, while Wall never does so as a trigger. The Player row stands level with the
    // walker, 0 units above, so it turns even the stompable kinds without killing them.
    const Contact contacts[] = {
        {Callback::Exit, "Floor", k.turnsAtFloorEnd}, {Callback::Enter, "Wall", k.turnsAtWall},
        {Callback::Enter, "Cogumelo", true},          {Callback::Enter, "Enemy", true},
        {Callback::Enter, "EnemySpike", true},        {Callback::Enter, "EnemyFly", k.turnsAtEnemyFly},
        {Callback::Trigger, "Wall2", true},           {Callback::Trigger, "Wall", false},
        {Callback::Enter, "Wall2", false},            {Callback::Enter, "Floor", false},
        {Callback::Exit, "Wall", false},              {Callback::Enter, "Player", true},
        {Callback::Trigger, "Player", false},         {Callback::Enter, "WallPlataforma", false},
    };
    for (const Contact& c : contacts) {
      SCOPED_TRACE(std::string(k.name) + " / " + c.tag);
      TestGame game;
      game::Walker& w = k.place(game, {0, 0, 0}, 0);
      game.step();
      touch(w, c.how, test::tagged(game, c.tag, {0, 0, 0}));
      EXPECT_EQ(w.direction, !c.turns);
      game.step();
      // The lookup works only while Kind::name equals T::kClassName, the name placeEnemy gives the
      // object.
      EXPECT_EQ(game.scene().find(k.name), &w.object()) << "still there";
      EXPECT_FALSE(test::aftermath(game, w).morreu);
    }
  }
}

// Each contact flips `direction` at once, with no limit per step: true to false at the wall, then
// false to true at the enemy.
TEST(EnemiesGroundWalkers, TwoTurningContactsInOneStepKeepTheSense) {
  TestGame game;
  game::Walker& w = kKinds[0].place(game, {0, 0, 0}, 0);
  game.step();
  w.onCollisionEnter(test::tagged(game, "Wall"));
  w.onCollisionEnter(test::tagged(game, "Enemy"));
  EXPECT_TRUE(w.direction);
}

TEST(EnemiesGroundWalkers, OnlyStompableKindsDieUnderAGirlMoreThanOneUnitAbove) {
  for (const Kind& k : kKinds) {
    // The limit is strict. With the walker at y 2 and no gravity, 2 + 1.0 is exact in float, so
    // the first case differs by precisely 1 and must survive.
    for (float above : {1.0f, 1.01f, 2.0f}) {
      SCOPED_TRACE(std::string(k.name) + " above " + std::to_string(above));
      TestGame game;
      game::Walker& w = k.place(game, {3, 2, 0}, 0);
      // Taken while the walker is alive: after the last step `w` may refer to a removed object,
      // and only the ref can still be asked.
      eng::ObjectRef ref = w.object().ref();
      game.step();
      // Read after the step, since a walking enemy need not stand at x 3 any more when the contact
      // comes.
      const eng::Vec3 at = w.object().position();
      w.onCollisionEnter(test::tagged(game, "Player", {3, 2 + above, 0}));
      const bool dies = k.stompable && above > 1.0f;
      const test::Aftermath a = test::aftermath(game, w);
      EXPECT_FALSE(w.direction) << "stomped or not, it turns back";
      EXPECT_EQ(a.morreu, dies);
      EXPECT_EQ(a.trigger, dies);
      EXPECT_EQ(a.ownPlayed, dies ? 1 : 0);
      EXPECT_EQ(a.burst, dies);
      if (dies) {
        EXPECT_EQ(a.speed, 0);
        EXPECT_EQ(w.explosionLocal, (eng::Vec2{at.x, at.y}));
        // The contact has already set `direction` to false, yet the burst has zero angles: it
        // takes the rotation the walker had while still facing right.
        EXPECT_EQ(game.scene().find(test::kBurstName)->eulerAngles(), (eng::Vec3{0, 0, 0}));
      }
      game.step();
      EXPECT_EQ(static_cast<bool>(ref), !dies) << "a stomp removes it at the end of the frame";
    }
  }
}

// The expected lifetime is the dying time plus one frame, with a frame of tolerance. For the crab
// that is 0.2 s and a sixtieth; for a rat, with 0, just the sixtieth.
TEST(EnemiesGroundWalkers, EggsAndPunchesKillEachKindItsOwnWay) {
  for (const Kind& k : kKinds) {
    for (const char* weapon : {"Ovo", "Pancada"}) {
      SCOPED_TRACE(std::string(k.name) + " / " + weapon);
      TestGame game;
      game::Walker& w = k.place(game, {0, 0, 0}, 0);
      eng::ObjectRef ref = w.object().ref();
      game.step();
      w.onTriggerEnter(test::tagged(game, weapon, {0, 0, 0}));
      const test::Aftermath a = test::aftermath(game, w);
      EXPECT_TRUE(a.morreu);
      EXPECT_TRUE(a.trigger) << "it stops blocking";
      EXPECT_EQ(a.speed, 0);
      EXPECT_EQ(a.ownPlayed, k.hitSound ? 1 : 0);
      EXPECT_EQ(a.burst, k.hitRemovedAfter == 0);
      // Gone at the end of the next frame step, or after its dying time.
      EXPECT_NEAR(test::secondsUntilGone(game, ref), k.hitRemovedAfter + test::kFrame, test::kFrame + 1e-6);
    }
  }
}

TEST(EnemiesGroundWalkers, ADyingCrabStandsStillUntilItGoes) {
  TestGame game;
  // Index 3 is the Siri row, so reordering kKinds would change what is tested here.
  game::Walker& w = kKinds[3].place(game, {0, 0, 0}, 0);
  eng::ObjectRef ref = w.object().ref();
  game.step(5);
  w.onTriggerEnter(test::tagged(game, "Ovo"));
  const float x = w.object().position().x;
  // Six steps are 0.1 s, half the crab's dying time of 0.2 s, so it must still exist when its
  // position is read again.
  game.step(6);
  ASSERT_TRUE(ref);
  EXPECT_EQ(w.object().position().x, x);
}

TEST(EnemiesGroundWalkers, PitsRemoveEveryKindWithoutEffectOrSound) {
  for (const Kind& k : kKinds) {
    struct Case {
      Callback how;
      const char* tag;
      bool removed;
    };
    // The tag is compared with its case: Killhole removes the walker through either callback,
    // KillHole through neither.
    for (const Case& c : {Case{Callback::Enter, "Killhole", true}, Case{Callback::Trigger, "Killhole", true},
                          Case{Callback::Enter, "KillHole", false}, Case{Callback::Trigger, "KillHole", false}}) {
      SCOPED_TRACE(std::string(k.name) + " / " + c.tag);
      TestGame game;
      game::Walker& w = k.place(game, {0, 0, 0}, 0);
      eng::ObjectRef ref = w.object().ref();
      game.step();
      touch(w, c.how, test::tagged(game, c.tag));
      game.step();
      EXPECT_EQ(static_cast<bool>(ref), !c.removed);
      // Asked of the game and not through test::aftermath, which reads the walker's own components
      // and so needs it alive.
      EXPECT_EQ(test::timesPlayed(game, test::kOwnClip), 0);
      EXPECT_EQ(game.scene().find(test::kBurstName), nullptr);
    }
  }
}

TEST(EnemiesGroundWalkers, EveryKindWalksToATurningMarkerAndBack) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    TestGame game;
    game::Walker& w = k.place(game, {0, 0, 0}, 0);
    eng::GameObject& marker = test::tagged(game, "Wall2", {2, 0, 0});
    test::addBox(marker, true, {0.2f, 3});
    float rightmost = 0;
    // Ninety steps at speed 2 are 3 units of way. The marker's near side is at 1.9 and the
    // walker's half width 0.45, so it turns near 1.45 and has about 1.55 left, ending close to its
    // start.
    for (int i = 0; i < 90; ++i) {
      game.step();
      rightmost = std::max(rightmost, w.object().position().x);
    }
    EXPECT_GT(rightmost, 1.2f);
    EXPECT_LT(rightmost, 1.8f);
    EXPECT_FALSE(w.direction);
    EXPECT_LT(w.object().position().x, 0.5f) << "walked back";
    EXPECT_EQ(w.object().eulerAngles(), (eng::Vec3{0, 180, 0}));
  }
}

TEST(EnemiesGroundWalkers, TheChangingRatTakesTheBeeLookAtFourSecondsAndTheSnakeAtEight) {
  TestGame game;
  auto& rat = test::placeEnemy<game::RatoMudaContoller>(game, {0, 0, 0});
  eng::Animator& animator = *rat.object().get<eng::Animator>();
  std::string error;
  animator.controller = game.resources.animatorController("Rato", error);
  const eng::AnimatorControllerRef bee = game.resources.animatorController("Abelha", error);
  const eng::AnimatorControllerRef snake = game.resources.animatorController("Cobra", error);
  ASSERT_TRUE(bee && snake) << error;
  const eng::AnimatorControllerRef own = animator.controllerRef();

  // The steps add up to 238, 242, 272, 472 and 482, or 3.97, 4.03, 4.53, 7.87 and 8.03 s, so each
  // change is checked closely on both sides.
  game.step(238);  // 3.97 s
  EXPECT_EQ(animator.controllerRef(), own);
  game.step(4);  // past 4 s
  EXPECT_EQ(animator.controllerRef(), bee);
  const float clipTime = animator.clipTime();
  game.step(30);
  EXPECT_GT(animator.clipTime(), clipTime) << "set once, not restarted every step";
  game.step(200);  // 7.9 s
  EXPECT_EQ(animator.controllerRef(), bee);
  game.step(10);
  EXPECT_EQ(animator.controllerRef(), snake);
  game.step(600);
  EXPECT_EQ(animator.controllerRef(), snake) << "the counter never resets";
  // 1082 is the sum of all steps above, including the last 600.
  EXPECT_NEAR(rat.intervalCount, 1082 / 60.0f, 0.01f);
}

TEST(EnemiesGroundWalkers, TheChangingRatLooksTheSameWhilePaused) {
  TestGame game;
  auto& rat = test::placeEnemy<game::RatoMudaContoller>(game, {0, 0, 0});
  // Set before the first step, so exact zeros can be expected. Unpaused, 600 steps would be 10 s,
  // past both changes of look.
  game.runtime.time().setTimeScale(0);
  game.step(600);
  EXPECT_EQ(rat.intervalCount, 0);
  EXPECT_EQ(rat.object().position().x, 0);
}

TEST(EnemiesGroundWalkers, AMissingLookIsReportedOnceAndTheRatWalksOn) {
  TestGame game(DREAMHOP_SOURCE_DIR "/tests/game/no-such-data-folder");
  auto& rat = test::placeEnemy<game::RatoMudaContoller>(game, {0, 0, 0});
  rat.speed = 1;
  // Ten seconds go well beyond the 4 s mark, so a report repeated every step would be counted
  // hundreds of times. At speed 1 the rat, which starts leftwards, covers about 10 units.
  game.step(600);
  int reports = 0;
  for (const auto& line : game.log.captured()) reports += line.find("animation set \"Abelha\"") != std::string::npos;
  EXPECT_EQ(reports, 1);
  EXPECT_LT(rat.object().position().x, -9);
}

}  // namespace
