// PlayerController: its fields, what happens at creation, the order of one frame step, the
// touch buttons, and the small helpers that the other halves share.
#include "game/player/player_controller.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/gui_text.h"
#include "engine/render/gui_texture.h"
#include "game/common/vocabulary.h"

namespace game {

void PlayerController::describe(eng::ClassBuilder<PlayerController>& c) {
  c.field("speed", &PlayerController::speed, {0, 100})
      .field("powerJump", &PlayerController::powerJump, {0, 100000})
      .field("inTheFloorPlatform", &PlayerController::inTheFloorPlatform)
      .field("FloorCheck", &PlayerController::FloorCheck)
      .field("ovo", &PlayerController::ovo)
      .field("pancada", &PlayerController::pancada)
      .field("pancadaVoadora", &PlayerController::pancadaVoadora)
      .field("dash", &PlayerController::dash)
      .field("itemBoneca", &PlayerController::itemBoneca)
      .field("itemPuzzle", &PlayerController::itemPuzzle)
      .field("bonecaPosition", &PlayerController::bonecaPosition)
      .field("puzzlePosition", &PlayerController::puzzlePosition)
      .field("screen", &PlayerController::screen)
      .field("onPauseButtons", &PlayerController::onPauseButtons)
      .field("buttonLeft", &PlayerController::buttonLeft)
      .field("buttonRight", &PlayerController::buttonRight)
      .field("buttonA", &PlayerController::buttonA)
      .field("buttonB", &PlayerController::buttonB)
      .field("buttonPause", &PlayerController::buttonPause)
      .field("tempo", &PlayerController::tempo)
      .field("hp", &PlayerController::hp)
      .field("life", &PlayerController::life)
      .field("bala", &PlayerController::bala)
      .field("puzzle", &PlayerController::puzzle)
      .field("boneca", &PlayerController::boneca)
      .field("explosion", &PlayerController::explosion)
      .field("lifeGain", &PlayerController::lifeGain)
      .field("maxHp", &PlayerController::maxHp, {0, 1000})
      .field("currentTime", &PlayerController::currentTime, {0, 100000})
      .field("hearts", &PlayerController::hearts)
      .field("puzzles", &PlayerController::puzzles)
      .field("bonecas", &PlayerController::bonecas)
      .field("jumpSound", &PlayerController::jumpSound)
      .field("damageSound", &PlayerController::damageSound)
      .field("shootSound", &PlayerController::shootSound)
      .field("punchSound", &PlayerController::punchSound)
      .field("dashSound", &PlayerController::dashSound)
      .field("alarm", &PlayerController::alarm)
      .field("checkPoint", &PlayerController::checkPoint)
      .field("beginPoint", &PlayerController::beginPoint)
      .field("dreamLevel", &PlayerController::dreamLevel)
      .field("nextDreamLevel", &PlayerController::nextDreamLevel);
  c.message(std::string(msg::PauseControls), &PlayerController::PauseControls);
}

// Empty slots until the scene fills them; a scene must give four hearts.
PlayerController::PlayerController() : hearts(3), puzzles(2), bonecas(2) {}

void PlayerController::start() {
  time().setTargetFrameRate(60);
  cam = scene().findWithTag(tag::MainCamera);
  playerSkin = 0;
  attackInterval = 0.5f;
  jumpInterval = 0.2f;
  playerAnimator = object().get<eng::Animator>();
  source = object().get<eng::AudioSource>();
  box = object().get<eng::BoxCollider2D>();
  body_ = object().get<eng::Rigidbody2D>();

  showTexture(hp, "hp", hearts, "hearts", 2);

  currentScore = LoadScore();
  setText(bala, "bala", candiesText(currentScore));

  currentLife = LoadVidas();
  if (currentLife <= 0) {
    SaveVidas(3);
    currentLife = LoadVidas();
  }
  setText(life, "life", livesText(currentLife));

  currentHp = maxHp;
  static_cast<void>(input().axisRaw(axis::Horizontal));
  directionButton = 0;

  PlaceAtStart();
  saveLevel = "level" + dreamLevel;
  nextSaveLevel = "level" + nextDreamLevel;
  RestoreItems();
}

void PlayerController::update() {
  Motion();
  ManageHUD();
  DamageControl();
  PlatformPassThrough();
  // Motion ran first, so a touch acts in the next frame step.
  for (int i = 0; i < input().touchCount(); ++i) {
    if (!isPaused) {
      HandleTouch(input().touch(i));
    } else if (!inThePause) {
      ShowPauseScreen();
    }
  }
}

bool PlayerController::Hits(const eng::ObjectRef& button, std::string_view name, const eng::Touch& touch) {
  eng::GameObject* o = button.get();
  const eng::GuiTexture* texture = o != nullptr ? o->get<eng::GuiTexture>() : nullptr;
  if (texture == nullptr) {
    reportMissing(name);
    return false;
  }
  return texture->hitTest(touch.position, runtime().screen());
}

void PlayerController::HandleTouch(const eng::Touch& touch) {
  using eng::TouchPhase;
  if (touch.phase == TouchPhase::Began) {
    // Every button under the finger acts, so overlapping buttons all act.
    if (Hits(buttonLeft, "buttonLeft", touch)) {
      log("Touching Left Control");
      esquerdaButton = true;
      directionButton = -1;
    }
    if (Hits(buttonRight, "buttonRight", touch)) {
      log("Touching Right Control");
      direitaButton = true;
      directionButton = 1;
    }
    if (Hits(buttonA, "buttonA", touch)) {
      log("Touching Jump Control");
      jumpButton = true;
    }
    if (Hits(buttonB, "buttonB", touch)) {
      log("Touching Shoot Control");
      shootButton = true;
    }
    if (Hits(buttonPause, "buttonPause", touch)) {
      log("Touching Pause");
      isPaused = true;
    }
  }
  if (touch.phase == TouchPhase::Stationary && Hits(buttonA, "buttonA", touch)) {
    log("Jump Button Pressed");
    jumpButtonPressed = true;
  }
  if (touch.phase == TouchPhase::Moved) {
    // A finger sliding onto a direction button takes it.
    if (Hits(buttonRight, "buttonRight", touch)) {
      log("Right Moving");
      direitaButton = true;
      directionButton = 1;
    }
    if (Hits(buttonLeft, "buttonLeft", touch)) {
      log("Left Moving");
      esquerdaButton = true;
      directionButton = -1;
    }
  }
  if (touch.phase == TouchPhase::Ended) {
    if (Hits(buttonLeft, "buttonLeft", touch)) {
      log("No Touch Left Control");
      esquerdaButton = false;
      directionButton = 0;
    }
    if (Hits(buttonRight, "buttonRight", touch)) {
      direitaButton = false;
      directionButton = 0;
    }
    if (Hits(buttonB, "buttonB", touch)) {
      log("No Touch B");
      shootButton = false;
    }
    if (Hits(buttonA, "buttonA", touch)) {
      log("No Touch A");
      jumpButton = false;
      jumpButtonPressed = false;
    }
    // Any finger lifted on the ground stops touch running; the held flags stay, so sliding
    // back onto the button resumes it.
    if (inTheFloor || inTheFloorPlatform) directionButton = 0;
    if (Hits(buttonRight, "buttonRight", touch)) {
      log("Right Stop");
      direitaButton = false;
      directionButton = 0;
    }
    if (Hits(buttonLeft, "buttonLeft", touch)) {
      log("Left Stop");
      esquerdaButton = false;
      directionButton = 0;
    }
  }
}

// --- Plumbing.

void PlayerController::setAnim(std::string_view parameter, bool value) {
  if (playerAnimator == nullptr) {
    reportMissing("Animator on the girl");
    return;
  }
  playerAnimator->setBool(parameter, value);
}

void PlayerController::play(const eng::SoundRef& clip, std::string_view fieldName) {
  if (source == nullptr) {
    reportMissing("AudioSource on the girl");
    return;
  }
  if (!clip) {
    reportMissing(fieldName);
    return;
  }
  source->playOneShot(clip);
}

void PlayerController::addForce(eng::Vec2 force) {
  if (body_ == nullptr) {
    reportMissing("Rigidbody2D on the girl");
    return;
  }
  body_->addForce(force);
}

eng::Vec2 PlayerController::here() const { return object().position().xy(); }

eng::Vec2 PlayerController::spawn(const eng::Prefab& prefab, std::string_view fieldName, eng::Vec2 at,
                                  eng::Vec3 euler) {
  // Only templates can be copied; a scene object given instead is reported once.
  if (!prefab.templ) {
    reportMissing(fieldName);
    return at;
  }
  scene().instantiate(prefab, {at.x, at.y, 0}, euler);
  return at;
}

void PlayerController::showTexture(const eng::ObjectRef& element, std::string_view elementName,
                                   const std::vector<eng::SpriteRef>& textures, std::string_view texturesName,
                                   std::size_t index) {
  eng::GameObject* o = element.get();
  eng::GuiTexture* texture = o != nullptr ? o->get<eng::GuiTexture>() : nullptr;
  if (texture == nullptr) {
    reportMissing(elementName);
    return;
  }
  if (index >= textures.size()) {
    reportMissing(std::string(texturesName) + "[" + std::to_string(index) + "]");
    return;
  }
  texture->texture = textures[index];
}

void PlayerController::setText(const eng::ObjectRef& element, std::string_view elementName,
                               const std::string& text) {
  eng::GameObject* o = element.get();
  eng::GuiText* gui = o != nullptr ? o->get<eng::GuiText>() : nullptr;
  if (gui == nullptr) {
    reportMissing(elementName);
    return;
  }
  gui->text = text;
}

eng::Vec3 PlayerController::cameraPosition() {
  if (eng::GameObject* c = cam.get()) return c->position();
  reportMissing("camera (tag \"MainCamera\")");
  return {};
}

}  // namespace game
