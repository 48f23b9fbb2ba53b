// The dream world selection: which pictures open their screens, the close codes and the
// lock-out after a close, the scene codes, the buttons that send them, and the padlocks.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "game/menus/dream_choose.h"
#include "game/menus/dw_button_left.h"
#include "game/menus/dw_button_right.h"
#include "game/menus/dw_select.h"
#include "game/menus/select_dream_world.h"
#include "tests/game/behaviour_test_helpers.h"

namespace test {
namespace {

using eng::TouchPhase;

// The pictures stand 3 units apart and their boxes are 2.5 wide, so a touch on the centre of one
// does not reach its neighbour.
constexpr eng::Vec3 kPictures[] = {{-4.5f, 0, 0}, {-1.5f, 0, 0}, {1.5f, 0, 0}, {4.5f, 0, 0}};
// Each screen has a parking place in a different direction, so a screen sent to another one's
// place is noticed.
constexpr eng::Vec3 kParked[] = {{-40, 0, 0}, {40, 0, 0}, {0, 20, 0}, {0, -20, 0}};

// The four worlds in front of one camera. Pictures and screens are added in the same order, so one
// index means the same world in both lists. Indexes count from 0 but object names and store keys
// from 1: index 2 is DreamWorld3 and level3-1.
struct WorldSelection {
  TestGame game;
  eng::Camera* camera = nullptr;
  game::SelectDreamWorld* selector = nullptr;
  eng::GameObject* screens[4] = {};

  WorldSelection() {
    camera = &game.make("Main Camera", "MainCamera").add<eng::Camera>();
    camera->orthographicSize = 5;
    eng::GameObject& sel = game.make("SelectDreamWorld");
    selector = &sel.add<game::SelectDreamWorld>();
    for (int w = 0; w < 4; ++w) {
      eng::GameObject& picture = game.make("DreamWorld" + std::to_string(w + 1), "Untagged", kPictures[w]);
      addBox(picture, true, {2.5f, 3});
      selector->dreamWorld.push_back(picture.ref());
      screens[w] = &game.make("DreamScreen" + std::to_string(w + 1), "Untagged", kParked[w]);
      selector->dreamScreen.push_back(screens[w]->ref());
    }
    // One step before any touch, so the behaviours have run once when a test begins.
    game.step(1);
  }
  // Goes through the camera because touches are given in screen pixels. Two touches in one frame
  // need different ids to count as two fingers.
  eng::Touch touchOn(int world, int id = 1) {
    return eng::Touch{id, TouchPhase::Began, camera->worldToScreen(kPictures[world].xy(), game.runtime.screen())};
  }
  void touch(std::vector<eng::Touch> touches) {
    eng::InputFrame f;
    f.touches = std::move(touches);
    game.step(1, f);
  }
  // No parking place is the origin, so standing exactly there can only mean that the screen was
  // opened.
  bool shown(int world) const { return screens[world]->position() == eng::Vec3{0, 0, 0}; }
};

TEST(SelectDreamWorld, OnlyOpenWorldsShowTheirScreenWorldOneAlways) {
  WorldSelection s;  // a fresh store: only world 1
  // The closed worlds come first, while no screen is open; after world 1 opens, inScreen could no
  // longer show that they did nothing.
  for (int w : {1, 2, 3}) {
    s.touch({s.touchOn(w)});
    EXPECT_FALSE(s.shown(w)) << w;
    EXPECT_FALSE(s.selector->inScreen);
  }
  s.touch({s.touchOn(0)});
  EXPECT_TRUE(s.shown(0));
  EXPECT_TRUE(s.selector->inScreen);
  const auto& lines = s.game.log.captured();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "DreamWorld1"), lines.end());
}

TEST(SelectDreamWorld, AWorldOpensOnItsOwnFirstLevelKeyAlone) {
  WorldSelection s;
  // Set after the selector has already run a step, so the key must be read later than that for
  // world 3 to open. World 2 stays closed: an open world does not open the ones before it.
  s.game.store.setInt("level3-1", 1);
  s.touch({s.touchOn(1)});
  EXPECT_FALSE(s.shown(1));
  s.touch({s.touchOn(2)});
  EXPECT_TRUE(s.shown(2));
}

TEST(SelectDreamWorld, TwoTouchesInOneFrameShowBothScreens) {
  WorldSelection s;
  // The value 2 opens the world as 1 does in the other tests.
  s.game.store.setInt("level4-1", 2);
  s.touch({s.touchOn(0, 1), s.touchOn(3, 2)});
  EXPECT_TRUE(s.shown(0));
  EXPECT_TRUE(s.shown(3));
}

TEST(SelectDreamWorld, AClosedScreenGoesToItsParkingAndThePicturesWaitSixTenthsOfASecond) {
  for (int w = 0; w < 4; ++w) {
    WorldSelection s;
    // All three keys are set on every pass, so each world can open and the same steps serve for
    // all four.
    for (const char* k : {"level2-1", "level3-1", "level4-1"}) s.game.store.setInt(k, 1);
    s.touch({s.touchOn(w)});
    ASSERT_TRUE(s.shown(w));
    // The close code is the world's number followed by a 1: index 2 gives 10 * 3 + 1 = 31.
    s.selector->SelectDW(10 * (w + 1) + 1);
    EXPECT_EQ(s.screens[w]->position(), kParked[w]);
    EXPECT_TRUE(s.selector->inContagem);
    s.touch({s.touchOn(w)});  // the closing finger lands again at once: ignored
    s.game.step(32);          // the 35th step since the close: under 0.6 s
    s.touch({s.touchOn(w)});
    EXPECT_FALSE(s.shown(w));
    s.game.step(2);           // past 0.6 s
    EXPECT_FALSE(s.selector->inScreen);
    s.touch({s.touchOn(w)});
    EXPECT_TRUE(s.shown(w));
    // The wait lasts many steps but is logged only once.
    const auto& lines = s.game.log.captured();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "incontagem"), 1);
  }
}

TEST(SelectDreamWorld, CodesOpenTheMenuOrAWorldsMapAndOthersAreIgnored) {
  // 0 leads to the menu and 1 to 4 to the maps. 5 is just past the last world, and 12 resembles a
  // close code but does not end in 1, so neither may ask for a scene.
  const struct {
    int code;
    std::optional<int> scene;
  } cases[] = {{0, 1}, {1, 3}, {2, 13}, {3, 22}, {4, 31}, {5, std::nullopt}, {12, std::nullopt}, {-1, std::nullopt}};
  for (const auto& c : cases) {
    WorldSelection s;
    s.selector->SelectDW(c.code);
    s.game.step(1);
    EXPECT_EQ(s.game.runtime.failedScene(), c.scene) << c.code;  // no scenes in a test: the request shows as failed
    for (int w = 0; w < 4; ++w) EXPECT_EQ(s.screens[w]->position(), kParked[w]);
  }
}

TEST(DWSelect, PlaysItsSoundAndSendsItsCode) {
  WorldSelection s;
  eng::GameObject& button = s.game.make("Enter");
  addSound(button, "jump.wav");
  auto& select = button.add<game::DWSelect>();
  select.DW = s.game.scene().find("SelectDreamWorld")->ref();
  // 31 is the close code of world 3, whose screen is at index 2.
  select.dreamWorld = 31;
  s.game.step(1);
  // Put in view by hand, so the press has something to close without a touch first. The screen is
  // back in its place with no step in between.
  s.screens[2]->setPosition({0, 0, 0});
  select.onPress();
  EXPECT_EQ(timesPlayed(s.game, "jump.wav"), 1);
  EXPECT_EQ(s.screens[2]->position(), kParked[2]);
}

TEST(DWArrows, SendTheirSideAndTheSelectorOnlyKeepsIt) {
  WorldSelection s;
  auto& left = s.game.make("Left").add<game::DWButtonLeft>();
  auto& right = s.game.make("Right").add<game::DWButtonRight>();
  left.DW = right.DW = s.game.scene().find("SelectDreamWorld")->ref();
  s.game.step(1);
  left.onPress();
  // Left is stored as 1 and right as 2, and a later press replaces the earlier one.
  EXPECT_EQ(s.selector->buttonClicked, 1);
  right.onPress();
  EXPECT_EQ(s.selector->buttonClicked, 2);
  EXPECT_FALSE(s.selector->IsSeta);  // no horizontal input on a touch screen: nothing moves
  EXPECT_EQ(s.game.scene().find("DreamWorld1")->position(), kPictures[0]);
}

TEST(DreamChoose, HidesThePadlockOfAnOpenWorldOnly) {
  const struct {
    const char* key;
    int value;
    bool hidden;
  } cases[] = {{"level2-1", 0, false}, {"level2-1", 1, true}, {"level2-1", 4, true}, {"level3-1", 1, false}};
  for (const auto& c : cases) {
    TestGame game;
    // A value of 0 leaves the key out of the store, so the first row covers a key that was never
    // written.
    if (c.value != 0) game.store.setInt(c.key, c.value);
    eng::GameObject& padlock = game.make("Cadeado");
    auto& sprite = padlock.add<eng::SpriteRenderer>();
    auto& choose = game.make("World2").add<game::DreamChoose>();
    choose.cadeado = padlock.ref();
    choose.firstLevel = c.key == std::string("level3-1") ? "level2-1" : c.key;  // another key: only it counts
    game.step(1);
    // Hidden means that all four colour parts are zero, not just the alpha.
    EXPECT_EQ(sprite.color == (eng::Color{0, 0, 0, 0}), c.hidden) << c.key << " " << c.value;
    // saved holds the value of firstLevel's own key. The last row stores only level3-1 while
    // firstLevel is level2-1, so 0 is expected there.
    EXPECT_EQ(choose.saved, c.key == std::string("level3-1") ? 0 : c.value);
  }
}

}  // namespace
}  // namespace test
