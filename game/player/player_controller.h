#pragma once
// PlayerController: the girl of the platform levels. One class, one shared state; its halves
// live in their own files:
//   player_controller.cpp  creation, the frame step, touch buttons, small plumbing
//   player_movement.cpp    Motion, ground check, running, turning, jumping
//   player_attacks.cpp     attack interval, attacks, animal forms, ManageSkin
//   player_health.cpp      hits, hit points, lives, candies, death, HUD
//   player_contacts.cpp    the six contact callbacks
//   player_progress.cpp    level start, checkpoint, reload, game over, win, the store
//   player_pause.cpp       the pause screen and PauseControls
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field.h"
#include "engine/core/math.h"

namespace eng {
class Animator;
class AudioSource;
class BoxCollider2D;
class Rigidbody2D;
struct Touch;
}  // namespace eng

namespace game {

class PlayerController : public eng::Component {
 public:
  static constexpr const char* kClassName = "PlayerController";
  static void describe(eng::ClassBuilder<PlayerController>& c);

  PlayerController();

  void start() override;
  void update() override;
  void onCollisionEnter(eng::GameObject& other) override;
  void onCollisionExit(eng::GameObject& other) override;
  void onTriggerEnter(eng::GameObject& other) override;
  void onTriggerStay(eng::GameObject& other) override;
  void onTriggerExit(eng::GameObject& other) override;

  // --- Fields, in declaration order. The level designer fills those declared in
  // describe(); the rest is the girl's own state.
  float speed = 0;  // run speed, world units per second
  float powerJump = 0;
  bool inTheFloor = false;          // this frame step's ground check hit the floor
  bool inTheFloorPlatform = false;  // set only by level data; counts as floor everywhere
  bool touchTheFloor = false;       // in collision contact with a "Floor" object
  eng::ObjectRef FloorCheck;        // point under her feet: end of the ground line cast
  bool direction = false;           // facing: true right, false left
  float attackInterval = 0;
  float intervalCount = 0;   // attack timer; after a win, the first win timer
  float intervalCount2 = 0;  // second win timer
  float damageInterval = 0;  // hurt timer
  bool isDamaged = false;
  float jumpInterval = 0;      // delay before the cat's second jump
  float intervalCountJump = 0;
  bool atacou = false;      // an attack's interval runs
  bool atacouDash = false;  // the cat's dash runs: enemies do not hurt
  eng::Prefab ovo;
  eng::Prefab pancada;
  eng::Prefab pancadaVoadora;
  eng::Prefab dash;
  eng::Prefab itemBoneca;
  eng::Prefab itemPuzzle;
  eng::ObjectRef bonecaPosition;
  eng::ObjectRef puzzlePosition;
  // 0 win with doll and piece, 1 doll, 2 nothing, 3 piece (templates); 4 the pause screen
  // (an object of the scene).
  std::vector<eng::Prefab> screen;
  std::vector<eng::ObjectRef> onPauseButtons;  // not used by this controller
  eng::Vec2 shootPosition;
  eng::Vec2 pancadaPosition;
  eng::Vec2 dashPosition;
  eng::Vec2 lifeGainPosition;
  bool doubleJump = false;
  bool jumpTimeToDouble = false;
  bool playerWin = false;
  eng::ObjectRef cam;
  bool jumpButton = false;         // a touch jump is pending
  bool jumpButtonPressed = false;  // the touch jump button is held
  bool shootButton = false;        // a touch attack is pending
  bool esquerdaButton = false;     // left button held
  bool direitaButton = false;      // right button held
  bool isPaused = false;
  float directionButton = 0;  // touch direction: -1, 0, +1
  eng::ObjectRef buttonLeft;  // on-screen buttons: objects with a GuiTexture
  eng::ObjectRef buttonRight;
  eng::ObjectRef buttonA;
  eng::ObjectRef buttonB;
  eng::ObjectRef buttonPause;
  eng::ObjectRef tempo;  // not used by this controller
  eng::ObjectRef hp;     // HUD: hearts (GuiTexture)
  eng::ObjectRef life;   // HUD: lives (GuiText)
  eng::ObjectRef bala;   // HUD: candies (GuiText)
  eng::ObjectRef puzzle;  // HUD: puzzle icon (GuiTexture)
  eng::ObjectRef boneca;  // HUD: doll icon (GuiTexture)
  eng::Prefab explosion;
  eng::Prefab lifeGain;
  int maxHp = 0;
  int currentLife = 0;
  int currentHp = 0;
  int currentPuzzle = 0;  // not used by this controller
  int currentBoneca = 0;  // not used by this controller
  float currentTime = 0;  // level time carried through the store
  bool puzzleTaked = false;
  bool bonecaTaked = false;
  // The engine has no component-reference fields: box, playerAnimator and source are the
  // girl's own components, looked up at creation.
  eng::BoxCollider2D* box = nullptr;
  bool isDead = false;
  bool isDead2 = false;      // the death jump was done
  bool isDeadHole = false;   // she fell into a pit
  bool isDeadHole2 = false;  // she died elsewhere and may still fall into a pit
  int currentScore = 0;      // candies
  bool inThePause = false;   // the pause screen is shown
  int playerSkin = 0;        // 0 girl, 1 chicken, 2 cat, 3 bear
  std::vector<eng::SpriteRef> hearts;   // 0 one heart, 1 two, 2 three, 3 none
  std::vector<eng::SpriteRef> puzzles;  // 0 missing, 1 taken
  std::vector<eng::SpriteRef> bonecas;  // 0 missing, 1 taken
  eng::Animator* playerAnimator = nullptr;
  eng::SoundRef jumpSound;
  eng::SoundRef damageSound;
  eng::SoundRef shootSound;
  eng::SoundRef punchSound;
  eng::SoundRef dashSound;
  eng::SoundRef alarm;  // not used by this controller
  eng::AudioSource* source = nullptr;
  eng::Vec2 explosionLocal;
  bool isCheckPointed = false;
  eng::ObjectRef checkPoint;
  eng::ObjectRef beginPoint;
  std::string dreamLevel;      // this level's code, such as "2-5"
  std::string saveLevel;       // "level" + dreamLevel
  std::string nextDreamLevel;  // the following level's code ("5-1" after 4-8)
  std::string nextSaveLevel;   // "level" + nextDreamLevel
  bool isPuzzleComplete = false;

  // --- Operations.
  void Motion();
  void ManageHUD();
  void DamageControl();
  void LoseHp(int damage);
  void GainHp(int cure);
  void ManageHP(int hitPoints);
  void ManageLife();
  void LifeGain();
  void ManageScore();
  void ManageSkin();
  void CheckBonus();
  void NextLevel();
  void ManageLevel();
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
  void SomaBonecas() {}

 private:
  // Movement (player_movement.cpp).
  void GroundCheck();
  void DoubleJumpTimer();
  void Run(bool right);
  void Jump();
  void StandStill();
  void SetRunningParameters();
  void SetAirParameter();
  void SetStandingParameters();
  void PlatformPassThrough();
  // Attacks and forms (player_attacks.cpp).
  void AttackInterval();
  void Attacks();
  void ChangeForm(int skin, float formSpeed);
  // Health (player_health.cpp).
  void Hit();
  void DeathStep();
  void Heal();
  void ShowHearts(int hitPoints);
  // Contacts (player_contacts.cpp).
  void StompBounce(float high, float low);
  bool IsAbove(const eng::GameObject& other) const;
  // The end of a contact with something she can stomp: the jump pose when she leaves it
  // from above, and the hurt pose ends.
  void LeaveStompable(eng::GameObject& other);
  void TakeExit();
  // Progress (player_progress.cpp).
  void PlaceAtStart();
  void RestoreItems();
  void WinSequence();
  void DeleteAttemptKeys();
  // Touch and pause (player_controller.cpp, player_pause.cpp).
  void HandleTouch(const eng::Touch& touch);
  bool Hits(const eng::ObjectRef& button, std::string_view name, const eng::Touch& touch);
  void ShowPauseScreen();
  void SetButtonColours(eng::Color colour);
  void MovePauseScreen(eng::Vec3 to);

  // Plumbing shared by the halves (player_controller.cpp).
  bool OnTheFloor() const { return inTheFloor || inTheFloorPlatform || touchTheFloor; }
  void setAnim(std::string_view parameter, bool value);
  void play(const eng::SoundRef& clip, std::string_view fieldName);
  void addForce(eng::Vec2 force);
  // Creates a template at `at` (depth 0) with `euler`; returns where, for the *Position fields.
  eng::Vec2 spawn(const eng::Prefab& prefab, std::string_view fieldName, eng::Vec2 at, eng::Vec3 euler);
  eng::Vec2 here() const;
  void showTexture(const eng::ObjectRef& element, std::string_view elementName,
                   const std::vector<eng::SpriteRef>& textures, std::string_view texturesName,
                   std::size_t index);
  void setText(const eng::ObjectRef& element, std::string_view elementName, const std::string& text);
  eng::Vec3 cameraPosition();

  eng::Rigidbody2D* body_ = nullptr;  // the girl's own rigid body
};

// The HUD formats: lives "  x05" / "  x10", candies " x05" / " x10".
std::string livesText(int lives);
std::string candiesText(int candies);

}  // namespace game
