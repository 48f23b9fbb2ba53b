// Every text the flow screens show is a msgid that each catalogue translates, so no
// screen falls back to English in Portuguese, and both catalogues still read whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/i18n/translations.h"

namespace {

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::set<std::string> flowMsgids() {
  std::set<std::string> ids;
  for (const auto& entry : std::filesystem::directory_iterator(DREAMHOP_SOURCE_DIR "/data/scenes")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("flow_", 0) != 0) continue;
    const auto map = nlohmann::json::parse(readAll(entry.path()));
    for (const auto& layer : map["layers"]) {
      for (const auto& o : layer.value("objects", nlohmann::json::array())) {
        for (const auto& p : o.value("properties", nlohmann::json::array())) {
          if (p["name"] == "msgid") ids.insert(p["value"].get<std::string>());
        }
      }
    }
  }
  return ids;
}

TEST(MenusFlowTexts, EveryFlowTextIsTranslated) {
  const std::set<std::string> ids = flowMsgids();
  ASSERT_GE(ids.size(), 20u) << "the flow scenes show their texts by msgid";
  for (const char* language : {"en", "pt"}) {
    SCOPED_TRACE(language);
    eng::Translations::Catalogue catalogue;
    std::string error;
    const std::string file = std::string(DREAMHOP_SOURCE_DIR "/data/locale/") + language + ".po";
    ASSERT_TRUE(eng::Translations::parse(readAll(file), file, catalogue, error)) << error;
    for (const std::string& id : ids) {
      if (id == "Dreamhop") continue;  // the game's name is the same in every language
      const auto it = catalogue.texts.find(id);
      ASSERT_NE(it, catalogue.texts.end()) << "no entry for \"" << id << "\"";
      EXPECT_FALSE(it->second.empty()) << "\"" << id << "\" is not translated";
    }
  }
}

}  // namespace
