#pragma once
// A whole runtime for tests, headless: real physics, silent audio, an in-memory store
// (or a real file), the real data folder for assets, and every engine and game class known.
#include <memory>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/services.h"
#include "engine/data/file_resources.h"
#include "engine/input/input.h"
#include "engine/store/store.h"

namespace test {

class RecordingServices : public eng::Services {
 public:
  bool openUrl(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

struct TestGame {
  explicit TestGame(std::string dataDir = DREAMHOP_SOURCE_DIR "/data");

  eng::Scene& scene() { return runtime.scene(); }
  // Runs `frames` frame steps, each with the given input.
  void step(int frames = 1, const eng::InputFrame& frame = {});
  // An object with a name and tag, at a position.
  eng::GameObject& make(const std::string& name, const std::string& tag = "Untagged", eng::Vec3 at = {});
  // A template loaded from the data folder (fails the test if it does not load).
  eng::TemplateRef templ(const std::string& name);

  // Made first: the silent output that the whole test program shares (shared_audio.h).
  struct SharedAudio {
    SharedAudio();
  } sharedAudio;
  eng::Log log;
  eng::ClassRegistry registry;
  eng::Input input;
  eng::Store store;
  eng::AudioSystem audio{true};
  eng::FileResources resources;
  RecordingServices services;
  eng::Runtime runtime;
};

}  // namespace test
