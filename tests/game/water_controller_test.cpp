// The swimmer's controller in a small water level built in code and served as a real scene:
// strokes and their half-second interval, swimming forward by herself, a win anywhere in the
// exit, hits that cost one heart, the balloon of a flight level, and a pause by time alone.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_asset.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/gui_texture.h"
#include "game/player/water_player_controller.h"
#include "tests/support/test_game.h"

namespace test {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kLevelScene = 8;
constexpr float kSpeed = 3;
constexpr int kWinFrames = 120;  // two seconds of frame steps

class PauseHeard : public eng::Component {
 public:
  static constexpr const char* kClassName = "WaterTestPauseListener";
  static void describe(eng::ClassBuilder<PauseHeard>& c) { c.message("OnPauseGame", &PauseHeard::OnPauseGame); }
  void OnPauseGame(int value) { heard.push_back(value); }
  std::vector<int> heard;
};

eng::SoundRef sound(const std::string& file) {
  auto s = std::make_shared<eng::SoundAsset>();
  s->path = "sounds/" + file;
  s->fullPath = std::string(DREAMHOP_SOURCE_DIR "/data/sounds/") + file;
  return s;
}

eng::Prefab tagOnly(const std::string& tag) {
  auto desc = std::make_shared<eng::ObjectDesc>();
  desc->name = tag;
  desc->tag = tag;
  return eng::Prefab{desc, {}};
}

struct WaterSetup {
  bool fly = false;
  int maxHp = 3;
  float gravityScale = 0.5f;  // she sinks slowly between strokes
};

// Open water: no floor, the girl in the middle of it with her body, collider, animator, audio
// source and controller; a camera, a balloon object and a pause listener.
class WaterLevel {
 public:
  explicit WaterLevel(WaterSetup s = {}) : setup(s) {
    game.runtime.setSceneProvider([this](int index, eng::Scene& scene, std::string&) {
      if (index == kLevelScene) build(scene);
      return true;
    });
  }

  void load() {
    std::string error;
    ASSERT_TRUE(game.runtime.loadSceneNow(kLevelScene, error)) << error;
    game.step(1);
  }
  void step(int frames = 1, const eng::InputFrame& frame = {}) { game.step(frames, frame); }

  eng::GameObject& girl() { return *game.scene().findWithTag("Player"); }
  game::WaterPlayerController& wc() { return *girl().get<game::WaterPlayerController>(); }
  eng::Rigidbody2D& body() { return *girl().get<eng::Rigidbody2D>(); }
  eng::Animator& anim() { return *girl().get<eng::Animator>(); }
  int count(const std::string& tag) { return static_cast<int>(game.scene().findAllWithTag(tag).size()); }
  int played(const std::string& file) const {
    const auto& clips = game.audio.played();
    return static_cast<int>(std::count(clips.begin(), clips.end(), "sounds/" + file));
  }
  eng::GameObject& addSolid(const std::string& tag, eng::Vec3 at, bool trigger = false, eng::Vec2 size = {1, 1}) {
    eng::GameObject& o = game.scene().createObject(tag);
    o.setTag(tag);
    o.setPosition(at);
    o.add<eng::Rigidbody2D>().type = "kinematic";
    auto& box = o.add<eng::BoxCollider2D>();
    box.size = size;
    box.trigger_ = trigger;
    return o;
  }

  TestGame game;
  WaterSetup setup;

 private:
  eng::GameObject& make(eng::Scene& scene, const std::string& name, const std::string& tag, eng::Vec3 at) {
    eng::GameObject& o = scene.createObject(name);
    o.setTag(tag);
    o.setPosition(at);
    return o;
  }

  void build(eng::Scene& scene) {
    make(scene, "Camera", "MainCamera", {0, 5, 0}).add<eng::Camera>();
    eng::GameObject& begin = make(scene, "Begin", "Untagged", {0, 5, 0});
    eng::GameObject& pauseScreen = make(scene, "PauseScreen", "Untagged", {0, 20, 0});
    make(scene, "Balloon", "Balao", {0, 6.5f, 0});
    make(scene, "Listener", "Untagged", {}).add<PauseHeard>();

    eng::GameObject& girl = make(scene, "Player", "Player", {0, 5, 0});
    girl.setLayer(eng::layerIndex("Player"));
    auto& body = girl.add<eng::Rigidbody2D>();
    body.type = "dynamic";
    body.initialGravityScale = setup.gravityScale;
    girl.add<eng::BoxCollider2D>().size = {0.8f, 1.0f};
    girl.add<eng::Animator>();
    girl.add<eng::AudioSource>();
    auto& wc = girl.add<game::WaterPlayerController>();
    eng::GameObject& feet = make(scene, "FloorCheck", "Untagged", {});
    feet.setParent(&girl);
    feet.setLocalPosition({0, -0.6f, 0});
    wc.FloorCheck = &feet;
    wc.isFlyScene = setup.fly;
    wc.speed = kSpeed;
    wc.powerJump = 300;
    wc.maxHp = setup.maxHp;
    wc.dreamLevel = "2-1";
    wc.nextDreamLevel = "2-2";
    wc.beginPoint = &begin;
    wc.checkPoint = &begin;
    wc.explosion = tagOnly("PuffCopy");
    wc.itemBoneca = tagOnly("DollCopy");
    wc.itemPuzzle = tagOnly("PieceCopy");
    wc.bonecaPosition = &begin;
    wc.puzzlePosition = &begin;
    wc.screen = {tagOnly("WinBothCopy"), tagOnly("WinDollCopy"), tagOnly("WinNoneCopy"), tagOnly("WinPieceCopy"),
                 eng::Prefab{{}, &pauseScreen}};
    wc.jumpSound = sound("jump.wav");
    wc.damageSound = sound("hurt.wav");
    wc.pauseSound = sound("pause.wav");
    wc.winSound = sound("win.wav");
    wc.stompSound = sound("stomp.wav");
    // The five on-screen buttons, so a resume has their colours to set.
    eng::ObjectRef* buttons[] = {&wc.buttonA, &wc.buttonB, &wc.buttonLeft, &wc.buttonRight, &wc.buttonPause};
    const char* names[] = {"ButtonA", "ButtonB", "ButtonLeft", "ButtonRight", "ButtonPause"};
    for (int i = 0; i < 5; ++i) {
      eng::GameObject& button = make(scene, names[i], "Untagged", {});
      button.add<eng::GuiTexture>().size = {0.2f, 0.2f};
      *buttons[i] = &button;
    }
  }
};

eng::InputFrame jumpKey(bool held) {
  eng::InputFrame f;
  f.jump = held;
  return f;
}

// Mashing the jump key, a press every other frame step, for `frames` steps.
void mash(WaterLevel& level, int frames) {
  for (int i = 0; i < frames; ++i) level.step(1, jumpKey(i % 2 == 0));
}

TEST(WaterController, StrokesLiftHerAtAnyHeightAtMostEveryHalfSecond) {
  WaterLevel level;
  level.load();
  ASSERT_FALSE(level.wc().inTheFloor);  // open water, nothing under her

  level.step(1, jumpKey(true));
  EXPECT_EQ(level.played("jump.wav"), 1);
  EXPECT_TRUE(level.anim().getBool("Walking"));  // the stroke pose
  level.step(1);
  EXPECT_GT(level.body().velocity().y, 0.0f) << "a stroke lifts her in mid-water";

  // The presses during the next half second are lost, not kept for later.
  mash(level, 26);
  EXPECT_EQ(level.played("jump.wav"), 1);
  level.step(4);
  EXPECT_FALSE(level.anim().getBool("Walking")) << "the stroke pose ends with the interval";
  EXPECT_EQ(level.played("jump.wav"), 1) << "a press lost in the interval does not come back";

  // Mashing for two seconds: one stroke each half second, and no more.
  mash(level, 120);
  EXPECT_GE(level.played("jump.wav"), 4);
  EXPECT_LE(level.played("jump.wav"), 5);
}

TEST(WaterController, SheSwimsForwardByHerselfAlsoWhenDeadAndNeverTurns) {
  WaterLevel level;
  level.load();
  const float x0 = level.girl().position().x;
  eng::InputFrame left;
  left.horizontal = -1;
  level.step(30, left);
  EXPECT_NEAR(level.girl().position().x, x0 + kSpeed * 30 * kStep, 0.02f);
  EXPECT_EQ(level.girl().eulerAngles(), (eng::Vec3{0, 0, 0}));

  level.wc().currentHp = 1;
  level.addSolid("EnemySpike", level.girl().position() + eng::Vec3{0.6f, 0, 0});
  level.step(3);
  ASSERT_TRUE(level.wc().isDead);
  const float x1 = level.girl().position().x;
  level.step(30);
  EXPECT_GT(level.girl().position().x, x1 + kSpeed * 25 * kStep) << "a dead swimmer still drifts forward";
}

// A hit from the side, a spike or a shot costs one heart, and the "Damaged" pose is never used.
TEST(WaterController, EveryHitCostsOneHeart) {
  for (const char* tag : {"Enemy", "EnemyFly", "EnemySpike", "Projectile"}) {
    SCOPED_TRACE(tag);
    WaterLevel level;
    level.load();
    level.addSolid(tag, level.girl().position() + eng::Vec3{0.6f, 0, 0});
    level.step(3);
    EXPECT_EQ(level.wc().currentHp, 2);
    EXPECT_FALSE(level.wc().isDead);
    EXPECT_TRUE(level.anim().getBool("DamagedJump"));
    EXPECT_FALSE(level.anim().getBool("Damaged"));
  }
}

TEST(WaterController, TheBalloonGoesWhenSheDiesInAFlightOnly) {
  for (const bool fly : {true, false}) {
    SCOPED_TRACE(fly ? "flight" : "water");
    WaterLevel level({.fly = fly, .maxHp = 1});
    level.game.store.setInt("vidas", 3);
    level.load();
    level.step(10);
    EXPECT_EQ(level.count("Balao"), 1);
    level.addSolid("EnemySpike", level.girl().position() + eng::Vec3{0.6f, 0, 0});
    level.step(3);
    ASSERT_TRUE(level.wc().isDead);
    EXPECT_TRUE(level.wc().isDead2);
    EXPECT_EQ(level.count("Balao"), fly ? 0 : 1);
    EXPECT_TRUE(level.anim().getBool("Dead"));
    EXPECT_EQ(level.body().gravityScale(), 4.0f);
    EXPECT_EQ(level.game.store.getInt("vidas"), 2);  // the lost life, stored as the core stores it
  }
}

// In mid-water, far from any floor, the exit still wins; she stops and the result is stored
// under the level's key two seconds later, with the next level opened.
TEST(WaterController, TheExitWinsAnywhereAndStoresTheResult) {
  WaterLevel level;
  eng::Store& store = level.game.store;
  store.setInt("level2-1", 1);
  level.load();
  level.addSolid("Boneca", level.girl().position(), true);
  level.addSolid("Puzzle", level.girl().position(), true);
  level.step(1);
  ASSERT_FALSE(level.wc().inTheFloor);
  level.addSolid("Exit", level.girl().position(), true, {3, 3});
  level.step(2);
  ASSERT_TRUE(level.wc().playerWin);
  EXPECT_EQ(level.wc().speed, 0.0f);
  EXPECT_EQ(level.count("PuffCopy"), 0);  // no puff at the exit
  EXPECT_FALSE(level.anim().getBool("Win"));
  level.step(kWinFrames + 5);
  EXPECT_EQ(store.getInt("level2-1"), 4);
  EXPECT_EQ(store.getInt("level2-2"), 1);
  EXPECT_EQ(store.getInt("bonecaTake"), 1);
  EXPECT_EQ(level.count("WinBothCopy"), 1);
}

TEST(WaterController, PauseStopsTimeButTellsNoObject) {
  WaterLevel level;
  level.load();
  eng::InputFrame pause;
  pause.pause = true;
  level.step(1, pause);
  EXPECT_TRUE(level.wc().inThePause);
  EXPECT_EQ(level.game.runtime.time().timeScale(), 0.0f);
  const float x = level.girl().position().x;
  level.step(10);
  EXPECT_EQ(level.girl().position().x, x) << "she does not swim on while paused";
  level.step(1, pause);
  EXPECT_EQ(level.game.runtime.time().timeScale(), 1.0f);
  EXPECT_TRUE(level.game.scene().find("Listener")->get<PauseHeard>()->heard.empty());
}

// The swimmer's level has no clock: the time stays the scene's at the start and after a lost
// life; and after a pause only the stroke and pause buttons come back, as in the car.
TEST(WaterController, KeepsTheScenesTimeAndShowsOnlyItsButtonsAfterAPause) {
  WaterLevel level;
  level.game.store.setInt("vidas", 3);
  level.load();
  EXPECT_EQ(level.wc().currentTime, 0.0f) << "no full level time at the start";

  eng::InputFrame pause;
  pause.pause = true;
  level.step(1, pause);
  ASSERT_TRUE(level.wc().inThePause);
  level.girl().sendMessage("PauseControls", std::string("p"));
  for (const char* shown : {"ButtonA", "ButtonPause"}) {
    EXPECT_FLOAT_EQ(level.game.scene().find(shown)->get<eng::GuiTexture>()->color.a, 0.4f) << shown;
  }
  for (const char* gone : {"ButtonB", "ButtonLeft", "ButtonRight"}) {
    EXPECT_EQ(level.game.scene().find(gone)->get<eng::GuiTexture>()->color.a, 0.0f) << gone;
  }

  // She sinks into a pit below and, dead, on through it into the one under it; the reload
  // stores her time, not a full one.
  level.addSolid("Killhole", {0, 1, 0}, true, {40, 1});
  level.addSolid("Killhole", {0, -8, 0}, true, {40, 1});
  const eng::ObjectRef girl = &level.girl();
  for (int i = 0; girl && i < 900; ++i) level.step();
  ASSERT_FALSE(girl) << "the level reloads after the fall";
  EXPECT_EQ(level.game.store.getInt("checkPoint"), 0);
  EXPECT_EQ(level.game.store.getFloat("time"), 0.0f);
}

}  // namespace
}  // namespace test
