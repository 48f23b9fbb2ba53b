// The story timelines, the fading overlays and pictures, the timed screens and the
// game-over buttons.
#include <gtest/gtest.h>

#include <string>

#include "game/menus/final.h"
#include "game/menus/game_over_button.h"
#include "game/menus/gerador_telas.h"
#include "game/menus/intro.h"
#include "game/menus/screen_fade.h"
#include "game/menus/screen_fade_custom.h"
#include "game/menus/screen_fade_in.h"
#include "tests/game/behaviour_test_helpers.h"
#include "tests/game/menus_flow_fixture.h"

namespace {

using test::FlowGame;

// Runs the story, fade and timed-screen behaviours a counted number of frames at sixty a second
// and checks their state just before and just after each deadline. Pictures are shown and hidden
// by moving them, so the story tests compare positions. The fade tests share a placed overlay and
// read its opacity, then time how long the object lasts. Frame counts add up through a test, so
// changing one step shifts the checks after it.
eng::Vec2 at(const eng::GameObject* o) { return {o->position().x, o->position().y}; }

// Compares each axis separately, with a tolerance of 0.0001 for float rounding in the placed
// positions.
bool near(eng::Vec2 a, eng::Vec2 b) { return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f; }

TEST(MenusFlowStory, TheOpeningStoryPlacesItsPicturesOnTimeAndEndsInTheFirstLevel) {
  FlowGame game;
  game.setLevels(1, {3, 3, 3, 3, 3, 3, 3, 3});  // a complete puzzle does not change the end
  eng::GameObject& story = game.make("Intro");
  test::addSound(story, "flow_page.wav");
  auto& intro = story.add<game::Intro>();
  // The order of this list gives the indexes used below: p[1] is papaiAcordado, p[4] papaiDormindo
  // and p[8] zuviaEspanto, for example. Inserting a field in the middle would make later checks
  // look at another picture.
  eng::ObjectRef* fields[] = {&intro.papaiLendo,   &intro.papaiAcordado, &intro.papaiShock, &intro.papaiLevado,
                              &intro.papaiDormindo, &intro.zuviaDeitada, &intro.zuviaOlhos, &intro.zuviaSorriso,
                              &intro.zuviaEspanto, &intro.zuviaSonho,   &intro.livro,      &intro.boneca1,
                              &intro.boneca2};
  std::vector<eng::GameObject*> p;
  for (auto* f : fields) {
    // The start at (5, 5) is neither the parking spot nor a place checked below, so a picture that
    // was never moved cannot pass for one that was.
    p.push_back(&game.make("Picture", "Untagged", {5, 5, 0}));
    *f = p.back()->ref();
  }
  const eng::Vec2 parked{20, 20}, start{5, 5};
  game.step(239);  // just before 4 s
  EXPECT_EQ(intro.next, 0);
  EXPECT_TRUE(near(at(p[1]), start));
  // Now at frame 241. The change is due at frame 240, so the two checks stand one frame to either
  // side of it.
  game.step(2);
  EXPECT_EQ(intro.next, 1);
  EXPECT_TRUE(near(at(p[1]), parked));
  EXPECT_TRUE(near(at(p[4]), {-0.27f, 3.35f}));
  EXPECT_TRUE(near(at(p[8]), {-1.63f, -0.9f}));
  game.step(120);  // 6 s
  EXPECT_EQ(intro.next, 2);
  EXPECT_TRUE(near(at(p[4]), parked));
  EXPECT_TRUE(near(at(p[6]), {-1.84f, -0.24f}));
  EXPECT_TRUE(near(at(p[2]), {-0.64f, 2.46f}));
  game.step(120);  // 8 s
  EXPECT_EQ(intro.next, 3);
  // The index is printed on failure because one line checks six pictures.
  for (int hidden : {6, 2, 5, 8, 11, 12}) EXPECT_TRUE(near(at(p[static_cast<std::size_t>(hidden)]), parked)) << hidden;
  EXPECT_TRUE(near(at(p[10]), {-0.88f, -1}));
  EXPECT_TRUE(near(at(p[3]), {-1.79f, 2.33f}));
  game.step(120);  // 10 s
  EXPECT_EQ(intro.next, 4);
  EXPECT_TRUE(near(at(p[3]), parked));
  EXPECT_TRUE(near(at(p[9]), {-2.9f, 4}));
  EXPECT_EQ(game.sceneIndex(), FlowGame::kStartScene);
  const int frames = game.stepUntilSceneChanges(200);
  EXPECT_EQ(game.sceneIndex(), 41);
  // The steps so far are 239 + 2 + 3 × 120 = 601, so the first level must load at frame 720,
  // twelve seconds in, give or take a frame.
  EXPECT_NEAR(601 + frames, 720, 1);
  EXPECT_EQ(test::timesPlayed(game, "flow_page.wav"), 4) << "one page sound for each new picture";
}

TEST(MenusFlowStory, TheEndingShowsThePairTheBedAndTheHugThenTheCredits) {
  FlowGame game;
  auto& final = game.make("Final").add<game::Final>();
  eng::GameObject* dupla = &game.make("dupla");
  // The objects that must arrive somewhere start at (3, 3), so that reaching the origin or the
  // bed's place is a real move.
  eng::GameObject* cama = &game.make("cama", "Untagged", {3, 3, 0});
  eng::GameObject* abraco = &game.make("abraco", "Untagged", {3, 3, 0});
  eng::GameObject* cinza = &game.make("cinza");
  eng::GameObject* rosa = &game.make("rosa", "Untagged", {3, 3, 0});
  final.dupla = dupla->ref();
  final.cama = cama->ref();
  final.abraco = abraco->ref();
  final.fundoCinza = cinza->ref();
  final.fundoRosa = rosa->ref();
  game.step(241);
  // The ending parks its pictures at (40, 40), where the opening uses (20, 20).
  EXPECT_TRUE(near(at(dupla), {40, 40}));
  EXPECT_TRUE(near(at(cinza), {40, 40}));
  EXPECT_TRUE(near(at(rosa), {0, 0}));
  EXPECT_TRUE(near(at(cama), {0.09f, -2}));
  // Frame 481, just past eight seconds: the bed shown at four seconds gives way to the hug.
  game.step(240);
  EXPECT_TRUE(near(at(cama), {40, 40}));
  EXPECT_TRUE(near(at(abraco), {0.5f, -0.98f}));
  game.stepUntilSceneChanges(300);
  EXPECT_EQ(game.sceneIndex(), 50);
}

TEST(MenusFlowStory, AStoryWithMissingPicturesReportsThemOnceAndStillEnds) {
  FlowGame game;
  game.make("Final").add<game::Final>();
  // None of the five references is set, and 800 frames, a little over thirteen seconds, leave room
  // for the whole timeline.
  game.stepUntilSceneChanges(800);
  EXPECT_EQ(game.sceneIndex(), 50);
  int reports = 0;
  for (const auto& line : game.log.captured()) reports += line.find("missing picture cama") != std::string::npos;
  // The ending moves the bed twice, at four and at eight seconds, so a report at each use would
  // count two.
  EXPECT_EQ(reports, 1);
}

// The reference is kept beside the raw pointers because some overlays destroy themselves. It can
// still be tested afterwards, when the pointers must no longer be used.
struct Overlay {
  eng::GameObject* object;
  eng::SpriteRenderer* sprite;
  eng::ObjectRef ref;
};

// The type of the pointer passed in chooses the behaviour to add. The camera stands at (4, 1) and
// the overlay at (0, 2), so following the camera in x shows up and following it in y would too.
template <class T>
Overlay placeOverlay(FlowGame& game, T*& behaviour) {
  game.make("Main Camera", "MainCamera", {4, 1, -10});
  eng::GameObject& o = game.make("Overlay", "Untagged", {0, 2, 0});
  auto& sprite = o.add<eng::SpriteRenderer>();
  behaviour = &o.add<T>();
  return {&o, &sprite, o.ref()};
}

TEST(MenusFlowFade, TheFadeOutHoldsASecondFadesAHundredFramesAndGoesAtThreeSeconds) {
  FlowGame game;
  game::ScreenFade* fade = nullptr;
  Overlay o = placeOverlay(game, fade);
  game.step(60);
  EXPECT_FLOAT_EQ(fade->fade, 1);
  EXPECT_FLOAT_EQ(o.sprite->material.color.a, 1);
  // Level with the camera (x only) once the game has run a second.
  EXPECT_NEAR(o.object->position().x, 4, 1e-4);
  EXPECT_NEAR(o.object->position().y, 2, 1e-4);
  game.step(100);
  // A hundred steps of 0.01 bring the fade from 1 to 0; the tolerance allows for one step more or
  // less.
  EXPECT_NEAR(fade->fade, 0, 0.011);
  EXPECT_EQ(o.sprite->material.color.r, 1);
  EXPECT_NEAR(o.sprite->material.color.a, fade->fade, 1e-6);
  // Counted from frame 160, so about twenty more frames are left before three seconds.
  const double gone = test::secondsUntilGone(game, o.ref, 200);
  EXPECT_NEAR(160 * test::kFrame + gone, 3.0, 2 * test::kFrame);
}

TEST(MenusFlowFade, TheFadeInStartsClearAndIsOpaqueAfterFiftyFramesAndStays) {
  FlowGame game;
  game::ScreenFadeIn* fade = nullptr;
  Overlay o = placeOverlay(game, fade);
  game.step();
  EXPECT_FLOAT_EQ(o.sprite->material.color.a, 0);
  game.step(60);
  EXPECT_NEAR(o.sprite->material.color.a, 0, 0.021);
  game.step(50);
  // From one second on the fade grows by 0.02 a frame, so fifty frames reach full opacity. The
  // limit allows one step less, and has no upper bound because the value goes on past 1.
  EXPECT_GE(o.sprite->material.color.a, 0.98f);
  game.step(300);
  EXPECT_TRUE(o.ref);
  // It kept growing until three seconds, then stopped.
  EXPECT_NEAR(fade->fade, 0.02f * 119, 0.05);
}

struct Picture {
  game::ScreenFadeCustom* fade;
  Overlay o;
};

// tempo1 is the second at which the fade starts and tempo2 the second at which the picture ends.
// Both are set before the first frame runs.
Picture placePicture(FlowGame& game, float tempo1, float tempo2, bool last) {
  Picture p{};
  p.o = placeOverlay(game, p.fade);
  p.fade->tempo1 = tempo1;
  p.fade->tempo2 = tempo2;
  p.fade->isUltimo = last;
  return p;
}

TEST(MenusFlowFade, APictureWaitsFadesThenMakesWayForTheNext) {
  FlowGame game;
  Picture p = placePicture(game, 2, 3, false);
  game.step(119);
  EXPECT_FLOAT_EQ(p.o.sprite->material.color.a, 1);
  game.step(30);
  // Frame 149 is 29 steps of 0.01 after the start at frame 120, so the fade stands near 0.71.
  EXPECT_NEAR(p.fade->fade, 1 - 0.01f * 29, 0.011);
  const double gone = test::secondsUntilGone(game, p.o.ref, 100);
  EXPECT_NEAR(149 * test::kFrame + gone, 3.0, 2 * test::kFrame);
}

TEST(MenusFlowFade, APictureWhoseFadeEndsBeforeItStartsJumpsToItsEnd) {
  FlowGame game;
  // The end, at one second, lies before the start, at two. The picture must outlast its own end
  // time and go when the wait is over.
  Picture p = placePicture(game, 2, 1, false);
  game.step(119);  // just before two seconds: still fully opaque
  EXPECT_FLOAT_EQ(p.fade->fade, 1);
  EXPECT_FLOAT_EQ(p.o.sprite->material.color.a, 1);
  const double gone = test::secondsUntilGone(game, p.o.ref, 300);
  EXPECT_NEAR(119 * test::kFrame + gone, 2.0, 2 * test::kFrame);
}

TEST(MenusFlowFade, TheLastPictureTakesItsEndAction) {
  // Four end flags, whether the puzzle is complete, and the scene expected. Only inicio is tried
  // with both puzzle states: 45 when complete, 41 when not. Both finals lead to 50, even when set
  // together.
  struct Case {
    bool inicio, finalNormal, finalEspecial, creditos;
    bool puzzleComplete;
    int scene;
  };
  const Case cases[] = {
      {true, false, false, false, true, 45},  {true, false, false, false, false, 41},
      {false, true, false, false, false, 50}, {false, false, true, false, false, 50},
      {false, true, true, false, false, 50},  {false, false, false, true, false, 1},
  };
  for (const Case& c : cases) {
    FlowGame game;
    // The eighth level decides completeness here: 2 leaves the puzzle incomplete, while 3
    // completes it, as does the 4 in the second level.
    game.setLevels(1, {3, 4, 3, 3, 3, 3, 3, c.puzzleComplete ? 3 : 2});
    Picture p = placePicture(game, 1, 2, true);
    p.fade->inicio = c.inicio;
    p.fade->finalNormal = c.finalNormal;
    p.fade->finalEspecial = c.finalEspecial;
    p.fade->creditos = c.creditos;
    const int frames = game.stepUntilSceneChanges(300);
    EXPECT_EQ(game.sceneIndex(), c.scene);
    // The scene changes at tempo2, two seconds or 120 frames, whichever end is chosen.
    EXPECT_NEAR(frames, 120, 1);
  }
}

TEST(MenusFlowFade, ALastPictureWithoutAnEndStaysUp) {
  FlowGame game;
  Picture p = placePicture(game, 1, 2, true);
  // Far past the two-second end, the picture is neither destroyed nor followed by another scene.
  game.step(400);
  EXPECT_TRUE(p.o.ref);
  EXPECT_EQ(game.sceneIndex(), FlowGame::kStartScene);
}

TEST(MenusFlowScreens, TheSecondScreenComesAtFiveSecondsAndTheThirdAtTen) {
  FlowGame game;
  auto& screens = game.make("Screens").add<game::GeradorTelas>();
  eng::GameObject& two = game.make("tela2", "Untagged", {30, 0, 0});
  eng::GameObject& three = game.make("tela3", "Untagged", {60, 0, 0});
  screens.tela2 = two.ref();
  screens.tela3 = three.ref();
  game.step(299);
  EXPECT_EQ(two.position().x, 30);
  game.step(2);
  EXPECT_EQ(two.position().x, 0);
  // Frame 598, and the next step goes to 602, which brackets the ten-second mark at frame 600.
  game.step(297);
  EXPECT_EQ(three.position().x, 60);
  game.step(4);
  EXPECT_EQ(three.position().x, 0);
}

TEST(MenusFlowGameOver, TheButtonsOpenTheWorldsOrTheMenuAndNothingElse) {
  // Pairs of the scene asked for and the scene expected. Targets 6 and 0 must leave the starting
  // scene in place.
  for (auto [target, loaded] : {std::pair{2, 2}, std::pair{1, 1}, std::pair{6, FlowGame::kStartScene},
                                std::pair{0, FlowGame::kStartScene}}) {
    FlowGame game;
    auto& button = game.make("Button").add<game::GameOverButton>();
    button.toScene = target;
    game.step();
    button.onPress();
    game.step();
    EXPECT_EQ(game.sceneIndex(), loaded) << target;
  }
}

}  // namespace
