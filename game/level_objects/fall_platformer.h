#pragma once
// A platform that drops away: `timeToFall` seconds after the girl first touched it, it falls
// at `speed` and is gone one second later. It never comes back (until the scene reloads).
#include "engine/core/component.h"

namespace eng {
class AudioSource;
}

namespace game {

class FallPlatformer : public eng::Component {
 public:
  static constexpr const char* kClassName = "FallPlatformer";
  static void describe(eng::ClassBuilder<FallPlatformer>& c);

  void start() override;
  void update() override;
  void onCollisionEnter(eng::GameObject& other) override;

  // Designer fields.
  float timeToFall = 0;  // seconds from her first touch to the fall
  float speed = 0;       // falling speed, world units per second

  // Internal state.
  float time = 0;        // seconds since her first touch; never reset
  bool stepped = false;  // she touched it; never cleared

 private:
  eng::AudioSource* sound_ = nullptr;  // optional: the crack as it starts to fall
  bool falling_ = false;
};

}  // namespace game
