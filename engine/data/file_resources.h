#pragma once
// Assets from the data folder, loaded once and cached: sprites (sprites/...), sounds
// (sounds/...), animation controllers (animations/<Name>.json) and templates
// (templates/<name>.json, which may extend another template).
#include <map>
#include <string>

#include "engine/core/resources.h"

namespace eng {

class ClassRegistry;
class Log;

class FileResources : public Resources {
 public:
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
  Log& log_;
  std::map<std::string, SpriteRef> sprites_;
  std::map<std::string, SoundRef> sounds_;
  std::map<std::string, AnimatorControllerRef> controllers_;
  std::map<std::string, TemplateRef> templates_;
};

}  // namespace eng
