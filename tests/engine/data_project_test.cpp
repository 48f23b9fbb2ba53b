// The real data folder passes the data check, Tiled opens every map, and the Tiled project
// that designers use matches the classes the game knows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/data/data_path.h"
#include "engine/data/field_values.h"
#include "engine/data/template_reader.h"
#include "engine/data/tiled_project.h"
#include "engine/register_components.h"
#include "game/register_behaviours.h"
#include "tests/engine/data_test_support.h"

namespace {

using namespace datatest;

// Two registries feed these tests. The full one, engine components plus game behaviours, is held
// against the committed Tiled project and the real data folder; a small one of test classes, whose
// fields and defaults are known, is used to look inside the generated project text. The last test
// hands each map to an installed Tiled as an outside judge and reads back what it exported.
const std::string kDataDir = std::string(DREAMHOP_SOURCE_DIR) + "/data";

void registerEverything(eng::ClassRegistry& registry) {
  eng::registerEngineComponents(registry);
  game::registerBehaviours(registry);
}

TEST(DataProject, TheCommittedTiledProjectMatchesTheClasses) {
  eng::ClassRegistry registry;
  registerEverything(registry);
  std::string committed;
  ASSERT_EQ(eng::readFile(kDataDir + "/dreamhop.tiled-project", committed), "");
  // Compared byte for byte, so a change of order or spacing fails too. EXPECT_TRUE around == keeps
  // gtest from printing both whole texts.
  EXPECT_TRUE(committed == eng::tiledProjectText(registry))
      << "data/dreamhop.tiled-project is out of date: run dreamhop_tiled_project to write it again";
}

TEST(DataProject, EveryClassIsATiledClassWithItsFieldsTypesAndDefaults) {
  eng::ClassRegistry registry;
  registerTestClasses(registry);
  eng::Json project;
  ASSERT_EQ(eng::parseJson(eng::tiledProjectText(registry), project), "");
  const eng::Json& types = project["propertyTypes"];
  ASSERT_TRUE(types.is_array());
  EXPECT_EQ(types.size(), registry.all().size() + 2) << "every class, plus Vec2 and Vec3";
  const eng::Json* walker = nullptr;
  std::set<int> ids;
  for (const auto& t : types) {
    EXPECT_EQ(t["type"], "class");
    ids.insert(t["id"].get<int>());
    if (t["name"] == "DataTestWalker") walker = &t;
  }
  // The set drops repeats, so two types sharing an id would leave it smaller than the list.
  EXPECT_EQ(ids.size(), types.size()) << "ids are unique";
  ASSERT_NE(walker, nullptr);
  std::map<std::string, eng::Json> members;
  for (const auto& m : (*walker)["members"]) members[m["name"].get<std::string>()] = m;
  // The ASSERT leaves only this lambda, not the test; it stops before members[name] could add a
  // null entry for a missing name.
  const auto expect = [&](const char* name, const char* type, const eng::Json& value) {
    ASSERT_TRUE(members.count(name)) << name;
    EXPECT_EQ(members[name]["type"], type) << name;
    EXPECT_EQ(members[name]["value"], value) << name;
  };
  expect("speed", "float", 1.5);
  expect("lives", "int", 1);
  expect("label", "string", "walker");
  // Json reads a list of pairs that each start with a string as an object, here {"x": 0.25, "y":
  // 0.75}.
  expect("offset", "class", eng::Json{{"x", 0.25}, {"y", 0.75}});
  EXPECT_EQ(members["offset"]["propertyType"], "Vec2");
  expect("tint", "color", "#ffffffff");
  expect("target", "object", 0);
  expect("spawn", "string", "");
  expect("clip", "file", "");
  expect("look", "string", "");
  expect("jumps", "bool", true);
  EXPECT_EQ(members.count("hearts"), 0u) << "lists are written name[0], name[1], ... by hand";
  EXPECT_EQ(project["folders"], eng::Json::array({"."}));
}

TEST(DataRealData, EverySceneAndTemplateOfTheDataFolderPassesTheCheck) {
  eng::Log log;
  log.setQuiet(true);
  eng::ClassRegistry registry;
  registerEverything(registry);
  eng::FileResources resources(kDataDir, registry, log);
  eng::SceneLibrary library(kDataDir, resources, registry);
  const std::vector<std::string> problems = library.check();
  std::string all;
  for (const auto& p : problems) all += "\n  " + p;
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << all;
}

std::vector<std::string> everyMap() {
  std::vector<std::string> maps;
  for (const std::string& dir : {kDataDir + "/scenes", fixtureDir("good") + "/scenes"}) {
    // With an error code a missing folder gives an empty walk instead of an exception, which is
    // why the caller asserts that maps were found.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
      if (e.path().extension() == ".tmj") maps.push_back(e.path().string());
    }
  }
  // Directory order is unspecified; sorting keeps runs comparable.
  std::sort(maps.begin(), maps.end());
  return maps;
}

TEST(DataTiled, TiledOpensEveryMap) {
  if (std::system("command -v tiled >/dev/null 2>&1") != 0) GTEST_SKIP() << "Tiled is not installed";
  const std::vector<std::string> maps = everyMap();
  ASSERT_FALSE(maps.empty());
  TempData out;
  for (const std::string& map : maps) {
    const std::string exported = out.dir() + "/exported.json";
    // All maps share one export path: a file left by the previous map would otherwise pass for
    // this one's result.
    std::filesystem::remove(exported);
    // The offscreen platform lets Qt run without a display, and the single quotes keep paths with
    // spaces whole.
    const std::string command = "QT_QPA_PLATFORM=offscreen tiled --export-map json '" + map + "' '" + exported +
                                "' >'" + out.dir() + "/tiled.log' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << "Tiled refused " << map;
    std::string text;
    ASSERT_EQ(eng::readFile(exported, text), "") << map;
    eng::Json j;
    EXPECT_EQ(eng::parseJson(text, j), "") << map;
    EXPECT_EQ(j.value("type", ""), "map") << map;
  }
}

}  // namespace
