#pragma once
// GirlController: what every controller of the girl shares, whatever drives her (running and
// jumping, a car, swimming): the HUD, hit points and lives, candies and the extra life, the
// hurt state and the death jump, the pickups and checkpoints she touches, the level flow
// (where she starts, the doll and the puzzle piece, a lost life, game over, the win, the next
// level) with its store keys, the touch buttons and the pause screen.
//
// A controller derives from it, declares the shared designer fields with
// describeShared(c) in its own describe(), writes its own Motion() and collision contacts,
// and changes what differs through the hooks below. Its halves:
//   girl_controller.cpp  creation, the frame step, touch and pause keys, small plumbing
//   girl_health.cpp      hits, hit points, lives, candies, death, HUD
//   girl_pickups.cpp     the trigger contacts every controller shares: pits and pickups
//   girl_progress.cpp    level start, checkpoint, reload, game over, win, the store
//   girl_pause.cpp       the pause screen and PauseControls
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field.h"
#include "engine/core/math.h"
#include "game/common/puzzle_progress.h"
#include "game/common/vocabulary.h"
#include "game/player/girl_form.h"

namespace eng {
class Animator;
class AudioSource;
class BoxCollider2D;
class GuiText;
class Rigidbody2D;
struct Touch;
}  // namespace eng

namespace game {

// An animator parameter and the value a pose gives it.
struct AnimParam {
  std::string_view name;
  bool value;
};

class GirlController : public eng::Component {
 public:
  // What the HUD can show: two digits each. Stored values outside are read clamped.
  static constexpr int kMaxLives = 99;
  static constexpr int kMaxCandies = 99;
  static constexpr int kNewGameLives = 3;

  // The designer fields every controller has, in their order; a controller lists its own
  // around them in its describe().
  template <class T>
  static void describeShared(eng::ClassBuilder<T>& c);

  GirlController();

  void start() override;
  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;

  // --- Designer fields.
  float speed = 0;  // world units per second
  float powerJump = 0;
  eng::ObjectRef FloorCheck;  // point under her feet: end of the ground line cast
  eng::Prefab itemBoneca;
  eng::Prefab itemPuzzle;
  eng::ObjectRef bonecaPosition;
  eng::ObjectRef puzzlePosition;
  // 0 win with doll and piece, 1 doll, 2 nothing, 3 piece (templates); 4 the pause screen
  // (an object of the scene).
  std::vector<eng::Prefab> screen;
  std::vector<eng::ObjectRef> onPauseButtons;  // not used
  eng::ObjectRef buttonLeft;  // on-screen buttons: objects with a GuiTexture
  eng::ObjectRef buttonRight;
  eng::ObjectRef buttonA;
  eng::ObjectRef buttonB;
  eng::ObjectRef buttonPause;
  eng::ObjectRef tempo;   // HUD: the level timer (GuiText), where a level has one
  eng::ObjectRef hp;      // HUD: hearts (GuiTexture)
  eng::ObjectRef life;    // HUD: lives (GuiText)
  eng::ObjectRef bala;    // HUD: candies (GuiText)
  eng::ObjectRef puzzle;  // HUD: puzzle icon (GuiTexture)
  eng::ObjectRef boneca;  // HUD: doll icon (GuiTexture)
  eng::Prefab explosion;
  eng::Prefab lifeGain;
  int maxHp = 0;
  // How a hit throws her: up and away from the way she faces (forces, applied once).
  float knockUp = 200;
  float knockBack = 100;
  // Seconds after a hit in which nothing hurts her again, so one touch of an enemy never
  // chains into the next; she blinks meanwhile. 0: every hurting contact counts.
  float hitGrace = 0;
  float currentTime = 0;  // level time carried through the store
  std::vector<eng::SpriteRef> hearts;   // 0 one heart, 1 two, 2 three, 3 none
  std::vector<eng::SpriteRef> puzzles;  // 0 missing, 1 taken
  std::vector<eng::SpriteRef> bonecas;  // 0 missing, 1 taken
  eng::SoundRef jumpSound;
  eng::SoundRef damageSound;
  eng::SoundRef alarm;  // not used
  eng::SoundRef stompSound;  // she bounces off what she stomped
  eng::SoundRef pauseSound;  // the pause screen comes up
  eng::SoundRef winSound;    // the win screen comes up
  eng::ObjectRef checkPoint;  // the checkpoint's spawn point
  eng::ObjectRef beginPoint;  // the level's start point
  std::string dreamLevel;      // this level's code, such as "2-5"
  std::string nextDreamLevel;  // the following level's code ("5-1" after 4-8)

  // --- The girl's own state.
  bool inTheFloor = false;          // this frame step's ground check hit the floor
  bool inTheFloorPlatform = false;  // set only by level data; counts as floor everywhere
  bool touchTheFloor = false;       // in collision contact with a "Floor" object
  bool direction = false;           // facing: true right, false left
  float intervalCount = 0;   // attack timer; after a win, the first win timer
  float intervalCount2 = 0;  // second win timer
  float damageInterval = 0;  // hurt timer
  bool isDamaged = false;
  bool doubleJump = false;
  bool jumpTimeToDouble = false;
  float jumpInterval = 0;
  float intervalCountJump = 0;
  bool playerWin = false;
  eng::ObjectRef cam;
  bool jumpButton = false;         // a touch jump is pending
  bool jumpButtonPressed = false;  // the touch jump button is held
  bool shootButton = false;        // a touch attack is pending
  bool esquerdaButton = false;     // left button held
  bool direitaButton = false;      // right button held
  bool isPaused = false;
  float directionButton = 0;  // touch direction: -1, 0, +1
  int currentLife = 0;
  int currentHp = 0;
  int currentPuzzle = 0;  // not used
  int currentBoneca = 0;  // not used
  bool puzzleTaked = false;
  bool bonecaTaked = false;
  // The girl's own components, looked up at creation.
  eng::BoxCollider2D* box = nullptr;
  eng::Animator* playerAnimator = nullptr;
  eng::AudioSource* source = nullptr;
  bool isDead = false;
  bool isDead2 = false;      // the death jump was done
  bool isDeadHole = false;   // she fell into a pit
  bool isDeadHole2 = false;  // she died elsewhere and may still fall into a pit
  int currentScore = 0;      // candies
  bool inThePause = false;   // the pause screen is shown
  GirlForm playerSkin = GirlForm::Girl;
  eng::Vec2 explosionLocal;
  bool isCheckPointed = false;
  std::string saveLevel;      // "level" + dreamLevel
  std::string nextSaveLevel;  // "level" + nextDreamLevel
  bool isPuzzleComplete = false;

  // --- Operations.
  virtual void Motion() = 0;
  void ManageHUD();
  void DamageControl();
  void LoseHp(int damage);
  void GainHp(int cure);
  void ManageHP(int hitPoints);
  void ManageLife();
  void LifeGain();
  void ManageScore();
  // Back to the girl's own body; the form flags of the animator go.
  virtual void ManageSkin();
  void CheckBonus();
  void NextLevel();
  virtual void ManageLevel();
  void LoadLevel();
  void GameOver();
  void SaveVidas(int value);
  int LoadVidas();
  void SaveScore(int value);
  int LoadScore();
  void SaveTime(float value);
  float LoadTime();
  void SaveBoneca(int value);
  int LoadBoneca();
  void SavePuzzle(int value);
  int LoadPuzzle();
  void PauseControls(const std::string& command);

  // The result a win stores now: from the doll and the piece taken.
  LevelResult WinResult() const;

 protected:
  // --- What a controller may change. The defaults are the platform girl's.
  // Rising faster than this she passes up through "Platform" objects.
  virtual float PassThroughSpeed() const { return 7; }
  // What a hit does to her form: the platform girl loses it with a puff.
  virtual void LoseForm() {}
  // The pose of the hurt state.
  virtual std::string_view HurtPose() const;
  // The pose set when she falls into a pit.
  virtual std::string_view PitPose() const { return param::DamagedJump; }
  // The death jump, once, in Motion while she is dead.
  virtual void DeathStep();
  // Added to a level time below 5 when the win screen comes.
  virtual float WinTimeBonus() const { return 10; }
  // Whether pausing and resuming tell every object ("OnPauseGame").
  virtual bool PauseTellsScene() const { return true; }
  // Whether the level time starts full (500) at the start point and after a lost life
  // without a checkpoint.
  virtual bool TimesTheLevel() const { return true; }
  // The on-screen buttons while playing again after a pause: all five faint.
  virtual void ShowPlayingButtons();
  // After a pause, for a girl who only jumps (the car, the swimmer): the jump and pause
  // buttons show again, the attack and arrow buttons stay hidden.
  void ShowJumpAndPauseButtons();
  // The end of the hurt state: both hurt poses off.
  virtual void EndHurtPose();
  // A controller's own step after the hurt timer, before the platform pass-through.
  virtual void AfterHurtStep() {}
  // The scene a game over opens.
  virtual int GameOverScene() const { return scene::GameOver; }
  // Leaving from the pause screen, time running again: the attempt ends and the world
  // selection opens.
  virtual void LeaveFromPause();

  // --- Shared steps for the controllers' Motion and contacts.
  // The line from her to FloorCheck (and from her feet's corners), against "Floor" and,
  // with `platformsToo`, "Platform". Sets inTheFloor.
  void GroundCheck(bool platformsToo);
  // Whether she stands: the ground check, or the designer's platform flag. Only then can she
  // make a floor jump.
  bool Stands() const { return inTheFloor || inTheFloorPlatform; }
  // On the floor as poses and the exit see it: standing, or in contact with a "Floor" solid.
  bool OnTheFloor() const { return Stands() || touchTheFloor; }
  // Keeps touchTheFloor true to its meaning: whether she touches a "Floor" solid now, so
  // leaving some other solid in mid-air never counts as standing.
  void CountFloorContact(const eng::GameObject& other, bool entering);
  bool TouchesFloorSolid() const { return floorContacts_ > 0; }
  bool IsAbove(const eng::GameObject& other) const;
  // Bounces higher while the jump button (key or touch) is held.
  void StompBounce(float high, float low);
  // A mushroom throws every kind of girl up by one jump's worth, touched from any side;
  // leaving it she is in the air. MushroomBounce is true when `other` is a mushroom.
  bool MushroomBounce(const eng::GameObject& other);
  void LeaveMushroom(const eng::GameObject& other);
  // Landing on `other` from above bounces her off it (800 with the jump held, 500 without);
  // returns false, and does nothing, for any other touch, which the caller treats as a hit.
  bool StompIfAbove(const eng::GameObject& other);
  // The end of a contact with something she can stomp: leaving it from above she is in the
  // air after the bounce, and the hurt pose on the floor ends.
  virtual void LeaveStompable(eng::GameObject& other);
  // The death jump itself, once: thrown up by `fromPit` out of a pit or `elsewhere`, then a
  // trigger that falls through every floor.
  void DeathJump(float fromPit, float elsewhere);
  // Hurt state, knock-back of 200 up and (with `sideways`) 100 away from her facing,
  // `damage` hit points.
  void Hit(int damage = 1, bool sideways = true);
  void ChangeForm(GirlForm form, float formSpeed);
  void WinSequence();
  void SpendSideways();
  void PlatformPassThrough();
  void Jumped() { jumpButton = false; }
  void SetButtonColours(eng::Color colour);
  void SetButtonColour(const eng::ObjectRef& button, std::string_view name, eng::Color colour);

  // --- Plumbing.
  void setAnim(std::string_view parameter, bool value);
  // Sets every parameter of a pose list (a list with static storage, such as a table of a
  // form's running pose). Setting the list that was set last, with nothing set since, is
  // skipped: the animator holds those values already.
  void setAnims(std::span<const AnimParam> pose);
  // Turns her to `euler` unless she is a top-level object turned so already: turning her
  // again would tell her body and every child for nothing.
  void Turn(eng::Vec3 euler);
  void play(const eng::SoundRef& clip, std::string_view fieldName);
  void addForce(eng::Vec2 force);
  void setGravity(float scale, float mass);
  // Creates a template at `at` (depth 0) with `euler`; returns the place.
  eng::Vec2 spawn(const eng::Prefab& prefab, std::string_view fieldName, eng::Vec2 at, eng::Vec3 euler);
  void puff();  // the explosion template where she stands, kept in explosionLocal
  eng::Vec2 here() const;
  void showTexture(const eng::ObjectRef& element, std::string_view elementName,
                   const std::vector<eng::SpriteRef>& textures, std::string_view texturesName,
                   std::size_t index);
  void setText(const eng::ObjectRef& element, std::string_view elementName, const std::string& text);
  eng::Vec3 cameraPosition();
  // A HUD text that shows a count, set every frame step: its GuiText is found once for its
  // object and the text built again only when the count changes.
  struct CountText {
    const eng::GameObject* object = nullptr;
    eng::GuiText* gui = nullptr;
    bool built = false;
    int count = 0;  // the count `text` shows, once built
    std::string text;
  };
  // What setText(element, elementName, format(count)) does.
  void ShowCount(CountText& shown, const eng::ObjectRef& element, std::string_view elementName, int count,
                 std::string (*format)(int));

  eng::Rigidbody2D* body_ = nullptr;  // the girl's own rigid body

 private:
  void Heal();
  void ShowHearts(int hitPoints);
  void GraceStep();
  void FallIntoPit();
  void PlaceAtStart();
  void RestoreItems();
  void ShowWinScreen();
  void LeaveWonLevel();
  // Deletes the keys of one attempt at a level; the caller saves.
  void DeleteAttemptKeys();
  void HandleTouch(const eng::Touch& touch);
  void HandlePauseKeys();
  bool Hits(const eng::ObjectRef& button, std::string_view name, const eng::Touch& touch);
  void ShowPauseScreen();
  void MovePauseScreen(eng::Vec3 to);

  CountText lifeText_, candyText_;
  std::span<const AnimParam> lastPose_;  // the pose list set last, and the count of setAnim
  unsigned setsAfterPose_ = 0;           // calls just after it
  unsigned animSets_ = 0;                // setAnim calls so far
  int floorContacts_ = 0;       // "Floor" solids she touches now
  std::uint32_t floorMask_ = 0;  // the ground check's layers, found at creation
  std::uint32_t floorAndPlatformMask_ = 0;
  int playerLayer_ = 0;  // the platform pass-through's layers, found at creation
  int platformLayer_ = 0;
  float graceLeft_ = 0;         // seconds of the hit grace still to run
  bool winScreenShown_ = false;  // the win screen is up and the result stored
};

// The HUD formats: lives "  x05" / "  x10", candies " x05" / " x10".
std::string livesText(int lives);
std::string candiesText(int candies);

template <class T>
void GirlController::describeShared(eng::ClassBuilder<T>& c) {
  c.field("speed", &GirlController::speed, {0, 100})
      .field("powerJump", &GirlController::powerJump, {0, 100000})
      .field("FloorCheck", &GirlController::FloorCheck)
      .field("itemBoneca", &GirlController::itemBoneca)
      .field("itemPuzzle", &GirlController::itemPuzzle)
      .field("bonecaPosition", &GirlController::bonecaPosition)
      .field("puzzlePosition", &GirlController::puzzlePosition)
      .field("screen", &GirlController::screen)
      .field("onPauseButtons", &GirlController::onPauseButtons)
      .field("buttonLeft", &GirlController::buttonLeft)
      .field("buttonRight", &GirlController::buttonRight)
      .field("buttonA", &GirlController::buttonA)
      .field("buttonB", &GirlController::buttonB)
      .field("buttonPause", &GirlController::buttonPause)
      .field("tempo", &GirlController::tempo)
      .field("hp", &GirlController::hp)
      .field("life", &GirlController::life)
      .field("bala", &GirlController::bala)
      .field("puzzle", &GirlController::puzzle)
      .field("boneca", &GirlController::boneca)
      .field("explosion", &GirlController::explosion)
      .field("lifeGain", &GirlController::lifeGain)
      .field("maxHp", &GirlController::maxHp, {0, 1000})
      .field("knockUp", &GirlController::knockUp)
      .field("knockBack", &GirlController::knockBack)
      .field("hitGrace", &GirlController::hitGrace)
      .field("currentTime", &GirlController::currentTime, {0, 100000})
      .field("hearts", &GirlController::hearts)
      .field("puzzles", &GirlController::puzzles)
      .field("bonecas", &GirlController::bonecas)
      .field("jumpSound", &GirlController::jumpSound)
      .field("damageSound", &GirlController::damageSound)
      .field("alarm", &GirlController::alarm)
      .field("stompSound", &GirlController::stompSound)
      .field("pauseSound", &GirlController::pauseSound)
      .field("winSound", &GirlController::winSound)
      .field("checkPoint", &GirlController::checkPoint)
      .field("beginPoint", &GirlController::beginPoint)
      .field("dreamLevel", &GirlController::dreamLevel)
      .field("nextDreamLevel", &GirlController::nextDreamLevel);
  c.message(std::string(msg::PauseControls), &GirlController::PauseControls);
}

}  // namespace game
