// The pickups and the extra-life sign, run headless on the real runtime.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/player_objects/bala.h"
#include "game/player_objects/bala_noite.h"
#include "game/player_objects/boneca.h"
#include "game/player_objects/check_point_flag.h"
#include "game/player_objects/galinha.h"
#include "game/player_objects/gato.h"
#include "game/player_objects/health.h"
#include "game/player_objects/life_gain.h"
#include "game/player_objects/puzzle.h"
#include "game/player_objects/star.h"
#include "game/player_objects/urso.h"
#include "tests/game/behaviour_test_helpers.h"

namespace {

using test::addBody;
using test::addBox;
using test::kFrame;
using test::makeGirl;
using test::TestGame;

// A pickup as a level places it: a trigger with an animator and its sound.
template <class T>
T& placeItem(TestGame& game, const std::string& tag, eng::Vec3 at, float speed = 0) {
  // The item's kind serves as both its name and its tag.
  eng::GameObject& o = game.make(tag, tag, at);
  addBox(o, true);
  o.add<eng::Animator>();
  test::addSound(o, "candy.wav");
  T& item = o.add<T>();
  // Sets the speed just for item classes that have such a member; for the rest the argument is
  // dropped and the same helper still compiles. It happens before the first frame step.
  if constexpr (requires(T& t) { t.speed; }) item.speed = speed;
  return item;
}

// Lets items of unrelated classes share one table. The place function hides the concrete type and
// returns the component, through which a test reaches the object and its animator.
struct ItemKind {
  const char* name;
  std::function<eng::Component&(TestGame&, eng::Vec3, float)> place;
  const char* takenParameter;  // empty for the star
};

// The lambda keeps the name as a bare pointer, which holds up because the callers pass string
// literals. The same text labels the table entry and becomes the item's name and tag.
template <class T>
ItemKind kind(const char* name, const char* parameter) {
  return {name, [name](TestGame& g, eng::Vec3 at, float speed) -> eng::Component& {
            return placeItem<T>(g, name, at, speed);
          },
          parameter};
}

// Several tests look entries up by name and use the result of the search without checking it, so a
// name used there must be present here and must be unique.
const ItemKind kItems[] = {
    kind<game::Health>("Health", "healthTaked"),   kind<game::Boneca>("Boneca", "BonecaTaked"),
    kind<game::Galinha>("Galinha", "GalinhaTaked"), kind<game::Gato>("Gato", "GatoTaked"),
    kind<game::Urso>("Urso", "UrsoTaked"),          kind<game::Puzzle>("Puzzle", "PuzzleTaked"),
    kind<game::Bala>("Bala", "balaTaked"),          kind<game::BalaNoite>("BalaNoite", "balaTaked"),
    kind<game::Star>("Star", ""),
};

TEST(ObjectsPickup, TheGirlTakesAnItemAndItGoesHalfASecondLater) {
  for (const ItemKind& k : kItems) {
    SCOPED_TRACE(k.name);
    TestGame game;
    eng::Component& item = k.place(game, {0, 0, 0}, 0);
    // Taken while the item still exists, since the item removes itself later and the component
    // reference is then no longer usable.
    const eng::ObjectRef ref = item.object().ref();
    makeGirl(game, {0, 0, 0});
    game.step();
    if (*k.takenParameter != '\0') {
      EXPECT_TRUE(item.object().get<eng::Animator>()->getBool(k.takenParameter));
    }
    EXPECT_EQ(test::timesPlayed(game, "candy.wav"), 1);
    // Counted from the end of the step in which she touched the item, so the half second runs from
    // the touch.
    const double rest = test::secondsUntilGone(game, ref);
    ASSERT_GE(rest, 0);
    EXPECT_NEAR(rest, 0.5, kFrame + 1e-4);
  }
}

TEST(ObjectsPickup, SomethingElseTouchingAnItemLeavesItAlone) {
  for (const ItemKind& k : kItems) {
    SCOPED_TRACE(k.name);
    TestGame game;
    eng::Component& item = k.place(game, {0, 0, 0}, 0);
    const eng::ObjectRef ref = item.object().ref();
    eng::GameObject& rat = game.make("Rato", "Enemy", {0, 0, 0});
    addBody(rat);
    addBox(rat, false);
    // A full second, twice the time after which a taken item is gone, so a late removal would be
    // noticed too.
    game.step(60);
    EXPECT_TRUE(ref);
    if (*k.takenParameter != '\0') {
      EXPECT_FALSE(item.object().get<eng::Animator>()->getBool(k.takenParameter));
    }
    EXPECT_EQ(test::timesPlayed(game, "candy.wav"), 0);
  }
}

TEST(ObjectsPickup, TheHeartKnowsTheGirlByNameTheOthersByTag) {
  struct Case {
    const char* item;
    const char* toucherName;
    const char* toucherTag;
    bool reacts;
  };
  // The cases change the name and the tag separately. "Ana" tagged Player is ignored by the heart
  // but takes the doll, and an untagged "Player" does the reverse.
  const Case cases[] = {
      {"Health", "Player", "Player", true},    {"Health", "Ana", "Player", false},
      {"Health", "Player", "Untagged", true},  {"Boneca", "Ana", "Player", true},
      {"Boneca", "Player", "Untagged", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " touched by " + c.toucherName + "/" + c.toucherTag);
    TestGame game;
    const ItemKind& k = *std::find_if(std::begin(kItems), std::end(kItems),
                                      [&](const ItemKind& i) { return std::string(i.name) == c.item; });
    eng::Component& item = k.place(game, {0, 0, 0}, 0);
    const eng::ObjectRef ref = item.object().ref();
    eng::GameObject& toucher = makeGirl(game, {0, 0, 0}, 0, c.toucherName);
    // Replaces the tag before the first frame step, so the very first contact already sees the one
    // under test.
    toucher.setTag(c.toucherTag);
    game.step();
    EXPECT_EQ(item.object().get<eng::Animator>()->getBool(k.takenParameter), c.reacts);
    EXPECT_EQ(test::timesPlayed(game, "candy.wav"), c.reacts ? 1 : 0);
    // Forty steps are about 0.67 seconds, past the half second a taken item has left.
    game.step(40);
    EXPECT_EQ(static_cast<bool>(ref), !c.reacts);
  }
}

// The item moves down for half a period and then back up. At speed 2 the lowest point is therefore
// -2 for Health with its 1.0 second, and -1 for those with 0.5.
TEST(ObjectsBobbing, ItemsBobFirstDownBySpeedTimesTheirHalfPeriod) {
  struct Case {
    const char* name;
    double halfPeriod;
  };
  const float speed = 2;
  for (const Case& c : {Case{"Health", 1.0}, Case{"Boneca", 0.5}, Case{"Galinha", 0.5}, Case{"Gato", 0.5},
                        Case{"Urso", 0.5}}) {
    SCOPED_TRACE(c.name);
    TestGame game;
    const ItemKind& k = *std::find_if(std::begin(kItems), std::end(kItems),
                                      [&](const ItemKind& i) { return std::string(i.name) == c.name; });
    eng::GameObject& item = k.place(game, {0, 0, 0}, speed).object();
    game.step();
    EXPECT_LT(item.position().y, 0) << "the first move is downward";
    float low = 0, high = 0;
    // 240 steps are four seconds: two full periods for Health and four for the others, enough to
    // show a drift that builds up from one bob to the next.
    for (int i = 0; i < 240; ++i) {
      game.step();
      low = std::min(low, item.position().y);
      high = std::max(high, item.position().y);
    }
    // Turning a step early or late moves the extremes, so two steps of travel are allowed: 2 * 2 /
    // 60, about 0.067.
    const float tolerance = 2 * speed * static_cast<float>(kFrame) + 1e-4f;
    EXPECT_NEAR(low, -speed * c.halfPeriod, tolerance);
    EXPECT_NEAR(high, 0, tolerance) << "it never rises above where it was placed";
  }
}

TEST(ObjectsBobbing, TheHeartStopsWhenTakenTheOthersBobOnUntilTheyGo) {
  for (const char* name : {"Health", "Boneca", "Galinha", "Gato", "Urso"}) {
    SCOPED_TRACE(name);
    TestGame game;
    const ItemKind& k = *std::find_if(std::begin(kItems), std::end(kItems),
                                      [&](const ItemKind& i) { return std::string(i.name) == name; });
    eng::GameObject& item = k.place(game, {0, 0, 0}, 2).object();
    makeGirl(game, {0, 0, 0}, 0, "Player", {3, 3});
    game.step();
    const float takenAt = item.position().y;
    // Twenty steps at speed 2 lower an item by about 0.67, more than the 0.5 checked below. They
    // last a third of a second, so the bob has not turned upward yet and the taken item still
    // exists.
    game.step(20);
    if (std::string(name) == "Health") {
      EXPECT_EQ(item.position().y, takenAt);
    } else {
      EXPECT_LT(item.position().y, takenAt - 0.5f);
    }
  }
}

TEST(ObjectsCandy, EveryCandyTakesOneOfTheFourTints) {
  const eng::Color tints[] = {eng::Color::fromBytes(255, 235, 4), eng::Color::fromBytes(0, 255, 0),
                              eng::Color::fromBytes(255, 0, 0), eng::Color::fromBytes(242, 148, 0)};
  TestGame game;
  std::vector<game::Bala*> candies;
  for (int i = 0; i < 40; ++i) {
    eng::GameObject& o = game.make("Bala", "Bala", {static_cast<float>(i) * 2, 0, 0});
    // This colour is none of the four tints, so a candy that was never tinted fails the
    // comparison.
    o.add<eng::SpriteRenderer>().color = eng::Color{0.1f, 0.2f, 0.3f, 1};
    candies.push_back(&o.add<game::Bala>());
  }
  game.step();
  std::set<int> seen;
  for (game::Bala* candy : candies) {
    // The two range checks must come before the lookup below, because colorBala counts from 1 and
    // is used as an index after subtracting 1.
    ASSERT_GE(candy->colorBala, 1);
    ASSERT_LE(candy->colorBala, 4);
    seen.insert(candy->colorBala);
    EXPECT_EQ(candy->object().get<eng::SpriteRenderer>()->color, tints[candy->colorBala - 1]);
  }
  // If the tints are equally likely, one given tint is missing from forty candies with a chance of
  // 0.75 to the power 40, about 1 in 100,000.
  EXPECT_EQ(seen.size(), 4u) << "all four tints turn up among forty candies";
}

TEST(ObjectsCandy, TheNightCandyKeepsItsColour) {
  TestGame game;
  eng::GameObject& o = game.make("BalaNoite", "Bala");
  const eng::Color own{0.1f, 0.2f, 0.3f, 0.9f};
  o.add<eng::SpriteRenderer>().color = own;
  auto& candy = o.add<game::BalaNoite>();
  game.step();
  EXPECT_EQ(o.get<eng::SpriteRenderer>()->color, own);
  // Zero lies outside the 1 to 4 that a tinted candy holds, so no tint was chosen.
  EXPECT_EQ(candy.colorBala, 0);
}

TEST(ObjectsCandy, ACandyWithoutASpriteIsLoggedAndStillWorks) {
  TestGame game;
  eng::GameObject& o = game.make("Bala", "Bala");
  auto& candy = o.add<game::Bala>();
  candy.speed = 2;
  game.step(3);
  // Three steps at 2 degrees each: the spin goes on although there is no sprite to tint.
  EXPECT_NEAR(o.eulerAngles().z, 6, 1e-4f);
  bool logged = false;
  for (const auto& line : game.log.captured()) logged = logged || line.find("SpriteRenderer") != std::string::npos;
  EXPECT_TRUE(logged);
}

// Pausing as the platform controller does: time scale 0 and "OnPauseGame" to everyone.
void pause(TestGame& game, bool paused) {
  game.runtime.time().setTimeScale(paused ? 0.0f : 1.0f);
  // The message goes out in addition to the time scale because the two act separately: the candies
  // listen to the message and not to the scale. 1 pauses, and the 2 resumes by being something
  // other than 1.
  game.scene().broadcast("OnPauseGame", paused ? 1 : 2);
}

TEST(ObjectsCandy, CandiesStopSpinningWhilePausedThePuzzleAndATakenStarDoNot) {
  TestGame game;
  eng::GameObject& bala = placeItem<game::Bala>(game, "Bala", {0, 0, 0}, 3).object();
  eng::GameObject& noite = placeItem<game::BalaNoite>(game, "BalaNoite", {5, 0, 0}, 3).object();
  eng::GameObject& puzzle = placeItem<game::Puzzle>(game, "Puzzle", {10, 0, 0}, 4).object();
  eng::GameObject& star = placeItem<game::Star>(game, "Star", {15, 0, 0}).object();
  // She stands on the star, and the other items are at least 5 units away, so the star is the one
  // she takes.
  makeGirl(game, {15, 0, 0});

  game.step(10);
  EXPECT_NEAR(bala.eulerAngles().z, 30, 1e-3f) << "3 degrees per frame step about the depth axis";
  EXPECT_NEAR(noite.eulerAngles().z, 30, 1e-3f);
  EXPECT_NEAR(puzzle.eulerAngles().y, -40, 1e-3f) << "backwards about the vertical axis";
  // Kept as a measured value, so the check after the pause does not depend on the step in which
  // the contact was first noticed.
  const float starTurn = star.eulerAngles().z;
  EXPECT_GT(starTurn, 0) << "the taken star spins";

  pause(game, true);
  // Five paused steps turn the puzzle by 5 * 4 = 20 degrees and the star by 5 * 20 = 100, while
  // the candies hold their angle. The star is still there because its half second has not run out.
  game.step(5);
  EXPECT_NEAR(bala.eulerAngles().z, 30, 1e-3f);
  EXPECT_NEAR(noite.eulerAngles().z, 30, 1e-3f);
  EXPECT_NEAR(puzzle.eulerAngles().y, -60, 1e-3f);
  EXPECT_NEAR(star.eulerAngles().z, starTurn + 100, 1e-3f);

  pause(game, false);
  game.step(5);
  // 30 + 5 * 3 = 45: the candies go on from where they stopped and do not make up for the paused
  // steps.
  EXPECT_NEAR(bala.eulerAngles().z, 45, 1e-3f);
  EXPECT_NEAR(noite.eulerAngles().z, 45, 1e-3f);
}

TEST(ObjectsCandy, OnlyThePauseMessageStopsTheSpin) {
  TestGame game;
  auto& bala = placeItem<game::Bala>(game, "Bala", {0, 0, 0}, 3);
  game.runtime.time().setTimeScale(0);
  // The spin is counted in frame steps and not in game time, so four steps give 4 * 3 = 12 degrees
  // even with time standing still.
  game.step(4);
  EXPECT_NEAR(bala.object().eulerAngles().z, 12, 1e-3f) << "a time scale of 0 alone does not stop it";
  bala.object().sendMessage("OnPauseGame", 1);
  EXPECT_TRUE(bala.inPause);
  bala.object().sendMessage("OnPauseGame", 7);
  EXPECT_FALSE(bala.inPause) << "only 1 means paused";
}

TEST(ObjectsStar, StaysStillUntilTakenThenSpinsTwentyDegreesPerFrameStep) {
  TestGame game;
  auto& star = placeItem<game::Star>(game, "Star", {0, 0, 0});
  game.step(10);
  EXPECT_EQ(star.object().eulerAngles().z, 0);
  EXPECT_FALSE(star.taked);

  makeGirl(game, {0, 0, 0});
  game.step();
  ASSERT_TRUE(star.taked);
  // The reference angle is read after the star is taken, so just the three steps that follow
  // count: 3 * 20 = 60.
  const float first = star.object().eulerAngles().z;
  game.step(3);
  EXPECT_NEAR(star.object().eulerAngles().z, first + 60, 1e-3f);
}

TEST(ObjectsLifeGain, RisesThreePointFourUnitsThenIsGone) {
  TestGame game;
  eng::GameObject& sign = game.make("LifeGain", "Untagged", {4, 2, 0});
  sign.add<game::LifeGain>();
  const eng::ObjectRef ref = sign.ref();
  float lastY = 2;
  int frames = 0;
  // The limit of 300 steps ends the loop if the sign never goes; the check after it then fails.
  while (frames < 300) {
    game.step();
    ++frames;
    // Leaves before the position is read, because sign refers to an object that no longer exists
    // once the ref is empty. lastY thus keeps the last height seen.
    if (!ref) break;
    lastY = sign.position().y;
  }
  ASSERT_FALSE(ref);
  EXPECT_NEAR(frames * kFrame, 1.7, kFrame + 1e-4);
  // 3.4 units in 1.7 seconds are 2 units per second, or 0.033 per step. The tolerance of 0.04
  // covers the one step of rise that may go unseen at removal.
  EXPECT_NEAR(lastY - 2, 3.4f, 0.04f);
}

// The checkpoint flag rises with its sound when the girl passes it, once; a level loaded again
// at the checkpoint shows it raised from the start, silently.
TEST(ObjectsCheckPointFlag, RisesWhenTheGirlPassesAndStaysRaisedAfterAReload) {
  for (bool reloadedThere : {false, true}) {
    SCOPED_TRACE(reloadedThere ? "loaded at the checkpoint" : "a new attempt");
    TestGame game;
    // Stored before the flag is made, so the value is already there when the flag starts.
    if (reloadedThere) game.store.setInt("checkPoint", 1);
    eng::GameObject& flag = game.make("CheckPoint", "CheckPoint", {0, 0, 0});
    addBox(flag, true, {1, 6});
    auto& animator = flag.add<eng::Animator>();
    test::addSound(flag, "checkpoint.wav");
    flag.add<game::CheckPointFlag>();
    game.step(1);
    // Checked before there is a girl in the scene, so a raised flag here can come from the stored
    // checkpoint alone.
    EXPECT_EQ(animator.getBool("Raised"), reloadedThere);
    eng::GameObject& girl = makeGirl(game, {-4, 1, 0});
    girl.get<eng::Rigidbody2D>()->setVelocity({10, 0});
    // At 10 units per second, 40 steps carry her about 6.7 units, from -4 to beyond the flag's
    // box, which is 1 wide around 0.
    game.step(40);
    EXPECT_TRUE(animator.getBool("Raised"));
    EXPECT_EQ(test::timesPlayed(game, "checkpoint.wav"), reloadedThere ? 0 : 1);
    // Puts her back in front of the flag for a second pass, which must not play the sound again.
    girl.setPosition({-4, 1, 0});
    game.step(40);
    EXPECT_EQ(test::timesPlayed(game, "checkpoint.wav"), reloadedThere ? 0 : 1) << "heard once";
  }
}

}  // namespace
