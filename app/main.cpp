// dreamhop: plays the game in a window, or headless for tests and tools. See --help.
#include <cstdio>
#include <exception>
#include <string>

#include "app/game_setup.h"
#include "app/options.h"

int main(int argc, char* argv[]) {
  // Whatever escapes (a fault of the game, memory that ran out) ends the run with one line
  // and status 1, never an abort.
  try {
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
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dreamhop: internal error: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "dreamhop: internal error (an unknown exception)\n");
  }
  return 1;
}
