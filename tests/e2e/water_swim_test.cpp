// The sea fixture (tests/e2e/fixtures/water_swim.tmj) played through the real game with --map:
// the replay tests/e2e/replays/water-swim.replay (composed from its .plan) strokes every 40
// frame steps, so the girl swims in mid-water past the fish and pufferfish into the exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/water-swim.replay";
const std::string kMap = DREAMHOP_SOURCE_DIR "/tests/e2e/fixtures/water_swim.tmj";

Json play(int frames) {
  e2e::TempDir dir;
  std::vector<std::string> args{"--headless", "--map", kMap, "--replay", kReplay, "--state", dir.file("state.json")};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  const e2e::RunResult r = e2e::runDreamhop(args, 120);
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string text = e2e::readFile(dir.file("state.json"));
  if (text.empty()) {
    ADD_FAILURE() << "no end state";
    return Json::object();
  }
  return Json::parse(text);
}

TEST(WaterSwim, SheSwimsForwardInMidWater) {
  const Json a = play(300), b = play(400);
  ASSERT_TRUE(a["player"].is_object() && b["player"].is_object());
  EXPECT_NEAR(b["player"]["x"].get<double>() - a["player"]["x"].get<double>(), 3 * 100 / 60.0, 0.7)
      << "about her swimming speed, 3 units a second";
  // The seabed's top is at y 2: with her strokes she stays well above it and below the top.
  for (const Json* s : {&a, &b}) {
    EXPECT_GT((*s)["player"]["y"].get<double>(), 3.5);
    EXPECT_LT((*s)["player"]["y"].get<double>(), 12);
  }
}

TEST(WaterSwim, TheReplayWinsTheLevelWithoutLosingALife) {
  const Json end = play(0);
  const Json& store = end["store"];
  EXPECT_GE(store["level2-1"].get<int>(), 2) << "the level is won";
  EXPECT_EQ(store["level2-2"].get<int>(), 1) << "the next level is open";
  EXPECT_EQ(store["vidas"].get<int>(), 3);
  EXPECT_NE(end["scene"].get<int>(), 6) << "the level was left after the win";
}

}  // namespace
