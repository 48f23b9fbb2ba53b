#pragma once
// Marks a win picture in the data; it has no behaviour of its own.
#include "engine/behaviour.h"

namespace game {

class ScreenWin : public eng::Component {
 public:
  static constexpr const char* kClassName = "ScreenWin";
};

}  // namespace game
