// Objects that turn in place (spinning candies): the turn of a centred circle on a body that
// does not simulate is kept off Box2D, so these check that nothing can tell: it still meets
// what comes, is drawn turned, and whatever later relies on the body's angle gets the turn.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics_fixture.h"

namespace {

using physics_test::Body;
using physics_test::bodyName;
using physics_test::PhysicsFixture;

// Turns its object about z every frame step, as the candies do.
class Spinner : public eng::Component {
 public:
  static constexpr const char* kClassName = "Spinner";
  float degreesPerStep = 7;
  void update() override { object().rotate({0, 0, degreesPerStep}); }
};

class PhysicsTurns : public PhysicsFixture {
 protected:
  // A centred circle trigger (a candy), with a body of the given kind or none.
  eng::GameObject& candy(const std::string& name, eng::Vec2 at, Body body) {
    eng::GameObject& o = game.make(name, "Untagged", {at.x, at.y, 0});
    if (body != Body::None) {
      auto& rb = o.add<eng::Rigidbody2D>();
      rb.type = body == Body::Kinematic ? "kinematic" : "static";
    }
    auto& c = o.add<eng::CircleCollider2D>();
    c.radius = 0.5f;
    c.trigger_ = true;
    o.add<physics_test::ContactRecorder>().log = &log;
    return o;
  }
};

TEST_F(PhysicsTurns, ASpinningCandyStillMeetsWhatPassesAndIsDrawnTurned) {
  for (const Body body : {Body::None, Body::Static, Body::Kinematic}) {
    SCOPED_TRACE(bodyName(body));
    eng::GameObject& c = candy("candy", {0, 0}, body);
    c.add<Spinner>();
    // A box slides through the candy from the left, one unit per 10 steps, without gravity.
    eng::GameObject& runner = box("runner", {-3, 0}, {0.4f, 0.4f}, Body::Dynamic);
    rb(runner).setGravityScale(0);
    rb(runner).setVelocity({6, 0});
    game.step(60);
    const auto entries = take();
    EXPECT_EQ(count("candy trigger enter runner", entries), 1);
    EXPECT_EQ(count("candy trigger exit runner", entries), 1);
    // Drawn through its world matrix: 60 turns of 7 degrees.
    const float angle = 420.0f * eng::kDegToRad;
    const eng::Affine2 m = c.worldMatrix();
    EXPECT_NEAR(m.a, std::cos(angle), 1e-4f);
    EXPECT_NEAR(m.b, std::sin(angle), 1e-4f);
    EXPECT_NEAR(c.eulerAngles().z, 420.0f, 1e-3f);
    game.scene().destroy(c);
    game.scene().destroy(runner);
    game.step(1);
    take();
  }
}

// After its first turn, a candy on a body that never moves turns without telling the
// physics at all: the box still takes every turn made since.
TEST_F(PhysicsTurns, ABoxAddedToATurnedCandyTakesTheTurn) {
  struct Case {
    const char* what;
    Body body;
    std::vector<float> turns;  // one per frame step
  };
  const Case cases[] = {
      {"one turn", Body::None, {45}},
      {"turns after the first", Body::None, {20, 10, 15}},
      {"turns after the first, static body", Body::Static, {20, 10, 15}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    eng::GameObject& c = candy("candy", {0, 0}, k.body);
    game.step(1);  // its body is made unturned
    for (const float degrees : k.turns) {
      c.rotate({0, 0, degrees});
      game.step(1);
    }
    // A long thin bar: turned by 45 degrees it covers (1, 1), unturned it would cover (1.5, 0).
    c.add<eng::BoxCollider2D>().size = {4, 0.2f};
    game.step(1);
    EXPECT_EQ(physics().overlapPoint({1, 1}), &c);
    EXPECT_EQ(physics().overlapPoint({1.5f, 0}), nullptr);
    game.scene().destroy(c);
    game.step(1);
  }
}

TEST_F(PhysicsTurns, AKinematicCandyKeepsItsTurnWhenItMovesOrStartsToSimulate) {
  struct Case {
    const char* what;
    bool becomesDynamic;
  };
  for (const Case& k : {Case{"carried by its velocity", false}, Case{"made dynamic", true}}) {
    SCOPED_TRACE(k.what);
    eng::GameObject& c = candy("candy", {0, 5}, Body::Kinematic);
    game.step(1);
    c.rotate({0, 0, 30});
    game.step(1);
    if (k.becomesDynamic) {
      rb(c).setBodyType(eng::BodyType::Dynamic);
      rb(c).setGravityScale(0);
    }
    rb(c).setVelocity({1, 0});
    game.step(30);
    EXPECT_NEAR(c.position().x, 0.5f, 1e-3f) << "it moved";
    EXPECT_NEAR(c.eulerAngles().z, 30.0f, 1e-3f) << "and kept the turn";
    game.scene().destroy(c);
    game.step(1);
  }
}

}  // namespace
