#pragma once
// Shared by the data loader tests: a small behaviour class with one field of every kind,
// a registry of the engine's components plus that class, and temporary data folders.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/class_registry.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/data/file_resources.h"
#include "engine/data/scene_library.h"

namespace datatest {

class DataTestWalker : public eng::Component {
 public:
  static constexpr const char* kClassName = "DataTestWalker";
  static void describe(eng::ClassBuilder<DataTestWalker>& c) {
    c.field("speed", &DataTestWalker::speed)
        .field("lives", &DataTestWalker::lives)
        .field("label", &DataTestWalker::label)
        .field("offset", &DataTestWalker::offset)
        .field("tint", &DataTestWalker::tint)
        .field("target", &DataTestWalker::target)
        .field("hearts", &DataTestWalker::hearts)
        .field("spawn", &DataTestWalker::spawn)
        .field("spawns", &DataTestWalker::spawns)
        .field("icons", &DataTestWalker::icons)
        .field("clip", &DataTestWalker::clip)
        .field("look", &DataTestWalker::look)
        .field("jumps", &DataTestWalker::jumps);
  }
  float speed = 1.5f;
  int lives = 1;
  std::string label = "walker";
  eng::Vec2 offset{0.25f, 0.75f};
  eng::Color tint;
  eng::ObjectRef target;
  std::vector<eng::ObjectRef> hearts;
  eng::Prefab spawn;
  std::vector<eng::Prefab> spawns;
  std::vector<eng::SpriteRef> icons;
  eng::SoundRef clip;
  eng::AnimatorControllerRef look;
  bool jumps = true;
};

// The engine's components and DataTestWalker.
void registerTestClasses(eng::ClassRegistry& registry);

std::string fixtureDir(const std::string& name);

// A fresh copy of a fixture data folder in a temporary folder, removed at the end.
class TempData {
 public:
  explicit TempData(const std::string& fixture = "good");
  ~TempData();
  TempData(const TempData&) = delete;
  TempData& operator=(const TempData&) = delete;
  const std::string& dir() const { return dir_; }
  void write(const std::string& relativePath, const std::string& text) const;

 private:
  std::string dir_;
};

// Loader pieces over one data folder, with the test classes.
struct Loader {
  explicit Loader(const std::string& dataDir);
  eng::Log log;
  eng::ClassRegistry registry;
  eng::FileResources resources;
  eng::SceneLibrary library;
};

// A Tiled map around the given layers, with the fixture's external tileset.
std::string mapText(const std::string& layersJson, int width = 4, int height = 3,
                    const std::string& extra = "");
// An object layer with the given objects.
std::string objectLayer(const std::string& objectsJson);
// Whether `text` contains every part.
bool containsAll(const std::string& text, const std::vector<std::string>& parts);

}  // namespace datatest
