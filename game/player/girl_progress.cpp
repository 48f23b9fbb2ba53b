// GirlController: the progress half. Where she starts, which items a level still offers,
// what a lost life, game over and a won level store, and which scene comes next. Every
// change the game means to keep is saved before the scene changes.
#include <algorithm>
#include <string>

#include "engine/behaviour.h"
#include "game/common/level_code.h"
#include "game/common/store_keys.h"
#include "game/player/girl_controller.h"

namespace game {

namespace {

const std::string kBonecaTake(key::BonecaTake);
const std::string kPuzzleTake(key::PuzzleTake);
const std::string kCheckPoint(key::CheckPoint);
const std::string kTime(key::Time);
const std::string kVidas(key::Vidas);
const std::string kBalas(key::Balas);
const std::string kFinal(key::Final);

constexpr float kFullLevelTime = 500;
constexpr float kWinScreenSeconds = 2;  // from the exit to the win screen
constexpr float kWinLeaveSeconds = 2;   // from the win screen to the next scene
constexpr float kLowTime = 5;           // a win with less time left adds some

// The world a level code belongs to for the puzzle test: 1 to 3 by its digit, 4 for
// anything else (world 4 itself, "5-1", a code that is not a level).
int puzzleWorld(const std::string& code) {
  const std::optional<LevelId> id = levelFromCode(code);
  return id && id->world >= 1 && id->world <= 3 ? id->world : 4;
}

// The world whose level was just won, from the code of the level that follows it: "2-1"
// follows the last level of world 1, "5-1" that of world 4. Anything else counts as world 1.
int wonWorld(const std::string& nextCode) {
  const std::optional<LevelId> next = levelFromCode(nextCode);
  if (!next) return 1;
  const int world = next->level == 1 ? next->world - 1 : next->world;
  return world >= 1 && world <= kWorlds ? world : 1;
}

constexpr int kLevelMap[kWorlds] = {scene::World1Map, scene::World2Map, scene::World3Map, scene::World4Map};
constexpr int kPuzzleDone[kWorlds] = {scene::World1PuzzleDone, scene::World2PuzzleDone, scene::World3PuzzleDone,
                                      scene::World4PuzzleDone};

}  // namespace

// --- The store.

void GirlController::SaveVidas(int value) {
  store().setInt(kVidas, value);
  store().save();
}
// A store written by hand or by an older game may hold anything: the HUD shows two digits.
int GirlController::LoadVidas() { return std::clamp(store().getInt(kVidas), 0, kMaxLives); }
void GirlController::SaveScore(int value) {
  store().setInt(kBalas, value);
  store().save();
}
int GirlController::LoadScore() { return std::clamp(store().getInt(kBalas), 0, kMaxCandies); }
void GirlController::SaveTime(float value) {
  store().setFloat(kTime, value);
  store().save();
}
float GirlController::LoadTime() { return store().getFloat(kTime); }
void GirlController::SaveBoneca(int value) {
  store().setInt(kBonecaTake, value);
  store().save();
}
int GirlController::LoadBoneca() { return store().getInt(kBonecaTake); }
void GirlController::SavePuzzle(int value) {
  store().setInt(kPuzzleTake, value);
  store().save();
}
int GirlController::LoadPuzzle() { return store().getInt(kPuzzleTake); }

void GirlController::DeleteAttemptKeys() {
  store().deleteKey(kCheckPoint);
  store().deleteKey(kTime);
  store().deleteKey(kBonecaTake);
  store().deleteKey(kPuzzleTake);
}

// --- Level creation.

void GirlController::PlaceAtStart() {
  if (!store().hasKey(kCheckPoint)) {
    if (eng::GameObject* begin = beginPoint.get()) object().setPosition(begin->position());
    else reportMissing("beginPoint");
    if (TimesTheLevel()) currentTime = kFullLevelTime;
  } else if (store().getInt(kCheckPoint) == 1) {
    if (eng::GameObject* spawnPoint = checkPoint.get()) object().setPosition(spawnPoint->position());
    else reportMissing("checkPoint");
  }
  // Any other value: she stays where the scene put her.
}

void GirlController::RestoreItems() {
  const int value = store().getInt(saveLevel);
  const auto is = [value](LevelResult r) { return value == static_cast<int>(r); };
  const eng::Vec3 euler = object().eulerAngles();
  // The doll, unless it was collected in an earlier win.
  if (is(LevelResult::Open) || is(LevelResult::WonWithPiece)) {
    if (!store().hasKey(kBonecaTake)) {
      if (eng::GameObject* at = bonecaPosition.get()) spawn(itemBoneca, "itemBoneca", at->position().xy(), euler);
      else reportMissing("bonecaPosition");
      showTexture(boneca, "boneca", bonecas, "bonecas", 0);
      bonecaTaked = false;
    } else if (store().getInt(kBonecaTake) == 1) {
      showTexture(boneca, "boneca", bonecas, "bonecas", 1);
      bonecaTaked = true;
    }
  } else if (is(LevelResult::WonWithDoll) || is(LevelResult::WonWithBoth)) {
    showTexture(boneca, "boneca", bonecas, "bonecas", 1);
    bonecaTaked = true;
  }
  // The puzzle piece, unless it was collected in an earlier win.
  if (is(LevelResult::Open) || is(LevelResult::WonWithDoll)) {
    if (!store().hasKey(kPuzzleTake)) {
      if (eng::GameObject* at = puzzlePosition.get()) spawn(itemPuzzle, "itemPuzzle", at->position().xy(), euler);
      else reportMissing("puzzlePosition");
      showTexture(puzzle, "puzzle", puzzles, "puzzles", 0);
      puzzleTaked = false;
    } else if (store().getInt(kPuzzleTake) == 1) {
      showTexture(puzzle, "puzzle", puzzles, "puzzles", 1);
      puzzleTaked = true;
    }
  } else if (is(LevelResult::WonWithPiece) || is(LevelResult::WonWithBoth)) {
    showTexture(puzzle, "puzzle", puzzles, "puzzles", 1);
    puzzleTaked = true;
  }
}

// --- Losing.

void GirlController::LoadLevel() {
  if (currentLife <= 0) {
    currentScore = 0;
    GameOver();
    return;
  }
  if (isCheckPointed) {
    store().setInt(kCheckPoint, 1);
  } else {
    store().setInt(kCheckPoint, 0);
    if (TimesTheLevel()) currentTime = kFullLevelTime;
  }
  SaveScore(currentScore);
  SaveTime(currentTime);
  runtime().reloadScene();
}

void GirlController::GameOver() {
  store().setInt(kVidas, kNewGameLives);
  store().setInt(kBalas, currentScore);
  DeleteAttemptKeys();
  store().save();  // the attempt is over on disk too
  runtime().loadScene(GameOverScene());
}

// --- Winning.

LevelResult GirlController::WinResult() const {
  if (bonecaTaked && puzzleTaked) return LevelResult::WonWithBoth;
  if (bonecaTaked) return LevelResult::WonWithDoll;
  if (puzzleTaked) return LevelResult::WonWithPiece;
  return LevelResult::Open;
}

void GirlController::WinSequence() {
  speed = 0;
  intervalCount += time().deltaTime();
  if (intervalCount < kWinScreenSeconds) return;
  if (!winScreenShown_) ShowWinScreen();
  intervalCount2 += time().deltaTime();
  if (intervalCount2 >= kWinLeaveSeconds) LeaveWonLevel();
}

// Once, 2 s after the exit: the screen of the result, the result stored, the next level
// opened, all in one save.
void GirlController::ShowWinScreen() {
  winScreenShown_ = true;
  const LevelResult result = WinResult();
  std::size_t screenIndex = 2;  // won with nothing
  if (result == LevelResult::WonWithBoth) screenIndex = 0;
  else if (result == LevelResult::WonWithDoll) screenIndex = 1;
  else if (result == LevelResult::WonWithPiece) screenIndex = 3;
  const std::string name = "screen[" + std::to_string(screenIndex) + "]";
  if (screenIndex < screen.size()) spawn(screen[screenIndex], name, {cameraPosition().x, 0}, {0, 0, 0});
  else reportMissing(name);
  play(winSound, "winSound");
  store().setInt(saveLevel, static_cast<int>(result));
  CheckBonus();
  NextLevel();
  store().save();
  if (currentTime < kLowTime) currentTime += WinTimeBonus();
}

// 2 s after the win screen: lives and candies stored, the attempt over, the next scene.
void GirlController::LeaveWonLevel() {
  store().setInt(kVidas, currentLife);
  store().setInt(kBalas, currentScore);
  DeleteAttemptKeys();
  ManageLevel();
}

void GirlController::CheckBonus() {
  if (game::isPuzzleComplete(store(), puzzleWorld(dreamLevel))) isPuzzleComplete = true;
}

// Opens the following level unless it is open or won already. The caller saves.
void GirlController::NextLevel() {
  if (!store().hasKey(nextSaveLevel) || store().getInt(nextSaveLevel) == 0) store().setInt(nextSaveLevel, 1);
}

// By the world of the level just won: its level map, or its puzzle screen when the world's
// puzzle is complete. What was stored is saved before the scene changes.
void GirlController::ManageLevel() {
  const int world = wonWorld(nextDreamLevel);
  // The last level is won: the level map starts the ending.
  if (nextDreamLevel == "5-1") store().setInt(kFinal, 1);
  store().save();
  runtime().loadScene(isPuzzleComplete ? kPuzzleDone[world - 1] : kLevelMap[world - 1]);
}

}  // namespace game
