// Transforms and who hears of them: a set to the value an object holds already tells no
// listener (movers set their facing every step), every real change does, and the cached
// rotations, matrices and axes follow each kind of change.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/engine/physics_fixture.h"

namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

// Counts what its object tells the listeners of its transform (the bodies listen the same way).
class TransformEar : public eng::Component {
 public:
  static constexpr const char* kClassName = "TransformEar";
  void onTransformChanged() override { ++told; }
  int told = 0;
};

TransformEar& ear(GameObject& o) {
  auto& e = o.add<TransformEar>();
  o.addTransformListener(&e);
  return e;
}

struct CoreTransform : ::testing::Test {
  test::TestGame game;
};

TEST_F(CoreTransform, ASetToTheHeldValueTellsNobodyAndAnyOtherSetTells) {
  // Starts at (0, 3, 0), facing left, scale 1, layer 0.
  const float tiny = std::nextafter(180.0f, 200.0f);
  struct Case {
    const char* what;
    std::function<void(GameObject&)> apply;
    int told;
  };
  const Case cases[] = {
      {"same position", [](GameObject& o) { o.setPosition({0, 3, 0}); }, 0},
      {"same local position", [](GameObject& o) { o.setLocalPosition({0, 3, 0}); }, 0},
      {"same facing", [](GameObject& o) { o.setEulerAngles({0, 180, 0}); }, 0},
      {"same local facing", [](GameObject& o) { o.setLocalEulerAngles({0, 180, 0}); }, 0},
      {"same scale", [](GameObject& o) { o.setLocalScale({1, 1, 1}); }, 0},
      {"same layer", [](GameObject& o) { o.setLayer(0); }, 0},
      {"no turn", [](GameObject& o) { o.rotate({0, 0, 0}); }, 0},
      {"no move along its axes", [](GameObject& o) { o.translate({0, 0, 0}); }, 0},
      {"no move in world axes", [](GameObject& o) { o.translateWorld({0, 0, 0}); }, 0},
      {"-0 in place of 0", [](GameObject& o) { o.setPosition({-0.0f, 3, 0}); }, 1},
      {"the smallest step of x", [](GameObject& o) { o.setPosition({std::nextafter(0.0f, 1.0f), 3, 0}); }, 1},
      {"a facing a hair off", [tiny](GameObject& o) { o.setEulerAngles({0, tiny, 0}); }, 1},
      {"facing right", [](GameObject& o) { o.setEulerAngles({0, 0, 0}); }, 1},
      {"mirrored scale", [](GameObject& o) { o.setLocalScale({-1, 1, 1}); }, 1},
      {"another layer", [](GameObject& o) { o.setLayer(3); }, 1},
      {"a turn", [](GameObject& o) { o.rotate({0, 0, 5}); }, 1},
      {"a step forward", [](GameObject& o) { o.translate({0.25f, 0, 0}); }, 1},
      {"away and back in one step",
       [](GameObject& o) {
         o.setPosition({1, 3, 0});
         o.setPosition({0, 3, 0});
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& o = game.make("mover", "Untagged", {0, 3, 0});
    o.setEulerAngles({0, 180, 0});
    GameObject& child = game.make("rider");
    child.setParent(&o);
    child.setLocalPosition({1, 0, 0});
    TransformEar& own = ear(o);
    TransformEar& below = ear(child);
    c.apply(o);
    EXPECT_EQ(own.told, c.told);
    EXPECT_EQ(below.told, c.told) << "a child hears what its parent hears";
    game.scene().destroy(o);
    game.scene().processRemovals();
  }
}

// The world matrix of `o` worked out again from the values alone, on objects never read before.
eng::Affine2 fromValues(const GameObject& o, test::TestGame& game) {
  GameObject& l = game.make("values of " + o.name());
  l.setLocalEulerAngles(o.localEulerAngles());
  l.setLocalScale(o.localScale());
  l.setLocalPosition(o.localPosition());
  const eng::Affine2 m = l.worldMatrix();
  if (o.parent() == nullptr) return m;
  const eng::Affine2 p = fromValues(*o.parent(), game);
  return {p.a * m.a + p.c * m.b, p.b * m.a + p.d * m.b, p.a * m.c + p.c * m.d, p.b * m.c + p.d * m.d, p.apply(m.t)};
}

// Every cache read just before a change must read as the values say after it.
TEST_F(CoreTransform, CachedRotationMatrixAndAxesFollowEveryKindOfChange) {
  struct Pair {
    GameObject* parent;
    GameObject* child;
  };
  struct Change {
    const char* what;
    void (*apply)(Pair&);
  };
  const Change changes[] = {
      {"the parent moves", [](Pair& p) { p.parent->setPosition({-3, 4, 0}); }},
      {"the parent faces left", [](Pair& p) { p.parent->setEulerAngles({0, 180, 0}); }},
      {"the parent turns about z", [](Pair& p) { p.parent->rotate({0, 0, 25}); }},
      {"the parent is scaled", [](Pair& p) { p.parent->setLocalScale({2, 0.5f, 1}); }},
      {"the parent steps along its axes", [](Pair& p) { p.parent->translate({1, -1, 0}); }},
      {"the child's world facing is set", [](Pair& p) { p.child->setEulerAngles({0, 180, 30}); }},
      {"the child turns", [](Pair& p) { p.child->rotate({0, 0, -40}); }},
      {"the child is scaled", [](Pair& p) { p.child->setLocalScale({3, 1, 1}); }},
      {"the child steps along its axes", [](Pair& p) { p.child->translate({1, 1, 0}); }},
      {"physics carries the parent", [](Pair& p) { p.parent->setPoseFromPhysics({5, -1}, 12); }},
      {"the parent goes under a scaled grandparent where it stands",
       [](Pair& p) {
         // At the origin and unturned, the parent's local position comes out as it was.
         GameObject& grand = p.parent->scene().createObject("grandparent");
         grand.setLocalScale({2, 2, 1});
         p.parent->setPosition({0, 0, 0});
         (void)p.child->worldMatrix();  // cached with the parent at the origin
         p.parent->setParent(&grand);
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    Pair pair{&game.make("parent", "Untagged", {2, 1, 0}), &game.make("child")};
    pair.child->setParent(pair.parent);
    pair.child->setLocalPosition({1, 0.5f, 0});
    pair.child->setLocalEulerAngles({0, 0, 10});
    // Read every cache first, so a stale copy would show.
    (void)pair.child->worldMatrix();
    (void)pair.child->right();
    (void)pair.child->up();
    (void)pair.parent->right();
    (void)pair.parent->worldMatrix();
    change.apply(pair);

    const eng::Affine2 got = pair.child->worldMatrix(), want = fromValues(*pair.child, game);
    EXPECT_NEAR(got.a, want.a, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_NEAR(got.c, want.c, 1e-5f);
    EXPECT_NEAR(got.d, want.d, 1e-5f);
    EXPECT_NEAR(got.t.x, want.t.x, 1e-5f);
    EXPECT_NEAR(got.t.y, want.t.y, 1e-5f);
    EXPECT_NEAR(pair.child->position().x, want.t.x, 1e-5f);
    EXPECT_NEAR(pair.child->position().y, want.t.y, 1e-5f);
    // Its axes: those of a top-level object turned by its world Euler angles.
    GameObject& turned = game.make("turned");
    turned.setEulerAngles(pair.child->eulerAngles());
    EXPECT_EQ(pair.child->right(), turned.right());
    EXPECT_EQ(pair.child->up(), turned.up());
    GameObject& turnedLikeParent = game.make("turned like the parent");
    turnedLikeParent.setEulerAngles(pair.parent->eulerAngles());
    EXPECT_EQ(pair.parent->right(), turnedLikeParent.right());
    EXPECT_EQ(pair.parent->up(), turnedLikeParent.up());
  }
}

class CoreTransformBodies : public physics_test::PhysicsFixture {};

// Sets its facing every frame step, left for 30 steps and then right, and steps forward.
class FacingWalker : public eng::Component {
 public:
  static constexpr const char* kClassName = "FacingWalker";
  void update() override {
    object().setEulerAngles(right_ ? Vec3{0, 0, 0} : Vec3{0, 180, 0});
    if (++steps_ == 30) right_ = true;
    object().translate({0.1f, 0, 0});
  }

 private:
  bool right_ = false;
  int steps_ = 0;
};

// Put under a scaled parent where it stands, an object keeps its local position: its body
// must still take the new size.
TEST_F(CoreTransformBodies, ABodyPutUnderAScaledParentWhereItStandsTakesTheSize) {
  GameObject& crate = box("crate", {0, 0}, {1, 1}, physics_test::Body::Static);
  GameObject& big = game.make("big");
  big.setLocalScale({3, 3, 1});
  game.step(1);
  EXPECT_EQ(physics().overlapPoint({1.2f, 0}), nullptr);
  crate.setParent(&big);
  EXPECT_EQ(crate.localPosition(), (Vec3{0, 0, 0}));
  EXPECT_EQ(physics().overlapPoint({1.2f, 0}), &crate) << "the box is three units wide now";
}

// A mover that sets its facing every step and steps forward: only the steps reach the body.
TEST_F(CoreTransformBodies, AFacingSetAgainEveryStepLeavesTheBodyWhereTheMoverIs) {
  GameObject& bat = box("bat", {0, 5}, {0.5f, 0.5f}, physics_test::Body::Kinematic);
  bat.add<FacingWalker>();
  game.step(30);  // 30 steps left
  EXPECT_NEAR(bat.position().x, -3.0f, 1e-4f);
  EXPECT_EQ(physics().overlapPoint({-3.0f, 5}), &bat);
  game.step(10);  // turned: 10 steps right
  EXPECT_NEAR(bat.position().x, -2.0f, 1e-4f);
  EXPECT_EQ(physics().overlapPoint({-2.0f, 5}), &bat);
  EXPECT_EQ(physics().overlapPoint({-3.0f, 5}), nullptr);
}

}  // namespace
