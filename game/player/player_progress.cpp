// PlayerController: the progress half. Where she starts, which items a level still offers,
// what a lost life, game over and a won level store, and which scene comes next.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/store/store.h"
#include "game/common/store_keys.h"
#include "game/common/vocabulary.h"
#include "game/player/player_controller.h"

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

// Whether `code` is "W-L" with the world digit `world` and a level digit from `first` to 8.
bool inWorld(const std::string& code, char world, char first) {
  return code.size() == 3 && code[0] == world && code[1] == '-' && code[2] >= first && code[2] <= '8';
}

}  // namespace

// --- The store.

void PlayerController::SaveVidas(int value) {
  store().setInt(kVidas, value);
  store().save();
}
int PlayerController::LoadVidas() { return store().getInt(kVidas); }
void PlayerController::SaveScore(int value) {
  store().setInt(kBalas, value);
  store().save();
}
int PlayerController::LoadScore() { return store().getInt(kBalas); }
void PlayerController::SaveTime(float value) {
  store().setFloat(kTime, value);
  store().save();
}
float PlayerController::LoadTime() { return store().getFloat(kTime); }
void PlayerController::SaveBoneca(int value) {
  store().setInt(kBonecaTake, value);
  store().save();
}
int PlayerController::LoadBoneca() { return store().getInt(kBonecaTake); }
void PlayerController::SavePuzzle(int value) {
  store().setInt(kPuzzleTake, value);
  store().save();
}
int PlayerController::LoadPuzzle() { return store().getInt(kPuzzleTake); }

// The keys of one attempt at a level: gone when it is won, lost or left.
void PlayerController::DeleteAttemptKeys() {
  store().deleteKey(kCheckPoint);
  store().deleteKey(kTime);
  store().deleteKey(kBonecaTake);
  store().deleteKey(kPuzzleTake);
}

// --- Level creation.

void PlayerController::PlaceAtStart() {
  if (!store().hasKey(kCheckPoint)) {
    if (eng::GameObject* begin = beginPoint.get()) object().setPosition(begin->position());
    else reportMissing("beginPoint");
    currentTime = kFullLevelTime;
  } else if (store().getInt(kCheckPoint) == 1) {
    if (eng::GameObject* spawnPoint = checkPoint.get()) object().setPosition(spawnPoint->position());
    else reportMissing("checkPoint");
  }
  // Any other value: she stays where the scene put her.
}

void PlayerController::RestoreItems() {
  const int value = store().getInt(saveLevel);
  const eng::Vec3 euler = object().eulerAngles();
  // The doll, unless it was collected in an earlier win (2, 4).
  if (value == 1 || value == 3) {
    if (!store().hasKey(kBonecaTake)) {
      if (eng::GameObject* at = bonecaPosition.get()) spawn(itemBoneca, "itemBoneca", at->position().xy(), euler);
      else reportMissing("bonecaPosition");
      showTexture(boneca, "boneca", bonecas, "bonecas", 0);
      bonecaTaked = false;
    } else if (store().getInt(kBonecaTake) == 1) {
      showTexture(boneca, "boneca", bonecas, "bonecas", 1);
      bonecaTaked = true;
    }
  } else if (value == 2 || value == 4) {
    showTexture(boneca, "boneca", bonecas, "bonecas", 1);
    bonecaTaked = true;
  }
  // The puzzle piece, unless it was collected in an earlier win (3, 4).
  if (value == 1 || value == 2) {
    if (!store().hasKey(kPuzzleTake)) {
      if (eng::GameObject* at = puzzlePosition.get()) spawn(itemPuzzle, "itemPuzzle", at->position().xy(), euler);
      else reportMissing("puzzlePosition");
      showTexture(puzzle, "puzzle", puzzles, "puzzles", 0);
      puzzleTaked = false;
    } else if (store().getInt(kPuzzleTake) == 1) {
      showTexture(puzzle, "puzzle", puzzles, "puzzles", 1);
      puzzleTaked = true;
    }
  } else if (value == 3 || value == 4) {
    showTexture(puzzle, "puzzle", puzzles, "puzzles", 1);
    puzzleTaked = true;
  }
}

// --- Losing.

void PlayerController::LoadLevel() {
  if (currentLife <= 0) {
    currentScore = 0;
    GameOver();
    return;
  }
  if (isCheckPointed) {
    store().setInt(kCheckPoint, 1);
  } else {
    store().setInt(kCheckPoint, 0);
    currentTime = kFullLevelTime;
  }
  SaveScore(currentScore);
  SaveTime(currentTime);
  runtime().reloadScene();
}

void PlayerController::GameOver() {
  SaveVidas(3);
  SaveScore(currentScore);
  DeleteAttemptKeys();
  runtime().loadScene(scene::GameOver);
}

// --- Winning.

void PlayerController::WinSequence() {
  speed = 0;
  intervalCount += time().deltaTime();
  if (intervalCount < kWinScreenSeconds) return;
  // From here on this runs every frame step until the scene changes: a new copy of the win
  // screen each time, and the result stored each time.
  int result = 1;
  std::size_t screenIndex = 2;
  if (bonecaTaked && puzzleTaked) {
    result = 4;
    screenIndex = 0;
  } else if (bonecaTaked) {
    result = 2;
    screenIndex = 1;
  } else if (puzzleTaked) {
    result = 3;
    screenIndex = 3;
  }
  if (screenIndex < screen.size()) {
    const std::string name = "screen[" + std::to_string(screenIndex) + "]";
    spawn(screen[screenIndex], name, {cameraPosition().x, 0}, {0, 0, 0});
  } else {
    reportMissing("screen[" + std::to_string(screenIndex) + "]");
  }
  store().setInt(saveLevel, result);
  store().save();
  CheckBonus();
  NextLevel();
  if (currentTime < 5) currentTime += 10;
  intervalCount2 += time().deltaTime();
  if (intervalCount2 >= kWinLeaveSeconds) {
    SaveVidas(currentLife);
    SaveScore(currentScore);
    DeleteAttemptKeys();
    ManageLevel();
  }
}

void PlayerController::CheckBonus() {
  char world = '4';  // any code outside worlds 1 to 3 counts as world 4
  if (inWorld(dreamLevel, '1', '1')) world = '1';
  else if (inWorld(dreamLevel, '2', '1')) world = '2';
  else if (inWorld(dreamLevel, '3', '1')) world = '3';
  int pieces = 0;
  for (char level = '1'; level <= '8'; ++level) {
    if (store().getInt(key::level(std::string{world, '-', level})) >= 3) ++pieces;
  }
  if (pieces == 8) isPuzzleComplete = true;
}

void PlayerController::NextLevel() {
  if (store().hasKey(nextSaveLevel)) {
    if (store().getInt(nextSaveLevel) == 0) store().setInt(nextSaveLevel, 1);
  } else {
    store().setInt(nextSaveLevel, 1);
    store().save();
  }
}

void PlayerController::ManageLevel() {
  // By the world of the level just won: its level map, or its puzzle screen when the
  // world's puzzle is complete.
  int puzzleScene = scene::World1PuzzleDone;
  int mapScene = scene::World1Map;
  if (inWorld(nextDreamLevel, '1', '2') || nextDreamLevel == "2-1") {
    puzzleScene = scene::World1PuzzleDone;
    mapScene = scene::World1Map;
  } else if (inWorld(nextDreamLevel, '2', '2') || nextDreamLevel == "3-1") {
    puzzleScene = scene::World2PuzzleDone;
    mapScene = scene::World2Map;
  } else if (inWorld(nextDreamLevel, '3', '2') || nextDreamLevel == "4-1") {
    puzzleScene = scene::World3PuzzleDone;
    mapScene = scene::World3Map;
  } else if (inWorld(nextDreamLevel, '4', '2') || nextDreamLevel == "5-1") {
    puzzleScene = scene::World4PuzzleDone;
    mapScene = scene::World4Map;
    if (nextDreamLevel == "5-1") {
      // The last level is won: the level map starts the ending.
      store().setInt(kFinal, 1);
      store().save();
    }
  }
  runtime().loadScene(isPuzzleComplete ? puzzleScene : mapScene);
}

}  // namespace game
