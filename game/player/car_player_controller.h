#pragma once
// CarroPlayerController: the girl in her car. The car drives right by itself at `speed` (an
// animal pickup changes that speed) and the player only jumps, from the floor. It has the
// girl core's health, lives, HUD, pickups, checkpoints, level flow, store keys and pause, and
// no steering, attacks or animal forms. An enemy or a spike it runs into takes three hit
// points, a whole life with the usual three; it wins as soon as it reaches the exit, also in
// the air, and stops there.
#include "game/player/girl_controller.h"

namespace game {

class CarroPlayerController : public GirlController {
 public:
  static constexpr const char* kClassName = "CarroPlayerController";
  static void describe(eng::ClassBuilder<CarroPlayerController>& c);

  void onCollisionEnter(eng::GameObject& other) override;
  void onCollisionExit(eng::GameObject& other) override;
  void onTriggerStay(eng::GameObject& other) override;
  void onTriggerExit(eng::GameObject& other) override;

  void Motion() override;
  // The car has no forms to show.
  void ManageSkin() override {}

 protected:
  float PassThroughSpeed() const override { return 0; }
  std::string_view HurtPose() const override { return param::DamagedJump; }
  std::string_view PitPose() const override { return param::Dead; }
  void DeathStep() override;
  float WinTimeBonus() const override { return 4; }
  bool PauseTellsScene() const override { return false; }
  bool TimesTheLevel() const override { return false; }
  // After a pause only the jump and pause buttons show again.
  void ShowPlayingButtons() override { ShowJumpAndPauseButtons(); }

 private:
  void Drive();
  void Jump();
  void CarHit() { Hit(kCarHitDamage); }

  static constexpr int kCarHitDamage = 3;
};

}  // namespace game
