#pragma once
// The build table, scenes/build.json: which map file each build index loads.
//   { "0": "boot.tmj", "1": null, ... }   (null: that scene has no map yet)
#include <optional>
#include <string>
#include <vector>

namespace eng {

constexpr int kBuildIndexCount = 58;  // build indexes 0..57

struct BuildTable {
  // entries[i]: the map of build index i, relative to scenes/; empty when it has none yet.
  std::vector<std::string> entries = std::vector<std::string>(kBuildIndexCount);
  // entryProblems[i]: why the entry of build index i was refused; empty when it was not.
  std::vector<std::string> entryProblems = std::vector<std::string>(kBuildIndexCount);
  bool readable = false;  // the file is a JSON object (its entries may still be bad)
};

// Reads the build table text of the file `source` (for messages). Every problem goes to
// `problems`; entries with problems stay empty.
BuildTable readBuildTable(const std::string& source, const std::string& text, std::vector<std::string>& problems);

}  // namespace eng
