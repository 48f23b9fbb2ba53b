/*
 * Turns the JSON text of the build table into a BuildTable with one slot per build index.
 * readBuildTable wraps readTable and turns an exception into one more problem text. A bad entry is
 * noted and skipped, so one pass can report several, while text that does not parse or is no
 * object ends the reading with `readable` still false.
 */
#include "engine/data/build_table.h"

#include <charconv>

#include "engine/data/data_path.h"
#include "engine/data/field_values.h"
#include "engine/data/json_text.h"
#include "engine/data/template_reader.h"

namespace eng {

namespace {

BuildTable readTable(const std::string& source, const std::string& text, std::vector<std::string>& problems) {
  BuildTable table;
  Json j;
  const ReleaseJsonOnExit releaseJ(j);
  const std::string pe = parseJson(text, j);
  if (!pe.empty()) {
    problems.push_back(source + ": " + pe);
    return table;
  }
  if (!j.is_object()) {
    problems.push_back(source + ": the build table is a JSON object {\"0\": \"boot.tmj\", ...}");
    return table;
  }
  table.readable = true;
  for (const auto& [key, value] : j.items()) {
    int index = -1;
    const char* end = key.data() + key.size();
    const auto [ptr, ec] = std::from_chars(key.data(), end, index);
    // from_chars must use up the whole key: "12x" stops at the x and is refused. "07" is refused
    // too, since it would be a second spelling of index 7, while "0" itself passes.
    if (key.empty() || ec != std::errc() || ptr != end || index < 0 || index >= kBuildIndexCount ||
        (key.size() > 1 && key[0] == '0')) {
      problems.push_back(source + ": \"" + key + "\" is not a build index (0 to " +
                         std::to_string(kBuildIndexCount - 1) + ")");
      continue;
    }
    if (value.is_null()) continue;
    if (!value.is_string()) {
      problems.push_back(source + ": build index " + key + " expects a map file name or null, got " +
                         describeJson(value));
      table.entryProblems[static_cast<std::size_t>(index)] = problems.back();
      continue;
    }
    const std::string& file = value.get_ref<const std::string&>();
    const std::string bad = checkDataPath(file);
    if (!bad.empty()) {
      problems.push_back(source + ": build index " + key + ": the map path \"" + file + "\" " + bad);
      table.entryProblems[static_cast<std::size_t>(index)] = problems.back();
      continue;
    }
    // The length test comes first so that size() - 4 cannot wrap below zero; "a.tmj" is as short
    // as a name can be.
    if (file.size() < 5 || file.compare(file.size() - 4, 4, ".tmj") != 0) {
      problems.push_back(source + ": build index " + key + ": \"" + file + "\" is not a Tiled JSON map (.tmj)");
      table.entryProblems[static_cast<std::size_t>(index)] = problems.back();
      continue;
    }
    table.entries[static_cast<std::size_t>(index)] = file;
  }
  return table;
}

}  // namespace

BuildTable readBuildTable(const std::string& source, const std::string& text, std::vector<std::string>& problems) {
  try {
    return readTable(source, text, problems);
  } catch (const std::exception& e) {
#ifdef DREAMHOP_FUZZING
    throw;  // the fuzzer reports it as the fault it is
#endif
    problems.push_back(source + ": internal error while reading: " + e.what());
    // Entries read before the exception are dropped, but problems already noted stay in the list.
    return BuildTable{};
  }
}

}  // namespace eng
