// Writes the Tiled project for designers from the classes the game knows, so the fields and
// defaults that Tiled offers are never stale. Run it after adding or changing a field:
//   dreamhop_tiled_project            writes data/dreamhop.tiled-project
//   dreamhop_tiled_project FILE       writes FILE
//   dreamhop_tiled_project --check    exits 1 when the project file is out of date
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/core/class_registry.h"
#include "engine/data/data_path.h"
#include "engine/data/tiled_project.h"
#include "engine/register_components.h"
#include "game/register_behaviours.h"

int main(int argc, char** argv) {
  bool check = false;
  std::string out = eng::defaultDataDir() + "/dreamhop.tiled-project";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check") {
      check = true;
    } else if (arg == "-h" || arg == "--help") {
      std::cout << "usage: dreamhop_tiled_project [--check] [FILE]\n"
                   "Writes (or with --check compares) the Tiled project made from the game's classes.\n"
                   "FILE defaults to " << out << "\n";
      return 0;
    } else {
      out = arg;
    }
  }
  eng::ClassRegistry registry;
  eng::registerEngineComponents(registry);
  game::registerBehaviours(registry);
  const std::vector<std::string> wrong = eng::declarationProblems(registry);
  for (const std::string& line : wrong) std::cerr << line << "\n";
  if (!wrong.empty()) return 1;
  const std::string text = eng::tiledProjectText(registry);
  if (check) {
    std::string current;
    const std::string e = eng::readFile(out, current);
    if (!e.empty() || current != text) {
      std::cerr << out << " is out of date; run dreamhop_tiled_project to write it again\n";
      return 1;
    }
    std::cout << out << " is up to date\n";
    return 0;
  }
  const std::string tmp = out + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f << text;
    if (!f.flush()) {
      std::cerr << "cannot write " << tmp << "\n";
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), out.c_str()) != 0) {
    std::cerr << "cannot replace " << out << "\n";
    return 1;
  }
  std::cout << "wrote " << out << " (" << registry.all().size() << " classes)\n";
  return 0;
}
