// The level maps (door pictures and counts from the store, the ending's choice, a door's
// choice and zoom), the doors' touch areas, the puzzle screens and their boards, run
// headless on the real runtime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/gui_text.h"
#include "game/menus/level_select.h"
#include "game/menus/puzzle_pieces.h"
#include "game/menus/puzzle_screen.h"
#include "game/menus/select_dream_level.h"
#include "tests/game/behaviour_test_helpers.h"
#include "tests/game/menus_flow_fixture.h"

namespace {

using test::FlowGame;

// The tests fill the store with level results, place a map or a puzzle board, and step once so
// that it reads them; later changes to the store would not be part of that reading. The map turns
// results into door sprites and writes its counts back, where the map of world 4 adds them up for
// the ending. A chosen door goes through SelectLevel, which stores the level, zooms the camera and
// then loads the loading screen. The puzzle screen has its own routing, checked as a plain
// function.
const char* const kDoorSprites[5] = {"locked", "open", "doll", "piece", "both"};

// Plain pointers into the scene, which owns the objects. They are valid until another scene loads,
// so read them before stepping across a change.
struct Map {
  game::SelectDreamLevel* map;
  std::vector<eng::GameObject*> doors;
  eng::GameObject* camera;
  eng::GameObject* back;
  eng::GuiText* dolls;
  eng::GuiText* pieces;
};

// A map of `world` with eight doors spaced along x, a camera and a background.
Map placeMap(FlowGame& game, int world) {
  Map m{};
  m.camera = &game.make("Main Camera", "MainCamera", {0, 0, -10});
  m.camera->add<eng::Camera>().orthographicSize = 5;
  m.back = &game.make("Back");
  eng::GameObject& o = game.make("Map");
  auto& map = o.add<game::SelectDreamLevel>();
  map.world = world;
  map.cam = m.camera->ref();
  map.back = m.back->ref();
  // The order matters: the stored result is the index, with 0 locked, 1 open, 2 doll, 3 piece and
  // 4 both.
  for (const char* s : kDoorSprites) map.spriteDoor.push_back(test::flowSprite(s));
  for (int i = 0; i < 8; ++i) {
    // Doors stand at x = -7, -5 and so on to 7, alternating between y = -1.5 and 1.5, so no two
    // share a position and a zoom to the wrong door shows up.
    eng::GameObject& door = game.make("Door" + std::to_string(i + 1), "Untagged", {2.0f * i - 7, i % 2 ? 1.5f : -1.5f, 0});
    door.add<eng::SpriteRenderer>();
    map.doors.push_back(door.ref());
    m.doors.push_back(&door);
  }
  eng::GameObject& dolls = game.make("Dolls");
  m.dolls = &dolls.add<eng::GuiText>();
  map.bonecaText = dolls.ref();
  eng::GameObject& pieces = game.make("Pieces");
  m.pieces = &pieces.add<eng::GuiText>();
  map.puzzleText = pieces.ref();
  m.map = &map;
  return m;
}

// Takes the level from 1 to 8, not the index, and gives an empty name when the door has no sprite.
std::string doorSprite(const Map& m, int level) {
  const auto* r = m.doors[static_cast<std::size_t>(level - 1)]->get<eng::SpriteRenderer>();
  return r->sprite ? r->sprite->path : "";
}

TEST(MenusFlowMap, AFreshStoreShowsTheFirstDoorOpenAndCountsNothing) {
  FlowGame game;
  game.store.setInt("level1-1", 1);
  Map m = placeMap(game, 1);
  game.step();
  EXPECT_EQ(doorSprite(m, 1), "open");
  for (int l = 2; l <= 8; ++l) EXPECT_EQ(doorSprite(m, l), "locked") << "door " << l;
  EXPECT_EQ(game.store.getInt("bonecasWorld1"), 0);
  EXPECT_EQ(game.store.getInt("puzzlesWorld1"), 0);
  // getInt gives 0 for a missing key as well, so this check is what proves that the zero count was
  // written.
  EXPECT_TRUE(game.store.hasKey("bonecasWorld1"));
  EXPECT_GE(game.store.saveCount(), 1);
  EXPECT_EQ(m.dolls->text, "0/8");
  EXPECT_EQ(game.sceneIndex(), FlowGame::kStartScene);
}

TEST(MenusFlowMap, DoorsShowTheStoredResultsAndCountDollsAndPieces) {
  FlowGame game;
  // Unexpected values (5, -1) count as won with both, like 4.
  game.setLevels(2, {4, 3, 2, 1, 0, 5, -1, 2});
  Map m = placeMap(game, 2);
  game.step();
  const char* expected[8] = {"both", "piece", "doll", "open", "locked", "both", "both", "doll"};
  for (int l = 1; l <= 8; ++l) EXPECT_EQ(doorSprite(m, l), expected[l - 1]) << "door " << l;
  // Dolls come from 4, 2, 5, -1 and 2; pieces from 4, 3, 5 and -1. A result of 2 is a doll without
  // a piece, and 3 a piece without a doll.
  EXPECT_EQ(game.store.getInt("bonecasWorld2"), 5);
  EXPECT_EQ(game.store.getInt("puzzlesWorld2"), 4);
  EXPECT_EQ(m.dolls->text, "5/8");
  EXPECT_EQ(m.pieces->text, "4/8");
}

TEST(MenusFlowMap, AWorldOutsideOneToFourReadsWorldFourButKeepsItsOwnCounts) {
  FlowGame game;
  // Three dolls under world 4's keys, so a count of 3 under world 7's key shows which results were
  // read and where the total went.
  game.setLevels(4, {2, 2, 2, 0, 0, 0, 0, 0});
  Map m = placeMap(game, 7);
  game.step();
  EXPECT_EQ(doorSprite(m, 3), "doll");
  EXPECT_EQ(game.store.getInt("bonecasWorld7"), 3);
  EXPECT_FALSE(game.store.hasKey("bonecasWorld4"));
}

TEST(MenusFlowMap, AfterTheLastLevelTheDollCountChoosesTheEnding) {
  struct Case {
    int stored[3];    // dolls the maps of worlds 1 to 3 stored earlier; -1: never shown
    int world4Dolls;  // counted now from world 4's doors
    int ending;
  };
  // Scene 51 needs 32 dolls over the four worlds; 31 still give 49. The last row, 9 + 8 + 7 + 8 =
  // 32, shows that the sum decides and not a full 8 in each world. Counts never stored add
  // nothing: 0 + 8 is far too few.
  const Case cases[] = {
      {{8, 8, 8}, 8, 51}, {{8, 8, 8}, 7, 49}, {{8, 8, 7}, 8, 49}, {{-1, -1, -1}, 8, 49}, {{9, 8, 7}, 8, 51},
  };
  for (const Case& c : cases) {
    FlowGame game;
    for (int w = 0; w < 3; ++w) {
      if (c.stored[w] >= 0) game.store.setInt("bonecasWorld" + std::to_string(w + 1), c.stored[w]);
    }
    int values[8];
    // A 4 has the doll and a 3 has the piece without it, so exactly world4Dolls levels count.
    for (int l = 0; l < 8; ++l) values[l] = l < c.world4Dolls ? 4 : 3;
    game.setLevels(4, values);
    game.store.setInt("Final", 1);
    placeMap(game, 4);
    game.step();
    SCOPED_TRACE(c.world4Dolls);
    EXPECT_EQ(game.sceneIndex(), c.ending);
    // The mark is removed when it is used, so a later visit to the map doesn't lead to the ending
    // again.
    EXPECT_FALSE(game.store.hasKey("Final"));
    EXPECT_EQ(game.store.getInt("bonecasWorld4"), c.world4Dolls);
  }
}

TEST(MenusFlowMap, WithoutAPendingEndingTheMapStays) {
  FlowGame game;
  game.store.setInt("bonecasWorld1", 8);
  // Final is present but not 1; the map neither acts on it nor removes it.
  game.store.setInt("Final", 2);
  placeMap(game, 4);
  game.step(5);
  EXPECT_EQ(game.sceneIndex(), FlowGame::kStartScene);
  EXPECT_EQ(game.store.getInt("Final"), 2);
}

TEST(MenusFlowMap, AnOpenDoorIsStoredAndZoomedIntoForOneSecondBeforeTheLoadingScreen) {
  FlowGame game;
  game.setLevels(1, {4, 1, 0, 0, 0, 0, 0, 0});
  Map m = placeMap(game, 1);
  game.step();
  m.map->SelectLevel(12);
  // Stored at the moment of the choice, before the zoom, because the loading screen reads it after
  // this scene is gone.
  EXPECT_EQ(game.store.getInt("currentLevel"), 12);
  EXPECT_EQ(m.map->door, 2);
  game.step(30);
  const eng::Vec3 door = m.doors[1]->position();
  // The camera moves in x and y and keeps its depth of -10; the background follows at its own
  // depth of 0.
  EXPECT_EQ(m.camera->position(), (eng::Vec3{door.x, door.y, -10}));
  EXPECT_EQ(m.back->position(), (eng::Vec3{door.x, door.y, 0}));
  // The view shrinks by 6 units per second, so 30 frames take off 3.
  EXPECT_NEAR(m.camera->get<eng::Camera>()->orthographicSize, 5 - 3.0f, 1e-3);
  const int frames = game.stepUntilSceneChanges(120);
  EXPECT_EQ(game.sceneIndex(), 57);
  // 60 frame steps of 1/60 s reach the second, give or take the rounding of the sum.
  EXPECT_NEAR(30 + frames, 60, 1);
}

TEST(MenusFlowMap, LockedLevelsOtherCodesAndChoicesDuringTheZoomAreIgnored) {
  FlowGame game;
  game.setLevels(1, {1, 0, 0, 0, 0, 0, 0, 0});
  game.store.setInt("level2-5", 1);
  Map m = placeMap(game, 1);
  game.step();
  // 13 is locked and the others name no level. 0 and 1 are left out because they are menu entries,
  // which would leave the map.
  for (int code : {13, 19, 20, 49, 51, -1, 2, 10, 99}) m.map->SelectLevel(code);
  EXPECT_FALSE(m.map->clicked);
  EXPECT_FALSE(game.store.hasKey("currentLevel"));
  // A level of another world is taken when open; the zoom goes to this map's door 5.
  m.map->SelectLevel(25);
  m.map->SelectLevel(11);
  // Even the menu entry is ignored once a zoom is running, so the stored level and the scene to
  // come stay those of the first choice.
  m.map->SelectLevel(0);
  EXPECT_EQ(game.store.getInt("currentLevel"), 25);
  EXPECT_EQ(m.map->door, 5);
  game.step();
  EXPECT_EQ(m.camera->position().x, m.doors[4]->position().x);
  game.stepUntilSceneChanges(120);
  EXPECT_EQ(game.sceneIndex(), 57);
}

TEST(MenusFlowMap, TheMenuEntriesLeaveAtOnce) {
  // Code 0 leads to scene 1 and code 1 to scene 2, with no zoom and no level stored.
  for (auto [code, scene] : {std::pair{0, 1}, std::pair{1, 2}}) {
    FlowGame game;
    Map m = placeMap(game, 3);
    game.step();
    m.map->SelectLevel(code);
    game.step();
    EXPECT_EQ(game.sceneIndex(), scene);
  }
}

TEST(MenusFlowMap, ADoorPressSendsItsCodeToTheMap) {
  FlowGame game;
  game.setLevels(3, {1, 0, 0, 0, 0, 0, 0, 0});
  Map m = placeMap(game, 3);
  eng::GameObject& touch = game.make("Door1Touch");
  auto& door = touch.add<game::LevelSelect>();
  // The touch area holds a reference to the map's object and its own level code; a press passes
  // that code on.
  door.DW = m.map->object().ref();
  door.dwLevel = 31;
  game.step();
  door.onPress();
  EXPECT_EQ(game.store.getInt("currentLevel"), 31);
  // Without its map the press is reported once and does nothing.
  door.DW = {};
  door.onPress();
  door.onPress();
  int reports = 0;
  // Adds 1 for a line that names this object, so two presses without a map must still give a total
  // of 1.
  for (const auto& line : game.log.captured()) reports += line.find("LevelSelect on \"Door1Touch\"") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST(MenusFlowMap, MissingDoorsAreReportedAndTheRestStillWorks) {
  FlowGame game;
  game.setLevels(1, {2, 0, 0, 0, 0, 0, 0, 0});
  Map m = placeMap(game, 1);
  // Five doors and the camera are taken away before the first step, so the map has to read and
  // zoom with what is left.
  m.map->doors.resize(3);
  m.map->cam = {};
  game.step();
  EXPECT_EQ(doorSprite(m, 1), "doll");
  EXPECT_EQ(game.store.getInt("bonecasWorld1"), 1);
  m.map->SelectLevel(11);
  game.stepUntilSceneChanges(120);
  // Without a camera there is nothing to zoom, yet the wait still runs out and the loading screen
  // follows.
  EXPECT_EQ(game.sceneIndex(), 57);
}

TEST(MenusFlowPuzzle, TheNextSceneFollowsTheRoutingTable) {
  struct Case {
    int world;
    bool completed;
    bool firstLevel;
    int current;
    int next;
  };
  // In these rows an unfinished puzzle goes by world alone, to 5, 14, 23 or 32. A finished one
  // goes to 3, 13, 22 or 31, unless the current level is the world's first and firstLevel is
  // false. World 3 differs for level 31, with 24 or 23 instead of 23 or 22. Worlds 0 and 9 are
  // routed like world 4.
  const Case cases[] = {
      {1, false, false, 15, 5},  {2, false, true, 21, 14}, {3, false, false, 31, 23}, {4, false, false, 0, 32},
      {9, false, false, 0, 32},  {1, true, false, 11, 5},  {1, true, true, 11, 3},    {1, true, false, 12, 3},
      {2, true, false, 21, 14},  {2, true, false, 22, 13}, {2, true, true, 21, 13},   {3, true, false, 31, 24},
      {3, true, true, 31, 23},   {3, true, false, 32, 22}, {3, true, true, 38, 22},   {4, true, false, 41, 32},
      {4, true, true, 41, 31},   {0, true, false, 48, 31}, {0, true, false, 41, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.world) + (c.completed ? " completed" : "") + (c.firstLevel ? " first" : "") +
                 " current " + std::to_string(c.current));
    EXPECT_EQ(game::puzzleScreenNext(c.world, c.completed, c.firstLevel, c.current), c.next);
  }
}

TEST(MenusFlowPuzzle, TheScreenShowsForFiveSecondsThenMovesOn) {
  FlowGame game;
  // Level 14 is not the first of its world, so the finished puzzle leads to scene 3.
  game.store.setInt("currentLevel", 14);
  auto& screen = game.make("Puzzle").add<game::PuzzleScreen>();
  screen.world = 1;
  screen.isCompleted = true;
  const int frames = game.stepUntilSceneChanges(600);
  EXPECT_EQ(game.sceneIndex(), 3);
  EXPECT_NEAR(frames, 300, 1);
}

TEST(MenusFlowPuzzle, TheBoardShowsThePiecesWonSoFar) {
  FlowGame game;
  // Holds the unexpected values 5 and -1 too, which count as won with the piece, as on the map.
  game.setLevels(2, {3, 4, 2, 1, 0, 5, 3, -1});
  eng::GameObject& o = game.make("Board");
  auto& board = o.add<game::PuzzlePieces>();
  board.world = 2;
  std::vector<eng::SpriteRenderer*> pieces;
  for (int i = 0; i < 8; ++i) {
    eng::GameObject& piece = game.make("Piece" + std::to_string(i));
    pieces.push_back(&piece.add<eng::SpriteRenderer>());
    board.pieces.push_back(piece.ref());
  }
  eng::GameObject& count = game.make("Count");
  auto& text = count.add<eng::GuiText>();
  board.countText = count.ref();
  game.step();
  // Results of 3 and up and the -1 show their piece; 2, 1 and 0 hide it. That leaves five, the
  // number in the text.
  const bool shown[8] = {true, true, false, false, false, true, true, true};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(pieces[static_cast<std::size_t>(i)]->visible, shown[i]) << "piece " << i + 1;
  EXPECT_EQ(text.text, "5/8");
}

}  // namespace

namespace {

TEST(MenusFlowMap, OnlyAnAcceptedChoiceSoundsTheDoor) {
  FlowGame game;
  game.setLevels(1, {1, 0, 0, 0, 0, 0, 0, 0});
  Map m = placeMap(game, 1);
  // The sound sits on the map's object, not on a door, and is added before the first step.
  test::addSound(m.map->object(), "flow_door.wav");
  game.step();
  m.map->SelectLevel(12);  // locked
  EXPECT_EQ(test::timesPlayed(game, "flow_door.wav"), 0);
  m.map->SelectLevel(11);
  // The second choice comes while the first is zooming; it is ignored, so it must not sound
  // either.
  m.map->SelectLevel(11);  // during the zoom
  EXPECT_EQ(test::timesPlayed(game, "flow_door.wav"), 1);
}

}  // namespace

namespace {

TEST(MenusFlowMap, TheZoomNeverTurnsTheCameraThroughZero) {
  // Without a limit, 5 - 6 would end at -1 and pass through zero on the way, while 8 - 6 = 2 never
  // gets near it. The two sizes test the limit and the plain zoom.
  for (float startSize : {5.0f, 8.0f}) {
    FlowGame game;
    game.setLevels(1, {1, 0, 0, 0, 0, 0, 0, 0});
    Map m = placeMap(game, 1);
    m.camera->get<eng::Camera>()->orthographicSize = startSize;
    game.step();
    m.map->SelectLevel(11);
    float smallest = startSize;
    // The size is read before the step, because the step that loads the next scene takes the
    // camera with it. The limit of 3 s ends the loop if no scene follows. The last size may go
    // unread, and one frame of zoom is 6 / 60 = 0.1, hence the tolerance of 0.11.
    while (game.sceneIndex() == FlowGame::kStartScene && game.runtime.time().time() < 3) {
      smallest = std::min(smallest, m.camera->get<eng::Camera>()->orthographicSize);
      game.step();
    }
    EXPECT_EQ(game.sceneIndex(), 57);
    // Six units over the second from a tall camera; a short one stops at half a unit.
    EXPECT_NEAR(smallest, std::max(0.5f, startSize - 6.0f), 0.11f) << startSize;
  }
}

}  // namespace
