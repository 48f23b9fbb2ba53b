// The bestiary of flying and swimming enemies, played through the real game: the replay
// tests/e2e/replays/bestiary-air.replay (composed from its .plan) drives the girl through
// tests/e2e/fixtures/bestiary_air.tmj, loaded with --map. The end state's objects tell which
// enemies burst and which are still about; screenshots are kept for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::screenshotPath;

using Json = nlohmann::json;

const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/bestiary-air.replay";
const std::string kMap = DREAMHOP_SOURCE_DIR "/tests/e2e/fixtures/bestiary_air.tmj";

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

// Plays the replay on the bestiary (all of it, or `frames` steps) and returns the end state.
Json play(int frames, const std::string& screenshot) {
  std::vector<std::string> args{"--headless", "--map", kMap, "--replay", kReplay, "--screenshot", screenshot};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  e2e::RunResult r;
  const Json end = e2e::runForState(args, kReplay, &r);
  EXPECT_EQ(r.errLines(), std::vector<std::string>{}) << "a clean run logs no problem";
  const std::string png = e2e::readFile(screenshot);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << screenshot;
  EXPECT_GT(png.size(), 40'000u) << screenshot << " looks empty";
  std::cout << "[ screenshot ] " << screenshot << "\n";
  return end;
}

std::optional<Json> one(const Json& state, const std::string& name) {
  const std::vector<Json> found = e2e::objectsNamed(state, name);
  EXPECT_LE(found.size(), 1u) << name;
  if (found.empty()) return std::nullopt;
  return found.front();
}

bool runs(const Json& object, const std::string& behaviour) {
  for (const Json& b : object["behaviours"]) {
    if (b == behaviour) return true;
  }
  return false;
}

TEST(E2eBestiaryAir, EggsAndAStompBurstTheFlyersTheSwimmersAndTheShipLiveOn) {
  const Json end = play(0, screenshotPath("bestiary_air_sea.png"));
  EXPECT_EQ(end["scene"], 6);
  EXPECT_EQ(end["lives"], 3) << "she came through without losing a life";
  EXPECT_GT(end["player"]["x"].get<double>(), 78) << "she walked out under the swimmers";

  for (const char* burst : {"Abelha 1", "Morcego 1", "Mosquito 1"}) {
    EXPECT_FALSE(one(end, burst)) << burst << " should have burst";
  }
  for (const char* alive : {"Baiacu 1", "Peixe 1", "Balanco2 1", "Tubarao 1", "Navio 1", "Canhao1", "Canhao2",
                            "Canhao3", "Canhao4"}) {
    EXPECT_TRUE(one(end, alive)) << alive << " should still be there";
  }
  // The fish and the shark swam left at her when she came near; the others hover in place.
  const auto fish = one(end, "Peixe 1");
  const auto shark = one(end, "Tubarao 1");
  const auto puffer = one(end, "Baiacu 1");
  ASSERT_TRUE(fish && shark && puffer);
  EXPECT_LT((*fish)["x"].get<double>(), 76.0);
  EXPECT_LT((*shark)["x"].get<double>(), 94.0);
  EXPECT_EQ((*puffer)["x"], 80.0);

  // The generator let its bee out high above her path and went.
  EXPECT_FALSE(one(end, "EnemyGenerator 1"));
  const std::optional<Json> released = one(end, "Abelha");
  ASSERT_TRUE(released) << "the generator's bee";
  EXPECT_TRUE(runs(*released, "Abelha"));
  EXPECT_GT((*released)["y"].get<double>(), 6.0);
  EXPECT_TRUE(e2e::objectsNamed(end, "Bomba").size() <= 1) << "bombs burst where they land";
}

TEST(E2eBestiaryAir, TheShipsBombBurstsOnceWhereItLands) {
  const Json at = play(markFrame("blast") + 1, screenshotPath("bestiary_air_blast.png"));
  EXPECT_TRUE(e2e::objectsNamed(at, "Bomba").empty());
  const std::vector<Json> blasts = e2e::objectsNamed(at, "ExplosionBomba");
  ASSERT_EQ(blasts.size(), 1u);
  const Json& blast = blasts.front();
  EXPECT_TRUE(runs(blast, "ExplosionBomba"));
  EXPECT_NEAR(blast["y"].get<double>(), 2.27, 0.1) << "on the meadow's floor";
  // Under one of the spawn points of the ship (x 50.5, 51.5 or 52.5).
  const double x = blast["x"].get<double>();
  EXPECT_TRUE(std::abs(x - 50.5) < 0.05 || std::abs(x - 51.5) < 0.05 || std::abs(x - 52.5) < 0.05) << x;
}

}  // namespace
