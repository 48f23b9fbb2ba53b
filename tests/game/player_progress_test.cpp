// Where the girl starts, which items a level offers again, what a lost life, game over and
// a won level leave in the store, and which scene comes next.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/e2e/e2e_support.h"
#include "tests/game/player_fixture.h"

namespace test {
namespace {

constexpr int kWinFrames = 120;  // two seconds of frame steps

void setAttemptKeys(eng::Store& store) {
  store.setInt("bonecaTake", 1);
  store.setInt("puzzleTake", 1);
  store.setInt("checkPoint", 1);
  store.setFloat("time", 300);
}

void expectAttemptKeysGone(const eng::Store& store) {
  for (const char* key : {"bonecaTake", "puzzleTake", "checkPoint", "time"}) EXPECT_FALSE(store.hasKey(key)) << key;
}

// A level with a pit below and no floor: she falls in at once.
LevelSetup pitLevel() {
  LevelSetup setup;
  setup.withFloor = false;
  setup.pitAt = -6;
  return setup;
}

// Steps until the scene that was loaded when called is gone (at most `maxFrames`).
bool stepUntilSceneChanges(PlayerLevel& level, int maxFrames = 900) {
  const eng::ObjectRef girl = &level.girl();
  for (int i = 0; girl && i < maxFrames; ++i) level.step();
  return !girl;
}

TEST(PlayerProgress, WhereSheStartsDependsOnTheStoredCheckpoint) {
  struct Case {
    const char* what;
    int checkPoint;  // -1: no key
    eng::Vec3 at;
    float time;
  };
  const Case cases[] = {
      {"a new attempt starts at the start marker", -1, PlayerLevel::kBegin, 500},
      {"after a checkpoint, at its spawn point", 1, PlayerLevel::kCheckSpot, 123},
      {"a reload without checkpoint leaves her where the scene put her", 0, PlayerLevel::kSceneSpot, 123},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelSetup setup;
    setup.extra = [](eng::Scene&, game::PlayerController& pc) { pc.currentTime = 123; };
    PlayerLevel level(setup);
    if (c.checkPoint >= 0) level.game.store.setInt("checkPoint", c.checkPoint);
    level.load();
    level.step(1);
    EXPECT_NEAR(level.girl().position().x, c.at.x, 0.01f);
    EXPECT_NEAR(level.girl().position().y, c.at.y, 0.1f);
    EXPECT_EQ(level.pc().currentTime, c.time);
    EXPECT_EQ(level.pc().saveLevel, "level1-3");
    EXPECT_EQ(level.pc().nextSaveLevel, "level1-4");
  }
}

TEST(PlayerProgress, TheDollAndThePuzzlePieceAreOfferedUntilTaken) {
  struct Case {
    int value;           // stored under the level's key; -1: no key
    const char* attempt;  // attempt key set to 1, or ""
    bool dollMade, dollTaken;
    bool pieceMade, pieceTaken;
    int dollIcon, pieceIcon;  // texture index, -1: none shown
  };
  const Case cases[] = {
      {-1, "", false, false, false, false, -1, -1},
      {0, "", false, false, false, false, -1, -1},
      {1, "", true, false, true, false, 0, 0},
      {1, "bonecaTake", false, true, true, false, 1, 0},
      {1, "puzzleTake", true, false, false, true, 0, 1},
      {2, "", false, true, true, false, 1, 0},
      {2, "puzzleTake", false, true, false, true, 1, 1},
      {3, "", true, false, false, true, 0, 1},
      {3, "bonecaTake", false, true, false, true, 1, 1},
      {4, "", false, true, false, true, 1, 1},
      {5, "", false, false, false, false, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " " + c.attempt);
    PlayerLevel level;
    if (c.value >= 0) level.game.store.setInt("level1-3", c.value);
    if (*c.attempt != 0) level.game.store.setInt(c.attempt, 1);
    level.load();
    level.step(1);
    EXPECT_EQ(level.count(made::Doll), c.dollMade ? 1 : 0);
    EXPECT_EQ(level.count(made::Piece), c.pieceMade ? 1 : 0);
    EXPECT_EQ(level.pc().bonecaTaked, c.dollTaken);
    EXPECT_EQ(level.pc().puzzleTaked, c.pieceTaken);
    EXPECT_EQ(level.texture("DollIcon"), c.dollIcon < 0 ? nullptr : level.bonecas[static_cast<std::size_t>(c.dollIcon)]);
    EXPECT_EQ(level.texture("PuzzleIcon"),
              c.pieceIcon < 0 ? nullptr : level.puzzles[static_cast<std::size_t>(c.pieceIcon)]);
    if (c.dollMade) {
      const eng::Vec3 at = level.scene().findWithTag(made::Doll)->position();
      EXPECT_EQ(at, (eng::Vec3{30, 3, 0}));
    }
  }
}

// Taken items are stored at once, so the reload after a lost life does not offer them again.
TEST(PlayerProgress, ItemsTakenBeforeALostLifeStayTakenAfterTheReload) {
  LevelSetup setup = pitLevel();
  PlayerLevel level(setup);
  level.game.store.setInt("level1-3", 1);
  level.game.store.setInt("vidas", 3);
  level.load();
  level.step(1);
  ASSERT_EQ(level.count(made::Doll), 1);
  level.addTrigger("Boneca", level.girl().position(), {2, 2});
  level.addTrigger("Puzzle", level.girl().position(), {2, 2});
  level.step(1);
  EXPECT_EQ(level.texture("DollIcon"), level.bonecas[1]);
  EXPECT_EQ(level.texture("PuzzleIcon"), level.puzzles[1]);
  EXPECT_EQ(level.game.store.getInt("bonecaTake"), 1);
  EXPECT_EQ(level.game.store.getInt("puzzleTake"), 1);
  const int saves = level.game.store.saveCount();

  ASSERT_TRUE(stepUntilSceneChanges(level));
  EXPECT_GT(level.game.store.saveCount(), saves);
  level.step(1);
  EXPECT_EQ(level.count(made::Doll), 0);
  EXPECT_EQ(level.count(made::Piece), 0);
  EXPECT_TRUE(level.pc().bonecaTaked);
  EXPECT_EQ(level.texture("DollIcon"), level.bonecas[1]);
}

TEST(PlayerProgress, ALostLifeReloadsTheLevelAndStoresCandiesAndTime) {
  LevelSetup setup = pitLevel();
  PlayerLevel level(setup);
  level.game.store.setInt("vidas", 3);
  level.game.store.setInt("balas", 7);
  level.load();
  level.step(1);
  level.addTrigger("Bala", level.girl().position(), {2, 2});
  level.step(1);
  ASSERT_EQ(level.pc().currentScore, 8);

  ASSERT_TRUE(stepUntilSceneChanges(level));
  EXPECT_EQ(level.sceneIndex(), PlayerLevel::kLevelScene);
  EXPECT_EQ(level.game.store.getInt("vidas"), 2);
  EXPECT_EQ(level.game.store.getInt("balas"), 8);
  EXPECT_EQ(level.game.store.getInt("checkPoint"), 0);
  EXPECT_EQ(level.game.store.getFloat("time"), 500.0f);
  level.step(1);
  EXPECT_EQ(level.text("Candies"), " x08");
  EXPECT_EQ(level.text("Lives"), "  x02");
}

TEST(PlayerProgress, TheLastLifeLostEndsTheGame) {
  LevelSetup setup = pitLevel();
  PlayerLevel level(setup);
  level.game.store.setInt("vidas", 1);
  level.game.store.setInt("balas", 42);
  setAttemptKeys(level.game.store);
  level.load();
  ASSERT_TRUE(stepUntilSceneChanges(level));
  EXPECT_EQ(level.sceneIndex(), 52);
  EXPECT_EQ(level.game.store.getInt("vidas"), 3);
  EXPECT_EQ(level.game.store.getInt("balas"), 0);
  expectAttemptKeysGone(level.game.store);
}

// Passing the checkpoint makes the next reload start there with the time kept; walking back
// over the start marker forgets it.
TEST(PlayerProgress, TheCheckpointIsUsedByTheNextReloadUnlessTheStartIsPassedAgain) {
  struct Case {
    const char* what;
    std::vector<const char*> passed;
    eng::Vec3 reloadAt;
    int checkPoint;
    float time;
  };
  const Case cases[] = {
      {"checkpoint", {"CheckPoint"}, PlayerLevel::kCheckSpot, 1, 321},
      {"checkpoint, then the start again", {"CheckPoint", "BeginPoint"}, PlayerLevel::kSceneSpot, 0, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerLevel level(pitLevel());
    level.game.store.setInt("vidas", 3);
    level.load();
    level.step(1);
    level.pc().currentTime = 321;
    for (const char* marker : c.passed) {
      level.addTrigger(marker, level.girl().position(), {2, 2});
      level.step(1);
    }
    ASSERT_TRUE(stepUntilSceneChanges(level));
    EXPECT_EQ(level.game.store.getInt("checkPoint"), c.checkPoint);
    EXPECT_EQ(level.game.store.getFloat("time"), c.time);
    level.step(1);
    EXPECT_NEAR(level.girl().position().x, c.reloadAt.x, 0.01f);
  }
}

// Standing in the exit: two seconds later the result is stored and the win screen shows
// (a new copy every frame step), two seconds after that the next scene loads.
TEST(PlayerProgress, TheWinSequenceStoresTheResultAndMovesOn) {
  struct Case {
    std::vector<const char*> taken;
    int result;
    const char* screen;
  };
  const Case cases[] = {
      {{"Boneca", "Puzzle"}, 4, made::WinBoth},
      {{"Boneca"}, 2, made::WinDoll},
      {{"Puzzle"}, 3, made::WinPiece},
      {{}, 1, made::WinNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    PlayerLevel level;
    eng::Store& store = level.game.store;
    store.setInt("level1-3", 1);
    store.setInt("vidas", 3);
    level.load();
    level.settle();
    for (const char* item : c.taken) {
      level.addTrigger(item, level.girl().position());
      level.step(1);
    }
    level.pc().currentLife = 5;
    level.pc().currentScore = 17;

    level.addTrigger("Exit", level.girl().position(), {2, 2});
    level.step(2);
    ASSERT_TRUE(level.pc().playerWin);
    EXPECT_TRUE(level.anim().getBool("Win"));
    EXPECT_EQ(level.pc().speed, 0.0f);
    EXPECT_EQ(level.count(made::Puff), 1);

    level.step(kWinFrames - 5);
    EXPECT_EQ(level.count(c.screen), 0);
    EXPECT_EQ(store.getInt("level1-3"), 1);
    EXPECT_FALSE(store.hasKey("level1-4"));
    const int savesBefore = store.saveCount();

    level.step(10);
    EXPECT_EQ(level.count(c.screen), 1);
    EXPECT_EQ(store.getInt("level1-3"), c.result);
    EXPECT_EQ(store.getInt("level1-4"), 1);  // the next level is open
    const eng::Vec3 at = level.scene().findWithTag(c.screen)->position();
    EXPECT_EQ(at, (eng::Vec3{PlayerLevel::kCamera.x, 0, 0}));
    level.step(60);
    EXPECT_EQ(level.count(c.screen), 1) << "one win screen, not one more each frame step";
    EXPECT_EQ(store.saveCount(), savesBefore + 1) << "the result and the open level, saved once";
    EXPECT_EQ(store.getInt("vidas"), 3);  // lives are stored only when leaving

    ASSERT_TRUE(stepUntilSceneChanges(level, kWinFrames + 10));
    EXPECT_EQ(store.saveCount(), savesBefore + 2) << "lives, candies and the end of the attempt, saved once";
    EXPECT_EQ(level.sceneIndex(), 3);
    EXPECT_EQ(store.getInt("vidas"), 5);
    EXPECT_EQ(store.getInt("balas"), 17);
    expectAttemptKeysGone(store);
  }
}

TEST(PlayerProgress, WinningALevelWonWithBothItemsStoresBothAgain) {
  PlayerLevel level;
  level.game.store.setInt("level1-3", 4);
  level.load();
  level.settle();
  level.addTrigger("Exit", level.girl().position(), {2, 2});
  level.step(kWinFrames + 5);
  EXPECT_EQ(level.game.store.getInt("level1-3"), 4);
  EXPECT_GE(level.count(made::WinBoth), 1);
}

// Jumping through the exit does not win; only standing in it does.
TEST(PlayerProgress, TheExitWinsOnlyOnTheFloor) {
  PlayerLevel level;
  level.load();
  level.settle();
  const eng::Vec3 at = level.girl().position();
  // Above her head: she passes through it only in the air.
  level.addTrigger("Exit", at + eng::Vec3{0, 0.9f, 0}, {2, 0.4f});
  eng::InputFrame jump;
  jump.jump = true;
  level.step(1, jump);
  float top = 0;
  for (int i = 0; i < 60; ++i) {
    level.step();
    top = std::max(top, level.girl().position().y + 0.5f);
  }
  ASSERT_GT(top, at.y + 0.9f - 0.2f + 0.05f);  // her head went well into the exit
  EXPECT_TRUE(level.pc().inTheFloor);
  EXPECT_FALSE(level.pc().playerWin);
  EXPECT_EQ(level.count(made::Puff), 0);
}

TEST(PlayerProgress, TheOpenedLevelIsNeverLowered) {
  struct Case {
    int before;  // -1: no key
    int after;
  };
  for (const Case c : {Case{-1, 1}, Case{0, 1}, Case{1, 1}, Case{3, 3}, Case{4, 4}}) {
    SCOPED_TRACE(c.before);
    PlayerLevel level;
    if (c.before >= 0) level.game.store.setInt("level1-4", c.before);
    level.load();
    level.settle();
    level.addTrigger("Exit", level.girl().position(), {2, 2});
    level.step(kWinFrames + 5);
    EXPECT_EQ(level.game.store.getInt("level1-4"), c.after);
  }
}

// The scene after a won level, by the level that follows it, and the puzzle screen of the
// world when all eight of its pieces are collected.
TEST(PlayerProgress, TheNextSceneIsTheWorldsMapOrItsPuzzleScreen) {
  struct Case {
    const char* level;
    const char* next;
    bool puzzleComplete;
    int scene;
  };
  const Case cases[] = {
      {"1-1", "1-2", false, 3},  {"1-7", "1-8", false, 3},   {"1-8", "2-1", false, 3},
      {"2-1", "2-2", false, 13}, {"2-8", "3-1", false, 13},  {"3-1", "3-2", false, 22},
      {"3-8", "4-1", false, 22}, {"4-1", "4-2", false, 31},  {"4-7", "4-8", false, 31},
      {"4-8", "5-1", false, 31}, {"1-1", "9-9", false, 3},   {"1-3", "1-4", true, 53},
      {"1-8", "2-1", true, 53},  {"2-3", "2-4", true, 54},   {"3-3", "3-4", true, 55},
      {"4-3", "4-4", true, 56},  {"4-8", "5-1", true, 56},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " -> " + c.next + (c.puzzleComplete ? " with the puzzle" : ""));
    LevelSetup setup;
    setup.dreamLevel = c.level;
    setup.nextDreamLevel = c.next;
    PlayerLevel level(setup);
    eng::Store& store = level.game.store;
    // The level just won brings the eighth piece: its value 3 means the piece counts as taken.
    for (char l = '1'; l <= '8'; ++l) {
      store.setInt(std::string("level") + c.level[0] + "-" + l, c.puzzleComplete ? 4 : 2);
    }
    store.setInt(std::string("level") + c.level, c.puzzleComplete ? 3 : 1);
    level.load();
    level.settle();
    level.addTrigger("Exit", level.girl().position(), {2, 2});
    ASSERT_TRUE(stepUntilSceneChanges(level, 2 * kWinFrames + 20));
    EXPECT_EQ(level.sceneIndex(), c.scene);
    EXPECT_EQ(store.getInt("Final"), std::string(c.next) == "5-1" ? 1 : 0);
  }
}

TEST(PlayerProgress, OneLevelWithoutItsPieceLeavesTheWorldPuzzleIncomplete) {
  LevelSetup setup;
  setup.dreamLevel = "2-3";
  setup.nextDreamLevel = "2-4";
  PlayerLevel level(setup);
  eng::Store& store = level.game.store;
  for (char l = '1'; l <= '8'; ++l) store.setInt(std::string("level2-") + l, 3);
  store.setInt("level2-6", 2);  // doll only
  level.load();
  level.settle();
  level.addTrigger("Exit", level.girl().position(), {2, 2});
  ASSERT_TRUE(stepUntilSceneChanges(level, 2 * kWinFrames + 20));
  EXPECT_EQ(level.sceneIndex(), 13);
}

// Leaving from the pause screen, game over and a win end the attempt: the four keys go from
// the file too, so the next launch neither starts at the checkpoint nor counts the doll.
TEST(PlayerProgress, TheEndOfAnAttemptReachesTheFile) {
  enum class End { Leave, GameOver, Win };
  for (End end : {End::Leave, End::GameOver, End::Win}) {
    SCOPED_TRACE(static_cast<int>(end));
    e2e::TempDir dir;
    PlayerLevel level(end == End::GameOver ? pitLevel() : LevelSetup{});
    level.game.store = eng::Store(dir.file("progress.store"));
    eng::Store& store = level.game.store;
    store.setInt("level1-3", 1);
    store.setInt("vidas", end == End::GameOver ? 1 : 3);
    setAttemptKeys(store);
    store.setInt("checkPoint", 0);
    ASSERT_TRUE(store.save());
    level.load();
    level.step(2);
    if (end == End::Leave) level.girl().sendMessage("PauseControls", std::string("q"));
    if (end == End::Win) {
      level.settle();
      level.addTrigger("Exit", level.girl().position(), {2, 2});
    }
    ASSERT_TRUE(stepUntilSceneChanges(level));
    const eng::Store onDisk(dir.file("progress.store"));
    expectAttemptKeysGone(onDisk);
    EXPECT_EQ(onDisk.getInt("level1-3"), end == End::Win ? 4 : 1);
  }
}

}  // namespace
}  // namespace test
