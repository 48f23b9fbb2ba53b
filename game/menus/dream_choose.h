#pragma once
// A closed world's padlock: at creation it is hidden (made fully transparent) when the key
// named `firstLevel` holds anything but 0, and stays as placed otherwise.
#include <string>

#include "engine/behaviour.h"

namespace game {

class DreamChoose : public eng::Component {
 public:
  static constexpr const char* kClassName = "DreamChoose";
  static void describe(eng::ClassBuilder<DreamChoose>& c);

  void start() override;

  eng::ObjectRef cadeado;  // the padlock picture
  std::string firstLevel;  // e.g. "level2-1"
  int saved = 0;           // what that key held at creation
};

}  // namespace game
