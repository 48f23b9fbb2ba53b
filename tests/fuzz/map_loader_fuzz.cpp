// libFuzzer target for everything that reads data files: the input is read as a Tiled map,
// as a template and as a build table; a map that loads is built into a scene and stepped.
// None of it may crash, hang, leak, read out of bounds or throw, whatever the bytes (the
// fuzz build defines DREAMHOP_FUZZING, so the loaders' last-resort catch rethrows).
// Run: tests/fuzz/run.sh SECONDS
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/services.h"
#include "engine/data/build_table.h"
#include "engine/data/file_resources.h"
#include "engine/data/template_reader.h"
#include "engine/data/tiled_map.h"
#include "engine/input/input.h"
#include "engine/register_components.h"
#include "engine/store/store.h"
#include "tests/engine/data_test_support.h"

namespace {

class NoServices : public eng::Services {
 public:
  bool openUrl(const std::string&) override { return false; }
};

// One runtime for the whole run, as building it (physics, audio) is slower than a load.
struct World {
  World() : resources(DREAMHOP_FUZZ_DATA_DIR, registry, log), runtime(input, store, audio, resources, services, registry, log) {
    log.setQuiet(true);
    eng::registerEngineComponents(registry);
    registry.add<datatest::DataTestWalker>();
  }
  eng::Log log;
  eng::ClassRegistry registry;
  eng::Input input;
  eng::Store store;
  eng::AudioSystem audio{true};
  eng::FileResources resources;
  NoServices services;
  eng::Runtime runtime;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World* world = new World();
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;

  // Fresh resources each time, so that what one input loaded does not hide the next one's faults.
  eng::FileResources resources(DREAMHOP_FUZZ_DATA_DIR, world->registry, world->log);

  eng::readBuildTable("scenes/build.json", text, problems);

  eng::TemplateReader templates(world->registry, resources);
  eng::ObjectDesc templ;
  templates.read("templates/fuzz.json", "fuzz", text, templ, problems);

  eng::TiledMapLoader maps(DREAMHOP_FUZZ_DATA_DIR, resources, world->registry);
  eng::SceneDesc scene;
  if (maps.loadText("scenes/fuzz.tmj", text, scene, problems) && scene.objects.size() < 2000) {
    world->runtime.setSceneProvider([&scene](int, eng::Scene& s, std::string& error) { return s.build(scene, error); });
    std::string error;
    if (world->runtime.loadSceneNow(0, error)) {
      for (int i = 0; i < 3; ++i) {
        world->input.beginStep({});
        world->runtime.step();
      }
    }
    // Leave an empty scene behind: nothing of this input may outlive it.
    world->runtime.setSceneProvider([](int, eng::Scene&, std::string&) { return true; });
    world->runtime.loadSceneNow(0, error);
  }
  world->log.clearCaptured();
  return 0;
}
