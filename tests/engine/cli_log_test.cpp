// What the log prints through the real program, windowed and headless: errors always,
// warnings about bad data by default, the game's information lines (the girl's "velocidade
// do y" while she rises) only with --verbose or --log-level info.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "tests/e2e/e2e_support.h"

namespace {

using Json = nlohmann::json;

const std::string kMap = DREAMHOP_SOURCE_DIR "/data/scenes/level_1-2.tmj";
const std::string kReplay = DREAMHOP_SOURCE_DIR "/tests/e2e/replays/1-2.replay";

// Level 1-2 with the girl's start point left out: her controller warns that it is missing.
std::string levelWithoutStartPoint(const e2e::TempDir& dir) {
  Json map = Json::parse(e2e::readFile(kMap));
  std::size_t removed = 0;
  for (Json& layer : map["layers"]) {
    if (!layer.contains("objects")) continue;
    for (Json& o : layer["objects"]) {
      if (o.value("name", "") != "Player") continue;
      Json kept = Json::array();
      for (const Json& p : o["properties"]) {
        if (p["name"] == "beginPoint") ++removed;
        else kept.push_back(p);
      }
      o["properties"] = kept;
    }
  }
  EXPECT_EQ(removed, 1u) << "the girl's beginPoint is set in the level";
  e2e::writeFile(dir.file("no_start.tmj"), map.dump());
  return dir.file("no_start.tmj");
}

bool says(const e2e::RunResult& r, const std::string& text) { return r.err.find(text) != std::string::npos; }

TEST(CliLog, InformationOnlyWhenAskedForWarningsByDefaultErrorsAlways) {
  e2e::TempDir dir;
  const std::string map = levelWithoutStartPoint(dir);
  // The first 120 frame steps of the winning route: she jumps at once.
  const std::vector<std::string> play = {"--map", map, "--replay", kReplay, "--frames", "120",
                                         "--store", dir.file("p.store")};
  const struct {
    bool headless;
    std::vector<std::string> extra;
    bool information, warning;
  } cases[] = {
      {true, {}, false, true},
      {true, {"--verbose"}, true, true},
      {true, {"--log-level", "info"}, true, true},
      {true, {"--log-level", "warning"}, false, true},
      {true, {"--log-level", "error"}, false, false},
      {false, {}, false, true},
      {false, {"--verbose"}, true, true},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = play;
    if (c.headless) args.push_back("--headless");
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const e2e::RunResult r = e2e::runDreamhop(args);
    const std::string what = std::string(c.headless ? "headless" : "windowed") + (c.extra.empty() ? "" : " " + c.extra.back());
    ASSERT_EQ(r.status, 0) << what << ": " << r.err;
    EXPECT_EQ(says(r, "velocidade do y"), c.information) << what << ": " << r.err;
    EXPECT_EQ(says(r, "warning: ") && says(r, "missing beginPoint"), c.warning) << what << ": " << r.err;
  }

  // A map that cannot load is an error: shown whatever the level.
  e2e::writeFile(dir.file("broken.tmj"), "{");
  const e2e::RunResult r = e2e::runDreamhop({"--headless", "--map", dir.file("broken.tmj"), "--log-level", "error"});
  EXPECT_EQ(r.status, 1);
  ASSERT_EQ(r.errLines().size(), 1u) << r.err;
  EXPECT_EQ(r.errLines()[0].rfind("error: cannot start scene 6: ", 0), 0u) << r.err;
}

TEST(CliLog, AnUnknownLevelIsAUsageError) {
  const e2e::RunResult r = e2e::runDreamhop({"--log-level", "debug"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "dreamhop: --log-level expects error, warning or info, not \"debug\" (see dreamhop --help)\n");
}

TEST(CliLog, CapturedLinesKeepEveryLevel) {
  eng::Log log;
  log.setLevel(eng::LogLevel::Error);
  log.setCapture(true);
  log.info("a");
  log.warning("b");
  log.error("c");
  EXPECT_EQ(log.captured(), (std::vector<std::string>{"a", "b", "c"}));
  for (const auto& [name, level] : {std::pair{"error", eng::LogLevel::Error}, std::pair{"warning", eng::LogLevel::Warning},
                                    std::pair{"info", eng::LogLevel::Info}}) {
    EXPECT_EQ(eng::logLevelNamed(name), level);
  }
  EXPECT_FALSE(eng::logLevelNamed("Info"));
}

}  // namespace
