#pragma once
// A timed spawner: every `respawnTime` seconds it makes a copy of `objeto` where it stands,
// turned as the template is. The first copy comes `respawnTime` after the spawner itself.
#include "engine/core/component.h"
#include "engine/core/field.h"

namespace game {

class RespawnObject : public eng::Component {
 public:
  static constexpr const char* kClassName = "RespawnObject";
  static void describe(eng::ClassBuilder<RespawnObject>& c) {
    c.field("objeto", &RespawnObject::objeto).field("respawnTime", &RespawnObject::respawnTime);
  }

  void update() override;

  // Designer fields.
  eng::Prefab objeto;      // the template of the copies
  float respawnTime = 0;   // seconds between copies

  // Internal state.
  float elapsedTime = 0;  // seconds since the last copy (or since creation)
};

}  // namespace game
