// Level 3-3, the doors of the night town, played through the real game: its replay (composed
// from tests/e2e/replays/3-3.plan) goes through the portal doors onto a roof, across a canal,
// into the closed courtyard for the doll and through the town wall, takes the puzzle piece on
// the porch roof above the last door, and wins.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::expectScreenshot;
using e2e::screenshotPath;

using Json = nlohmann::json;

const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";
const std::string kMap = DREAMHOP_SOURCE_DIR "/data/scenes/level_3-3.tmj";
constexpr int kLevelScene = 25;
constexpr int kWorld3Map = 22;

int markFrame(const std::string& name) { return e2e::markFrame(kReplays + "3-3.replay", name); }

Json play(int frames = 0, const std::string& screenshot = "") {
  return e2e::playReplay(kReplays + "3-3.replay", frames, screenshot);
}

// The map's objects by name: their centre in the world (y up from the map's bottom) and
// the object each one's "Destino" property points at (its id), if it has one.
struct MapObject {
  int id = 0;
  double x = 0, y = 0;
  std::optional<int> destino;
};
std::map<std::string, MapObject> mapObjects() {
  const Json map = Json::parse(e2e::readFile(kMap));
  const double height = map["height"].get<double>() * map["tileheight"].get<double>();
  std::map<std::string, MapObject> out;
  for (const Json& layer : map["layers"]) {
    if (!layer.contains("objects")) continue;
    for (const Json& o : layer["objects"]) {
      MapObject m;
      m.id = o["id"].get<int>();
      const double w = o.value("width", 0.0), h = o.value("height", 0.0);
      const bool tile = o.contains("gid");  // a tile object's y is its bottom edge
      m.x = (o["x"].get<double>() + w / 2) / 100;
      m.y = (height - o["y"].get<double>() + (tile ? h / 2 : -h / 2)) / 100;
      for (const Json& p : o.value("properties", Json::array())) {
        if (p["name"] == "Destino") m.destino = p["value"].get<int>();
      }
      out[o.value("name", "")] = m;
    }
  }
  return out;
}

using e2e::hasBehaviour;

TEST(E2eLevel33, TheFullRunTakesTheDollAndThePieceAndWins) {
  const Json end = play();
  EXPECT_EQ(end["scene"], kWorld3Map) << "a won level of world 3 asks for its level map";
  EXPECT_EQ(end["visited"], Json::array({kLevelScene, kWorld3Map})) << "no life lost on the way";
  const Json& store = end["store"];
  EXPECT_EQ(store.value("level3-3", 0), 4) << "won with the doll and the puzzle piece";
  EXPECT_EQ(store.value("level3-4", 0), 1) << "the lantern wood is open";
  EXPECT_EQ(store.value("level3-2", 0), 4) << "other levels are left alone";
  EXPECT_EQ(store.value("vidas", 0), 3);
  EXPECT_GT(store.value("balas", 0), 60) << "the night candies she took are stored";
  e2e::expectAttemptKeysCleared(store);
}

// The doors carry her where no jump could: onto the tall house's roof, into the courtyard
// closed by walls on top of the town wall (the doll), out of it beside the wall's door (not
// in front of the door she went in by), and up to the porch roof over the last door (the piece).
TEST(E2eLevel33, TheDoorsLeadOntoTheRoofIntoTheCourtyardAndOutAgain) {
  auto objects = mapObjects();
  for (const char* name : {"House door", "Courtyard door", "Courtyard door out", "Courtyard way out", "Wall door",
                           "bonecaPosition", "puzzlePosition"}) {
    ASSERT_TRUE(objects.count(name)) << name;
  }
  const MapObject& courtyardIn = objects["Courtyard door"];
  const MapObject& courtyardOut = objects["Courtyard door out"];
  const MapObject& wayOut = objects["Courtyard way out"];
  EXPECT_EQ(courtyardOut.destino, wayOut.id) << "the courtyard's door lets her out at its own place";
  EXPECT_GT(wayOut.x, courtyardIn.x + 1.5) << "out past the door she went in by";
  EXPECT_LT(wayOut.x, objects["Wall door"].x);

  const Json roof = play(markFrame("roof"));
  EXPECT_GT(roof["player"]["y"].get<double>(), 7.2) << "the first door put her on the tall roof";
  EXPECT_GT(roof["player"]["x"].get<double>(), objects["House door"].x + 3);

  const std::string courtyardShot = screenshotPath("level_3-3_courtyard.png");
  const Json courtyard = play(markFrame("courtyard"), courtyardShot);
  expectScreenshot(courtyardShot);
  EXPECT_EQ(courtyard["store"].value("bonecaTake", 0), 1) << "the doll is in the courtyard";
  EXPECT_FALSE(courtyard["store"].contains("puzzleTake"));
  EXPECT_GT(courtyard["player"]["y"].get<double>(), 6.2) << "she stands on top of the town wall";
  EXPECT_NEAR(courtyard["player"]["x"].get<double>(), objects["bonecaPosition"].x, 1.5);
  int doors = 0;
  for (const Json& o : courtyard["objects"]) {
    if (hasBehaviour(o, "PortalDoor")) ++doors;
  }
  EXPECT_EQ(doors, 10) << "five pairs of doors";
  int mosquitoes = 0;
  for (const Json& o : courtyard["objects"]) {
    if (o.value("name", "") == "Mosquito" && hasBehaviour(o, "Mosquito") && o["tag"] == "EnemyFly") ++mosquitoes;
  }
  EXPECT_EQ(mosquitoes, 3) << "the mosquitoes on foot";

  const Json out = play(markFrame("wall") + 10);
  EXPECT_LT(out["player"]["y"].get<double>(), 3.2) << "back down in the street";
  EXPECT_GT(out["player"]["x"].get<double>(), courtyardIn.x + 0.5) << "she is not sent back into the courtyard";
  EXPECT_LT(out["player"]["x"].get<double>(), objects["Wall door"].x);

  const std::string porchShot = screenshotPath("level_3-3_porch.png");
  const Json porch = play(markFrame("porch"), porchShot);
  expectScreenshot(porchShot);
  EXPECT_EQ(porch["store"].value("puzzleTake", 0), 1) << "the piece is on the porch roof";
  EXPECT_GT(porch["player"]["y"].get<double>(), 4.8) << "she stands on the porch roof";
  EXPECT_NEAR(porch["player"]["x"].get<double>(), objects["puzzlePosition"].x, 1.5);
}

// The winning route is not a knife's edge: every jump of its plan made 4 frame steps earlier
// or later still wins the level with both items.
TEST(E2eLevel33, TheWinningRouteWinsWithEveryJumpFourFramesEarlyOrLate) {
  const std::vector<e2e::ShiftedRun> runs = e2e::playShiftedPresses(kReplays + "3-3.plan", {"jump"});
  for (const e2e::ShiftedRun& run : runs) {
    SCOPED_TRACE(run.what);
    ASSERT_FALSE(run.end.is_null()) << "the run wrote no end state";
    EXPECT_EQ(run.end["scene"], kWorld3Map) << "the level was not won";
    EXPECT_EQ(run.end["store"].value("level3-3", 0), 4) << "won without both items";
  }
  EXPECT_GE(runs.size() / 2, 5u) << "the plan has fewer jumps than the route needs";
}

}  // namespace
