// Level 4-8, the Cloud King's arena, played through the real game: the replay (composed from
// tests/e2e/replays/4-8.plan by tools/replays/compose.py) takes the doll on the approach,
// beats the king by stomps, climbs to the puzzle piece and leaves through the door that
// his defeat brought down. Its "# mark NAME" comments cut the run at those moments.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::screenshotPath;
using e2e::expectScreenshot;

using Json = nlohmann::json;

const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/4-8.replay";
const std::string kMap = DREAMHOP_SOURCE_DIR "/data/scenes/level_4-8.tmj";

// Leaving out --frames when frames is 0 lets the replay run to its end. Each call plays the replay
// again from its first frame, so a test compares moments of the run by calling this with different
// cuts.
Json play(int frames = 0, const std::string& screenshot = "") {
  std::vector<std::string> args{"--headless", "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  if (!screenshot.empty()) args.insert(args.end(), {"--screenshot", screenshot});
  return e2e::runForState(args, "4-8.replay");
}

int mark(const std::string& name) { return e2e::markFrame(kReplay, name); }

// The point the king's exitPoint names in the map, where the door must come to.
Json exitPoint() {
  // The scene map is read straight from disk, so the expected place follows the map when the
  // king's exitPoint is edited there.
  const Json map = Json::parse(e2e::readFile(kMap));
  for (const Json& layer : map["layers"]) {
    // Layers without an objects array are passed over first, because operator[] on a const Json
    // must not be given a key that is absent.
    if (!layer.contains("objects")) continue;
    for (const Json& o : layer["objects"]) {
      if (o.value("type", "") != "boss_4") continue;
      for (const Json& p : o.value("properties", Json::array())) {
        if (p["name"] == "exitPoint") {
          const std::string v = p["value"];
          // The property is one string holding both numbers: "12.5,3" has its comma at index 4, so
          // x is read from "12.5" and y from "3".
          const auto comma = v.find(',');
          return Json{{"x", std::stod(v.substr(0, comma))}, {"y", std::stod(v.substr(comma + 1))}};
        }
      }
    }
  }
  // A null value means no exitPoint was found; the caller's is_object() check then stops the test
  // before x or y is read.
  return Json();
}

// Three cuts of one run follow the door: out of reach on arrival, still there while the king is
// hurt but present, and at exitPoint once he is gone.
TEST(E2eLevel48, TheKingsDefeatBringsTheDoorDownIntoTheArena) {
  const Json point = exitPoint();
  ASSERT_TRUE(point.is_object()) << "the king in the map has no exitPoint";

  const Json arriving = play(mark("arena"));
  EXPECT_EQ(arriving["scene"], 39);
  EXPECT_EQ(arriving["store"].value("bonecaTake", 0), 1) << "the doll floats on the jump over the gap";
  ASSERT_NE(e2e::findObject(arriving, "Boss4"), nullptr) << "the king waits in the arena";
  const Json* door = e2e::findObject(arriving, "Exit");
  ASSERT_NE(door, nullptr);
  EXPECT_GT((*door)["y"].get<double>(), 12) << "before his defeat the door is out of reach, above the map";

  const std::string hurtShot = screenshotPath("level_4-8_king_hurt.png");
  const Json fighting = play(mark("last stomps") + 40, hurtShot);
  expectScreenshot(hurtShot);
  ASSERT_NE(e2e::findObject(fighting, "Boss4"), nullptr) << "he still has hit points left";
  EXPECT_GT((*e2e::findObject(fighting, "Exit"))["y"].get<double>(), 12);

  const std::string defeatShot = screenshotPath("level_4-8_king_defeated.png");
  const Json defeated = play(mark("defeated"), defeatShot);
  expectScreenshot(defeatShot);
  EXPECT_EQ(e2e::findObject(defeated, "Boss4"), nullptr) << "the stomps beat him";
  // The door is looked up again because the earlier pointer belongs to the arriving state, not
  // this one.
  door = e2e::findObject(defeated, "Exit");
  ASSERT_NE(door, nullptr);
  // The tight tolerance means the door must have come to rest by this mark; one still on its way
  // down would fail.
  EXPECT_NEAR((*door)["x"].get<double>(), point["x"].get<double>(), 1e-3);
  EXPECT_NEAR((*door)["y"].get<double>(), point["y"].get<double>(), 1e-3);
  EXPECT_EQ(defeated["lives"], 3) << "the fight cost no life";
}

TEST(E2eLevel48, TheRunTakesTheDollAndThePieceWinsAndTheEndingFollows) {
  // The piece is checked during the attempt, since its key is gone from the store by the end of
  // the run.
  EXPECT_EQ(play(mark("piece") + 20)["store"].value("puzzleTake", 0), 1) << "the piece on the high cloud";

  const std::string winShot = screenshotPath("level_4-8_win.png");
  const Json atDoor = play(mark("exit") + 150, winShot);
  expectScreenshot(winShot);
  // The scene is still the arena although the result is already stored, so the win is saved before
  // the map loads.
  EXPECT_EQ(atDoor["scene"], 39);
  EXPECT_EQ(atDoor["store"]["level4-8"], 4) << "won with the doll and the piece, 2 s after the door";

  const Json end = play();
  const std::vector<int> visited = end["visited"].get<std::vector<int>>();
  // The whole list is compared, so an extra, repeated or reordered scene fails too.
  EXPECT_EQ(visited, (std::vector<int>{39, 31, 49})) << "world 4's map, then the ending (not all dolls: the normal one)";
  const Json& store = end["store"];
  EXPECT_EQ(store["level4-8"], 4);
  EXPECT_EQ(store["level4-7"], 4) << "other levels are left alone";
  EXPECT_EQ(store.value("level5-1", 0), 1) << "the place after the last level is open";
  EXPECT_EQ(store["vidas"], 3);
  e2e::expectAttemptKeysCleared(store);
}

}  // namespace
