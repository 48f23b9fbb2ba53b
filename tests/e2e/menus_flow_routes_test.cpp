// Routes between the flow screens played through the real game: from the boot scene through
// the menus and world 1's map into level 1-2 and back, and through the bedtime story into
// level 1-1 and back; a won level that completes
// world 1's puzzle goes through the puzzle screen to the map; world 4's map after the last
// level starts the ending the dolls earned, then the credits, then the main menu. The
// replays (tests/e2e/replays, composed from the .plan files beside them) carry "# mark NAME"
// comments, so a run is cut at such a moment with --frames to see the scene it is in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";

int markFrame(const std::string& replay, const std::string& name) { return e2e::markFrame(kReplays + replay, name); }

std::vector<int> visited(const Json& state) { return state.value("visited", std::vector<int>{}); }

// The scenes an ending's route went through: the map, the ending, the credits, and the main
// menu when its scene exists (else the menu is the scene the run ended asking for).
void expectEndingRoute(const Json& end, int ending) {
  std::vector<int> seen = visited(end);
  const std::vector<int> route{31, ending, 50};
  ASSERT_GE(seen.size(), route.size());
  EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 3), route);
  if (seen.size() > 3) {
    EXPECT_EQ(std::vector<int>(seen.begin() + 3, seen.end()), std::vector<int>{1});
  }
  EXPECT_EQ(end["scene"], 1) << "the credits end in the main menu";
}

// Plays a replay headless (up to `frames` frame steps when given) and returns the end state.
Json play(const std::string& replay, int frames = 0) {
  std::vector<std::string> args{"--headless", "--replay", kReplays + replay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  return e2e::runForState(args, replay);
}

// The scene the replay is in at each of its marks, in order.
std::vector<int> scenesAtMarks(const std::string& replay, const std::vector<std::string>& marks) {
  std::vector<int> scenes;
  for (const std::string& mark : marks) scenes.push_back(play(replay, markFrame(replay, mark) + 1)["scene"].get<int>());
  return scenes;
}

TEST(E2eMenusFlow, WinningTheLastPieceOfWorldOneShowsThePuzzleScreenThenTheMap) {
  const std::string replay = "1-2-puzzle-complete.replay";
  EXPECT_EQ(scenesAtMarks(replay, {"exit", "board", "map"}), (std::vector<int>{6, 53, 3}));
  const Json end = play(replay);
  EXPECT_EQ(visited(end), (std::vector<int>{6, 53, 3}));
  EXPECT_EQ(end["scene"], 3);
  const Json& store = end["store"];
  EXPECT_EQ(store["level1-2"], 4) << "won with the doll and the piece";
  EXPECT_EQ(store["puzzlesWorld1"], 8) << "the map counted all eight pieces";
  EXPECT_EQ(store["bonecasWorld1"], 3) << "dolls of 1-2, 1-4 and 1-7";
  for (int level : {1, 3, 5, 6, 8}) EXPECT_EQ(store["level1-" + std::to_string(level)], 3) << "left alone";
  EXPECT_FALSE(store.contains("bonecaTake"));
  EXPECT_FALSE(store.contains("puzzleTake"));
}

TEST(E2eMenusFlow, FromBootThroughTheMenusToLevelOneTwoWonAndBackOnTheMap) {
  const std::string replay = "boot-to-1-2.replay";
  EXPECT_EQ(scenesAtMarks(replay, {"menu", "worlds", "map", "loading", "exit"}), (std::vector<int>{1, 2, 3, 57, 6}));
  const Json end = play(replay);
  EXPECT_EQ(visited(end), (std::vector<int>{0, 1, 2, 3, 57, 6, 3}));
  EXPECT_EQ(end["scene"], 3);
  const Json& store = end["store"];
  EXPECT_EQ(store["level1-1"], 4);
  EXPECT_EQ(store["level1-2"], 4) << "won with the doll and the puzzle piece";
  EXPECT_EQ(store["level1-3"], 1) << "the next door is open";
  EXPECT_EQ(store["currentLevel"], 12);
  EXPECT_FALSE(store.contains("bonecaTake"));
  EXPECT_FALSE(store.contains("puzzleTake"));
}

// A new game: the first door goes through the loading screen and the bedtime story into
// level 1-1 (its puzzle is not whole, so not the bonus form), and the win comes back to
// the map with 1-2 open.
TEST(E2eMenusFlow, FromBootThroughTheStoryIntoLevelOneOneWonAndBackOnTheMap) {
  const std::string replay = "boot-to-1-1.replay";
  EXPECT_EQ(scenesAtMarks(replay, {"menu", "worlds", "map", "loading", "story", "dip", "exit"}),
            (std::vector<int>{1, 2, 3, 57, 40, 41, 41}));
  const Json end = play(replay);
  EXPECT_EQ(visited(end), (std::vector<int>{0, 1, 2, 3, 57, 40, 41, 3}));
  EXPECT_EQ(end["scene"], 3);
  const Json& store = end["store"];
  EXPECT_EQ(store["currentLevel"], 11) << "the door stored its level";
  EXPECT_EQ(store["level1-1"], 4) << "won with the doll and the puzzle piece";
  EXPECT_EQ(store["level1-2"], 1) << "the next door is open";
  EXPECT_FALSE(store.contains("bonecaTake"));
  EXPECT_FALSE(store.contains("puzzleTake"));
}

TEST(E2eMenusFlow, ADoorOfTheMapLoadsItsLevelThroughTheLoadingScreen) {
  const std::string replay = "map-to-1-2.replay";
  EXPECT_EQ(scenesAtMarks(replay, {"door", "loading", "exit"}), (std::vector<int>{3, 57, 6}));
  const Json end = play(replay);
  EXPECT_EQ(visited(end), (std::vector<int>{3, 57, 6, 3}));
  const Json& store = end["store"];
  EXPECT_EQ(store["currentLevel"], 12) << "the door stored its level";
  EXPECT_EQ(store["level1-2"], 4);
  EXPECT_EQ(store["level1-3"], 1);
  EXPECT_EQ(store["bonecasWorld1"], 2) << "the map counted again on the way back";
  EXPECT_EQ(store["puzzlesWorld1"], 2);
}

TEST(E2eMenusFlow, AllThirtyTwoDollsEndInTheSpecialEndingThenTheCreditsThenTheMenu) {
  const std::string replay = "ending-special.replay";
  EXPECT_EQ(scenesAtMarks(replay, {"ending", "hug", "credits", "thanks"}), (std::vector<int>{51, 51, 50, 50}));
  const Json end = play(replay);
  expectEndingRoute(end, 51);
  EXPECT_FALSE(end["store"].contains("Final")) << "the ending is taken once";
  EXPECT_EQ(end["store"]["bonecasWorld4"], 8);
}

TEST(E2eMenusFlow, FewerDollsEndInTheOrdinaryEndingThenTheCreditsThenTheMenu) {
  const std::string replay = "ending-normal.replay";
  EXPECT_EQ(scenesAtMarks(replay, {"ending", "hug", "credits", "thanks"}), (std::vector<int>{49, 49, 50, 50}));
  const Json end = play(replay);
  expectEndingRoute(end, 49);
  EXPECT_FALSE(end["store"].contains("Final"));
  EXPECT_EQ(end["store"]["bonecasWorld3"], 7);
}

// Every flow scene loads and draws a real picture at a phone's 16:9 and a tablet's 4:3.
TEST(E2eMenusFlow, EveryFlowSceneRendersAtBothShapes) {
  const int scenes[] = {3, 4, 5, 13, 14, 22, 23, 31, 32, 40, 49, 50, 51, 52, 53, 54, 55, 56, 57};
  for (const char* size : {"1280x720", "1024x768"}) {
    for (int scene : scenes) {
      SCOPED_TRACE(std::string(size) + " scene " + std::to_string(scene));
      e2e::TempDir dir;
      const e2e::RunResult r = e2e::runDreamhop({"--headless", "--scene", std::to_string(scene), "--frames", "200",
                                                 "--size", size, "--screenshot", dir.file("shot.png"),
                                                 "--state", dir.file("state.json")});
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(Json::parse(e2e::readFile(dir.file("state.json")))["scene"], scene) << "the scene stays up 200 frames";
      // A flat or empty frame compresses to a few kilobytes; a drawn screen is far larger.
      EXPECT_GT(e2e::readFile(dir.file("shot.png")).size(), 20000u);
    }
  }
}

}  // namespace
