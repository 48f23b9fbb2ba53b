#pragma once
// Loads and caches the assets that data names: sprites, sounds, animation controllers and
// templates. Paths are relative to the data folder (sprites under sprites/, sounds under
// sounds/); each call returns null and sets `error` to one clear line when it fails.
#include <string>

#include "engine/core/assets.h"

namespace eng {

class Resources {
 public:
  virtual ~Resources() = default;
  virtual SpriteRef sprite(const std::string& path, std::string& error) = 0;
  virtual SoundRef sound(const std::string& path, std::string& error) = 0;
  // By controller name, as in "Abelha" for animations/Abelha.json.
  virtual AnimatorControllerRef animatorController(const std::string& name, std::string& error) = 0;
  // By template name, as in "ovo" for templates/ovo.json.
  virtual TemplateRef templ(const std::string& name, std::string& error) = 0;
};

}  // namespace eng
