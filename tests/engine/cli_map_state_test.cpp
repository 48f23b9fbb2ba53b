// --map and the end state's "visited" and "objects", through the real program: a designer's
// map file played as a build index, and the record a replay's route leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/map_scene.h"
#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kData = DREAMHOP_SOURCE_DIR "/data";
const std::string kMap = kData + "/scenes/level_1-2.tmj";
const std::string kReplays = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/";

struct MapRun {
  e2e::RunResult result;
  Json state;  // null when no end state was written
};

// Runs dreamhop headless with `args` and reads the end state it wrote.
MapRun runWithState(const e2e::TempDir& dir, std::vector<std::string> args) {
  args.insert(args.begin(), "--headless");
  args.push_back("--state");
  args.push_back(dir.file("state.json"));
  MapRun run;
  run.result = e2e::runDreamhop(args, 120);
  const std::string text = e2e::readFile(dir.file("state.json"));
  // Parsing empty text would throw, so a run that ended without a state leaves it null and the
  // caller can still check its status and stderr.
  if (!text.empty()) run.state = Json::parse(text);
  return run;
}

// The pointer points into `state`, so it is good only while that Json lives and is unchanged. With
// a repeated name the first object wins.
const Json* objectNamed(const Json& state, const std::string& name) {
  for (const Json& o : state["objects"]) {
    if (o["name"] == name) return &o;
  }
  return nullptr;
}

TEST(CliMap, TheLevelsOwnMapPlaysAsItsSceneAndTheStateListsEveryObject) {
  e2e::TempDir dir;
  const MapRun run = runWithState(dir, {"--map", kMap, "--frames", "60"});
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  const Json& s = run.state;
  EXPECT_EQ(s["scene"], 6) << "level_1-2.tmj is the map of build index 6";
  EXPECT_EQ(s["visited"], Json::array({6}));
  // A lower bound, so adding objects to the level does not break the test.
  ASSERT_GE(s["objects"].size(), 50u);
  for (const Json& o : s["objects"]) {
    ASSERT_TRUE(o["name"].is_string() && o["tag"].is_string() && o["x"].is_number() && o["y"].is_number() &&
                o["active"].is_boolean() && o["behaviours"].is_array())
        << o.dump();
  }
  const Json* girl = objectNamed(s, "Player");
  ASSERT_NE(girl, nullptr);
  EXPECT_EQ((*girl)["tag"], "Player");
  EXPECT_EQ((*girl)["x"], s["player"]["x"]);
  EXPECT_EQ((*girl)["y"], s["player"]["y"]);
  EXPECT_TRUE((*girl)["active"]);
  const Json& classes = (*girl)["behaviours"];
  EXPECT_NE(std::find(classes.begin(), classes.end(), "PlayerController"), classes.end()) << classes.dump();
  EXPECT_NE(std::find(classes.begin(), classes.end(), "Rigidbody2D"), classes.end()) << classes.dump();
}

// A copy of the level outside the data folder, with one change a designer might make.
std::string editedCopy(const e2e::TempDir& dir, const std::string& objectName, const std::string& newName) {
  Json map = Json::parse(e2e::readFile(kMap));
  bool renamed = false;
  for (Json& layer : map["layers"]) {
    if (!layer.contains("objects")) continue;
    for (Json& o : layer["objects"]) {
      // Only the first object with the name is changed, over all the layers. value() gives "" for
      // an object without a name, where o["name"] would add a null to the map.
      if (!renamed && o.value("name", "") == objectName) {
        o["name"] = newName;
        renamed = true;
      }
    }
  }
  // EXPECT, because an ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(renamed) << "the level has no object named " << objectName;
  const std::string path = dir.file("try.tmj");
  e2e::writeFile(path, map.dump(1));
  return path;
}

TEST(CliMap, AMapElsewhereUsesTheProjectsArtAndPlaysAsTheSceneAskedFor) {
  e2e::TempDir dir;
  const std::string copy = editedCopy(dir, "CheckPointSpawn", "Designer's spawn");

  const MapRun asSix = runWithState(dir, {"--map", copy, "--frames", "5"});
  ASSERT_EQ(asSix.result.status, 0) << asSix.result.err;
  EXPECT_EQ(asSix.state["scene"], 6) << "a file name the build table does not know plays as 6";
  EXPECT_NE(objectNamed(asSix.state, "Designer's spawn"), nullptr) << "the file's own objects, not the table's map";
  EXPECT_EQ(objectNamed(asSix.state, "CheckPointSpawn"), nullptr);
  EXPECT_GE(asSix.state["objects"].size(), 50u) << "its tilesets and templates come from the data folder";

  // --scene changes only the index the map plays as: the renamed object below shows the same file
  // was still read.
  const MapRun asNine = runWithState(dir, {"--map", copy, "--scene", "9", "--frames", "5"});
  ASSERT_EQ(asNine.result.status, 0) << asNine.result.err;
  EXPECT_EQ(asNine.state["scene"], 9);
  EXPECT_EQ(asNine.state["visited"], Json::array({9}));
  EXPECT_NE(objectNamed(asNine.state, "Designer's spawn"), nullptr);
}

TEST(CliMap, AMapThatFailsToLoadIsOneLineAndStatusOne) {
  e2e::TempDir dir;
  Json map = Json::parse(e2e::readFile(kMap));
  // This one is valid JSON whose added object has an unknown type, so it gets past the parser,
  // while truncated.tmj stops after 200 characters and cannot be parsed. missing.tmj is never
  // written.
  map["layers"].push_back({{"type", "objectgroup"},
                           {"name", "Broken"},
                           {"objects", Json::array({{{"id", 9999}, {"name", "Oops"}, {"type", "NoSuchClass"},
                                                     {"x", 0}, {"y", 0}, {"width", 10}, {"height", 10}}})}});
  e2e::writeFile(dir.file("broken.tmj"), map.dump());
  e2e::writeFile(dir.file("truncated.tmj"), e2e::readFile(kMap).substr(0, 200));

  const struct {
    std::string file;
    std::string says;
  } cases[] = {
      {dir.file("broken.tmj"), "NoSuchClass"},
      {dir.file("truncated.tmj"), "parse error"},
      {dir.file("missing.tmj"), "no such file"},
  };
  for (const auto& c : cases) {
    const MapRun run = runWithState(dir, {"--map", c.file, "--frames", "5"});
    EXPECT_EQ(run.result.status, 1) << c.file << ": " << run.result.err;
    ASSERT_EQ(run.result.errLines().size(), 1u) << run.result.err;
    const std::string line = run.result.errLines()[0];
    EXPECT_NE(line.find(c.file), std::string::npos) << "names the file as given: " << line;
    EXPECT_NE(line.find(c.says), std::string::npos) << line;
  }

  // The data check checks the map too.
  const e2e::RunResult check = e2e::runDreamhop({"--check-data", "--map", dir.file("broken.tmj")});
  // A bad map is reported on stdout here, where a normal run puts its error on stderr.
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find(dir.file("broken.tmj") + ": "), std::string::npos) << check.out;
  // The level itself passes, so the failure above comes from the added object.
  EXPECT_EQ(e2e::runDreamhop({"--check-data", "--map", kMap}).status, 0);
}

TEST(CliMap, TheDefaultIndexIsTheOneWhoseMapHasTheSameFileName) {
  e2e::TempDir data;
  std::filesystem::create_directories(data.file("scenes"));
  // Asked before build.json is written, so the folder has no table at all; the same file name
  // gives 7 once the table is there.
  EXPECT_EQ(app::defaultMapIndex(data.path(), "x/level_1-3.tmj"), 6) << "no build table: level 1-2";
  // Index 0 has no map and must be passed over. Both 7 and 9 end in level_1-3.tmj, so the lower
  // one is the answer.
  e2e::writeFile(data.file("scenes/build.json"), R"({"0": null, "7": "wip/level_1-3.tmj", "9": "level_1-3.tmj"})");
  const struct {
    std::string file;
    int index;
  } cases[] = {
      {"/anywhere/level_1-3.tmj", 7},  // the first index with that file name, in any sub-folder
      {"level_1-3.tmj", 7},
      {"/tmp/level_1-4.tmj", 6},
      {"/tmp/wip", 6},
  };
  for (const auto& c : cases) EXPECT_EQ(app::defaultMapIndex(data.path(), c.file), c.index) << c.file;
}

// The map files are never created, so the answer comes from the paths alone.
// scenes/../scenes/a.tmj has to be normalised to scenes/a.tmj, and data2 begins with the same
// letters as data, so a plain prefix comparison would take it as inside.
TEST(CliMap, AMapInsideTheDataFolderKeepsItsPlaceAndOneOutsideStandsInScenes) {
  e2e::TempDir root;
  const std::string data = root.file("data");
  std::filesystem::create_directories(data + "/scenes/wip");
  const struct {
    std::string file;
    std::string seen;
  } cases[] = {
      {data + "/scenes/wip/try.tmj", "scenes/wip/try.tmj"},
      {data + "/scenes/../scenes/a.tmj", "scenes/a.tmj"},
      {data + "/top.tmj", "top.tmj"},
      {root.file("data2/scenes/b.tmj"), "scenes/b.tmj"},  // a sibling folder is outside
      {root.file("c.tmj"), "scenes/c.tmj"},
  };
  for (const auto& c : cases) EXPECT_EQ(app::mapDataPath(data, c.file), c.seen) << c.file;
}

TEST(CliState, VisitedListsEveryLoadInOrderWithReloads) {
  e2e::TempDir dir;
  // A life lost after the checkpoint reloads the level.
  const MapRun reload = runWithState(dir, {"--replay", kReplays + "1-2-checkpoint.replay"});
  ASSERT_EQ(reload.result.status, 0) << reload.result.err;
  EXPECT_EQ(reload.state["visited"], Json::array({6, 6}));
  EXPECT_GE(reload.state["objects"].size(), 50u);

  // The won level goes on to world 1's level map.
  const MapRun won = runWithState(dir, {"--replay", kReplays + "1-2.replay"});
  ASSERT_EQ(won.result.status, 0) << won.result.err;
  EXPECT_EQ(won.state["scene"], 3);
  EXPECT_EQ(won.state["visited"], Json::array({6, 3}));
  EXPECT_GE(won.state["objects"].size(), 8u);

  // The same replay on a copy of its map given with --map plays the recording's scene.
  const std::string copy = editedCopy(dir, "CheckPointSpawn", "CheckPointSpawn");
  // editedCopy keeps the name here, so the copy is the same level in another place. This run
  // overwrites state.json, but `reload` holds its own parsed state for the comparison below.
  const MapRun mapped = runWithState(dir, {"--map", copy, "--replay", kReplays + "1-2-checkpoint.replay"});
  ASSERT_EQ(mapped.result.status, 0) << mapped.result.err;
  EXPECT_EQ(mapped.state["visited"], Json::array({6, 6})) << "the reload reads the map file again";
  EXPECT_EQ(mapped.state["store"], reload.state["store"]) << "the same map plays the same game";
}

// docs/levels.md lists every build index once, with the map the build table gives it; an
// index without a map is "missing".
TEST(CliMap, TheLevelsPageKeepsUpWithTheBuildTable) {
  const Json table = Json::parse(e2e::readFile(kData + "/scenes/build.json"));
  std::istringstream page(e2e::readFile(DREAMHOP_SOURCE_DIR "/docs/levels.md"));
  std::vector<int> listed;
  for (std::string line; std::getline(page, line);) {
    // A table row: | index | scene | map | state |
    std::vector<std::string> cells;
    std::istringstream parts(line);
    for (std::string cell; std::getline(parts, cell, '|');) {
      const auto first = cell.find_first_not_of(' ');
      // Trims the spaces around a cell; a blank one becomes "", which the map column uses for no
      // map.
      cells.push_back(first == std::string::npos ? "" : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
    }
    // "| 6 | a | b | c |" splits into "", "6", "a", "b" and "c": five cells with an empty first
    // one, since nothing follows the last bar. A heading or a row of dashes has no number in
    // cells[1] and is skipped, as is ordinary text.
    if (cells.size() != 5 || !cells[0].empty() || cells[1].empty() ||
        cells[1].find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    const int index = std::stoi(cells[1]);
    listed.push_back(index);
    // An index missing from the table and one set to null both come out as null, and so count as
    // having no map.
    const Json entry = table.value(std::to_string(index), Json());
    if (entry.is_string()) {
      EXPECT_EQ(cells[3], "`" + entry.get<std::string>() + "`") << "index " << index;
      EXPECT_NE(cells[4], "missing") << "index " << index << " has a map";
    } else {
      EXPECT_EQ(cells[3], "") << "index " << index << " has no map";
      EXPECT_EQ(cells[4], "missing") << "index " << index;
    }
  }
  // Indexes 0 to 57. Comparing the whole list catches a missing row, a repeated one and a wrong
  // order: 0, 2, 1 fails although each index is there.
  std::vector<int> all(58);
  for (int i = 0; i < 58; ++i) all[static_cast<std::size_t>(i)] = i;
  EXPECT_EQ(listed, all) << "every build index once, in order";
}

}  // namespace
