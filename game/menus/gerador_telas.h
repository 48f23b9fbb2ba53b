#pragma once
// Two further screens of a sequence: the second comes into view at five seconds, the third
// five seconds later.
#include "engine/behaviour.h"

namespace game {

class GeradorTelas : public eng::Component {
 public:
  static constexpr const char* kClassName = "GeradorTelas";
  static void describe(eng::ClassBuilder<GeradorTelas>& c);

  void update() override;

  eng::ObjectRef tela2;
  eng::ObjectRef tela3;
  float interval = 0;
  float interval2 = 0;
  float interval3 = 0;  // kept for the data; no third wait follows
};

}  // namespace game
