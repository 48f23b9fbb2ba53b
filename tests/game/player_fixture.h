#pragma once
// A small level for the girl's controller, built in code and served as a real scene, so a
// lost life really reloads it and a won level really loads the next scene: a floor, the
// girl with her body, collider, animator, audio source and controller, a camera, the HUD,
// the five on-screen buttons, start and checkpoint markers, the pause screen and templates
// (tags only) for everything she creates.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/object_desc.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/gui_text.h"
#include "engine/render/gui_texture.h"
#include "game/player/backup_player_controller.h"
#include "game/player/car_player_controller.h"
#include "game/player/player_controller.h"
#include "tests/support/test_game.h"

namespace test {

// Tags of the templates the girl creates, so tests can count the copies.
namespace made {
inline constexpr const char* Egg = "EggCopy";
inline constexpr const char* Punch = "PunchCopy";
inline constexpr const char* FlyingPunch = "FlyingPunchCopy";
inline constexpr const char* Dash = "DashCopy";
inline constexpr const char* Puff = "PuffCopy";
inline constexpr const char* LifeSign = "LifeSignCopy";
inline constexpr const char* Doll = "DollCopy";
inline constexpr const char* Piece = "PieceCopy";
inline constexpr const char* WinBoth = "WinBothCopy";
inline constexpr const char* WinDoll = "WinDollCopy";
inline constexpr const char* WinNone = "WinNoneCopy";
inline constexpr const char* WinPiece = "WinPieceCopy";
}  // namespace made

struct LevelSetup {
  std::string dreamLevel = "1-3";
  std::string nextDreamLevel = "1-4";
  int maxHp = 3;
  float speed = 7;
  float powerJump = 500;
  bool withFloor = true;
  bool withCamera = true;
  bool withHud = true;
  bool withButtons = true;
  bool withFloorCheck = true;
  std::size_t heartTextures = 4;
  std::size_t screens = 5;
  // A pit under the whole level at this height (see addPit), when given.
  std::optional<float> pitAt;
  // Runs after the level is built, on every load of it (a reload builds it again).
  std::function<void(eng::Scene&, game::PlayerController&)> extra;
  // The girl drives her car (CarroPlayerController) instead; `carExtra` then runs in place
  // of `extra`.
  bool car = false;
  std::function<void(eng::Scene&, game::CarroPlayerController&)> carExtra;
  // The girl of the timed levels (BackupPlayerController) instead, with the level clock on
  // the HUD ("Clock"); `extra` runs for her as for the platform girl.
  bool backup = false;
};

class PlayerLevel {
 public:
  static constexpr int kLevelScene = 8;  // any level index; the level is served for it
  static constexpr eng::Vec3 kBegin{0, 1.02f, 0};        // the start marker
  static constexpr eng::Vec3 kSceneSpot{-6, 1.02f, 0};   // where the scene itself puts her
  static constexpr eng::Vec3 kCheckSpot{12, 1.02f, 0};   // the checkpoint's spawn point
  static constexpr eng::Vec3 kCamera{2, 1, 0};
  static constexpr eng::Vec3 kPauseParked{0, 20, 0};

  explicit PlayerLevel(LevelSetup setup = {});

  // Loads the level scene; its objects start in the first step.
  void load();
  void step(int frames = 1, const eng::InputFrame& frame = {}) { game.step(frames, frame); }
  // Steps until the girl stands on the floor (at most a second).
  void settle();

  eng::Scene& scene() { return game.scene(); }
  int sceneIndex() { return game.scene().buildIndex(); }
  eng::GameObject& girl();
  game::PlayerController& pc();
  game::CarroPlayerController& car();
  game::BackupPlayerController& backup();
  eng::Rigidbody2D& body();
  eng::Animator& anim();
  eng::GameObject& named(const std::string& name);
  int count(const std::string& tag) { return static_cast<int>(scene().findAllWithTag(tag).size()); }
  std::string text(const std::string& objectName);
  eng::SpriteRef texture(const std::string& objectName);
  eng::Color colour(const std::string& objectName);

  // A touch over the middle of an on-screen element ("ButtonLeft", "ButtonA", ...).
  eng::Touch touchOn(const std::string& objectName, eng::TouchPhase phase, int id = 0);
  // A touch far from every button.
  static eng::Touch touchElsewhere(eng::TouchPhase phase, int id = 9);
  static eng::InputFrame touches(std::vector<eng::Touch> list);

  // Static objects added to the running scene; they start in the next step.
  eng::GameObject& addTrigger(const std::string& tag, eng::Vec3 at, eng::Vec2 size = {1, 1});
  eng::GameObject& addSolid(const std::string& tag, eng::Vec3 at, eng::Vec2 size = {1, 1});

  // How often a clip (a file under sounds/) was played.
  int played(const std::string& file) const;
  bool logged(const std::string& line) const;
  int loggedCount(const std::string& line) const;

  // Sprites used by the HUD, in the order the controller's arrays take them.
  std::vector<eng::SpriteRef> hearts, puzzles, bonecas;

  TestGame game;
  LevelSetup setup;

 private:
  bool build(eng::Scene& scene, std::string& error);
  eng::SpriteRef sprite(const std::string& path);
};

// A pit as level data makes one: a static "Killhole" trigger of `size` centred at `at`. Call
// it from LevelSetup::extra, so a reload builds it again; LevelSetup::pitAt does that for one
// pit under the whole level.
eng::GameObject& addPit(eng::Scene& scene, eng::Vec3 at, eng::Vec2 size = {400, 2});

// A template made in code: an empty object with a tag.
eng::Prefab tagOnly(const std::string& tag);

}  // namespace test
