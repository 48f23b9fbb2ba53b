// The animator on a small controller of solid-colour frames (fixtures/render_data):
// which clip the rules pick, how frames advance with game time, and controller file errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/sprite_asset.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render_fixture.h"
#include "tests/support/test_game.h"

namespace {

// Puts animators on objects of a test game, sets their boolean parameters, steps game time and
// checks the clip name, the frame index and the picture on the renderer. Most tests start from
// animated(), which loads a controller through testData, and read the result with shownFrame(). A
// parameter change is expected to pick its clip at once, while frames move on only as game time
// passes, at 60 steps a second. Frame numbers follow from that: steps divided by steps per frame,
// then wrapped for a looping clip or held at the last frame. gtest builds a new fixture for each
// test, so no parameter or time scale carries over.
class AnimAnimator : public ::testing::Test {
 protected:
  test::TestGame game;
  // Built from game's registry and log, so it must stay declared after game: members are
  // constructed in order of declaration.
  eng::FileResources testData{render_fixture::fixtureDataDir(), game.registry, game.log};

  // Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value. After a
  // failed load the caller therefore gets an empty reference, and the loader's message is in the
  // test output.
  eng::AnimatorControllerRef controller(const std::string& name) {
    std::string error;
    eng::AnimatorControllerRef c = testData.animatorController(name, error);
    EXPECT_TRUE(c) << error;
    return c;
  }
  // Sets the controller through the field, not setController, and makes no step, so a test sees
  // the animator before any game time has passed. The animator belongs to the new object, and the
  // reference ends with it.
  eng::Animator& animated(const std::string& controllerName = "Blink") {
    eng::GameObject& o = game.make("animated");
    o.add<eng::SpriteRenderer>();
    auto& a = o.add<eng::Animator>();
    a.controller = controller(controllerName);
    return a;
  }
  // Reduces the sprite's path to its file name, so the checks do not depend on the fixture folder.
  // The object must have a SpriteRenderer; one without a sprite gives "none".
  static std::string shownFrame(const eng::Animator& a) {
    const eng::SpriteRef& s = a.object().get<eng::SpriteRenderer>()->sprite;
    return s ? std::filesystem::path(s->path).filename().string() : "none";
  }
};

TEST_F(AnimAnimator, AnimRulesPickTheFirstClipWhoseConditionsAllHold) {
  struct Case {
    std::vector<std::pair<const char*, bool>> params;
    const char* clip;
  };
  const Case cases[] = {
      {{}, "idle"},
      {{{"Running", true}}, "run"},
      {{{"Running", true}, {"Done", true}}, "finish"},  // run needs Done false
      {{{"Done", true}}, "finish"},
      {{{"Hurt", true}, {"Running", true}, {"Done", true}}, "hurt"},  // first rule wins
      {{{"Hurt", false}, {"Running", true}}, "run"},
      {{{"Running", false}}, "idle"},
      {{{"Unknown", true}}, "idle"},  // a parameter the controller does not know changes nothing
  };
  for (const Case& c : cases) {
    // A new animator for each row, because values set for an earlier row would stay set.
    eng::Animator& a = animated();
    std::string label;
    for (auto [name, value] : c.params) {
      a.setBool(name, value);
      // Spells out the parameters so that a failure tells which row it was; the row without
      // parameters has an empty label.
      label += std::string(name) + "=" + (value ? "true " : "false ");
    }
    EXPECT_EQ(a.currentClip(), c.clip) << label;
    game.scene().destroy(a.object());
    // This test never steps the game, so the removal is carried out by hand before the next row.
    game.scene().processRemovals();
  }
}

TEST_F(AnimAnimator, AnimUnknownParametersAreKeptAndReadBack) {
  eng::Animator& a = animated();
  // A parameter that was never set reads as false and is no error.
  EXPECT_FALSE(a.getBool("Whatever"));
  a.setBool("Whatever", true);
  EXPECT_TRUE(a.getBool("Whatever"));
  EXPECT_EQ(a.currentClip(), "idle");
}

TEST_F(AnimAnimator, AnimFramesAdvanceWithGameTimeAndLoop) {
  eng::Animator& a = animated();
  a.setBool("Running", true);  // run: three frames at 10 per second, looping
  game.step(1);
  EXPECT_EQ(shownFrame(a), "frame_0.svg");
  std::vector<std::string> seen;
  for (int i = 0; i < 36; ++i) {
    game.step(1);
    // Notes a picture only when it differs from the last one, so the list shows the order of
    // changes and not every step. At 6 steps a frame, step 37 is in slot 6 counted from 0, and 6
    // mod 3 = 0, which is why the list ends on frame_0 as its seventh entry.
    if (seen.empty() || seen.back() != shownFrame(a)) seen.push_back(shownFrame(a));
  }
  // 37 steps = 0.62 s: frames 0,1,2,0,1,2,0 (each 6 steps long).
  EXPECT_EQ(seen, (std::vector<std::string>{"frame_0.svg", "frame_1.svg", "frame_2.svg", "frame_0.svg", "frame_1.svg",
                                            "frame_2.svg", "frame_0.svg"}));
}

TEST_F(AnimAnimator, AnimClipWithoutLoopHoldsItsLastFrame) {
  eng::Animator& a = animated();
  a.setBool("Done", true);  // finish: three frames at 6 per second, once
  // At 6 frames per second a frame lasts 10 steps, so 15 steps are one and a half frames: index 1.
  game.step(15);            // 0.25 s: the second frame
  EXPECT_EQ(a.currentFrame(), 1);
  EXPECT_FALSE(a.clipFinished());
  // 115 steps in all, well past the clip's 30. A looping clip would be in slot 11 and show index 2
  // too, so clipFinished below is needed to tell the two apart.
  game.step(100);
  EXPECT_EQ(a.currentFrame(), 2);
  EXPECT_EQ(shownFrame(a), "frame_2.svg");
  EXPECT_TRUE(a.clipFinished());
}

TEST_F(AnimAnimator, AnimPausedGameFreezesTheAnimation) {
  eng::Animator& a = animated();
  a.setBool("Running", true);
  // 7 steps at 6 a frame give index 1.
  game.step(7);
  const int frame = a.currentFrame();
  game.runtime.time().setTimeScale(0);
  // If the pause did not hold, 67 steps would reach slot 11, which is index 2, so the next check
  // would notice it.
  game.step(60);
  EXPECT_EQ(a.currentFrame(), frame);
  game.runtime.time().setTimeScale(1);
  // Time goes on from where it stopped: 7 + 6 = 13 steps give index 2.
  game.step(6);
  EXPECT_NE(a.currentFrame(), frame);
}

TEST_F(AnimAnimator, AnimChangingClipRestartsItFromTheFirstFrame) {
  eng::Animator& a = animated();
  a.setBool("Running", true);
  // 8 steps at 6 a frame give index 1, so the return to 0 below is a real change.
  game.step(8);
  EXPECT_EQ(a.currentFrame(), 1);
  a.setBool("Running", false);
  a.setBool("Done", true);
  // The new pose shows at once, from its start.
  EXPECT_EQ(a.currentClip(), "finish");
  EXPECT_EQ(a.currentFrame(), 0);
  EXPECT_EQ(shownFrame(a), "frame_0.svg");
  // Setting the same value again does not restart it.
  game.step(12);
  const int frame = a.currentFrame();
  a.setBool("Done", true);
  EXPECT_EQ(a.currentFrame(), frame);
  // finish has 10 steps a frame, so 12 steps put it on index 1. Were it still 0, the check above
  // could not tell a restart from no restart.
  EXPECT_GT(frame, 0);
}

// The rules are worked through again only when something changed: a value set before the
// controller arrived, a controller put in the field directly, or a parameter set while another
// controller that does not know it was in place must each still pick the clip.
TEST_F(AnimAnimator, AnimRulesFireAfterEveryKindOfChange) {
  // Built by hand because animated() sets a controller at once, and here the parameter has to come
  // first.
  eng::GameObject& o = game.make("late");
  o.add<eng::SpriteRenderer>();
  auto& a = o.add<eng::Animator>();
  a.setBool("Running", true);  // no controller yet
  a.controller = controller("Blink");
  game.step(1);
  EXPECT_EQ(a.currentClip(), "run") << "a value set before the controller";

  a.controller = controller("Solid");  // the field, not setController
  game.step(1);
  EXPECT_EQ(a.currentClip(), "still");
  EXPECT_EQ(shownFrame(a), "magenta.svg");
  a.setBool("Done", true);  // Solid has no such parameter
  // Running is still true as well, but the run clip needs Done false, so finish is the answer.
  a.controller = controller("Blink");
  game.step(1);
  EXPECT_EQ(a.currentClip(), "finish") << "a value set under a controller that did not know it";
  EXPECT_EQ(shownFrame(a), "frame_0.svg");

  // Running was never cleared, so with Done gone the rules fall back to run.
  a.setBool("Done", false);
  EXPECT_EQ(a.currentClip(), "run") << "at once, without a frame step";
  EXPECT_EQ(a.currentFrame(), 0);
  a.setBool("Running", false);
  a.setBool("Running", false);  // the same value again changes nothing
  EXPECT_EQ(a.currentClip(), "idle");
  EXPECT_EQ(shownFrame(a), "frame_0.svg");
}

// A frame step works the frame out again only when the next one is due; these are the
// moments a kept frame could be wrong.
TEST_F(AnimAnimator, AnimTheShownFrameIsRightAfterEveryChangeBetweenFrames) {
  // 24 steps into "run" (three frames at 10 per second): its fifth frame, so the second picture.
  const auto running = [this]() -> eng::Animator& {
    // Each block gets a new object, so its clip time starts from zero whatever the earlier blocks
    // did.
    eng::Animator& a = animated();
    a.setBool("Running", true);
    game.step(24);
    EXPECT_EQ(shownFrame(a), "frame_1.svg");
    EXPECT_EQ(a.currentFrame(), 1);
    return a;
  };

  {
    SCOPED_TRACE("another sprite put on the renderer meanwhile");
    eng::Animator& a = running();
    std::string error;
    a.object().get<eng::SpriteRenderer>()->sprite = testData.sprite("sprites/green.svg", error);
    // Step 25 is still in the slot that began at step 24, and the next frame is due only at step
    // 30. The animator must therefore notice the foreign sprite itself and not wait for a new
    // frame.
    game.step(1);  // still the same frame of the clip
    EXPECT_EQ(shownFrame(a), "frame_1.svg");
  }
  {
    SCOPED_TRACE("a parameter changed and changed back within one step");
    eng::Animator& a = running();
    a.setBool("Running", false);
    a.setBool("Running", true);
    EXPECT_EQ(a.currentClip(), "run");
    EXPECT_EQ(a.currentFrame(), 0) << "each change picks a clip at once, so run starts again";
    EXPECT_EQ(shownFrame(a), "frame_0.svg");
    // Counted from the restart, 6 steps give index 1. Had the old time run on, 24 + 6 = 30 steps
    // would be slot 5, which is index 2.
    game.step(6);
    EXPECT_EQ(shownFrame(a), "frame_1.svg");
  }
  {
    SCOPED_TRACE("a controller whose clip of the same name has fewer frames");
    eng::Animator& a = running();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "dreamhop_anim_swap";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // loader reads it. The frame pictures are not written here; they are found through testData.
    std::ofstream(dir / "Pair.json") << R"({"parameters": ["Running"],
        "clips": {"run": {"frames": ["frame_0.svg", "frame_1.svg"], "fps": 10}, "idle": {"frames": ["white.svg"]}},
        "rules": [{"if": {"Running": true}, "clip": "run"}, {"clip": "idle"}]})";
    std::string error;
    a.controller = eng::loadAnimatorController((dir / "Pair.json").string(), "Pair", testData, error);
    ASSERT_TRUE(a.controller) << error;
    std::filesystem::remove_all(dir);
    game.step(1);  // the same clip goes on: its fifth frame of two is the first picture
    EXPECT_EQ(a.currentClip(), "run");
    // The old index 1 also exists in the two-frame clip, so a stale value would not fail by
    // running out of range; it would quietly show frame_1.
    EXPECT_EQ(a.currentFrame(), 0);
    EXPECT_EQ(shownFrame(a), "frame_0.svg");
  }
  {
    SCOPED_TRACE("the game paused on a frame and a clip changed meanwhile");
    eng::Animator& a = running();
    game.runtime.time().setTimeScale(0);
    a.setBool("Hurt", true);
    // With the time scale at 0 no next frame ever comes due, so the picture has to change because
    // the clip did.
    game.step(3);
    EXPECT_EQ(shownFrame(a), "frame_2.svg");
    a.setBool("Hurt", false);
    game.step(3);
    // Running is still true, so run comes back, from its start and not from the index 1 it was
    // paused on.
    EXPECT_EQ(a.currentFrame(), 0);
    EXPECT_EQ(shownFrame(a), "frame_0.svg");
    game.runtime.time().setTimeScale(1);
  }
}

TEST_F(AnimAnimator, AnimSetControllerSwapsTheLookAndKeepsParameters) {
  eng::Animator& a = animated();
  a.setBool("Hurt", true);
  game.step(1);
  EXPECT_EQ(shownFrame(a), "frame_2.svg");
  // No step follows, unlike after setting the field in the tests above: setController has to
  // update clip and picture itself.
  a.setController(controller("Solid"));
  EXPECT_EQ(a.currentClip(), "still");
  EXPECT_EQ(shownFrame(a), "magenta.svg");
  EXPECT_TRUE(a.getBool("Hurt"));
  a.setController(controller("Blink"));
  // Hurt was never cleared, so the first rule of Blink holds again.
  EXPECT_EQ(a.currentClip(), "hurt");
}

TEST_F(AnimAnimator, AnimWithoutControllerOrRendererIsHarmless) {
  eng::GameObject& o = game.make("bare");
  auto& a = o.add<eng::Animator>();
  a.setBool("Running", true);
  game.step(3);
  // Without a controller there is no clip to name, and the parameter set above must not matter.
  EXPECT_EQ(a.currentClip(), "");
  eng::GameObject& noRenderer = game.make("no renderer");
  auto& b = noRenderer.add<eng::Animator>();
  b.controller = controller("Blink");
  game.step(3);
  // The rules work without a renderer. Only the clip name is checked, because shownFrame() needs
  // one.
  EXPECT_EQ(b.currentClip(), "idle");
}

TEST_F(AnimAnimator, AnimEveryControllerOfTheGameLoads) {
  int loaded = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DREAMHOP_SOURCE_DIR "/data/animations")) {
    if (entry.path().extension() != ".json") continue;
    std::string error;
    // Loaded through the game's own resources and not testData, as these are the game's files.
    // EXPECT lets the loop go on, so one run reports every controller that fails.
    EXPECT_TRUE(game.resources.animatorController(entry.path().stem().string(), error)) << error;
    ++loaded;
  }
  // Without this an empty folder would pass.
  EXPECT_GT(loaded, 0);
}

// --- Controller files with faults: each gives one line naming the file and the place.

struct BrokenCase {
  const char* name;
  const char* json;
  std::vector<const char*> mentions;  // the message names each of these
};

TEST_F(AnimAnimator, AnimBrokenControllerFilesGiveOneClearLine) {
  // Messages count rules from 1, so the first entry of a rules array is "rule 1". The rows list
  // fragments and not whole messages, which leaves the rest of the wording free to change.
  const BrokenCase cases[] = {
      {"malformed", R"({"parameters": ["A"], "clips": {)", {"malformed JSON", "line"}},
      {"not an object", R"([1, 2])", {"JSON object"}},
      {"unknown clip in a rule",
       R"({"parameters": ["A"], "clips": {"idle": {"frames": ["frame_0.svg"]}},
           "rules": [{"if": {"A": true}, "clip": "runn"}, {"clip": "idle"}]})",
       {"rule 1", "unknown clip", "runn"}},
      {"unknown parameter in a condition",
       R"({"parameters": ["A"], "clips": {"idle": {"frames": ["frame_0.svg"]}},
           "rules": [{"if": {"B": true}, "clip": "idle"}, {"clip": "idle"}]})",
       {"rule 1", "unknown parameter", "\"B\""}},
      {"no default rule",
       R"({"parameters": ["A"], "clips": {"idle": {"frames": ["frame_0.svg"]}},
           "rules": [{"if": {"A": true}, "clip": "idle"}]})",
       {"rule 1", "last rule", "no \"if\""}},
      {"default rule too early",
       R"({"parameters": ["A"], "clips": {"idle": {"frames": ["frame_0.svg"]}},
           "rules": [{"clip": "idle"}, {"if": {"A": true}, "clip": "idle"}]})",
       {"rule 1", "never apply"}},
      {"no rules", R"({"parameters": [], "clips": {"idle": {"frames": ["frame_0.svg"]}}})", {"rules"}},
      {"missing frame file",
       R"({"clips": {"idle": {"frames": ["frame_0.svg", "nowhere_9.svg"]}}, "rules": [{"clip": "idle"}]})",
       {"clip \"idle\"", "nowhere_9.svg"}},
      {"empty frames", R"({"clips": {"idle": {"frames": []}}, "rules": [{"clip": "idle"}]})",
       {"clip \"idle\"", "no frames"}},
      {"no clips", R"({"clips": {}, "rules": [{"clip": "idle"}]})", {"clip"}},
      {"fps not above 0", R"({"clips": {"idle": {"frames": ["frame_0.svg"], "fps": 0}}, "rules": [{"clip": "idle"}]})",
       {"clip \"idle\"", "fps"}},
      {"misspelt key", R"({"clips": {"idle": {"frames": ["frame_0.svg"], "loops": false}}, "rules": [{"clip": "idle"}]})",
       {"clip \"idle\"", "unknown key", "loops"}},
      {"condition not a boolean",
       R"({"parameters": ["A"], "clips": {"idle": {"frames": ["frame_0.svg"]}},
           "rules": [{"if": {"A": 1}, "clip": "idle"}, {"clip": "idle"}]})",
       {"rule 1", "\"A\"", "true or false"}},
  };
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "dreamhop_anim_broken";
  std::filesystem::create_directories(dir);
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = dir / "Broken.json";
    // Opening the stream empties the file, so each row replaces the text of the row before, and
    // the temporary closes it before the load.
    std::ofstream(file) << c.json;
    std::string error;
    EXPECT_FALSE(eng::loadAnimatorController(file.string(), "Broken", testData, error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    for (const char* m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << "\"" << m << "\" not in: " << error;
    // A line break anywhere would make the report more than one line, including one passed on from
    // the JSON parser.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
  std::string error;
  // Never written, so this is the case of a file that cannot be opened: an empty result and a
  // message, as for a faulty one.
  EXPECT_FALSE(eng::loadAnimatorController((dir / "missing.json").string(), "missing", testData, error));
  EXPECT_NE(error.find("missing.json"), std::string::npos) << error;
  // The checks above are all EXPECT, which do not leave the function, so the folder is removed
  // even after a failed row.
  std::filesystem::remove_all(dir);
}

}  // namespace
