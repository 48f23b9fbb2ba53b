#pragma once
// The command line of dreamhop. parseOptions never prints or exits: main() prints the one
// error line and exits with status 2 on a usage error.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/log.h"

namespace app {

struct Options {
  std::optional<int> scene;           // --scene N: start at this build index (default: the boot scene)
  bool headless = false;              // --headless: no window, no sound device
  std::optional<long> frames;         // --frames N: stop after N frame steps
  std::string replayPath;             // --replay FILE
  std::string recordPath;             // --record FILE
  std::optional<std::uint32_t> seed;  // --seed N (default 1, or the recording's seed)
  std::string storePath;              // --store PATH (default: the user's data folder)
  std::string statePath;              // --state FILE
  std::string screenshotPath;         // --screenshot FILE
  std::string mapPath;                // --map PATH: a Tiled map played as the scene of --scene
  bool checkData = false;             // --check-data
  std::string dataDir;                // --data DIR (default: the data folder of the build)
  int width = 1280;                   // --size WxH
  int height = 720;
  std::string ads = "null";           // --ads null|preview: the advertising services
  std::optional<eng::LogLevel> logLevel;  // --log-level LEVEL, --verbose (info)
  bool stats = false;                 // --stats: the frame-time overlay (F3 in the window)
  bool help = false;                  // --help
};

// Reads argv[1..]; returns false with `error` set to one line on a usage error.
// Both "--frames 10" and "--frames=10" are accepted; an option given twice keeps the last.
bool parseOptions(int argc, const char* const* argv, Options& out, std::string& error);

// The --help text: every option, one paragraph each.
std::string helpText();

}  // namespace app
