// Bodies: forces, mass and gravity, sleeping and waking, displacement of bodies and their
// parents, facing turns, and the run-time layer collision matrix.
#include "tests/engine/physics_fixture.h"

namespace physics_test {
namespace {

using Strings = std::vector<std::string>;
using PhysicsBodies = PhysicsFixture;

// Frame time behind the velocity checks: one step under a force F on a mass m adds F / m * kDt to
// the velocity.
constexpr float kDt = 1.0f / 60.0f;

TEST_F(PhysicsBodies, ForceIsIntegratedOnceWithTheSetMassNotTheDensity) {
  eng::GameObject& puck = box("puck", {0, 0}, {1, 1}, Body::Dynamic);
  // On a 1 by 1 box this density would make a mass of 7, and the push below would give 10 / 7 *
  // kDt instead of 10 / 2 * kDt, so the checks can tell which mass was used.
  puck.get<eng::BoxCollider2D>()->density = 7;
  eng::Rigidbody2D& body = rb(puck);
  body.setGravityScale(0);
  body.setMass(2);  // before its start, as a behaviour listed first would
  game.step();
  EXPECT_FLOAT_EQ(body.mass(), 2);
  // Forces added before a step sum up: together these two must give about 0.083 in x and -0.033 in
  // y.
  body.addForce({10, 0});
  body.addForce({0, -4});
  game.step();
  const eng::Vec2 v = body.velocity();
  EXPECT_NEAR(v.x, 10.0f / 2 * kDt, 1e-6);
  EXPECT_NEAR(v.y, -4.0f / 2 * kDt, 1e-6);
  // A force acts for one step only. Were it kept, x would grow to six times its value over these
  // five steps; without gravity it must hold instead.
  game.step(5);
  EXPECT_NEAR(body.velocity().x, v.x, 1e-6);
  EXPECT_NEAR(body.velocity().y, v.y, 1e-6);
}

TEST_F(PhysicsBodies, GravityScalesAndAMassOfZeroWithoutGravityHangsStill) {
  struct Case {
    float gravityScale;
    float mass;
    float vy;  // after one step
  };
  // A mass of 0 with gravity falls just as a mass of 1 does, while a gravity scale of 0 keeps a
  // body still whatever its mass. A vy of 0 also selects the hanging check further down.
  for (const Case c : {Case{1, 1, -9.81f * kDt}, Case{4, 1, -4 * 9.81f * kDt}, Case{1, 0, -9.81f * kDt},
                       Case{0, 0, 0}, Case{0, 3, 0}}) {
    SCOPED_TRACE("gravity scale " + std::to_string(c.gravityScale) + ", mass " + std::to_string(c.mass));
    test::TestGame local;
    eng::GameObject& egg = local.make("egg", "Untagged", {0, 5, 0});
    auto& body = egg.add<eng::Rigidbody2D>();
    egg.add<eng::CircleCollider2D>().radius = 0.2f;
    body.initialGravityScale = c.gravityScale;
    body.initialMass = c.mass;
    local.step();
    EXPECT_NEAR(body.velocity().y, c.vy, 1e-5);
    EXPECT_FLOAT_EQ(body.mass(), c.mass);
    local.step(59);
    if (c.vy == 0) {
      // Compared exactly, as a body that hangs must not drift even slightly in a second.
      EXPECT_EQ(egg.position(), (eng::Vec3{0, 5, 0}));
    } else {
      EXPECT_LT(egg.position().y, 5.0f);
    }
  }
}

TEST_F(PhysicsBodies, SleepingBodyWakesWhenDisplacedOrPushed) {
  box("floor", {0, 0}, {10, 1});
  eng::GameObject& crate = box("crate", {0, 1.2f}, {1, 1}, Body::Dynamic);
  // The crate drops 0.2 and rests with its centre at 1.0 (floor top 0.5 plus half its height),
  // then has the rest of two seconds to fall asleep.
  game.step(120);
  ASSERT_FALSE(rb(crate).isAwake());

  crate.setPosition({0, 3, 0});
  // Checked before any step: the displacement itself must wake the body.
  EXPECT_TRUE(rb(crate).isAwake());
  // Falling 2 units takes about 0.64 seconds, some 38 steps; the others let the crate settle.
  game.step(90);
  EXPECT_NEAR(crate.position().y, 1.0f, 0.03f);  // fell back down

  game.step(120);
  ASSERT_FALSE(rb(crate).isAwake());
  rb(crate).addForce({0, 2000});
  EXPECT_TRUE(rb(crate).isAwake());
  game.step();
  EXPECT_GT(rb(crate).velocity().y, 0.0f);
}

// A kinematic block carried by displacement sleeps while nothing is near it; coming up to a
// crate that fell asleep, it still wakes and pushes it.
TEST_F(PhysicsBodies, CarriedKinematicFromFarAwayPushesASleepingCrate) {
  box("floor", {0, 0}, {40, 1});
  eng::GameObject& crate = box("crate", {10, 1.2f}, {1, 1}, Body::Dynamic);
  // The block's bottom is at 0.85, clear of the floor top at 0.5, so it touches nothing on its
  // way, yet it overlaps the crate's height of 0.5 to 1.5.
  eng::GameObject& block = box("block", {-10, 1.6f}, {1, 1.5f}, Body::Kinematic);
  game.step(120);
  ASSERT_FALSE(rb(crate).isAwake());
  block.add<Mover>().perFrame = {0.05f, 0, 0};
  game.step(120);  // 6 units: still far from the crate
  EXPECT_FALSE(rb(crate).isAwake());
  EXPECT_EQ(count("crate collision enter block", take()), 0);
  game.step(300);  // 15 more: it reaches the crate at x 9 and goes on
  // One enter for the whole push of about 40 steps: the contact must not break and begin again
  // while the crate is shoved along.
  EXPECT_EQ(count("crate collision enter block", take()), 1);
  EXPECT_GT(crate.position().x, 11.0f);
  EXPECT_GT(crate.position().x, block.position().x);
}

// A falling platform drops away by displacement under a girl who stood still long enough
// to fall asleep.
TEST_F(PhysicsBodies, SleepingBodyFallsWhenItsSupportIsDisplacedAway) {
  for (const Body support : {Body::None, Body::Kinematic}) {
    SCOPED_TRACE(bodyName(support));
    test::TestGame local;
    eng::GameObject& platform = local.make("platform", "Untagged", {0, 0, 0});
    if (support == Body::Kinematic) platform.add<eng::Rigidbody2D>().type = "kinematic";
    platform.add<eng::BoxCollider2D>().size = {4, 0.5f};
    eng::GameObject& girl = local.make("girl", "Untagged", {0, 1, 0});
    auto& body = girl.add<eng::Rigidbody2D>();
    girl.add<eng::BoxCollider2D>();
    local.step(120);
    ASSERT_FALSE(body.isAwake());
    platform.add<Mover>().perFrame = {0, -0.05f, 0};
    // The platform sinks 1.5 in these steps, faster at first than a free fall, so the girl loses
    // contact. She falls about 1.2 in that half second, past the one unit asked for below her
    // resting height of 0.75.
    local.step(30);
    EXPECT_TRUE(body.isAwake());
    EXPECT_LT(girl.position().y, 0.75f - 1.0f);
  }
}

TEST_F(PhysicsBodies, ChildBodyFollowsItsKinematicParentMovedByDisplacement) {
  eng::GameObject& platform = box("platform", {0, 0}, {4, 0.5f}, Body::Kinematic);
  eng::GameObject& child = box("child", {1, 2}, {0.5f, 0.5f}, Body::Dynamic);
  // Without gravity, only the parent can move the child.
  rb(child).setGravityScale(0);
  child.setParent(&platform);
  game.step();
  platform.setPosition({3, 0, 0});
  // The child keeps its distance of 1 from the platform, so 3 + 1 = 4, and this holds before any
  // step has run.
  EXPECT_EQ(child.position(), (eng::Vec3{4, 2, 0}));
  // Stepping must not bring the child back to where its body was before the parent moved.
  game.step(3);
  EXPECT_NEAR(child.position().x, 4, 1e-4);
  EXPECT_NEAR(child.position().y, 2, 1e-4);
  // The body is there too, not only the object.
  EXPECT_EQ(physics().overlapPoint({4, 2}), &child);
  EXPECT_EQ(physics().overlapPoint({1, 2}), nullptr);
}

TEST_F(PhysicsBodies, RiderParentedToAMovingPlatformIsCarriedAndKeepsTouching) {
  eng::GameObject& platform = box("platform", {0, 0}, {4, 0.5f}, Body::Kinematic);
  eng::GameObject& rider = box("rider", {0, 1}, {1, 1}, Body::Dynamic);
  game.step(40);
  ASSERT_NEAR(rider.position().y, 0.75f, 0.03f);
  // Drops the landing, so the counts below cover the ride alone.
  take();
  rider.setParent(&platform);
  platform.add<Mover>().perFrame = {0.05f, 0, 0};
  game.step(60);
  // 60 frames of 0.05 make 3; the tolerance also accepts a rider one frame behind.
  EXPECT_NEAR(rider.position().x, 2.95f, 0.06f);
  EXPECT_NEAR(rider.position().y, 0.75f, 0.03f);
  const Strings frames = take();
  EXPECT_EQ(count("rider collision stay platform", frames), 60);
  EXPECT_EQ(count("rider collision exit platform", frames), 0);
}

TEST_F(PhysicsBodies, FacingTurnMirrorsTheColliderButLeavesTheBodyAlone) {
  box("floor", {0, 0}, {10, 1});
  eng::GameObject& girl = box("girl", {0, 1.2f}, {1, 1}, Body::Dynamic);
  auto& nose = girl.add<eng::CircleCollider2D>();  // a second collider ahead of her
  nose.radius = 0.1f;
  // The nose spans x 0.7 to 0.9, beyond the box's edge at 0.5, so a point at 0.8 can only hit the
  // nose.
  nose.offset = {0.8f, 0};
  game.step(40);
  take();
  const eng::Vec3 before = girl.position();
  EXPECT_EQ(physics().overlapPoint({0.8f, before.y}), &girl);

  girl.setEulerAngles({0, 180, 0});
  game.step(10);
  // Ten steps with one stay each for the girl and the floor make 20 entries; a contact that ended
  // and began again would change the number.
  EXPECT_TRUE(take().size() == 20u) << "only stays, no new contact";
  EXPECT_NEAR(girl.position().x, before.x, 1e-3);
  EXPECT_NEAR(girl.position().y, before.y, 1e-3);
  EXPECT_EQ(girl.eulerAngles().z, 0.0f);
  EXPECT_EQ(physics().overlapPoint({-0.8f, before.y}), &girl);
  EXPECT_EQ(physics().overlapPoint({0.8f, before.y}), nullptr);
}

class PhysicsLayers : public PhysicsFixture {
 protected:
  const int player = eng::layerIndex("Player");
  const int platformLayer = eng::layerIndex("Platform");
};

TEST_F(PhysicsLayers, RisingThroughAPlatformWhileOffAndLandingWhenBackOn) {
  eng::GameObject& platform = box("platform", {0, 3}, {4, 0.5f});
  platform.setLayer(platformLayer);
  eng::GameObject& girl = box("girl", {0, 0}, {1, 1}, Body::Dynamic);
  girl.setLayer(player);
  // At 12 units a second she rises about 7.3, well past the platform's top at 3.25, and is back
  // down on it within the 240 steps.
  rb(girl).setVelocity({0, 12});
  float highest = 0;
  bool landedWhileRising = false;
  for (int i = 0; i < 240; ++i) {
    // As the girl's controller does every frame, mostly with the same value.
    physics().setLayerCollision(player, platformLayer, rb(girl).velocity().y <= 0);
    game.step();
    highest = std::max(highest, girl.position().y);
    if (rb(girl).velocity().y > 0 && !log.empty()) landedWhileRising = true;
  }
  EXPECT_FALSE(landedWhileRising);
  EXPECT_GT(highest, 5.0f);  // went through the platform
  EXPECT_NEAR(girl.position().y, 3.25f + 0.5f, 0.03f);  // and stands on it
  // The log is never emptied here, so this also shows that setting the same value each frame does
  // not restart the contact.
  EXPECT_EQ(count("girl collision enter platform", log), 1);
  EXPECT_TRUE(physics().layerCollision(player, platformLayer));
  // The matrix is symmetric: set with the layers in one order, it reads the same in the other.
  EXPECT_TRUE(physics().layerCollision(platformLayer, player));
}

TEST_F(PhysicsLayers, SwitchingOffTakesEffectOnAContactAtOnce) {
  struct Case {
    const char* name;
    bool byMatrix;  // else by moving the body onto a layer that does not collide
  };
  for (const Case c : {Case{"matrix switched off", true}, Case{"layer changed", false}}) {
    SCOPED_TRACE(c.name);
    test::TestGame local;
    std::vector<std::string> entries;
    eng::GameObject& platform = local.make("platform", "Untagged", {0, 0, 0});
    platform.add<eng::BoxCollider2D>().size = {4, 0.5f};
    platform.setLayer(platformLayer);
    eng::GameObject& girl = local.make("girl", "Untagged", {0, 1, 0});
    girl.add<eng::Rigidbody2D>();
    girl.add<eng::BoxCollider2D>();
    girl.add<ContactRecorder>().log = &entries;
    girl.setLayer(player);
    eng::PhysicsWorld& world = local.scene().physics();
    if (!c.byMatrix) {
      // In this case the pair is off from the start, and she first lands on layer 0, which still
      // collides with the platform.
      girl.setLayer(0);
      world.setLayerCollision(player, platformLayer, false);
    }
    local.step(40);
    ASSERT_NEAR(girl.position().y, 0.75f, 0.03f);
    entries.clear();
    if (c.byMatrix) world.setLayerCollision(player, platformLayer, false);
    else girl.setLayer(player);
    local.step();
    // The exit comes in the very next step and without a stay beside it. The platform has no
    // recorder, so only the girl's entry appears.
    EXPECT_EQ(entries, (Strings{"girl collision exit platform"}));
    local.step(60);
    EXPECT_LT(girl.position().y, -2.0f);
  }
}

TEST_F(PhysicsLayers, NamesGetIndicesOnFirstUse) {
  EXPECT_EQ(eng::layerIndex("Default"), 0);
  // An empty name stands for the default layer.
  EXPECT_EQ(eng::layerIndex(""), 0);
  const int a = eng::layerIndex("PhysicsLayersTestA");
  EXPECT_GT(a, 0);
  EXPECT_EQ(eng::layerIndex("PhysicsLayersTestA"), a);
  EXPECT_EQ(eng::layerName(a), "PhysicsLayersTestA");
  // A mask has one bit per layer index: were a equal to 3, this would be 1 | 8 = 9.
  EXPECT_EQ(eng::layerMask({"Default", "PhysicsLayersTestA"}), 1u | (1u << a));
}

}  // namespace
}  // namespace physics_test
