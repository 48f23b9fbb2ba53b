// Kinematic movers keep what is around them and look again only when they leave it: what
// changes around a mover in between (made, shown, carried in, removed, another mover coming)
// must still meet it, and nothing gone may be met.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics_fixture.h"

namespace physics_test {
namespace {

// A scene of its own for each case: boxes with recorders, as in the fixture.
struct World {
  eng::GameObject& box(const std::string& name, eng::Vec2 at, Body body, bool trigger = false) {
    eng::GameObject& o = game.make(name, "Untagged", {at.x, at.y, 0});
    if (body != Body::None) {
      auto& rb = o.add<eng::Rigidbody2D>();
      rb.type = body == Body::Kinematic ? "kinematic" : body == Body::Dynamic ? "dynamic" : "static";
      rb.initialGravityScale = 0;
    }
    auto& c = o.add<eng::BoxCollider2D>();
    c.size = {0.5f, 0.5f};
    c.trigger_ = trigger;
    o.add<ContactRecorder>().log = &log;
    return o;
  }
  eng::GameObject& mover(const std::string& name, float x, float perFrame, bool trigger = false) {
    eng::GameObject& o = box(name, {x, 0}, Body::Kinematic, trigger);
    o.add<Mover>().perFrame = {perFrame, 0, 0};
    return o;
  }
  int count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }

  test::TestGame game;
  std::vector<std::string> log;
};

TEST(PhysicsMovers, MeetWhatChangedAroundThemSinceTheyLooked) {
  // A kinematic bat (half a unit wide, at x = 0) drifts right by 0.02 a step: for many steps it
  // stays well inside what it looked at on its first step. The target, a trigger half a unit
  // wide at x = 0.6, is near enough that the bat touches it after about 5 steps.
  struct Case {
    const char* what;
    // Prepares the scene before the first step: returns the target (or nullptr).
    std::function<eng::GameObject*(World&)> before;
    // Changes it after the bat has looked around (its first steps).
    std::function<void(World&, eng::GameObject* target)> after;
    int enters;  // of "bat trigger enter target" (and exits) over the whole run
  };
  const Case cases[] = {
      {"a target made after the bat looked",
       [](World&) -> eng::GameObject* { return nullptr; },
       [](World& t, eng::GameObject*) { t.box("target", {0.6f, 0}, Body::None, true); }, 1},
      {"a collider added to a static object after the bat looked",
       [](World& t) {
         eng::GameObject* target = &t.box("target", {0.6f, 0}, Body::None, true);
         target->get<eng::BoxCollider2D>()->offset = {5, 0};  // out of reach
         return target;
       },
       [](World&, eng::GameObject* target) {
         auto& near = target->add<eng::BoxCollider2D>();
         near.size = {0.5f, 0.5f};
         near.trigger_ = true;
       }, 1},
      {"a hidden target shown after the bat looked",
       [](World& t) {
         eng::GameObject* target = &t.box("target", {0.6f, 0}, Body::None, true);
         target->setActive(false);
         return target;
       },
       [](World&, eng::GameObject* target) { target->setActive(true); }, 1},
      {"a static target carried into reach and left there",
       [](World& t) { return &t.box("target", {6, 0}, Body::None, true); },
       [](World&, eng::GameObject* target) { target->setPosition({0.6f, 0, 0}); }, 1},
      {"a static body made kinematic, standing still",
       [](World& t) { return &t.box("target", {0.6f, 0}, Body::Static, true); },
       [](World&, eng::GameObject* target) { target->get<eng::Rigidbody2D>()->setBodyType(eng::BodyType::Kinematic); }, 1},
      {"a floating dynamic body made static",
       [](World& t) { return &t.box("target", {0.6f, 0}, Body::Dynamic, true); },
       [](World&, eng::GameObject* target) { target->get<eng::Rigidbody2D>()->setBodyType(eng::BodyType::Static); }, 1},
      {"a target removed before the bat reaches it",
       [](World& t) { return &t.box("target", {0.6f, 0}, Body::None, true); },
       [](World& t, eng::GameObject* target) { t.game.scene().destroy(*target); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World t;
    t.mover("bat", 0, 0.02f);
    eng::GameObject* target = c.before(t);
    t.game.step(2);
    c.after(t, target);
    t.game.step(6);  // the bat reaches the target on the 5th step, far inside what it saw
    EXPECT_EQ(t.count("bat trigger enter target"), c.enters);
    t.game.step(60);  // on beyond it: it leaves the target and looks around again
    EXPECT_EQ(t.count("bat trigger enter target"), c.enters);
    EXPECT_EQ(t.count("bat trigger exit target"), c.enters);
  }
}

TEST(PhysicsMovers, TwoMoversMeetAndPartWhicheverLookedLast) {
  // The bird (kinematic, or a static collider carried by its object) comes from far away, the
  // bat barely moves: only the bird looks around again.
  for (const Body birdBody : {Body::Kinematic, Body::None}) {
    for (const bool birdFirst : {true, false}) {
      SCOPED_TRACE(std::string(bodyName(birdBody)) + (birdFirst ? " bird made first" : " bird made last"));
      World t;
      auto bird = [&t, birdBody] {
        t.box("bird", {4, 0}, birdBody, true).add<Mover>().perFrame = {-0.1f, 0, 0};
      };
      if (birdFirst) bird();
      t.mover("bat", 0, 0.005f);
      if (!birdFirst) bird();
      t.game.step(80);  // the bird passes over the bat and flies on to x = -4
      EXPECT_EQ(t.count("bat trigger enter bird"), 1);
      EXPECT_EQ(t.count("bat trigger exit bird"), 1);
    }
  }
}

}  // namespace
}  // namespace physics_test
