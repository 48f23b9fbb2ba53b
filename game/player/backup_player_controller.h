#pragma once
// BackupPlayerController: the girl of the timed levels. She runs, jumps, takes animal forms
// and attacks as the platform girl does (player_controller.h), against a level clock on the
// HUD. The clock counts down with the game's time, so it stands still only while the game is
// paused; it carries what is left into the reload after a lost life, turns red in the last
// 20 seconds, ticks in the last ten, and kills her when it runs out. Her cat dash carries
// her forward, the chicken's floor jump floats, an attack holds her where she is, and every
// way out of the level (a win, game over) leads back to world 1's level map; leaving from
// the pause screen opens the main menu and keeps the attempt.
#include "game/player/player_controller.h"

namespace game {

class BackupPlayerController : public PlayerController {
 public:
  static constexpr const char* kClassName = "BackupPlayerController";
  static void describe(eng::ClassBuilder<BackupPlayerController>& c);

  static constexpr float kFullTime = 300;     // seconds of a new attempt, unless the level says
  static constexpr float kWarningTime = 20;   // below this the clock shows red
  static constexpr float kTickTime = 10;      // each of the last ten seconds ticks
  static constexpr float kDashSpeed = 20;     // world units per second while the cat dashes
  static constexpr float kDashLift = 10;      // upward force in each step of the dash
  static constexpr int kTimeUpDamage = 3;     // with the usual three hit points, a whole life

  void start() override;
  void Motion() override;
  void ManageLevel() override;
  // The level clock, after Motion in every frame step: counts down, shows itself, kills her
  // when it runs out.
  void ManageTime();

  // --- Designer fields of the clock.
  float levelTime = kFullTime;  // the clock of a new attempt, in seconds
  eng::SoundRef tickSound;      // each of the last seconds

 protected:
  float PassThroughSpeed() const override { return 0; }
  float WinTimeBonus() const override { return 4; }
  bool PauseTellsScene() const override { return false; }
  bool TimesTheLevel() const override { return false; }
  void ShowPlayingButtons() override;
  int GameOverScene() const override { return scene::World1Map; }
  void LeaveFromPause() override;
  void AfterHurtStep() override { DashMotion(); }
  bool RunsWhileAttacking() const override { return false; }
  void FloorJumpBody() override;
  bool AttacksSound() const override { return false; }
  void Dash() override;

 private:
  float StartingTime();
  void ShowTime();
  void TimeUp();
  void DashMotion();
  bool InHurtPose() const;

  int shownSeconds_ = -1;  // the whole seconds the clock shows, for the tick
  CountText clockShown_;
};

// The clock's text: "  x" and the seconds left, rounded to the nearest whole second (a half
// to the even one).
std::string clockText(float seconds);

}  // namespace game
