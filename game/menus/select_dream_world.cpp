/*
 * Turns touches into open world screens and button codes into scene loads or closed screens.
 * update() hit-tests the pictures only while `inScreen` is false; opening a screen sets it, and it
 * is cleared by the lock-out that SelectDW starts when it parks a screen. The arrow scroll is
 * separate: it advances only through ButtonClicked and keeps its own timer and flags.
 */
#include "game/menus/select_dream_world.h"

#include "game/common/level_code.h"
#include "game/common/store_keys.h"
#include "game/common/touch_hits.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {

constexpr float kLockOutSeconds = 0.6f;

// Where each world's screen is parked when closed, out of the camera's view.
struct Park {
  // `code` is the button's number, `index` the zero-based place in `dreamScreen`: code 31 moves
  // screen 2 to (0, 20, 0).
  int code;
  int index;
  eng::Vec3 at;
};
constexpr Park kParking[] = {{11, 0, {-40, 0, 0}}, {21, 1, {40, 0, 0}}, {31, 2, {0, 20, 0}}, {41, 3, {0, -20, 0}}};
// Indexed by world number minus one, so the order must follow the worlds.
constexpr int kLevelMaps[] = {scene::World1Map, scene::World2Map, scene::World3Map, scene::World4Map};

}  // namespace

void SelectDreamWorld::describe(eng::ClassBuilder<SelectDreamWorld>& c) {
  c.field("dreamWorld", &SelectDreamWorld::dreamWorld)
      .field("dreamScreen", &SelectDreamWorld::dreamScreen)
      .field("speed", &SelectDreamWorld::speed)
      .field("time", &SelectDreamWorld::time)
      .field("ButtonLeft", &SelectDreamWorld::ButtonLeft)
      .field("ButtonRight", &SelectDreamWorld::ButtonRight)
      .message(std::string(msg::SelectDW), &SelectDreamWorld::SelectDW)
      .message(std::string(msg::ButtonClicked), &SelectDreamWorld::ButtonClicked);
}

bool SelectDreamWorld::WorldOpen(int world) const {
  // `world` counts from 1: world 3 is open once the value stored for level "3-1" is not 0.
  return world == 1 || store().getInt(key::level(std::to_string(world) + "-1")) != 0;
}

void SelectDreamWorld::CountLockOut() {
  if (!inContagem) return;
  // Qualified because this class's `time` field hides the component's time() method.
  intervalCount2 += eng::Component::time().deltaTime();
  if (intervalCount2 > kLockOutSeconds) {
    log("incontagem");
    // `inScreen` stays true through the whole lock-out; clearing it here is what lets update()
    // take touches again, in this same frame.
    inScreen = false;
    inContagem = false;
    intervalCount2 = 0;
  }
}

void SelectDreamWorld::update() {
  CountLockOut();
  if (inScreen) return;
  forEachBegunTouch(*this, [this](const std::vector<eng::GameObject*>& hits) {
    for (eng::GameObject* hit : hits) {
      for (int w = 0; w < kWorlds && w < static_cast<int>(dreamWorld.size()); ++w) {
        // Pictures are matched by object identity, and a closed world's picture is passed over
        // without any response.
        if (dreamWorld[static_cast<std::size_t>(w)].get() != hit || !WorldOpen(w + 1)) continue;
        log(hit->name());
        MoveScreen(w, {0, 0, 0});
        inScreen = true;
        break;
      }
    }
  });
}

void SelectDreamWorld::MoveScreen(int index, eng::Vec3 to) {
  eng::GameObject* screen = index < static_cast<int>(dreamScreen.size()) ? dreamScreen[static_cast<std::size_t>(index)].get() : nullptr;
  if (screen == nullptr) {
    reportMissing("dreamScreen[" + std::to_string(index) + "]");
    return;
  }
  screen->setPosition(to);
}

void SelectDreamWorld::SelectDW(int code) {
  if (code == 0) {
    runtime().loadScene(scene::MainMenu);
    return;
  }
  if (code >= 1 && code <= kWorlds) {
    runtime().loadScene(kLevelMaps[code - 1]);
    return;
  }
  for (const Park& p : kParking) {
    if (p.code != code) continue;
    // The screen moves away at once, but `inScreen` is left set for the lock-out to clear.
    MoveScreen(p.index, p.at);
    inContagem = true;
    CountLockOut();
    return;
  }
}

void SelectDreamWorld::ButtonClicked(int which) {
  buttonClicked = which;
  ArrowScrollStep();
}

void SelectDreamWorld::MovePicture(int index, float dx) {
  // Only the upper bound is checked, so callers must pass an index of 0 or more.
  if (index >= static_cast<int>(dreamWorld.size())) return;
  if (eng::GameObject* o = dreamWorld[static_cast<std::size_t>(index)].get()) o->translateWorld({dx, 0, 0});
}

// One step of the arrow scroll. It runs once per arrow press, and the horizontal axis is 0
// on a touch screen, so on a phone the arrows change nothing that shows.
void SelectDreamWorld::ArrowScrollStep() {
  const float dt = eng::Component::time().deltaTime();
  // The two direction flags exclude each other, as setting one below clears the other, so at most
  // one pass moves the pictures. With speed 2 and a frame of 0.02 seconds, dx is -0.04 or 0.04.
  for (const bool towardsNegative : {true, false}) {
    if (!(towardsNegative ? IsSetaDireita : IsSetaEsquerda)) continue;
    intervalCount += dt;
    if (intervalCount <= time) {
      const float dx = (towardsNegative ? -speed : speed) * dt;
      MovePicture(0, dx);
      MovePicture(1, dx);
    } else {
      intervalCount = 0;
      btDireita = btEsquerda = IsSeta = IsSetaDireita = IsSetaEsquerda = false;
    }
  }
  // Read after the movement, so a newly chosen direction first moves the pictures on the next
  // call; a scroll that has just timed out can pick a new direction right here.
  if (!IsSeta) {
    const float h = input().axisRaw(axis::Horizontal);
    if (h < 0) {
      IsSeta = IsSetaDireita = true;
      IsSetaEsquerda = btDireita = false;
      buttonClicked = 0;
    } else if (h > 0) {
      IsSeta = IsSetaEsquerda = true;
      IsSetaDireita = btEsquerda = false;
      buttonClicked = 0;
    }
  }
}

}  // namespace game
