/*
 * Serves a level built in code to a real game runtime, and gives tests the means to act on it and
 * look into it. The constructor prepares the HUD sprites and registers a scene provider; load()
 * then asks the runtime for the level index, which calls build(). A reload takes the same path, so
 * build() may run several times for one fixture and reads its choices from `setup` each time. The
 * lookups search the current scene on every call, because a reload replaces the objects. Sounds
 * and log lines are checked through the records kept by `game`.
 */
#include "tests/game/player_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_asset.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_asset.h"

namespace test {

// A Prefab holds either a shared description, as here, or a scene object, as the pause screen does
// in build(). The tag is what count() finds on the copies.
eng::Prefab tagOnly(const std::string& tag) {
  auto desc = std::make_shared<eng::ObjectDesc>();
  desc->name = tag;
  desc->tag = tag;
  return eng::Prefab{desc, {}};
}

// There is no Rigidbody2D, so the pit stays static, and as a trigger it reports her touch without
// stopping her fall.
eng::GameObject& addPit(eng::Scene& scene, eng::Vec3 at, eng::Vec2 size) {
  eng::GameObject& pit = scene.createObject("Pit");
  pit.setTag("Killhole");
  pit.setPosition(at);
  auto& box = pit.add<eng::BoxCollider2D>();
  box.size = size;
  box.trigger_ = true;
  return pit;
}

namespace {

eng::SoundRef sound(const std::string& file) {
  auto s = std::make_shared<eng::SoundAsset>();
  // played() looks clips up in this short form, "sounds/" and the file name, so the two must stay
  // alike.
  s->path = "sounds/" + file;
  s->fullPath = std::string(DREAMHOP_SOURCE_DIR "/data/sounds/") + file;
  return s;
}

eng::GameObject& object(eng::Scene& scene, const std::string& name, const std::string& tag, eng::Vec3 at) {
  eng::GameObject& o = scene.createObject(name);
  o.setTag(tag);
  o.setPosition(at);
  return o;
}

// The sprite may be null: the HUD icons start without one, and the girl's controller fills them
// in.
eng::GuiTexture& guiTexture(eng::Scene& scene, const std::string& name, eng::Vec2 offset, eng::SpriteRef sprite) {
  eng::GameObject& o = object(scene, name, "Untagged", {});
  auto& t = o.add<eng::GuiTexture>();
  t.anchor = "top-left";
  t.offset = offset;
  t.size = {0.2f, 0.2f};
  t.texture = std::move(sprite);
  return t;
}

eng::GuiText& guiText(eng::Scene& scene, const std::string& name) {
  eng::GameObject& o = object(scene, name, "Untagged", {});
  return o.add<eng::GuiText>();
}

}  // namespace

PlayerLevel::PlayerLevel(LevelSetup s) : setup(std::move(s)) {
  // The order matters to the health tests: two hit points show hearts[1], three show hearts[2] and
  // none shows hearts[3].
  for (int i = 0; i < 4; ++i) hearts.push_back(sprite("sprites/hud/hearts_" + std::to_string(i) + ".svg"));
  puzzles = {sprite("sprites/hud/puzzle_missing.svg"), sprite("sprites/hud/puzzle_taken.svg")};
  bonecas = {sprite("sprites/hud/doll_missing.svg"), sprite("sprites/hud/doll_taken.svg")};
  // The lambda keeps `this`, so the fixture must stay at its address as long as the runtime can
  // load scenes.
  game.runtime.setSceneProvider([this](int index, eng::Scene& scene, std::string& error) {
    // The level for its index; every other scene is empty, so a test sees which one loaded.
    return index == kLevelScene ? build(scene, error) : true;
  });
}

// Each call makes a new asset. The HUD sprites come from the constructor and build() hands out the
// same references, so comparing with `hearts` still works after a reload.
eng::SpriteRef PlayerLevel::sprite(const std::string& path) {
  auto s = std::make_shared<eng::SpriteAsset>();
  s->path = path;
  s->fullPath = std::string(DREAMHOP_SOURCE_DIR "/data/") + path;
  s->size = {1, 1};
  return s;
}

void PlayerLevel::load() {
  std::string error;
  // A failed ASSERT leaves only load(); the calling test runs on.
  ASSERT_TRUE(game.runtime.loadSceneNow(kLevelScene, error)) << error;
}

void PlayerLevel::settle() {
  for (int i = 0; i < 60; ++i) {
    step();
    // Looked up anew after each step, through the base class that both kinds of controller share.
    const game::GirlController& g = setup.car ? static_cast<game::GirlController&>(car()) : pc();
    // Speed alone is not enough, since it is also near zero at the top of a jump; both floor flags
    // must hold as well.
    if (g.inTheFloor && g.touchTheFloor && std::abs(body().velocity().y) < 0.05f) return;
  }
  ADD_FAILURE() << "the girl did not come to rest on the floor";
}

bool PlayerLevel::build(eng::Scene& scene, std::string& /*error*/) {
  if (setup.withCamera) {
    eng::GameObject& cam = object(scene, "Camera", "MainCamera", kCamera);
    cam.add<eng::Camera>();
  }
  if (setup.withFloor) {
    eng::GameObject& floor = object(scene, "Floor", "Floor", {0, 0, 0});
    floor.setLayer(eng::layerIndex("Floor"));
    // The box is one unit high around y 0, so its top is at 0.5. Her own box is also one high, so
    // at the 1.02 of the markers her feet are at 0.52, just 0.02 above the floor.
    floor.add<eng::BoxCollider2D>().size = {400, 1};
  }
  eng::GameObject& begin = object(scene, "Begin", "Untagged", kBegin);
  eng::GameObject& check = object(scene, "CheckSpawn", "Untagged", kCheckSpot);
  eng::GameObject& dollSpot = object(scene, "DollSpot", "Untagged", {30, 3, 0});
  eng::GameObject& pieceSpot = object(scene, "PieceSpot", "Untagged", {40, 3, 0});
  eng::GameObject& pauseScreen = object(scene, "PauseScreen", "Untagged", kPauseParked);

  // She is placed at x -6, while the start marker is at 0 and the checkpoint at 12, so her x tells
  // which of the three was used.
  eng::GameObject& girl = object(scene, "Player", "Player", kSceneSpot);
  girl.setLayer(eng::layerIndex("Player"));
  auto& body = girl.add<eng::Rigidbody2D>();
  body.type = "dynamic";
  body.initialGravityScale = 4;
  girl.add<eng::BoxCollider2D>().size = {0.8f, 1.0f};
  girl.add<eng::Animator>();
  girl.add<eng::AudioSource>();
  game::PlayerController* platform = nullptr;
  game::CarroPlayerController* car = nullptr;
  // She gets exactly one controller, and `car` wins when `backup` is set too. `platform` stays
  // null for the car, which later steps test before using it.
  if (setup.car) car = &girl.add<game::CarroPlayerController>();
  else if (setup.backup) platform = &girl.add<game::BackupPlayerController>();
  else platform = &girl.add<game::PlayerController>();
  game::GirlController& pc = car != nullptr ? static_cast<game::GirlController&>(*car) : *platform;
  if (setup.withFloorCheck) {
    eng::GameObject& feet = object(scene, "FloorCheck", "Untagged", {});
    feet.setParent(&girl);
    // With her centre resting at y 1.0 this point is at 0.4, which is 0.1 inside the floor.
    feet.setLocalPosition({0, -0.6f, 0});
    pc.FloorCheck = &feet;
  }

  pc.speed = setup.speed;
  pc.powerJump = setup.powerJump;
  pc.maxHp = setup.maxHp;
  pc.dreamLevel = setup.dreamLevel;
  pc.nextDreamLevel = setup.nextDreamLevel;
  if (platform != nullptr) {
    platform->ovo = tagOnly(made::Egg);
    platform->pancada = tagOnly(made::Punch);
    platform->pancadaVoadora = tagOnly(made::FlyingPunch);
    platform->dash = tagOnly(made::Dash);
    platform->shootSound = sound("egg.wav");
    platform->punchSound = sound("punch.wav");
    platform->dashSound = sound("dash.wav");
  }
  pc.explosion = tagOnly(made::Puff);
  pc.lifeGain = tagOnly(made::LifeSign);
  pc.itemBoneca = tagOnly(made::Doll);
  pc.itemPuzzle = tagOnly(made::Piece);
  pc.bonecaPosition = &dollSpot;
  pc.puzzlePosition = &pieceSpot;
  pc.beginPoint = &begin;
  pc.checkPoint = &check;
  const eng::Prefab screens[] = {tagOnly(made::WinBoth), tagOnly(made::WinDoll), tagOnly(made::WinNone),
                                 tagOnly(made::WinPiece), eng::Prefab{{}, &pauseScreen}};
  // Takes the first `screens` entries, so the order above counts: 2 gives only WinBoth and
  // WinDoll, and fewer than 5 leaves out the pause screen.
  pc.screen.assign(screens, screens + std::min<std::size_t>(setup.screens, 5));
  // The limit of 4 keeps the end iterator within `hearts` when a test asks for more.
  pc.hearts.assign(hearts.begin(), hearts.begin() + static_cast<long>(std::min<std::size_t>(setup.heartTextures, 4)));
  pc.puzzles = puzzles;
  pc.bonecas = bonecas;
  pc.jumpSound = sound("jump.wav");
  pc.damageSound = sound("hurt.wav");
  pc.stompSound = sound("stomp.wav");
  pc.pauseSound = sound("pause.wav");
  pc.winSound = sound("win.wav");

  if (setup.withHud) {
    pc.hp = &guiTexture(scene, "HP", {0.02f, 0.02f}, nullptr).object();
    pc.puzzle = &guiTexture(scene, "PuzzleIcon", {0.3f, 0.02f}, nullptr).object();
    pc.boneca = &guiTexture(scene, "DollIcon", {0.6f, 0.02f}, nullptr).object();
    pc.life = &guiText(scene, "Lives").object();
    pc.bala = &guiText(scene, "Candies").object();
    if (setup.backup) pc.tempo = &guiText(scene, "Clock").object();
  }
  if (setup.withButtons) {
    // Apart from each other along the bottom of a 1280 x 720 screen (1.78 heights wide).
    pc.buttonLeft = &guiTexture(scene, "ButtonLeft", {0.02f, 0.7f}, sprite("sprites/gui/button_left.svg")).object();
    pc.buttonRight = &guiTexture(scene, "ButtonRight", {0.3f, 0.7f}, sprite("sprites/gui/button_right.svg")).object();
    pc.buttonA = &guiTexture(scene, "ButtonA", {1.2f, 0.7f}, sprite("sprites/gui/button_jump.svg")).object();
    pc.buttonB = &guiTexture(scene, "ButtonB", {1.5f, 0.7f}, sprite("sprites/gui/button_attack.svg")).object();
    pc.buttonPause = &guiTexture(scene, "ButtonPause", {1.5f, 0.3f}, sprite("sprites/gui/button_pause.svg")).object();
  }
  // With the default size of 400 by 2, a pitAt of -6 fills y -7 to -5 and x -200 to 200.
  if (setup.pitAt) addPit(scene, {0, *setup.pitAt, 0});
  // The hooks come last, so they can change anything set above.
  if (setup.extra && platform != nullptr) setup.extra(scene, *platform);
  if (setup.carExtra && car != nullptr) setup.carExtra(scene, *car);
  return true;
}

eng::GameObject& PlayerLevel::girl() {
  // Do not keep the reference across a reload; hold an eng::ObjectRef, as the reload tests do, to
  // notice that she is gone.
  eng::GameObject* g = scene().findWithTag("Player");
  if (g == nullptr) throw std::runtime_error("no girl in the scene");
  return *g;
}

// The component is dereferenced unchecked, so the accessor has to fit the setup: car() needs
// `car`, backup() needs `backup`.
game::PlayerController& PlayerLevel::pc() { return *girl().get<game::PlayerController>(); }
game::CarroPlayerController& PlayerLevel::car() { return *girl().get<game::CarroPlayerController>(); }
game::BackupPlayerController& PlayerLevel::backup() { return *girl().get<game::BackupPlayerController>(); }
eng::Rigidbody2D& PlayerLevel::body() { return *girl().get<eng::Rigidbody2D>(); }
eng::Animator& PlayerLevel::anim() { return *girl().get<eng::Animator>(); }

eng::GameObject& PlayerLevel::named(const std::string& name) {
  eng::GameObject* o = scene().find(name);
  if (o == nullptr) throw std::runtime_error("no object named " + name);
  return *o;
}

std::string PlayerLevel::text(const std::string& objectName) { return named(objectName).get<eng::GuiText>()->text; }
eng::SpriteRef PlayerLevel::texture(const std::string& objectName) {
  return named(objectName).get<eng::GuiTexture>()->texture;
}
eng::Color PlayerLevel::colour(const std::string& objectName) {
  return named(objectName).get<eng::GuiTexture>()->color;
}

eng::Touch PlayerLevel::touchOn(const std::string& objectName, eng::TouchPhase phase, int id) {
  // The rectangle is worked out for the current screen, and the touch goes to its middle: x 100
  // and width 40 give 120. The element must exist, or named() throws.
  const eng::ScreenRect r = named(objectName).get<eng::GuiTexture>()->rect(game.runtime.screen());
  return eng::Touch{id, phase, {r.x + r.w / 2, r.y + r.h / 2}};
}

eng::Touch PlayerLevel::touchElsewhere(eng::TouchPhase phase, int id) { return eng::Touch{id, phase, {640, 40}}; }

eng::InputFrame PlayerLevel::touches(std::vector<eng::Touch> list) {
  eng::InputFrame f;
  f.touches = std::move(list);
  return f;
}

// Kinematic bodies: like the moving things of a level they meet her even while her body
// rests (a static collider that appears next to a sleeping body is never tested against it).
eng::GameObject& PlayerLevel::addTrigger(const std::string& tag, eng::Vec3 at, eng::Vec2 size) {
  // The tag doubles as the name, so named() finds the object as well as count().
  eng::GameObject& o = object(scene(), tag, tag, at);
  o.add<eng::Rigidbody2D>().type = "kinematic";
  auto& box = o.add<eng::BoxCollider2D>();
  box.size = size;
  box.trigger_ = true;
  return o;
}

eng::GameObject& PlayerLevel::addSolid(const std::string& tag, eng::Vec3 at, eng::Vec2 size) {
  // `at` is the centre: at y 1.2 with height 1.4 the top is at 1.9, so a girl set at 2.41 starts
  // 0.01 above it.
  eng::GameObject& o = object(scene(), tag, tag, at);
  o.add<eng::Rigidbody2D>().type = "kinematic";
  o.add<eng::BoxCollider2D>().size = size;
  return o;
}

int PlayerLevel::played(const std::string& file) const {
  const auto& clips = game.audio.played();
  // Counts over the whole record, so to check a single event compare the number before and after
  // it.
  return static_cast<int>(std::count(clips.begin(), clips.end(), "sounds/" + file));
}

bool PlayerLevel::logged(const std::string& line) const { return loggedCount(line) > 0; }

int PlayerLevel::loggedCount(const std::string& line) const {
  const auto& lines = game.log.captured();
  // The whole line must be equal; a part of it counts as nothing.
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace test
