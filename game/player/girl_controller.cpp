// GirlController: what happens at creation, the order of one frame step, the touch buttons,
// the pause keys, and the small helpers that the halves and the controllers share.
#include "game/player/girl_controller.h"

#include <cmath>
#include <cstring>
#include <span>
#include <sstream>

#include "engine/behaviour.h"
#include "game/common/effects.h"
#include "game/common/stomp.h"
#include "game/common/store_keys.h"

namespace game {

namespace {
// The bounce off a stomped enemy: higher while the jump button is held.
constexpr float kStompBounceHeld = 800;
constexpr float kStompBounce = 500;
constexpr float kMushroomBounce = 1000;  // as strong as a jump
}  // namespace

// Empty slots until the scene fills them; a scene must give four hearts.
GirlController::GirlController() : hearts(3), puzzles(2), bonecas(2) {}

void GirlController::start() {
  time().setTargetFrameRate(60);
  cam = scene().findWithTag(tag::MainCamera);
  playerSkin = GirlForm::Girl;
  playerAnimator = object().get<eng::Animator>();
  source = object().get<eng::AudioSource>();
  box = object().get<eng::BoxCollider2D>();
  body_ = object().get<eng::Rigidbody2D>();
  // Layers are named for the whole run: their indexes never change once given.
  floorMask_ = eng::layerMask({layer::Floor});
  floorAndPlatformMask_ = eng::layerMask({layer::Floor, layer::Platform});
  playerLayer_ = eng::layerIndex(layer::Player);
  platformLayer_ = eng::layerIndex(layer::Platform);

  showTexture(hp, "hp", hearts, "hearts", 2);

  currentScore = LoadScore();
  setText(bala, "bala", candiesText(currentScore));

  currentLife = LoadVidas();
  if (currentLife <= 0) {
    SaveVidas(kNewGameLives);
    currentLife = LoadVidas();
  }
  setText(life, "life", livesText(currentLife));

  currentHp = maxHp;
  static_cast<void>(input().axisRaw(axis::Horizontal));
  directionButton = 0;

  PlaceAtStart();
  saveLevel = key::level(dreamLevel);
  nextSaveLevel = key::level(nextDreamLevel);
  RestoreItems();
  // The camera goes over her before the first frame is drawn, wherever she starts.
  if (eng::GameObject* camera = cam.get()) camera->sendMessage(msg::GirlPlaced);
}

void GirlController::update() {
  Motion();
  ManageHUD();
  DamageControl();
  GraceStep();
  SpendSideways();
  AfterHurtStep();
  PlatformPassThrough();
  // Motion ran first, so a touch acts in the next frame step.
  for (int i = 0; i < input().touchCount(); ++i) {
    if (!isPaused) {
      HandleTouch(input().touch(i));
    } else if (!inThePause) {
      ShowPauseScreen();
    }
  }
  HandlePauseKeys();
}

// The pause key (Escape, P, a gamepad's Start) does what the pause button and the continue
// button do. A window that loses the focus, or an app sent to the background, pauses the game
// by itself and never resumes it by itself.
void GirlController::HandlePauseKeys() {
  if (input().buttonDown(button::Pause)) {
    if (inThePause) {
      PauseControls("p");
    } else {
      isPaused = true;
      ShowPauseScreen();
    }
    return;
  }
  if (input().focusLost() && !inThePause) {
    isPaused = true;
    ShowPauseScreen();
  }
}

// Running moves her directly; the body's own sideways speed only carries a knock-back, or
// the shove of an enemy's round body under a stomp. Once she stands again out of the hurt
// state it is spent: she has no friction (so that she never sticks to a wall), and without
// this she would slide on for ever, or run slower or faster than she should.
void GirlController::SpendSideways() {
  if (body_ == nullptr || isDamaged || !TouchesFloorSolid() || !Stands()) return;
  eng::Vec2 v = body_->velocity();
  if (v.x == 0) return;
  v.x = 0;
  body_->setVelocity(v);
}

void GirlController::PlatformPassThrough() {
  if (body_ == nullptr) return;
  const float vy = body_->velocity().y;
  const bool rising = vy > PassThroughSpeed();
  if (rising && logging()) {
    std::ostringstream line;
    line << "velocidade do y " << vy;
    log(line.str());
  }
  // Rising fast she passes up through platforms; otherwise she lands on them.
  if (physics().layerCollision(playerLayer_, platformLayer_) == rising) {
    physics().setLayerCollision(playerLayer_, platformLayer_, !rising);
  }
}

void GirlController::GroundCheck(bool platformsToo) {
  eng::GameObject* feet = FloorCheck.get();
  if (feet == nullptr) {
    reportMissing("FloorCheck");
    inTheFloor = false;
    return;
  }
  const eng::Vec2 from = here();
  const eng::Vec2 to = feet->position().xy();
  // The line from her centre, and the same line under both edges of her feet, so she still
  // stands with one foot on a ledge. One question to the physics for the three lines and
  // both layers: a line hits one layer or the other exactly when it hits either.
  float halfFeet = 0;
  if (box != nullptr) halfFeet = 0.45f * box->size.x * std::abs(object().localScale().x);
  const eng::PhysicsWorld::Segment lines[] = {
      {from, to}, {{from.x - halfFeet, from.y}, {to.x - halfFeet, to.y}}, {{from.x + halfFeet, from.y}, {to.x + halfFeet, to.y}}};
  const std::uint32_t ground = platformsToo ? floorAndPlatformMask_ : floorMask_;
  inTheFloor = physics().anyOnSegments(std::span(lines, halfFeet == 0 ? 1 : 3), ground);
}

void GirlController::CountFloorContact(const eng::GameObject& other, bool entering) {
  if (!other.compareTag(tag::Floor)) return;
  if (entering) ++floorContacts_;
  else if (floorContacts_ > 0) --floorContacts_;
}

// A stomp: her centre more than one unit above the other's.
bool GirlController::IsAbove(const eng::GameObject& other) const { return isStomp(object(), other); }

void GirlController::StompBounce(float high, float low) {
  const bool held = input().button(button::Jump) || jumpButtonPressed;
  addForce(object().up() * (held ? high : low));
  setAnim(param::Jumping, true);
  play(stompSound, "stompSound");
  touchTheFloor = false;
}

bool GirlController::MushroomBounce(const eng::GameObject& other) {
  if (!other.compareTag(tag::Cogumelo)) return false;
  addForce(object().up() * kMushroomBounce);
  setAnim(param::Jumping, true);
  touchTheFloor = false;
  return true;
}

void GirlController::LeaveMushroom(const eng::GameObject& other) {
  if (!other.compareTag(tag::Cogumelo)) return;
  setAnim(param::Jumping, true);
  touchTheFloor = false;
}

bool GirlController::StompIfAbove(const eng::GameObject& other) {
  if (!IsAbove(other)) return false;
  StompBounce(kStompBounceHeld, kStompBounce);
  return true;
}

void GirlController::LeaveStompable(eng::GameObject& other) {
  if (IsAbove(other)) {
    setAnim(param::Jumping, true);
    touchTheFloor = false;
  }
  setAnim(param::Damaged, false);
}

bool GirlController::Hits(const eng::ObjectRef& button, std::string_view name, const eng::Touch& touch) {
  eng::GameObject* o = button.get();
  const eng::GuiTexture* texture = o != nullptr ? o->get<eng::GuiTexture>() : nullptr;
  if (texture == nullptr) {
    reportMissing(name);
    return false;
  }
  return texture->hitTest(touch.position, runtime().screen());
}

void GirlController::HandleTouch(const eng::Touch& touch) {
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

void GirlController::setAnim(std::string_view parameter, bool value) {
  ++animSets_;
  if (playerAnimator == nullptr) {
    reportMissing("Animator on the girl");
    return;
  }
  playerAnimator->setBool(parameter, value);
}

void GirlController::setAnims(std::span<const AnimParam> pose) {
  // Only her own setAnim calls change her animator's parameters.
  if (pose.data() == lastPose_.data() && pose.size() == lastPose_.size() && animSets_ == setsAfterPose_) return;
  for (const AnimParam& p : pose) setAnim(p.name, p.value);
  lastPose_ = pose;
  setsAfterPose_ = animSets_;
}

void GirlController::Turn(eng::Vec3 euler) {
  // Bit for bit: -0 and 0 compare equal but are not the same angles to store.
  const eng::Vec3 now = object().localEulerAngles();
  if (object().parent() == nullptr && std::memcmp(&now, &euler, sizeof now) == 0) return;
  object().setEulerAngles(euler);
}

void GirlController::play(const eng::SoundRef& clip, std::string_view fieldName) {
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

void GirlController::addForce(eng::Vec2 force) {
  if (body_ == nullptr) {
    reportMissing("Rigidbody2D on the girl");
    return;
  }
  body_->addForce(force);
}

void GirlController::setGravity(float scale, float mass) {
  if (body_ == nullptr) return;
  body_->setGravityScale(scale);
  body_->setMass(mass);
}

eng::Vec2 GirlController::here() const { return object().position().xy(); }

eng::Vec2 GirlController::spawn(const eng::Prefab& prefab, std::string_view fieldName, eng::Vec2 at,
                                eng::Vec3 euler) {
  spawnAt(*this, prefab, fieldName, at, euler);
  return at;
}

void GirlController::puff() { explosionLocal = spawn(explosion, "explosion", here(), object().eulerAngles()); }

void GirlController::showTexture(const eng::ObjectRef& element, std::string_view elementName,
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

void GirlController::setText(const eng::ObjectRef& element, std::string_view elementName, const std::string& text) {
  eng::GameObject* o = element.get();
  eng::GuiText* gui = o != nullptr ? o->get<eng::GuiText>() : nullptr;
  if (gui == nullptr) {
    reportMissing(elementName);
    return;
  }
  gui->text = text;
}

eng::Vec3 GirlController::cameraPosition() {
  if (eng::GameObject* c = cam.get()) return c->position();
  reportMissing("camera (tag \"MainCamera\")");
  return {};
}

}  // namespace game
