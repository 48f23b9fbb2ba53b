/*
 * Loads the scene of a build index into a description, and checks a whole data folder. Both jobs
 * read the same JSON table first. load() picks one entry, gives its map to a new TiledMapLoader
 * and returns at the first step that fails, with one line of error. check() carries on past
 * failures and gathers the lines about maps, templates and animation controllers in one list. The
 * resources and the class registry are held by reference, so they must outlive the library.
 */
#include "engine/data/scene_library.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/resources.h"
#include "engine/data/build_table.h"
#include "engine/data/data_path.h"
#include "engine/data/template_reader.h"
#include "engine/data/tiled_map.h"

namespace eng {

namespace {

constexpr const char* kBuildTable = "scenes/build.json";

// The files with `extension` under `folder` (sub-folders too), as names relative to it
// without the extension, sorted.
std::vector<std::string> filesIn(const std::string& folder, const std::string& extension) {
  std::vector<std::string> names;
  std::error_code ec;
  const std::filesystem::path root(folder);
  if (!std::filesystem::is_directory(root, ec)) return names;
  // Failures land in `ec` instead of throwing: a folder that cannot be opened or stepped through
  // ends the walk, and the names found so far are kept.
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != extension) continue;
    const std::string rel = std::filesystem::relative(it->path(), root, ec).generic_string();
    if (ec || rel.size() <= extension.size()) continue;
    // With ".json", "fx/spark.json" (13 characters) loses its last 5 and becomes "fx/spark".
    names.push_back(rel.substr(0, rel.size() - extension.size()));
  }
  // Directory order is unspecified, so sorting keeps the report of check() in the same order on
  // each run.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

SceneLibrary::SceneLibrary(std::string dataDir, Resources& resources, const ClassRegistry& registry)
    : dataDir_(dataDir.empty() ? defaultDataDir() : std::move(dataDir)), resources_(resources), registry_(registry) {}

bool SceneLibrary::load(int buildIndex, SceneDesc& out, std::string& error) {
  // Must run before the casts to std::size_t below, where -1 would become a huge table position.
  if (buildIndex < 0 || buildIndex >= kBuildIndexCount) {
    error = "scene " + std::to_string(buildIndex) + ": there is no such build index (they go from 0 to " +
            std::to_string(kBuildIndexCount - 1) + ")";
    return false;
  }
  std::string text;
  const std::string readError = readFile(fullPath(dataDir_, kBuildTable), text);
  if (!readError.empty()) {
    error = std::string(kBuildTable) + ": " + readError + " (" + fullPath(dataDir_, kBuildTable) + ")";
    return false;
  }
  std::vector<std::string> problems;
  const BuildTable table = readBuildTable(kBuildTable, text, problems);
  const std::string& map = table.entries[static_cast<std::size_t>(buildIndex)];
  if (map.empty()) {
    // A broken table entry says why; otherwise the scene is simply not made yet.
    const std::string& entryProblem = table.entryProblems[static_cast<std::size_t>(buildIndex)];
    if (!table.readable) error = problems.front();
    else if (!entryProblem.empty()) error = entryProblem;
    else error = "scene " + std::to_string(buildIndex) + " (build index " + std::to_string(buildIndex) + ") has no map yet";
    return false;
  }
  TiledMapLoader loader(dataDir_, resources_, registry_);
  // Lines about other entries of the table are dropped here: the wanted one has a map, and front()
  // below must speak of that map.
  problems.clear();
  if (!loader.load("scenes/" + map, out, problems)) {
    error = problems.empty() ? "scenes/" + map + ": cannot be loaded" : problems.front();
    // Three problems give the first one followed by "(and 2 more problems)".
    if (problems.size() > 1) error += " (and " + std::to_string(problems.size() - 1) + " more problems)";
    return false;
  }
  return true;
}

std::vector<std::string> SceneLibrary::check() {
  std::vector<std::string> problems;
  std::string text;
  const std::string readError = readFile(fullPath(dataDir_, kBuildTable), text);
  if (!readError.empty()) {
    problems.push_back(std::string(kBuildTable) + ": " + readError + " (" + fullPath(dataDir_, kBuildTable) + ")");
  } else {
    const BuildTable table = readBuildTable(kBuildTable, text, problems);
    std::vector<std::string> loaded;
    for (const std::string& map : table.entries) {
      // Build indexes may share a map, whose problems need listing once; an index without a map is
      // no problem here.
      if (map.empty() || std::find(loaded.begin(), loaded.end(), map) != loaded.end()) continue;
      loaded.push_back(map);
      TiledMapLoader loader(dataDir_, resources_, registry_);
      SceneDesc desc;
      // The result is ignored and `desc` thrown away: only the lines added to `problems` count,
      // and the next map is tried either way.
      loader.load("scenes/" + map, desc, problems);
    }
  }
  // Every template, also those no scene places (behaviours create them at run time).
  std::vector<std::string> names = filesIn(fullPath(dataDir_, "templates"), ".json");
  for (const std::string& name : names) {
    const std::string path = "templates/" + name + ".json";
    std::string templText;
    const std::string e = readFile(fullPath(dataDir_, path), templText);
    if (!e.empty()) {
      problems.push_back(path + ": " + e);
      continue;
    }
    // Read afresh (not from the cache) to list every problem of the file.
    TemplateReader reader(registry_, resources_);
    ObjectDesc desc;
    reader.read(path, name, templText, desc, problems);
  }
  // Every animation controller, also those only behaviours load by name.
  for (const std::string& name : filesIn(fullPath(dataDir_, "animations"), ".json")) {
    std::string error;
    if (!resources_.animatorController(name, error)) problems.push_back(error);
  }
  return problems;
}

}  // namespace eng
