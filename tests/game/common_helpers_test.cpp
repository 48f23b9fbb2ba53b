// The helpers that many behaviours share: level names, the puzzle test, timers, the stomp
// test, and designer fields declared on a base class.
#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "game/common/float_timer.h"
#include "game/common/level_code.h"
#include "game/common/puzzle_progress.h"
#include "game/common/stomp.h"
#include "tests/support/test_game.h"

namespace {

TEST(LevelCode, CodesAndNumbersConvertBothWaysAndRefuseTheRest) {
  struct Case {
    const char* code;
    int number;
    int scene;
  };
  // The number is the world times ten plus the level, so "3-8" gives 38. The scene does not follow
  // from either: "1-1" is scene 41 while "1-2" is scene 6, so it has to be listed.
  for (const Case& c : {Case{"1-1", 11, 41}, Case{"1-2", 12, 6}, Case{"1-8", 18, 12}, Case{"2-1", 21, 42},
                        Case{"2-2", 22, 15}, Case{"3-2", 32, 24}, Case{"3-8", 38, 30}, Case{"4-1", 41, 44},
                        Case{"4-8", 48, 39}}) {
    SCOPED_TRACE(c.code);
    const auto id = game::levelFromCode(c.code);
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(id->number(), c.number);
    EXPECT_EQ(id->code(), c.code);
    EXPECT_EQ(game::levelFromNumber(c.number), id);
    EXPECT_EQ(game::levelScene(*id), c.scene);
  }
  // World 5 has a first level and no second, so "5-2" is refused although "5-1" is accepted below.
  // A code must match whole: the trailing space in "1-1 " is enough to refuse it.
  for (const char* bad : {"", "1", "1-9", "0-1", "5-2", "1_1", "11", "1-1 ", "a-b"}) {
    EXPECT_FALSE(game::levelFromCode(bad).has_value()) << bad;
  }
  // 10, 19, 20 and 49 fall in the gaps between the worlds, whose levels end in 1 to 8. 51 is
  // refused here even though "5-1" is a valid code.
  for (int bad : {0, 10, 19, 20, 49, 51, -11}) EXPECT_FALSE(game::levelFromNumber(bad).has_value()) << bad;
  // After level 8 the next world starts at level 1, and the step from 4-8 leads out of the four
  // full worlds to 5-1.
  EXPECT_EQ(game::levelFromCode("1-8")->next().code(), "2-1");
  EXPECT_EQ(game::levelFromCode("4-8")->next().code(), "5-1");
  EXPECT_EQ(game::levelFromCode("5-1")->world, 5);
}

TEST(PuzzleProgress, CompleteOnlyWhenEveryLevelHoldsItsPiece) {
  test::TestGame game;
  eng::Store& store = game.store;
  // Odd levels hold 3 and even ones 4, four of each, which gives the 4 expected of dollsWon. Both
  // values count as a piece held.
  for (int level = 1; level <= 8; ++level) store.setInt("level2-" + std::to_string(level), level % 2 ? 3 : 4);
  EXPECT_TRUE(game::isPuzzleComplete(store, 2));
  EXPECT_FALSE(game::isPuzzleComplete(store, 1));
  EXPECT_EQ(game::dollsWon(store, 2), 4);
  // One level lowered to 0, 1 or 2 undoes the puzzle while the other seven keep their pieces.
  for (int open : {0, 1, 2}) {
    store.setInt("level2-5", open);
    EXPECT_FALSE(game::isPuzzleComplete(store, 2)) << open;
  }
  // A level without a stored value counts as not won, the same as a stored 0.
  store.deleteKey("level2-5");
  EXPECT_FALSE(game::isPuzzleComplete(store, 2));
}

TEST(FloatTimer, FiresAtTheFirstStepThatReachesThePeriodAndStartsAgain) {
  game::FloatTimer atLeast;
  game::FloatTimer moreThan;
  int atLeastFired = 0;
  int moreThanFired = 0;
  // Quarter seconds are exact in binary, so the boundary step is a real tie.
  for (int i = 0; i < 8; ++i) {
    // tick fires on the fourth step, when the sum equals 1.0, starts from 0 and fires again on the
    // eighth. tickStrict lets that tie pass and fires on the fifth step instead.
    atLeastFired += atLeast.tick(0.25f, 1.0f) ? 1 : 0;
    moreThanFired += moreThan.tickStrict(0.25f, 1.0f) ? 1 : 0;
  }
  EXPECT_EQ(atLeastFired, 2);   // at 1.0 and 2.0
  EXPECT_EQ(moreThanFired, 1);  // at 1.25; the next would come at 2.5
  // The eighth step fired, so the timer has just been set back to 0.
  EXPECT_EQ(atLeast.elapsed, 0.0f);
}

TEST(Stomp, CountsOnlyMoreThanOneUnitAbove) {
  test::TestGame game;
  eng::GameObject& girl = game.make("Player", "Player", {0, 2.0f, 0});
  eng::GameObject& exactlyOne = game.make("a", "Enemy", {0, 1.0f, 0});
  eng::GameObject& below = game.make("b", "Enemy", {0, 0.5f, 0});
  // The gap is 2.0 - 1.0, exactly one unit, and does not count; the one below it, 1.5, does.
  EXPECT_FALSE(game::isStomp(girl, exactlyOne));
  EXPECT_TRUE(game::isStomp(girl, below));
}

// A family base declares its field once; each class over it lists it.
struct WalkerBase : eng::Component {
  float speed = 3;
  int hits = 0;
  // Adds the argument instead of counting calls, so the test can see that the 2 it sends arrives.
  void Hit(int n) { hits += n; }
};
struct SomeWalker : WalkerBase {
  static constexpr const char* kClassName = "SomeWalker";
  static void describe(eng::ClassBuilder<SomeWalker>& c) {
    // Both pointers have WalkerBase as their class, not SomeWalker, so the builder has to accept
    // members of a base.
    c.field("speed", &WalkerBase::speed).message("Hit", &WalkerBase::Hit);
  }
};

TEST(ClassBuilder, AcceptsFieldsAndMessagesOfABaseClass) {
  const eng::ClassInfo& info = eng::classInfo<SomeWalker>();
  const eng::FieldInfo* speed = info.field("speed");
  ASSERT_NE(speed, nullptr);
  // The 3 comes from the initialiser in WalkerBase and is read before the test makes a walker of
  // its own.
  EXPECT_EQ(std::get<float>(info.defaultValue(*speed)), 3.0f);
  SomeWalker walker;
  EXPECT_EQ(speed->set(walker, eng::FieldValue{7.5f}, {}), "");
  EXPECT_EQ(walker.speed, 7.5f);
  info.messages.at("Hit")(walker, eng::MessageArg{2});
  EXPECT_EQ(walker.hits, 2);
}

}  // namespace
