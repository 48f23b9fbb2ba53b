// The runtime around the objects: scenes by build index, quitting, named messages, fields
// by name, time and the random generator.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>

#include "engine/core/object_desc.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/core_probe.h"
#include "tests/support/test_game.h"

namespace {

using coretest::events;
using coretest::Failing;
using coretest::Probe;
using coretest::Quiet;

struct CoreRuntime : ::testing::Test {
  CoreRuntime() {
    events().clear();
    // Scene N holds one object "scene N" with a probe labelled "sN"; 99 has no scene.
    game.runtime.setSceneProvider([this](int index, eng::Scene& scene, std::string& error) {
      // Counted before the check for 99, so refused requests count as well.
      ++loads;
      if (index == 99) {
        error = "build index 99 has no scene";
        return false;
      }
      eng::GameObject& o = scene.createObject("scene " + std::to_string(index));
      o.add<Probe>().label = "s" + std::to_string(index);
      return true;
    });
  }
  // The provider's object comes first in creation order, so index 0 finds it even when a test adds
  // more. Ask again after a load, because the old probe goes with its scene; an empty scene makes
  // `at` throw.
  Probe& probeOfScene() { return *game.scene().allObjects().at(0)->get<Probe>(); }

  test::TestGame game;
  int loads = 0;
};

TEST_F(CoreRuntime, LoadingABuildIndexReplacesEveryObjectAtTheEndOfTheStep) {
  std::string error;
  ASSERT_TRUE(game.runtime.loadSceneNow(3, error)) << error;
  EXPECT_EQ(game.scene().buildIndex(), 3);
  game.make("extra").add<Probe>().label = "extra";
  game.step();
  const eng::ObjectRef old = game.scene().allObjects().at(0)->ref();
  // This only files a request. The scene that is running must survive until the step ends, since
  // the callback itself belongs to one of its objects.
  probeOfScene().onUpdate = [](Probe& self) { self.runtime().loadScene(4); };
  events().clear();
  game.step();
  EXPECT_EQ(events(), (std::vector<std::string>{"s3.update", "extra.update", "s3.remove", "extra.remove"}))
      << "the step runs out, then the old scene goes";
  EXPECT_FALSE(old);
  EXPECT_EQ(game.scene().buildIndex(), 4);
  ASSERT_EQ(game.scene().objectCount(), 1u);
  EXPECT_EQ(game.scene().allObjects()[0]->name(), "scene 4");
  events().clear();
  game.step();
  // The new scene was built at the end of the step before, so its probe starts and updates for the
  // first time here.
  EXPECT_EQ(events(), (std::vector<std::string>{"s4.start", "s4.update"}));
}

TEST_F(CoreRuntime, ReloadBuildsTheSameSceneAfresh) {
  std::string error;
  ASSERT_TRUE(game.runtime.loadSceneNow(5, error));
  game.step();
  // A value that differs from the initialiser 3 shows whether the reload kept the old object or
  // built a new one.
  probeOfScene().count = 42;
  const eng::ObjectRef before = game.scene().allObjects().at(0)->ref();
  game.runtime.reloadScene();
  game.step();
  EXPECT_FALSE(before);
  EXPECT_EQ(game.scene().buildIndex(), 5);
  EXPECT_EQ(probeOfScene().count, 3) << "a fresh object, not the old one";
  // One load comes from the direct call and one from the reload, so the reload goes through the
  // provider again.
  EXPECT_EQ(loads, 2);
}

TEST_F(CoreRuntime, AFailedSceneRequestQuitsAndSaysWhich) {
  std::string error;
  ASSERT_TRUE(game.runtime.loadSceneNow(1, error));
  EXPECT_FALSE(game.runtime.loadSceneNow(99, error));
  EXPECT_EQ(error, "build index 99 has no scene");
  EXPECT_EQ(game.scene().objectCount(), 0u) << "a refused scene leaves an empty one";
  EXPECT_FALSE(game.runtime.quitRequested()) << "at start-up the caller decides";

  // The same bad index now goes through the request that is carried out during a step. No caller
  // is there to receive the error, so the runtime keeps it, logs it and asks to quit.
  game.runtime.loadScene(99);
  game.step();
  EXPECT_TRUE(game.runtime.quitRequested());
  ASSERT_TRUE(game.runtime.failedScene());
  EXPECT_EQ(*game.runtime.failedScene(), 99);
  EXPECT_EQ(game.runtime.failedSceneError(), "build index 99 has no scene");
  EXPECT_NE(std::find(game.log.captured().begin(), game.log.captured().end(), "build index 99 has no scene"),
            game.log.captured().end());
}

TEST_F(CoreRuntime, QuitIsAskedNotImposed) {
  game.make("menu").add<Probe>().onUpdate = [](Probe& self) { self.runtime().quit(); };
  EXPECT_FALSE(game.runtime.quitRequested());
  game.step();
  EXPECT_TRUE(game.runtime.quitRequested());
  // An empty failed scene is what tells a wanted quit from one caused by a scene that could not be
  // loaded.
  EXPECT_FALSE(game.runtime.failedScene());
}

TEST_F(CoreRuntime, NamedMessagesReachEveryComponentThatHasTheMethod) {
  eng::GameObject& o = game.make("target");
  o.add<Probe>().label = "first";
  o.add<Quiet>();
  o.add<Probe>().label = "second";
  EXPECT_EQ(o.sendMessage("Ping"), 2) << "the quiet component ignores it";
  EXPECT_EQ(o.sendMessage("Hit", 3), 2);
  EXPECT_EQ(o.sendMessage("Say", std::string("hello")), 2);
  EXPECT_EQ(o.sendMessage("Nobody"), 0);
  EXPECT_EQ(o.sendMessage("ping"), 0) << "names are case-sensitive";
  EXPECT_EQ(events(), (std::vector<std::string>{"first.Ping", "second.Ping", "first.Hit 3", "second.Hit 3",
                                                "first.Say hello", "second.Say hello"}));
  // A name that no component knows is not an error: it returns 0 and leaves the log empty. The
  // count of six further down relies on this empty start.
  EXPECT_TRUE(game.log.captured().empty());

  // The wrong kind of argument is logged and the method is not called.
  events().clear();
  o.sendMessage("Hit", std::string("three"));
  o.sendMessage("Say", 7);
  o.sendMessage("Hit");
  EXPECT_TRUE(events().empty());
  // Three bad calls reach two probes each, and each refusal is logged on its own: 3 x 2 = 6. The
  // quiet component adds nothing.
  EXPECT_EQ(game.log.captured().size(), 6u);
}

TEST_F(CoreRuntime, BroadcastGoesOnPastAReceiverThatFails) {
  game.make("a").add<Probe>().label = "a";
  game.make("broken").add<Failing>();
  game.make("b").add<Probe>().label = "b";
  eng::GameObject& off = game.make("off");
  off.add<Probe>().label = "off";
  // Switched off after its probe is added, so the object does have a receiver for the message and
  // only its inactive state keeps it silent.
  off.setActive(false);
  game.scene().broadcast("Ping");
  EXPECT_EQ(events(), (std::vector<std::string>{"a.Ping", "b.Ping"})) << "inactive objects do not hear it";
  // The exception is caught for the one receiver that threw, which leaves one log line. The checks
  // below want both the exception's text and the quoted object name in it.
  ASSERT_EQ(game.log.captured().size(), 1u);
  EXPECT_NE(game.log.captured()[0].find("broken receiver"), std::string::npos) << game.log.captured()[0];
  EXPECT_NE(game.log.captured()[0].find("\"broken\""), std::string::npos) << game.log.captured()[0];
  events().clear();
  game.scene().broadcast("Hit", 2);
  EXPECT_EQ(events(), (std::vector<std::string>{"a.Hit 2", "b.Hit 2"}));
}

TEST_F(CoreRuntime, FieldsAreSetByNameWithTheirTypesChecked) {
  const eng::ClassInfo& info = eng::classInfo<Probe>();
  EXPECT_EQ(info.name, "CoreProbe");
  ASSERT_NE(info.field("speed"), nullptr);
  EXPECT_EQ(info.field("speed")->type, eng::FieldType::Float);
  EXPECT_EQ(info.field("target")->type, eng::FieldType::Object);
  EXPECT_EQ(info.field("Speed"), nullptr) << "names are exact";
  EXPECT_EQ(std::get<int>(info.defaultValue(*info.field("count"))), 3) << "defaults are the initialisers";
  EXPECT_EQ(std::get<float>(info.defaultValue(*info.field("speed"))), 1.5f);

  Probe probe;
  // The rows run in order on one probe, and refused values follow accepted ones on purpose. The
  // checks after the loop can then show that a refusal leaves the field alone.
  const struct {
    const char* field;
    eng::FieldValue value;
    std::string error;  // empty: accepted
  } cases[] = {
      {"speed", 2.5f, ""},
      {"speed", 4, ""},  // a whole number is a fine float
      {"speed", std::string("fast"), "expects a value of type float"},
      {"count", 7, ""},
      {"count", 7.5f, "expects a value of type int"},
      {"label", std::string("named"), ""},
      {"label", true, "expects a value of type string"},
      {"target", 12, "expects a value of type object"},
  };
  for (const auto& c : cases) {
    // Setting a field returns the error text, and an empty string means the value was taken.
    EXPECT_EQ(info.field(c.field)->set(probe, c.value, {}), c.error) << c.field;
  }
  // Speed went from 2.5 to 4 and then refused the text, so 4 must remain. In the same way count
  // keeps 7 after 7.5 is refused, with no rounding, and label keeps its text after a bool.
  EXPECT_EQ(probe.speed, 4.0f);
  EXPECT_EQ(probe.count, 7);
  EXPECT_EQ(probe.label, "named");
}

TEST_F(CoreRuntime, ABadFieldInASceneNamesTheFileTheObjectAndTheField) {
  eng::SceneDesc desc;
  desc.source = "scenes/test.tmj";
  eng::ObjectDesc good;
  good.id = 4;
  good.name = "linked";
  eng::ObjectDesc bad;
  bad.id = 7;
  bad.name = "Abelha";
  bad.source = "scenes/test.tmj";  // each object names its own file: it may come from a template
  eng::ComponentDesc probe{&eng::classInfo<Probe>(), {}};
  probe.fields.emplace_back(eng::classInfo<Probe>().field("target"), eng::ObjectLink{4, {}});
  // Added last, after a link that is valid, so the error must name this field and not the first
  // one in the list.
  probe.fields.emplace_back(eng::classInfo<Probe>().field("speed"), std::string("fast"));
  bad.components.push_back(probe);
  desc.objects = {good, bad};
  eng::Scene scene(game.runtime, 8);
  std::string error;
  EXPECT_FALSE(scene.build(desc, error));
  // The message runs from the outside in: file, object id and name, class and field, then the
  // reason given by the field itself.
  EXPECT_EQ(error, "scenes/test.tmj: object 7 \"Abelha\": CoreProbe.speed expects a value of type float");

  // Without the bad field the link resolves to the object of id 4.
  desc.objects[1].components[0].fields.pop_back();
  // A second scene is used, so nothing left over from the refused build can affect the result.
  eng::Scene fine(game.runtime, 8);
  ASSERT_TRUE(fine.build(desc, error)) << error;
  eng::GameObject* abelha = fine.find("Abelha");
  ASSERT_NE(abelha, nullptr);
  EXPECT_EQ(abelha->get<Probe>()->target.get(), fine.find("linked"));
}

TEST_F(CoreRuntime, AFrameStepIsASixtiethOfASecondTimesTheScale) {
  eng::Time& time = game.runtime.time();
  EXPECT_FLOAT_EQ(time.deltaTime(), 1.0f / 60.0f);
  game.step(60);
  EXPECT_NEAR(time.time(), 1.0, 1e-5);
  EXPECT_EQ(time.frameCount(), 60);
  time.setTimeScale(0.5f);
  EXPECT_FLOAT_EQ(time.deltaTime(), 1.0f / 120.0f);
  // Sixty steps at half speed add 60 / 120 = 0.5 s to the 1.0 s already passed. The check allows a
  // small margin because the sum is built from rounded steps.
  game.step(60);
  EXPECT_NEAR(time.time(), 1.5, 1e-5);
  time.setTimeScale(-2);
  EXPECT_EQ(time.timeScale(), 0.0f) << "a negative scale is a pause";
  EXPECT_EQ(time.deltaTime(), 0.0f);
  game.step(10);
  EXPECT_NEAR(time.time(), 1.5, 1e-5) << "paused time stands still";
  // 60 + 60 + 10 steps: the count follows the steps taken and not the game time.
  EXPECT_EQ(time.frameCount(), 130) << "but frame steps are still counted";
}

TEST_F(CoreRuntime, TimeScaleZeroStopsPhysics) {
  eng::GameObject& box = game.make("box", "Untagged", {0, 10, 0});
  box.add<eng::Rigidbody2D>();
  box.add<eng::BoxCollider2D>();
  game.step(10);
  const float afterFalling = box.position().y;
  EXPECT_LT(afterFalling, 10.0f) << "gravity pulls it down";
  game.runtime.time().setTimeScale(0);
  game.step(30);
  // Compared exactly, since a paused step must not move the body at all; a margin would hide a
  // slow drift.
  EXPECT_EQ(box.position().y, afterFalling) << "paused: not a hair's breadth";
  game.runtime.time().setTimeScale(1);
  game.step(5);
  EXPECT_LT(box.position().y, afterFalling) << "and it falls on when the game resumes";
}

TEST(CoreRandom, RangeIncludesBothEndsAndRepeatsPerSeed) {
  eng::Random random(7);
  std::map<int, int> seen;
  // Six values share 6000 draws, about 1000 each. The lower bound of 800 leaves wide room for
  // chance, and the fixed seed makes the outcome the same on each run.
  for (int i = 0; i < 6000; ++i) ++seen[random.range(-1, 4)];
  ASSERT_EQ(seen.size(), 6u) << "exactly the six values -1..4";
  EXPECT_EQ(seen.begin()->first, -1);
  EXPECT_EQ(seen.rbegin()->first, 4);
  for (const auto& [value, count] : seen) EXPECT_GT(count, 800) << value << " drawn too seldom";

  eng::Random a(123), b(123), c(124);
  std::vector<int> da, db, dc;
  for (int i = 0; i < 50; ++i) {
    da.push_back(a.range(0, 1000));
    db.push_back(b.range(0, 1000));
    dc.push_back(c.range(0, 1000));
  }
  EXPECT_EQ(da, db) << "the same seed draws the same numbers";
  EXPECT_NE(da, dc);
  a.reseed(123);
  EXPECT_EQ(a.range(0, 1000), da[0]) << "reseeding starts over";
  EXPECT_EQ(a.seed(), 123u);

  EXPECT_EQ(random.range(5, 5), 5);
  // With the ends the wrong way round nothing is drawn from between them: range(9, 2) returns 9.
  EXPECT_EQ(random.range(9, 2), 9) << "an empty range gives its low end";
  bool negative = false, positive = false;
  for (int i = 0; i < 100; ++i) {
    // The span holds 2^32 values where int has 32 bits, one more than a 32-bit unsigned number can
    // hold, so the width has to be worked out in a wider type or handled apart.
    const int v = random.range(INT_MIN, INT_MAX);  // the whole span must not overflow
    negative = negative || v < 0;
    positive = positive || v > 0;
  }
  EXPECT_TRUE(negative && positive);
  std::set<int> ends;
  // The top end is the largest int, so a calculation that steps one past it would overflow. Two
  // hundred draws from two values make it practically certain that both turn up.
  for (int i = 0; i < 200; ++i) ends.insert(random.range(INT_MAX - 1, INT_MAX));
  EXPECT_EQ(ends, (std::set<int>{INT_MAX - 1, INT_MAX}));
}

}  // namespace

namespace {
class Stepper : public eng::Component {
 public:
  static constexpr const char* kClassName = "Stepper";
  void update() override { ++steps; }
  int steps = 0;
};
// Its frame step comes from its base class.
class StepperChild : public Stepper {
 public:
  // Names the class anew, as otherwise it would inherit the base's name.
  static constexpr const char* kClassName = "StepperChild";
};
class Still : public eng::Component {
 public:
  static constexpr const char* kClassName = "Still";
};
}  // namespace

// Classes without a frame step of their own are skipped; inherited ones still run.
TEST(CoreFrameStep, OnlyClassesWithAFrameStepAreStepped) {
  EXPECT_TRUE(eng::classInfo<Stepper>().hasUpdate);
  // The child declares no update itself, so the flag must be worked out from what the class
  // inherits as well as from what it declares.
  EXPECT_TRUE(eng::classInfo<StepperChild>().hasUpdate);
  EXPECT_FALSE(eng::classInfo<Still>().hasUpdate);
  test::TestGame game;
  auto& child = game.make("child").add<StepperChild>();
  game.make("still").add<Still>();
  game.step(3);
  // Three steps give exactly three updates: the inherited method runs once per step, with an
  // object that has nothing to step in the same scene.
  EXPECT_EQ(child.steps, 3);
}
