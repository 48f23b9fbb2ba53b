#include "game/menus/select_dream_level.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "game/common/level_code.h"
#include "game/common/puzzle_progress.h"
#include "game/common/store_keys.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
// The camera closes in by this much orthographic size per frame step while zooming: about
// six world units over the second at 60 frame steps per second.
constexpr float kZoomStep = 0.1f;
constexpr float kZoomSeconds = 1.0f;
// The zoom stops closing in here: a camera that starts below six units tall would otherwise
// turn through zero to a negative size and draw the map upside down in its last frames.
constexpr float kMinZoomSize = 0.5f;
// The camera sits in front of the map while it zooms.
constexpr float kCameraDepth = -10.0f;
// All 32 dolls choose the special ending.
constexpr int kAllDolls = 32;
constexpr int kMenuEntry = 0;
constexpr int kWorldsEntry = 1;
constexpr int kDoorPictures = 5;
}  // namespace

int doorPicture(int storedValue) {
  if (storedValue >= 0 && storedValue <= 3) return storedValue;
  return 4;
}

void SelectDreamLevel::describe(eng::ClassBuilder<SelectDreamLevel>& c) {
  c.field("buttons", &SelectDreamLevel::buttons)
      .field("doors", &SelectDreamLevel::doors)
      .field("cam", &SelectDreamLevel::cam)
      .field("back", &SelectDreamLevel::back)
      .field("spriteDoor", &SelectDreamLevel::spriteDoor)
      .field("world", &SelectDreamLevel::world)
      .field("bonecaText", &SelectDreamLevel::bonecaText)
      .field("puzzleText", &SelectDreamLevel::puzzleText)
      .message(std::string(msg::SelectLevel), &SelectDreamLevel::SelectLevel);
}

void SelectDreamLevel::start() {
  contBoneca = 0;
  contPuzzle = 0;
  ShowDoors();
  // A world outside 1 to 4 reads world 4's doors but keeps its counts under its own number.
  bonecasWorld = "bonecasWorld" + std::to_string(world);
  puzzlesWorld = "puzzlesWorld" + std::to_string(world);
  store().setInt(bonecasWorld, contBoneca);
  store().setInt(puzzlesWorld, contPuzzle);
  store().save();
  ShowCounts();
  CheckEnding();
}

void SelectDreamLevel::ShowDoors() {
  const int doorsWorld = (world >= 1 && world <= 3) ? world : kWorlds;
  for (int level = 1; level <= kLevelsPerWorld; ++level) {
    const int value = storedResult(store(), doorsWorld, level);
    const int picture = doorPicture(value);
    if (picture == 2 || picture == 4) ++contBoneca;
    if (picture == 3 || picture == 4) ++contPuzzle;
    const std::size_t i = static_cast<std::size_t>(level - 1);
    eng::GameObject* doorObject = i < doors.size() ? doors[i].get() : nullptr;
    eng::SpriteRenderer* renderer = doorObject != nullptr ? doorObject->get<eng::SpriteRenderer>() : nullptr;
    if (renderer == nullptr) {
      reportMissing("door picture of level " + std::to_string(level));
      continue;
    }
    if (spriteDoor.size() < kDoorPictures) {
      reportMissing("door sprites (five: locked, open, doll, piece, both)");
      continue;
    }
    renderer->sprite = spriteDoor[static_cast<std::size_t>(picture)];
  }
}

void SelectDreamLevel::ShowCounts() {
  const auto show = [](eng::ObjectRef& ref, int count) {
    eng::GameObject* o = ref.get();
    if (o == nullptr) return;  // the counts are optional on a map
    if (auto* text = o->get<eng::GuiText>()) text->text = std::to_string(count) + "/" + std::to_string(kLevelsPerWorld);
  };
  show(bonecaText, contBoneca);
  show(puzzleText, contPuzzle);
}

bool SelectDreamLevel::CheckEnding() {
  int dolls = 0;
  for (int w = 1; w <= kWorlds; ++w) dolls += store().getInt("bonecasWorld" + std::to_string(w));
  if (store().getInt(std::string(key::Final)) != 1) return false;
  store().deleteKey(std::string(key::Final));
  runtime().loadScene(dolls >= kAllDolls ? scene::EndingSpecial : scene::EndingNormal);
  return true;
}

void SelectDreamLevel::SelectLevel(int code) {
  if (clicked) return;
  if (code == kMenuEntry) {
    PlaySound();
    runtime().loadScene(scene::MainMenu);
    return;
  }
  if (code == kWorldsEntry) {
    PlaySound();
    runtime().loadScene(scene::WorldSelection);
    return;
  }
  const std::optional<LevelId> level = levelFromNumber(code);
  if (!level) return;
  if (storedResult(store(), level->world, level->level) == 0) return;
  // Any world's open level is taken; the zoom goes to this map's door of the same number.
  door = level->level;
  clicked = true;
  store().setInt(std::string(key::CurrentLevel), code);
  PlaySound();
}

void SelectDreamLevel::PlaySound() {
  // The map's own sound, when it has one: a locked door stays silent.
  if (auto* sound = object().get<eng::AudioSource>()) sound->play();
}

void SelectDreamLevel::update() {
  if (!clicked) return;
  intervalCount += time().deltaTime();
  eng::GameObject* camera = cam.get();
  const std::size_t i = static_cast<std::size_t>(door - 1);
  eng::GameObject* doorObject = i < doors.size() ? doors[i].get() : nullptr;
  if (camera != nullptr && doorObject != nullptr) {
    const eng::Vec3 at = doorObject->position();
    camera->setPosition({at.x, at.y, kCameraDepth});
    if (eng::GameObject* background = back.get()) background->setPosition({at.x, at.y, 0});
  } else {
    reportMissing(camera == nullptr ? "camera" : "door of the chosen level");
  }
  if (intervalCount < kZoomSeconds) {
    if (camera != nullptr) {
      if (auto* lens = camera->get<eng::Camera>()) {
        lens->orthographicSize = std::max(kMinZoomSize, lens->orthographicSize - kZoomStep);
      }
    }
  } else {
    runtime().loadScene(scene::Loading);
  }
}

}  // namespace game
