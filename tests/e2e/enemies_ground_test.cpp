// The ground bestiary played through the real game: tests/e2e/fixtures/bestiary_ground.tmj,
// loaded with --map, holds the girl and every ground enemy and projectile; the replay
// tests/e2e/replays/bestiary-ground.replay (composed from its .plan) takes the chicken token,
// eggs or stomps seven enemies, passes two on a cloud and stops before the last pit. The end
// state's "objects" tell who died and who lives.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kMap = DREAMHOP_SOURCE_DIR "/tests/e2e/fixtures/bestiary_ground.tmj";
const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/bestiary-ground.replay";

Json play(int frames = 0, const std::string& screenshot = "") {
  std::vector<std::string> args{"--headless", "--map", kMap, "--replay", kReplay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  if (!screenshot.empty()) args.insert(args.end(), {"--screenshot", screenshot});
  return e2e::runForState(args, kReplay);
}

// The object named `name`, or null when it is gone.
const Json* find(const Json& state, const std::string& name) { return e2e::findObject(state, name); }

bool has(const Json& o, const std::string& cls) {
  const Json& b = o["behaviours"];
  return std::find(b.begin(), b.end(), cls) != b.end();
}

int markFrame(const std::string& name) { return e2e::markFrame(kReplay, name); }

const char* const kEnemies[] = {"Rato",     "Siri",  "Joaninha", "RatoMudaContoller", "Cachorro",
                                "CachorroPraia", "Vela", "Caracol", "Sapo", "RatoPraia"};
const char* const kProjectiles[][2] = {
    {"GosmaBoss1 stopped", "GosmaBoss1"}, {"GosmaBoss1 flying on", "GosmaBoss1"}, {"PedraBoss2", "PedraBoss2"},
    {"Osso", "Osso"}, {"Lingua", "Lingua"}, {"Gosma", "Gosma"}, {"Banana", "Banana"}};

TEST(EnemiesGroundBestiary, EveryEnemyAndProjectileStartsWithItsBehaviour) {
  const Json s = play(2);
  for (const char* name : kEnemies) {
    const Json* o = find(s, name);
    ASSERT_NE(o, nullptr) << name;
    EXPECT_TRUE(has(*o, name)) << (*o).dump();
    EXPECT_TRUE(has(*o, "Rigidbody2D") && has(*o, "Animator") && has(*o, "AudioSource")) << (*o).dump();
  }
  for (const auto& p : kProjectiles) {
    const Json* o = find(s, p[0]);
    ASSERT_NE(o, nullptr) << p[0];
    EXPECT_TRUE(has(*o, p[1])) << (*o).dump();
    EXPECT_EQ((*o)["tag"], "Projectile");
  }
}

TEST(EnemiesGroundBestiary, TheGirlClearsItAndTheStateSaysWhoDiedAndWhoLives) {
  const std::filesystem::path folder = std::filesystem::path(DREAMHOP_BINARY).parent_path() / "e2e-screenshots";
  std::filesystem::create_directories(folder);
  const std::string shot = (folder / "bestiary_ground_end.png").string();
  const Json s = play(0, shot);
  EXPECT_EQ(s["visited"], Json::array({6})) << "no life lost on the way";
  EXPECT_EQ(s["lives"], 3);
  EXPECT_GT(s["player"]["x"].get<double>(), 98) << "she reached the end of the cloud";
  EXPECT_LT(s["player"]["x"].get<double>(), 103) << "and stopped before the last pit";

  // Egged: the rat, the crab, both dogs, the candle and the frog; stomped: the snail; the
  // beach rat walks off its floor into the pit.
  for (const char* dead : {"Rato", "Siri", "Cachorro", "CachorroPraia", "Vela", "Caracol", "Sapo", "RatoPraia"}) {
    EXPECT_EQ(find(s, dead), nullptr) << dead << " still lives";
  }
  for (const char* alive : {"Joaninha", "RatoMudaContoller"}) {
    const Json* o = find(s, alive);
    ASSERT_NE(o, nullptr) << alive << " died";
    EXPECT_NEAR((*o)["y"].get<double>(), 2.36, 0.1) << alive << " walks its pen under the cloud";
  }
  // Projectiles: a kill zone tagged "KillHole" bursts the boss slime flying into it; the one
  // flying through a pit's "Killhole" zone goes on; the stone, slime and banana burst in the
  // zone under the floor; the bone and the tongue live out their time.
  EXPECT_EQ(find(s, "GosmaBoss1 stopped"), nullptr);
  const Json* flyingOn = find(s, "GosmaBoss1 flying on");
  ASSERT_NE(flyingOn, nullptr);
  EXPECT_LT((*flyingOn)["x"].get<double>(), 100) << "it flew through the Killhole zone at x 110";
  for (const char* gone : {"PedraBoss2", "Gosma", "Banana", "Osso", "Lingua"}) EXPECT_EQ(find(s, gone), nullptr) << gone;

  EXPECT_GT(e2e::readFile(shot).size(), 40000u) << "a drawn level, not an empty frame";
  std::cout << "[ screenshot ] " << shot << "\n";
}

TEST(EnemiesGroundBestiary, TheTongueAndTheBoneGoOnTime) {
  const Json early = play(20);  // a third of a second
  EXPECT_NE(find(early, "Lingua"), nullptr);
  EXPECT_NE(find(early, "Osso"), nullptr);
  const Json later = play(40);
  EXPECT_EQ(find(later, "Lingua"), nullptr) << "half a second";
  EXPECT_NE(find(later, "Osso"), nullptr);
  EXPECT_EQ(find(play(190), "Osso"), nullptr) << "three seconds";
  EXPECT_GT(markFrame("end"), 190);
}

}  // namespace
