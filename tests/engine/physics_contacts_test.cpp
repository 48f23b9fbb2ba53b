// Contact callbacks: kinds, phases, their order within one dispatch, and the pairs that
// Box2D alone never reports (objects moved by displacement meeting static ones).
#include "tests/engine/physics_fixture.h"

namespace physics_test {
namespace {

using Strings = std::vector<std::string>;

class PhysicsContactOrder : public PhysicsFixture, public ::testing::WithParamInterface<Body> {};

// "b" sits on solid s1, then jumps (by displacement) onto solid s2 inside trigger t: one
// dispatch then holds a collision enter, stays, a collision exit, a trigger enter and stays.
TEST_P(PhysicsContactOrder, OneDispatchGoesEnterStayExitSolidsThenTriggers) {
  box("s1", {0, 0}, {1, 1});
  box("s2", {5, 0}, {1, 1});
  box("t", {5, 0}, {2, 2}, Body::None, true);
  eng::GameObject& b = box("b", {0, 10}, {1, 1}, GetParam());
  if (GetParam() == Body::Dynamic) rb(b).setGravityScale(0);
  game.step();
  EXPECT_TRUE(take().empty());

  b.setPosition({0, 0.95f, 0});
  game.step();
  const Strings landing = take();
  EXPECT_EQ(of("b", landing), (Strings{"b collision enter s1", "b collision stay s1"})) << bodyName(GetParam());
  EXPECT_EQ(of("s1", landing), (Strings{"s1 collision enter b", "s1 collision stay b"})) << bodyName(GetParam());

  b.setPosition({5, 0.95f, 0});
  game.step();
  const Strings frame = take();
  EXPECT_EQ(of("b", frame), (Strings{"b collision enter s2", "b collision stay s2", "b collision exit s1",
                                     "b trigger enter t", "b trigger stay t"}))
      << bodyName(GetParam());
  Strings others;
  for (const auto& e : frame) {
    if (e.rfind("b ", 0) != 0) others.push_back(e);
  }
  EXPECT_EQ(others, (Strings{"s2 collision enter b", "s2 collision stay b", "s1 collision exit b",
                             "t trigger enter b", "t trigger stay b"}))
      << bodyName(GetParam());
}

INSTANTIATE_TEST_SUITE_P(PhysicsBodyKinds, PhysicsContactOrder,
                         ::testing::Values(Body::Dynamic, Body::Kinematic, Body::None),
                         [](const auto& param) {
                           return std::string(param.param == Body::Dynamic     ? "Dynamic"
                                              : param.param == Body::Kinematic ? "Kinematic"
                                                                              : "CollidersOnly");
                         });

using PhysicsContacts = PhysicsFixture;

TEST_F(PhysicsContacts, StayComesOncePerStepAndNotWhilePaused) {
  box("floor", {0, 0}, {10, 1});
  eng::GameObject& crate = box("crate", {0, 1.2f}, {1, 1}, Body::Dynamic);
  game.step(30);
  Strings settled = take();
  EXPECT_EQ(count("crate collision enter floor", settled), 1);
  EXPECT_EQ(count("floor collision enter crate", settled), 1);

  game.step(10);
  Strings frames = take();
  EXPECT_EQ(count("crate collision stay floor", frames), 10);
  EXPECT_EQ(count("floor collision stay crate", frames), 10);
  EXPECT_EQ(frames.size(), 20u);

  // Paused: no step, no stays; a displaced kinematic still meets a trigger.
  box("zone", {20, 0}, {2, 2}, Body::None, true);
  eng::GameObject& lift = box("lift", {20, 10}, {1, 1}, Body::Kinematic);
  game.step();
  take();
  game.runtime.time().setTimeScale(0);
  const eng::Vec3 resting = crate.position();
  game.step(5);
  EXPECT_TRUE(take().empty());
  lift.setPosition({20, 0, 0});
  game.step(3);
  EXPECT_EQ(take(), (Strings{"lift trigger enter zone", "zone trigger enter lift"}));
  EXPECT_EQ(crate.position(), resting);

  game.runtime.time().setTimeScale(1);
  game.step();
  frames = take();
  EXPECT_EQ(count("crate collision stay floor", frames), 1);
  EXPECT_EQ(count("lift trigger stay zone", frames), 1);
}

// Hears trigger enters only.
class EnterCounter : public eng::Component {
 public:
  static constexpr const char* kClassName = "EnterCounter";
  int enters = 0;
  void onTriggerEnter(eng::GameObject& /*other*/) override { ++enters; }
};

// Every callback comes from its base class.
class InheritedRecorder : public ContactRecorder {
 public:
  static constexpr const char* kClassName = "InheritedRecorder";
};

// Stays are noted only for pairs that someone hears: each side is asked on its own, a callback
// may come from a base class, and a listener added to a touching pair hears the next stay.
TEST_F(PhysicsContacts, StaysReachOnlyAndEveryListenerOfThem) {
  struct Case {
    const char* name;
    Body mover;
  };
  for (const Case c : {Case{"dynamic, Box2D's pair", Body::Dynamic}, Case{"kinematic, a displaced pair", Body::Kinematic}}) {
    SCOPED_TRACE(c.name);
    test::TestGame local;
    std::vector<std::string> entries;
    eng::GameObject& zone = local.make("zone", "Untagged", {0, 0, 0});
    zone.add<eng::BoxCollider2D>().size = {4, 4};
    zone.get<eng::BoxCollider2D>()->trigger_ = true;
    EnterCounter& counter = zone.add<EnterCounter>();
    eng::GameObject& mover = local.make("mover", "Untagged", {10, 0, 0});
    auto& body = mover.add<eng::Rigidbody2D>();
    body.type = c.mover == Body::Dynamic ? "dynamic" : "kinematic";
    mover.add<eng::BoxCollider2D>().size = {1, 1};
    mover.add<InheritedRecorder>().log = &entries;
    local.step();
    if (c.mover == Body::Dynamic) body.setGravityScale(0);

    mover.setPosition({0, 0, 0});
    local.step(3);
    EXPECT_EQ(counter.enters, 1);
    EXPECT_EQ(entries, (Strings{"mover trigger enter zone", "mover trigger stay zone", "mover trigger stay zone",
                                "mover trigger stay zone"}));

    entries.clear();
    zone.add<ContactRecorder>().log = &entries;
    local.step();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (Strings{"mover trigger stay zone", "zone trigger stay mover"}));
    EXPECT_EQ(counter.enters, 1);
  }
}

// The girl's collider becomes a trigger when she dies; a floor can turn into one too.
TEST_F(PhysicsContacts, ColliderTurnedTriggerFallsThroughAndExitsAsACollisionWhenClear) {
  for (const bool switchFloor : {false, true}) {
    SCOPED_TRACE(switchFloor ? "floor switched" : "body switched");
    test::TestGame local;
    std::vector<std::string> entries;
    eng::GameObject& floor = local.make("floor", "Untagged", {0, 0, 0});
    auto& floorBox = floor.add<eng::BoxCollider2D>();
    floorBox.size = {10, 1};
    floor.add<ContactRecorder>().log = &entries;
    eng::GameObject& girl = local.make("girl", "Untagged", {0, 1.2f, 0});
    auto& body = girl.add<eng::Rigidbody2D>();
    auto& girlBox = girl.add<eng::BoxCollider2D>();
    girl.add<ContactRecorder>().log = &entries;
    local.step(120);
    ASSERT_NEAR(girl.position().y, 1.0f, 0.03f);
    ASSERT_FALSE(body.isAwake());
    entries.clear();

    (switchFloor ? floorBox : girlBox).setTrigger(true);
    float yAtExit = 100;
    int exits = 0;
    for (int i = 0; i < 120 && exits == 0; ++i) {
      entries.clear();
      local.step();
      for (const auto& e : entries) EXPECT_EQ(e.find("trigger"), std::string::npos) << e;
      exits = count("girl collision exit floor", entries);
      if (exits > 0) {
        EXPECT_EQ(count("floor collision exit girl", entries), 1);
        yAtExit = girl.position().y;
      }
    }
    ASSERT_EQ(exits, 1);
    // Clear of the floor (bottom at -0.5): her top is at or just below it when the exit comes.
    EXPECT_LE(yAtExit + 0.5f, -0.5f + 0.02f);
    EXPECT_GT(yAtExit + 0.5f, -0.5f - 0.5f);
    entries.clear();
    local.step(5);
    EXPECT_TRUE(entries.empty());
  }
}

// A behaviour that removes or hides its object on request, as pickups and enemies do.
TEST_F(PhysicsContacts, RemovedOrHiddenSideIsSilentAndTheOtherSideGetsTheExit) {
  struct Case {
    const char* name;
    bool remove;
  };
  for (const Case c : {Case{"removed", true}, Case{"hidden", false}}) {
    SCOPED_TRACE(c.name);
    test::TestGame local;
    std::vector<std::string> entries;
    auto make = [&](const std::string& name, eng::Vec2 at, eng::Vec2 size, bool dynamic) -> eng::GameObject& {
      eng::GameObject& o = local.make(name, "Untagged", {at.x, at.y, 0});
      if (dynamic) o.add<eng::Rigidbody2D>();
      o.add<eng::BoxCollider2D>().size = size;
      o.add<ContactRecorder>().log = &entries;
      return o;
    };
    make("floor", {0, 0}, {10, 1}, false);
    eng::GameObject& crate = make("crate", {0, 1.2f}, {1, 1}, true);
    local.step(30);
    entries.clear();
    if (c.remove) {
      local.scene().destroy(crate);
      local.step();  // it goes at the end of this frame step; its exit comes with the next one
      EXPECT_EQ(entries, (Strings{"floor collision stay crate", "crate collision stay floor"}));
      entries.clear();
    } else {
      crate.setActive(false);
    }
    local.step(3);
    EXPECT_EQ(entries, (Strings{"floor collision exit crate"}));
    if (!c.remove) {
      // Hidden: the body is off too, so it does not fall while hidden.
      EXPECT_NEAR(crate.position().y, 1.0f, 0.03f);
      entries.clear();
      crate.setActive(true);
      local.step(3);
      EXPECT_EQ(count("crate collision enter floor", entries), 1);
    }
  }
}

// Hiding and showing again within one frame step ends a contact and begins it again in
// the next step; the two cancel out, as the pair never stopped touching for the game.
TEST_F(PhysicsContacts, HiddenAndShownWithinAFrameStepKeepsTouching) {
  box("floor", {0, 0}, {10, 1});
  eng::GameObject& crate = box("crate", {0, 1.2f}, {1, 1}, Body::Dynamic);
  game.step(30);
  take();
  crate.setActive(false);
  crate.setActive(true);
  game.step(3);
  const Strings frames = take();
  EXPECT_EQ(frames.size(), 6u);
  EXPECT_EQ(count("crate collision stay floor", frames), 3);
  EXPECT_EQ(count("floor collision stay crate", frames), 3);
}

TEST_F(PhysicsContacts, RemovingTheFloorLetsTheBodyFallWithAnExit) {
  eng::GameObject& floor = box("floor", {0, 0}, {10, 1});
  eng::GameObject& crate = box("crate", {0, 1.2f}, {1, 1}, Body::Dynamic);
  game.step(30);
  take();
  game.scene().destroy(floor);
  game.step();
  take();
  game.step(30);
  EXPECT_EQ(take(), (Strings{"crate collision exit floor"}));
  EXPECT_LT(crate.position().y, 0.0f);
}

// A behaviour that, on its first collision enter, changes the world in every way a callback
// may: creates a body at once, hides the other object, turns its own collider into a
// trigger, moves to another layer and asks for its own removal.
class Meddler : public eng::Component {
 public:
  static constexpr const char* kClassName = "Meddler";
  void onCollisionEnter(eng::GameObject& other) override {
    if (done_) return;
    done_ = true;
    eng::GameObject& spawn = scene().createObject("spawn");
    spawn.setPosition(object().position() + eng::Vec3{-3, 0, 0});
    spawn.add<eng::Rigidbody2D>();
    spawn.add<eng::BoxCollider2D>();
    scene().start();
    other.setActive(false);
    object().get<eng::BoxCollider2D>()->setTrigger(true);
    object().setLayer(eng::layerIndex("Meddled"));
    scene().destroy(object());
  }

 private:
  bool done_ = false;
};

TEST_F(PhysicsContacts, CallbacksMayChangeTheWorldWhileItDispatches) {
  eng::GameObject& floor = box("floor", {0, 0}, {10, 1});
  box("wall", {0.7f, 1}, {0.5f, 0.5f});  // touched in the same step as the floor
  eng::GameObject& crate = box("crate", {0, 1}, {1, 1}, Body::Dynamic);
  crate.add<Meddler>();
  game.step();
  Strings frame = take();
  EXPECT_EQ(count("crate collision enter floor", frame), 1);
  EXPECT_EQ(count("crate collision enter wall", frame), 1);
  EXPECT_FALSE(floor.activeSelf());
  game.step(2);
  frame = take();
  // The crate went at the end of the first step; the wall hears its exit, the hidden floor
  // nothing at all.
  EXPECT_EQ(frame, (Strings{"wall collision exit crate"}));
  ASSERT_NE(game.scene().find("spawn"), nullptr);
  game.step(30);
  EXPECT_LT(game.scene().find("spawn")->position().y, 0.0f);  // the floor under it is hidden
}

TEST_F(PhysicsContacts, SceneChangeWithTouchingPairsCallsNothingOfTheOldScene) {
  int built = 0;
  game.runtime.setSceneProvider([&](int, eng::Scene& scene, std::string&) {
    ++built;
    for (const float x : {0.0f, 3.0f}) {
      eng::GameObject& floor = scene.createObject("floor");
      floor.setPosition({x, 0, 0});
      floor.add<eng::BoxCollider2D>().size = {2, 1};
      floor.add<ContactRecorder>().log = &log;
      eng::GameObject& crate = scene.createObject("crate");
      crate.setPosition({x, 1.1f, 0});
      crate.add<eng::Rigidbody2D>();
      crate.add<eng::BoxCollider2D>();
      crate.add<ContactRecorder>().log = &log;
    }
    return true;
  });
  std::string error;
  ASSERT_TRUE(game.runtime.loadSceneNow(0, error)) << error;
  game.step(10);
  EXPECT_EQ(count("crate collision enter floor", take()), 2);
  game.runtime.reloadScene();
  game.step();  // the old scene goes at the end of this step, with its touching pairs
  take();
  game.step(10);
  EXPECT_EQ(built, 2);
  const Strings frame = take();
  EXPECT_EQ(count("crate collision exit floor", frame), 0);
  EXPECT_EQ(count("crate collision enter floor", frame), 2);  // the new scene's own
}

// Movers that Box2D never pairs with static things: a kinematic body or a static collider
// moved by displacement, against a static trigger marker or a static floor.
TEST_F(PhysicsContacts, DisplacedNonDynamicObjectsMeetStaticOnes) {
  struct Case {
    Body mover;
    bool targetIsTrigger;
    const char* kind;
  };
  const Case cases[] = {
      {Body::Kinematic, true, "trigger"},
      {Body::None, true, "trigger"},
      {Body::Kinematic, false, "collision"},
      {Body::None, false, "collision"},
      {Body::Static, false, "collision"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(bodyName(c.mover)) + " mover, " + c.kind);
    test::TestGame local;
    std::vector<std::string> entries;
    auto make = [&](const std::string& name, eng::Vec2 at, eng::Vec2 size, Body body, bool trigger) -> eng::GameObject& {
      eng::GameObject& o = local.make(name, "Untagged", {at.x, at.y, 0});
      if (body != Body::None) {
        o.add<eng::Rigidbody2D>().type = body == Body::Kinematic ? "kinematic" : "static";
      }
      auto& col = o.add<eng::BoxCollider2D>();
      col.size = size;
      col.trigger_ = trigger;
      o.add<ContactRecorder>().log = &entries;
      return o;
    };
    // The target stands at x = 5 (from 4.75 to 5.25); the platform (2 wide) comes from the left.
    make("target", {5, 0}, {0.5f, 2}, Body::None, c.targetIsTrigger);
    eng::GameObject& platform = make("platform", {0, 0}, {2, 0.5f}, c.mover, false);
    platform.add<Mover>().perFrame = {0.1f, 0, 0};
    const std::string enter = std::string("platform ") + c.kind + " enter target";
    const std::string stay = std::string("platform ") + c.kind + " stay target";
    const std::string exit = std::string("platform ") + c.kind + " exit target";
    float xAtEnter = 0, xAtExit = 0;
    int stays = 0;
    for (int i = 0; i < 120; ++i) {
      entries.clear();
      local.step();
      if (count(enter, entries) == 1) xAtEnter = platform.position().x;
      if (count(exit, entries) == 1) xAtExit = platform.position().x;
      stays += count(stay, entries);
      EXPECT_EQ(count(std::string("target ") + c.kind + " enter platform", entries), count(enter, entries));
    }
    // It meets the marker when its right edge reaches 4.75 and leaves when its left edge passes 5.25.
    EXPECT_NEAR(xAtEnter + 1, 4.75f, 0.21f);
    EXPECT_NEAR(xAtExit - 1, 5.25f, 0.21f);
    EXPECT_GT(stays, 20);
  }
}

// A body that has come to rest sleeps; a trigger (a pickup) or a solid made where it rests
// must still meet it.
TEST_F(PhysicsContacts, ColliderMadeWhereABodySleepsMeetsIt) {
  box("floor", {0, 0}, {10, 1});
  eng::GameObject& crate = box("crate", {0, 1.0f}, {1, 1}, Body::Dynamic);
  game.step(240);
  ASSERT_FALSE(rb(crate).isAwake());
  take();
  box("pickup", {0, 1.0f}, {0.5f, 0.5f}, Body::None, /*trigger=*/true);
  game.step(2);
  EXPECT_EQ(count("crate trigger enter pickup", take()), 1);
}

}  // namespace
}  // namespace physics_test
