// Every behaviour that belongs in a level is carried by some level of the game, so that no
// enemy or level object is made and then forgotten. A level carries a behaviour when an
// object of its running scene has it (the girl, her camera, the enemies and things placed in
// its map), or when the template of one of those objects names a template that has it: the
// slime a snail spits, the bone a dog throws, the boss a generator drops, the chicken's egg.
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/class_registry.h"
#include "game/register_behaviours.h"
#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

const std::string kData = DREAMHOP_SOURCE_DIR "/data/";

// The families that play in levels; the menus, the flow screens and the adverts do not.
std::set<std::string> levelBehaviours() {
  eng::ClassRegistry registry;
  game::registerPlayerBehaviours(registry);
  game::registerPlayerObjectBehaviours(registry);
  game::registerEnemyBehaviours(registry);
  game::registerLevelObjectBehaviours(registry);
  game::registerCameraBehaviours(registry);
  game::registerBossBehaviours(registry);
  std::set<std::string> names;
  for (const eng::ClassInfo* info : registry.all()) names.insert(info->name);
  return names;
}

struct LevelScene {
  std::string index;
  std::string map;  // file name in data/scenes/
};

std::vector<LevelScene> levelScenes() {
  const Json table = Json::parse(e2e::readFile(kData + "scenes/build.json"));
  std::vector<LevelScene> out;
  for (const auto& [index, map] : table.items()) {
    if (map.is_string() && map.get<std::string>().starts_with("level_")) out.push_back({index, map});
  }
  return out;
}

// Every string in `j`, leaving out the values of the keys in `skipped`.
void collectStrings(const Json& j, const std::set<std::string>& skipped, std::vector<std::string>& out) {
  if (j.is_string()) out.push_back(j.get<std::string>());
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      if (!skipped.contains(key)) collectStrings(value, skipped, out);
    }
  } else if (j.is_array()) {
    for (const Json& child : j) collectStrings(child, skipped, out);
  }
}

void collectComponents(const Json& j, std::set<std::string>& out) {
  if (j.is_array()) {
    for (const Json& child : j) collectComponents(child, out);
  }
  if (!j.is_object()) return;
  for (const auto& [key, value] : j.items()) {
    if (key == "components" && value.is_object()) {
      for (const auto& [name, fields] : value.items()) out.insert(name);
    }
    collectComponents(value, out);
  }
}

// Follows template names: the behaviours of every template reachable from `name`. The
// fields in `overridden` are set by the map object itself, so the template's own values of
// them (the thing a spawner makes by default, say) do not count.
void followTemplate(const std::string& name, const std::set<std::string>& overridden, std::set<std::string>& seen,
                    std::set<std::string>& behaviours) {
  if (name.empty() || name.find('/') != std::string::npos) return;
  const std::string path = kData + "templates/" + name + ".json";
  if (!fs::exists(path) || (overridden.empty() && !seen.insert(name).second)) return;
  const Json tmpl = Json::parse(e2e::readFile(path));
  collectComponents(tmpl, behaviours);
  std::vector<std::string> named;
  collectStrings(tmpl, overridden, named);
  for (const std::string& next : named) followTemplate(next, next == tmpl.value("extends", "") ? overridden : std::set<std::string>{}, seen, behaviours);
}

// The behaviours of the templates of a map's objects and of every template they name.
std::set<std::string> templateBehaviours(const Json& map) {
  std::set<std::string> seen;
  std::set<std::string> behaviours;
  for (const Json& layer : map["layers"]) {
    for (const Json& object : layer.value("objects", Json::array())) {
      std::set<std::string> overridden;
      std::vector<std::string> named;
      for (const Json& property : object.value("properties", Json::array())) {
        overridden.insert(property.value("name", ""));
        collectStrings(property.value("value", Json()), {}, named);
      }
      followTemplate(object.value("type", ""), overridden, seen, behaviours);
      for (const std::string& next : named) followTemplate(next, {}, seen, behaviours);
    }
  }
  return behaviours;
}

// The behaviours of the objects of the scene after its first frame, read from the end state.
std::set<std::string> runningBehaviours(const Json& state) {
  std::set<std::string> out;
  for (const Json& object : state.value("objects", Json::array())) {
    for (const Json& behaviour : object.value("behaviours", Json::array())) out.insert(behaviour.get<std::string>());
  }
  return out;
}

TEST(LevelCast, EveryBehaviourOfALevelFamilyIsCarriedBySomeLevel) {
  const std::vector<LevelScene> scenes = levelScenes();
  ASSERT_GE(scenes.size(), 20u) << "the build table lists too few level maps";

  e2e::TempDir dir;
  std::map<std::string, std::string> firstLevel;  // behaviour -> the first scene that carries it
  // Three runs at a time: each is a separate process.
  for (std::size_t start = 0; start < scenes.size(); start += 3) {
    std::vector<std::future<e2e::RunResult>> runs;
    const std::size_t end = std::min(scenes.size(), start + 3);
    for (std::size_t i = start; i < end; ++i) {
      runs.push_back(std::async(std::launch::async, [&dir, scene = scenes[i]] {
        return e2e::runDreamhop({"--headless", "--scene", scene.index, "--frames", "1", "--state",
                                 dir.file(scene.index + ".json")});
      }));
    }
    for (std::size_t i = start; i < end; ++i) {
      const LevelScene& scene = scenes[i];
      const e2e::RunResult run = runs[i - start].get();
      ASSERT_EQ(run.status, 0) << "scene " << scene.index << " (" << scene.map << ") did not run:\n" << run.err;
      const Json state = Json::parse(e2e::readFile(dir.file(scene.index + ".json")));
      const Json map = Json::parse(e2e::readFile(kData + "scenes/" + scene.map));
      std::set<std::string> carried = runningBehaviours(state);
      carried.merge(templateBehaviours(map));
      for (const std::string& name : carried) firstLevel.emplace(name, scene.map);
    }
  }

  std::string missing;
  for (const std::string& name : levelBehaviours()) {
    if (!firstLevel.contains(name)) missing += " " + name;
  }
  EXPECT_TRUE(missing.empty()) << "behaviours that no level carries:" << missing;
}

}  // namespace
