// dreamhop: plays the game in a window, or headless for tests and tools. See --help.
#include <cstdio>
#include <string>

#include "app/game_setup.h"
#include "app/options.h"

int main(int argc, char* argv[]) {
  app::Options options;
  std::string error;
  if (!app::parseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "dreamhop: %s (see dreamhop --help)\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(app::helpText().c_str(), stdout);
    return 0;
  }
  return app::runGame(options);
}
