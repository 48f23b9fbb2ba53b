#pragma once
// Assets from the data folder, loaded once and cached: sprites (sprites/...), sounds
// (sounds/...), animation controllers (animations/<Name>.json) and templates
// (templates/<name>.json, which may extend another template).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/resources.h"

namespace eng {

class ClassRegistry;
class Log;

class FileResources : public Resources {
 public:
  // `dataDir` "" is the project's data folder.
  FileResources(std::string dataDir, const ClassRegistry& registry, Log& log);
  ~FileResources() override;

  SpriteRef sprite(const std::string& path, std::string& error) override;
  SoundRef sound(const std::string& path, std::string& error) override;
  AnimatorControllerRef animatorController(const std::string& name, std::string& error) override;
  TemplateRef templ(const std::string& name, std::string& error) override;

  const std::string& dataDir() const { return dataDir_; }

 private:
  std::string dataDir_;
  const ClassRegistry& registry_;
  [[maybe_unused]] Log& log_;
  std::map<std::string, SpriteRef> sprites_;
  std::map<std::string, SoundRef> sounds_;
  std::map<std::string, AnimatorControllerRef> controllers_;
  std::map<std::string, TemplateRef> templates_;
  std::map<std::string, std::string> failedTemplates_;  // name -> the reason, reported once per load
  std::vector<std::string> loading_;  // templates being read, to refuse cycles
  std::string chainError_;            // set while a chain that is too long unwinds
  std::set<std::string> chainFailed_;  // templates refused for such a chain
};

}  // namespace eng
