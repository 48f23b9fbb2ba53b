// Level data with parts missing: the girl's controller goes on with what is there and says
// once what it had to skip, instead of crashing or flooding the log.
#include <gtest/gtest.h>

#include "game/player/cancel_button.h"
#include "game/player/continue_button.h"
#include "game/menus/menu_button.h"
#include "tests/game/player_fixture.h"

namespace test {
namespace {

using eng::TouchPhase;

int linesWith(const PlayerLevel& level, const std::string& part) {
  int n = 0;
  for (const auto& line : level.game.log.captured()) n += line.find(part) != std::string::npos ? 1 : 0;
  return n;
}

void shootHer(PlayerLevel& level) {
  level.addTrigger("Projectile", level.girl().position() + eng::Vec3{0, 0.2f, 0}, {0.3f, 0.3f});
}

TEST(PlayerBadData, ALevelWithoutCameraHudButtonsOrFloorCheckStillPlaysAndSaysSoOnce) {
  LevelSetup setup;
  setup.withCamera = false;
  setup.withHud = false;
  setup.withButtons = false;
  setup.withFloorCheck = false;
  PlayerLevel level(setup);
  level.load();
  for (int i = 0; i < 30; ++i) {
    level.step(1, PlayerLevel::touches({PlayerLevel::touchElsewhere(i % 2 == 0 ? TouchPhase::Began : TouchPhase::Ended)}));
  }
  EXPECT_TRUE(level.pc().touchTheFloor);
  shootHer(level);
  level.step(40);
  EXPECT_EQ(level.pc().currentHp, 2);

  level.addTrigger("Exit", level.girl().position(), {2, 2});
  const eng::ObjectRef girl = &level.girl();
  for (int i = 0; girl && i < 300; ++i) level.step();
  ASSERT_FALSE(girl) << "the won level did not move on";
  EXPECT_EQ(level.sceneIndex(), 3);
  for (const char* part : {"missing FloorCheck", "missing hp", "missing life", "missing bala", "missing buttonLeft",
                           "missing buttonPause", "missing camera"}) {
    EXPECT_EQ(linesWith(level, part), 1) << part;
  }
}

// A level that gives only three heart textures: the death that needs the fourth goes on.
TEST(PlayerBadData, TooFewHeartTexturesDoNotStopTheDeath) {
  LevelSetup setup;
  setup.heartTextures = 3;
  PlayerLevel level(setup);
  level.game.store.setInt("vidas", 3);
  level.load();
  level.settle();
  for (int i = 0; i < 3; ++i) shootHer(level);
  level.step(2);
  EXPECT_TRUE(level.pc().isDead);
  EXPECT_EQ(level.game.store.getInt("vidas"), 2);
  EXPECT_NE(level.texture("HP"), nullptr);
  EXPECT_EQ(linesWith(level, "missing hearts[3]"), 1);
}

// Only two screens: neither the win screen with nothing (index 2) nor the pause screen
// (index 4) exists, yet the win is stored and the pause works.
TEST(PlayerBadData, AShortScreenListDoesNotStopTheWinOrThePause) {
  {
    LevelSetup setup;
    setup.screens = 2;
    PlayerLevel level(setup);
    level.load();
    level.settle();
    level.addTrigger("Exit", level.girl().position(), {2, 2});
    level.step(130);
    EXPECT_EQ(level.game.store.getInt("level1-4"), 1);
    EXPECT_EQ(level.count(made::WinNone), 0);
    EXPECT_EQ(linesWith(level, "missing screen[2]"), 1);
  }
  {
    LevelSetup setup;
    setup.screens = 2;
    PlayerLevel level(setup);
    level.load();
    level.settle();
    level.step(1, PlayerLevel::touches({level.touchOn("ButtonPause", TouchPhase::Began)}));
    level.step(3, PlayerLevel::touches({level.touchOn("ButtonPause", TouchPhase::Stationary)}));
    EXPECT_TRUE(level.pc().inThePause);
    EXPECT_EQ(level.game.runtime.time().timeScale(), 0.0f);
    level.girl().sendMessage("PauseControls", std::string("p"));
    EXPECT_EQ(level.game.runtime.time().timeScale(), 1.0f);
    EXPECT_EQ(linesWith(level, "missing screen[4]"), 1);
  }
}

// A scene object where a win screen template belongs cannot be copied: said once, not in
// every frame step of the win sequence.
TEST(PlayerBadData, AWinScreenThatIsNotATemplateIsReportedOnce) {
  LevelSetup setup;
  setup.extra = [](eng::Scene& scene, game::PlayerController& pc) {
    pc.screen[2] = eng::Prefab{{}, &scene.createObject("NotATemplate")};
  };
  PlayerLevel level(setup);
  level.load();
  level.settle();
  level.addTrigger("Exit", level.girl().position(), {2, 2});
  level.step(200);
  EXPECT_EQ(level.game.store.getInt("level1-3"), 1);
  EXPECT_EQ(linesWith(level, "screen[2]"), 1);
}

TEST(PlayerBadData, ButtonsWithoutTheirTargetIgnoreThePress) {
  TestGame game;
  eng::GameObject& cont = game.make("Continue");
  auto& continueButton = cont.add<game::ContinueButton>();
  eng::GameObject& cancel = game.make("Cancel");
  auto& cancelButton = cancel.add<game::CancelButton>();
  eng::GameObject& menu = game.make("Menu");
  auto& menuButton = menu.add<game::MenuButton>();
  menuButton.button = 3;  // no screen to move
  game.step(1);
  continueButton.onPress();
  cancelButton.onPress();
  menuButton.onPress();
  int ignored = 0;
  for (const auto& line : game.log.captured()) ignored += line.find("press ignored") != std::string::npos ? 1 : 0;
  EXPECT_EQ(ignored, 3);
}

}  // namespace
}  // namespace test
