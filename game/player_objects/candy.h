#pragma once
// A candy: spins about its depth axis by a fixed step per frame step, except while the pause
// screen is up (the pause message stops it, not the time scale), and counts for the girl
// when she touches it. `Bala` also takes a random tint; `BalaNoite` keeps its colours.
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "game/common/vocabulary.h"
#include "game/player_objects/pickup.h"

namespace game {

template <class Self>
class Candy : public eng::Component {
 public:
  static void describe(eng::ClassBuilder<Self>& c) {
    c.field("speed", &Candy::speed, {-360, 360});
    c.message(std::string(msg::OnPauseGame), &Candy::OnPauseGame);
  }

  void start() override {
    animator = ownPart<eng::Animator>("Animator");
    sound_ = ownPart<eng::AudioSource>("AudioSource");
  }

  void update() override { object().rotate({0, 0, inPause ? 0.0f : speed}); }

  void onTriggerEnter(eng::GameObject& other) override {
    if (other.compareTag(tag::Player)) takeItem(object(), animator, "balaTaked", sound_);
  }

  // "OnPauseGame": 1 = the game pauses, 2 = it resumes or is left.
  void OnPauseGame(int state) { inPause = state == msg::kPaused; }

  // Designer field.
  float speed = 0;  // degrees per frame step

  // Internal state.
  int colorBala = 0;  // the tint, 1 to 4; stays 0 for a candy that keeps its colours
  bool inPause = false;
  eng::Animator* animator = nullptr;

 private:
  eng::AudioSource* sound_ = nullptr;
};

}  // namespace game
