// The loading screens: the six-second wait, the level each number loads, the bonus choice of
// the first levels, the screen that stays for a number that names no level, and the short
// wait before scene 4.
#include <gtest/gtest.h>

#include <string>

#include "game/menus/loading.h"
#include "game/menus/loading_before_ads.h"
#include "tests/game/menus_flow_fixture.h"

namespace {

using test::FlowGame;

// The target for a level number is first checked directly through loadingTarget, then through the
// screen itself, which reads currentLevel from the store, waits and asks for the scene. The store
// must therefore be filled before the first step. The provider loads empty scenes, so the build
// index is the result; the component is gone after the change and must not be read again.
constexpr int kAllPieces[8] = {3, 4, 3, 4, 3, 5, 3, 3};

TEST(MenusFlowLoading, EachLevelNumberLoadsItsScene) {
  struct Case {
    int number;
    int scene;
  };
  const Case cases[] = {{11, 40}, {12, 6}, {18, 12}, {21, 42}, {22, 15}, {28, 21}, {31, 43},
                        {32, 24}, {38, 30}, {41, 44}, {42, 33}, {48, 39}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    FlowGame game;
    // The store is empty here, so no puzzle is complete and the first levels give their ordinary
    // scenes.
    EXPECT_EQ(game::loadingTarget(c.number, game.store), c.scene);
    // Levels 2 to 8 follow 9 x (world - 1) + level + 4.
    if (c.number % 10 != 1) {
      EXPECT_EQ(c.scene, 9 * (c.number / 10 - 1) + c.number % 10 + 4);
    }
  }
  // Valid numbers have a world of 1 to 4 as tens and a level of 1 to 8 as units. 110 and -11 show
  // that the whole number counts, not just its last digits.
  for (int none : {0, 10, 19, 20, 29, 49, 50, 51, -11, 110}) {
    FlowGame game;
    EXPECT_FALSE(game::loadingTarget(none, game.store)) << none;
  }
}

TEST(MenusFlowLoading, TheFirstLevelsOfWorldsTwoToFourTakeTheBonusWhenThePuzzleIsComplete) {
  struct Case {
    int world;
    bool complete;
    int scene;
  };
  for (const Case& c : {Case{2, true, 46}, Case{2, false, 42}, Case{3, true, 47}, Case{3, false, 43},
                        Case{4, true, 48}, Case{4, false, 44}}) {
    SCOPED_TRACE(std::to_string(c.world) + (c.complete ? " complete" : " incomplete"));
    FlowGame game;
    int values[8];
    for (int l = 0; l < 8; ++l) values[l] = kAllPieces[l];
    // A piece needs 3 or more; a single 2 among the eight is enough to lose the bonus.
    if (!c.complete) values[5] = 2;  // seven pieces and one level won with the doll only
    game.setLevels(c.world, values);
    game.store.setInt("currentLevel", 10 * c.world + 1);
    game.make("Loading").add<game::Loading>();
    // The cap of 400 frames leaves room beyond the 360 of the wait.
    game.stepUntilSceneChanges(400);
    EXPECT_EQ(game.sceneIndex(), c.scene);
  }
}

TEST(MenusFlowLoading, WorldOnesFirstLevelAlwaysGoesThroughTheStory) {
  FlowGame game;
  // A complete puzzle, which in worlds 2 to 4 would change the scene, makes no difference here.
  game.setLevels(1, kAllPieces);
  game.store.setInt("currentLevel", 11);
  game.make("Loading").add<game::Loading>();
  game.stepUntilSceneChanges(400);
  EXPECT_EQ(game.sceneIndex(), 40);
}

TEST(MenusFlowLoading, TheWaitIsSixSeconds) {
  FlowGame game;
  game.store.setInt("currentLevel", 12);
  auto& loading = game.make("Loading").add<game::Loading>();
  // Two frames short of 6 s, so the component still exists and its timer can be read.
  game.step(358);
  EXPECT_EQ(game.sceneIndex(), FlowGame::kStartScene);
  EXPECT_LT(loading.interval, 6.0f);
  const int frames = game.stepUntilSceneChanges(600);  // the screen is gone with its scene
  EXPECT_EQ(game.sceneIndex(), 6);
  EXPECT_NEAR(358 + frames, 360, 1);
}

TEST(MenusFlowLoading, WithoutALevelTheScreenStays) {
  // -1 is not stored: it stands for a game where the key was never written.
  for (int stored : {0, 19, 50, -1}) {
    FlowGame game;
    if (stored != -1) game.store.setInt("currentLevel", stored);
    game.make("Loading").add<game::Loading>();
    game.step(600);
    EXPECT_EQ(game.sceneIndex(), FlowGame::kStartScene) << stored;
  }
}

TEST(MenusFlowLoading, TheBarFillsFromItsLeftEdgeAndOneHintIsShown) {
  FlowGame game;
  game.store.setInt("currentLevel", 12);
  // Centre 1 and width 8 put the left edge at -3.
  eng::GameObject& barObject = game.make("Bar", "Untagged", {1, -3, 0});
  auto& sprite = barObject.add<eng::SpriteRenderer>();
  sprite.size = {8, 0.4f};
  auto& loading = game.make("Loading").add<game::Loading>();
  loading.bar = barObject.ref();
  std::vector<eng::GameObject*> hints;
  for (int i = 0; i < 4; ++i) {
    hints.push_back(&game.make("Hint" + std::to_string(i)));
    loading.hintTexts.push_back(hints.back()->ref());
  }
  game.step();
  int shown = 0;
  for (auto* h : hints) shown += h->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  game.step(179);  // half the wait
  // At 3 of 6 s the width is 4. The sprite is drawn around its centre, so the object has to move
  // to -1 to keep the edge at -3.
  EXPECT_NEAR(sprite.size.x, 4, 0.05);
  EXPECT_NEAR(barObject.position().x - sprite.size.x / 2, -3, 1e-4);  // the left edge stays
}

TEST(MenusFlowLoading, TheShortScreenWaitsTwoSecondsBeforeSceneFour) {
  FlowGame game;
  game.make("Short").add<game::LoadingBeforeAds>();
  const int frames = game.stepUntilSceneChanges(400);
  EXPECT_EQ(game.sceneIndex(), 4);
  EXPECT_NEAR(frames, 120, 1);
}

}  // namespace
