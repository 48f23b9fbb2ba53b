#pragma once
// WaterPlayerController: the girl under water, and in the night flights hanging from her
// balloon. She swims forward by herself at `speed`; the jump button is a stroke upward, at
// any height, at most once per half second, and between strokes she sinks under her body's
// gravity. A hit costs one heart. In a flight level (`isFlyScene`) the balloon, the object
// tagged "Balao", goes when she dies, so she falls. Everything else is the girl core's
// (girl_controller.h). Halves:
//   water_player_controller.cpp  fields, Motion, the stroke, the death step, the hooks
//   water_contacts.cpp           solid contacts, the shot trigger, the exit
#include "game/player/girl_controller.h"

namespace game {

class WaterPlayerController : public GirlController {
 public:
  static constexpr const char* kClassName = "WaterPlayerController";
  static void describe(eng::ClassBuilder<WaterPlayerController>& c);

  static constexpr float kStrokeInterval = 0.5f;  // seconds from one stroke to the next

  void start() override;
  void onCollisionEnter(eng::GameObject& other) override;
  void onCollisionExit(eng::GameObject& other) override;
  void onTriggerStay(eng::GameObject& other) override;
  void onTriggerExit(eng::GameObject& other) override;

  bool isFlyScene = false;  // a balloon flight: the balloon goes when she dies

  void Motion() override;

 protected:
  // Any upward speed takes her up through platforms.
  float PassThroughSpeed() const override { return 0; }
  std::string_view HurtPose() const override { return param::DamagedJump; }
  void EndHurtPose() override;
  void DeathStep() override;
  float WinTimeBonus() const override { return 4; }
  bool PauseTellsScene() const override { return false; }
  // The swimmer's level has no clock: her time is the scene's, also after a lost life.
  bool TimesTheLevel() const override { return false; }
  // After a pause only the jump (stroke) and pause buttons show again.
  void ShowPlayingButtons() override { ShowJumpAndPauseButtons(); }

 private:
  void Swim();
  void StrokeCooldown();
  void Stroke();
  void PopBalloon();
  // Leaving something she can stomp from above: she is in the air after the bounce (the
  // swimmer has no floor hurt pose to end).
  void LeaveStompable(eng::GameObject& other) override;
};

}  // namespace game
