#pragma once
// A teleporting door: the girl who walks in comes out at `Destino`. When `Destino` is another
// door (its partner), that door lets her arrive: it does not send her straight back.
#include "engine/core/component.h"

namespace eng {
class AudioSource;
}

namespace game {

class PortalDoor : public eng::Component {
 public:
  static constexpr const char* kClassName = "PortalDoor";
  static void describe(eng::ClassBuilder<PortalDoor>& c);

  void start() override;
  void onTriggerEnter(eng::GameObject& other) override;

  // Designer field.
  eng::ObjectRef Destino;  // where she comes out (required)

  // Internal state.
  eng::ObjectRef player;  // the girl, found at creation

 private:
  void Receive() { arriving_ = true; }
  eng::AudioSource* sound_ = nullptr;
  bool arriving_ = false;  // the girl was just sent here: her next entry is her arrival
};

}  // namespace game
