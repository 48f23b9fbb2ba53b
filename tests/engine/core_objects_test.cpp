// Scene objects: transforms and parents, finding, creating from templates and removing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/object_desc.h"
#include "engine/core/scene.h"
#include "tests/engine/core_probe.h"
#include "tests/support/test_game.h"

namespace {

using coretest::events;
using coretest::Probe;
using eng::Vec2;
using eng::Vec3;

::testing::AssertionResult near(Vec3 actual, Vec3 expected) {
  // The margin is absolute and applies to each coordinate on its own. World positions come out of
  // rotations and matrix products in float, so exact comparison would fail on rounding. A NaN
  // coordinate fails the check, because a comparison with NaN is false.
  const auto close = [](float a, float b) { return std::fabs(a - b) <= 1e-4f; };
  if (close(actual.x, expected.x) && close(actual.y, expected.y) && close(actual.z, expected.z)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// The event list is one static shared by the whole test program, so the constructor empties it
// before each test. GoogleTest builds a new fixture per test, which also gives each one its own
// game.
struct CoreObjects : ::testing::Test {
  CoreObjects() { events().clear(); }
  test::TestGame game;
};

TEST_F(CoreObjects, FacingLeftMirrorsTheRightAxisAndTranslateFollowsIt) {
  eng::GameObject& o = game.make("walker");
  EXPECT_EQ(o.right(), (Vec2{1, 0}));
  EXPECT_EQ(o.up(), (Vec2{0, 1}));
  o.translate({2, 0, 0});
  EXPECT_TRUE(near(o.position(), {2, 0, 0}));

  o.setEulerAngles({0, 180, 0});
  EXPECT_EQ(o.right(), (Vec2{-1, 0})) << "exactly, not off by a rounding error";
  EXPECT_EQ(o.up(), (Vec2{0, 1}));
  o.translate({3, 1, 0});  // along its own axes: forward is left now
  // Three units forward along the mirrored axis take x from 2 to -1, while y still goes up by 1.
  EXPECT_TRUE(near(o.position(), {-1, 1, 0}));
  // World axes ignore the facing, so x rises from -1 to 2.
  o.translateWorld({3, 0, 0});
  EXPECT_TRUE(near(o.position(), {2, 1, 0}));

  o.setEulerAngles({0, 0, 90});
  EXPECT_EQ(o.right(), (Vec2{0, 1}));
  EXPECT_EQ(o.up(), (Vec2{-1, 0}));
  // Turns add up: 90 and 90 about z give 180. The right axis then equals that of an object facing
  // left, so the Euler angles are checked as well to tell the two poses apart.
  o.rotate({0, 0, 90});
  EXPECT_EQ(o.right(), (Vec2{-1, 0}));
  EXPECT_TRUE(near(o.eulerAngles(), {0, 0, 180}));
}

TEST_F(CoreObjects, AChildFollowsItsParentAndKeepsItsWorldPoseWhenLeft) {
  eng::GameObject& platform = game.make("platform", "Untagged", {10, 0, 0});
  eng::GameObject& rider = game.make("rider", "Untagged", {12, 1, 0});
  rider.setParent(&platform);
  EXPECT_TRUE(near(rider.position(), {12, 1, 0})) << "parenting keeps the world position";
  // The local position is the world position less the parent's: 12 - 10 and 1 - 0.
  EXPECT_TRUE(near(rider.localPosition(), {2, 1, 0}));

  platform.setPosition({20, 5, 0});
  EXPECT_TRUE(near(rider.position(), {22, 6, 0}));
  platform.translate({1, 0, 0});
  EXPECT_TRUE(near(rider.position(), {23, 6, 0}));

  platform.setEulerAngles({0, 180, 0});  // a turned parent mirrors its children
  // The platform stands at (21, 5) after its step. Its half turn about y negates the rider's x
  // offset of 2 and leaves the y offset of 1, which gives (19, 6).
  EXPECT_TRUE(near(rider.position(), {19, 6, 0}));
  EXPECT_TRUE(near(rider.eulerAngles(), {0, 180, 0}));
  EXPECT_EQ(rider.right(), (Vec2{-1, 0}));

  platform.setEulerAngles({0, 0, 0});
  platform.setLocalScale({2, 2, 1});
  // With the platform unturned again, the offset (2, 1) doubles to (4, 2), and (21, 5) plus that
  // is (25, 7).
  EXPECT_TRUE(near(rider.position(), {25, 7, 0})) << "the parent's scale stretches the offset";

  rider.setParent(nullptr);
  EXPECT_TRUE(near(rider.position(), {25, 7, 0})) << "leaving keeps the world position";
  platform.setPosition({0, 0, 0});
  EXPECT_TRUE(near(rider.position(), {25, 7, 0})) << "and the old parent no longer moves it";
  // The link has two ends: clearing the rider's parent must also take the rider out of the
  // parent's list.
  EXPECT_TRUE(platform.children().empty());
}

// Objects keep their world matrix until they or an object above them change: after every kind
// of change above it, a child read before the change reads what a chain never read before does.
TEST_F(CoreObjects, ACachedWorldPoseFollowsEveryChangeAbove) {
  struct Chain {
    eng::GameObject* top;
    eng::GameObject* middle;
    eng::GameObject* child;
  };
  // Parents are set before the local positions. Parenting keeps the world pose and works out the
  // local one again, so a local position set earlier could be overwritten.
  const auto chain = [this](const std::string& prefix) {
    Chain c{&game.make(prefix + "top"), &game.make(prefix + "middle"), &game.make(prefix + "child")};
    c.middle->setParent(c.top);
    c.child->setParent(c.middle);
    c.middle->setLocalPosition({1, 0, 0});
    c.child->setLocalPosition({0.5f, 2, 0});
    return c;
  };
  // Only local values are copied. The fresh chain therefore has to work out its world matrix from
  // them and cannot take over a stale one from the chain under test.
  const auto copyOf = [&chain](const Chain& from) {
    Chain fresh = chain("fresh ");
    // The first pair names its type so that the other two braces can be read as the same type.
    for (auto [src, dst] : {std::pair{from.top, fresh.top}, {from.middle, fresh.middle}, {from.child, fresh.child}}) {
      dst->setLocalPosition(src->localPosition());
      dst->setLocalEulerAngles(src->localEulerAngles());
      dst->setLocalScale(src->localScale());
    }
    return fresh;
  };
  struct Change {
    const char* what;
    void (*apply)(Chain&);
  };
  // The changes pile up, because one cached chain goes through the whole table. The top is already
  // at (4, -2) when it turns to face left, for example, so reordering the rows changes the poses
  // that get compared.
  const Change changes[] = {
      {"the top moves", [](Chain& c) { c.top->setPosition({4, -2, 0}); }},
      {"the top faces left", [](Chain& c) { c.top->setEulerAngles({0, 180, 0}); }},
      {"the middle turns", [](Chain& c) { c.middle->rotate({0, 0, 30}); }},
      {"the middle stretches", [](Chain& c) { c.middle->setLocalScale({2, 0.5f, 1}); }},
      {"physics moves and turns the top", [](Chain& c) { c.top->setPoseFromPhysics({3, 7}, 15); }},
      {"the top is translated along its axes", [](Chain& c) { c.top->translate({1, 1, 0}); }},
  };
  Chain cached = chain("cached ");
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    (void)cached.child->worldMatrix();  // read before the change, so a stale copy would show
    (void)cached.child->right();
    change.apply(cached);
    // The comparison chain is built after the change, so it holds the changed local values and has
    // not been through the reads above.
    const Chain fresh = copyOf(cached);
    const eng::Affine2 got = cached.child->worldMatrix(), want = fresh.child->worldMatrix();
    // Equality is exact here, without a margin: both chains hold the same local values and should
    // go through the same arithmetic, so any difference points to a stale matrix.
    EXPECT_EQ(got.a, want.a);
    EXPECT_EQ(got.b, want.b);
    EXPECT_EQ(got.c, want.c);
    EXPECT_EQ(got.d, want.d);
    EXPECT_EQ(got.t, want.t);
    EXPECT_TRUE(near(cached.child->position(), fresh.child->position()));
    EXPECT_EQ(cached.child->right(), fresh.child->right());
  }
}

TEST_F(CoreObjects, FindsByTagAndNameOnlyActiveLiveObjects) {
  eng::GameObject& a = game.make("enemy-a", "Enemy");
  eng::GameObject& b = game.make("enemy-b", "Enemy");
  eng::GameObject& hidden = game.make("enemy-c", "Enemy");
  hidden.setActive(false);
  eng::GameObject& holder = game.make("holder");
  eng::GameObject& inner = game.make("inner", "Enemy");
  inner.setParent(&holder);
  // The inner object keeps its own active flag. Switching off its holder alone must be enough to
  // hide it from the searches.
  holder.setActive(false);

  eng::Scene& scene = game.scene();
  EXPECT_EQ(scene.findWithTag("Enemy"), &a) << "the first in creation order";
  EXPECT_EQ(scene.find("enemy-b"), &b);
  EXPECT_EQ(scene.find("enemy-c"), nullptr) << "inactive objects are not found";
  EXPECT_EQ(scene.find("inner"), nullptr) << "nor objects under an inactive parent";
  EXPECT_EQ(scene.findAllWithTag("Enemy"), (std::vector<eng::GameObject*>{&a, &b}));
  EXPECT_EQ(scene.findWithTag("enemy"), nullptr) << "tags are case-sensitive";

  scene.destroy(a);
  EXPECT_EQ(scene.findWithTag("Enemy"), &a) << "removal waits for the end of the frame step";
  // The end of this step carries out the removal, and from here on the reference `a` must not be
  // used.
  game.step();
  EXPECT_EQ(scene.findWithTag("Enemy"), &b);
}

// A template made in code: a root with a probe and one child with a probe.
eng::ObjectDesc probeTemplate(const std::string& label) {
  eng::ObjectDesc root;
  root.id = 1;
  root.name = label;
  root.tag = "Ovo";
  eng::ComponentDesc probe{&eng::classInfo<Probe>(), {}};
  // Fields are given as pairs of field description and value. The lookup returns null for a name
  // the class does not describe, so the name must match exactly.
  probe.fields.emplace_back(eng::classInfo<Probe>().field("label"), std::string(label));
  root.components.push_back(probe);
  eng::ObjectDesc child;
  child.id = 2;
  child.name = label + "-child";
  child.position = {0.5f, 0, 0};
  eng::ComponentDesc childProbe{&eng::classInfo<Probe>(), {}};
  childProbe.fields.emplace_back(eng::classInfo<Probe>().field("label"), std::string(label + "-child"));
  // The link names the root by its id inside the template, which is 1. That id is turned into a
  // real object when a copy is made, so two copies do not point at each other's root.
  childProbe.fields.emplace_back(eng::classInfo<Probe>().field("target"), eng::ObjectLink{1, {}});
  child.components.push_back(childProbe);
  root.children.push_back(child);
  return root;
}

TEST_F(CoreObjects, ACopyStartsAtOnceAndRunsItsFirstFrameStepInTheNextStep) {
  const eng::ObjectDesc egg = probeTemplate("egg");
  eng::GameObject& hen = game.make("hen", "Galinha", {3, 2, 0});
  hen.setEulerAngles({0, 180, 0});
  Probe& henProbe = hen.add<Probe>();
  henProbe.label = "hen";
  eng::GameObject* made = nullptr;
  henProbe.onUpdate = [&](Probe& self) {
    // The hen's update runs in each step, so without this guard the second step would lay another
    // egg and its events would spoil the second list.
    if (made != nullptr) return;
    const Vec3 at = self.object().position();
    made = self.scene().instantiate(egg, {at.x, at.y, 0}, self.object().eulerAngles());
    events().push_back("instantiate returned");
  };
  game.step();
  ASSERT_NE(made, nullptr);
  // Both starts come before the return marker, so the caller gets a copy that has already started.
  // No egg update follows, although the copy was made in the middle of a step.
  EXPECT_EQ(events(), (std::vector<std::string>{"hen.start", "hen.update", "egg.start", "egg-child.start",
                                                "instantiate returned"}));
  EXPECT_TRUE(near(made->position(), {3, 2, 0}));
  EXPECT_TRUE(near(made->eulerAngles(), {0, 180, 0}));
  ASSERT_EQ(made->children().size(), 1u);
  eng::GameObject* child = made->children()[0];
  // The template puts the child 0.5 to the right. Facing left, that becomes 3 - 0.5 = 2.5.
  EXPECT_TRUE(near(child->position(), {2.5f, 2, 0})) << "the child's offset turns with the copy";
  EXPECT_EQ(child->get<Probe>()->target.get(), made) << "links inside the template point into the copy";
  EXPECT_EQ(made->tag(), "Ovo");

  events().clear();
  game.step();
  EXPECT_EQ(events(), (std::vector<std::string>{"hen.update", "egg.update", "egg-child.update"}));

  // Each copy is its own object.
  eng::GameObject* second = game.scene().instantiate(egg, {0, 0, 0}, {});
  EXPECT_NE(second, made);
  // Only the root of the template carries the tag, so two copies give two hits and their children
  // add none.
  EXPECT_EQ(game.scene().findAllWithTag("Ovo").size(), 2u);
}

TEST_F(CoreObjects, AMissingTemplateIsLoggedNotCrashed) {
  EXPECT_EQ(game.scene().instantiate(eng::Prefab{}, {0, 0, 0}, {}), nullptr);
  ASSERT_FALSE(game.log.captured().empty());
}

TEST_F(CoreObjects, RemovalHappensAtTheEndOfTheFrameStepAndTakesTheChildren) {
  eng::GameObject& parent = game.make("parent");
  Probe& p = parent.add<Probe>();
  p.label = "parent";
  eng::GameObject& child = game.make("child");
  child.setParent(&parent);
  Probe& c = child.add<Probe>();
  c.label = "child";
  eng::GameObject& later = game.make("later");
  Probe& l = later.add<Probe>();
  l.label = "later";
  // Refs are taken while both objects live, since they turn false on removal. The plain references
  // to the parent, the child and their probes may not be touched after that.
  const eng::ObjectRef parentRef = parent.ref(), childRef = child.ref();
  // The first object asks for the parent's removal during the step.
  p.onUpdate = [&](Probe& self) {
    // The probe raises its counter before it runs the callback, so the value 2 means the second
    // step. The first step is left for the starts, which are cleared from the list before the step
    // under test.
    if (self.updates == 2) self.scene().destroy(self.object());
  };
  game.step();
  events().clear();
  game.step();
  EXPECT_EQ(events(), (std::vector<std::string>{"parent.update", "child.update", "later.update", "child.remove",
                                                "parent.remove"}))
      << "everyone runs the step out; then the parent goes with its child";
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(game.scene().allObjects(), (std::vector<eng::GameObject*>{&later}));
  game.step();
  // The probe of the surviving object ran in all three steps, so removing two objects ahead of it
  // in the order made it miss none.
  EXPECT_EQ(l.updates, 3);
}

TEST_F(CoreObjects, DelayedRemovalTheEarliestRequestWinsAndRemovesOnce) {
  struct Case {
    const char* what;
    std::vector<float> delays;  // requested in this order, between two frame steps
    int stepsAlive;             // frame steps it lives through; it goes in the next one
  } cases[] = {
      // 30 steps of 1/60 s make half a second.
      {"one delay", {0.5f}, 29},
      {"a later request does not postpone", {0.2f, 1.0f}, 11},
      {"an earlier request brings it forward", {1.0f, 0.2f}, 11},
      {"now wins over later", {1.0f, 0.0f}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    eng::GameObject& o = game.make("temp");
    Probe& probe = o.add<Probe>();
    // This step is taken before the requests, so the delays count from here. A delay of 0.2 s is
    // 12 steps: the object lives through 11 and goes in the twelfth.
    game.step();  // started
    for (float d : c.delays) game.scene().destroy(o, d);
    const eng::ObjectRef ref = o.ref();
    for (int i = 0; i < c.stepsAlive; ++i) {
      game.step();
      ASSERT_TRUE(ref) << "gone too early, after " << i + 1 << " steps";
    }
    // The probe can still be read here because its object is alive. After the next step it is
    // gone, so the removals are counted from the event list instead.
    EXPECT_EQ(probe.removes, 0);
    game.step();
    EXPECT_FALSE(ref) << "gone in the frame step in which the delay has passed";
    // Eighty steps are about 1.33 s, longer than the longest delay of 1 s, so a leftover request
    // would have come due by then.
    for (int i = 0; i < 80; ++i) game.step();  // the other requests come and go
    EXPECT_EQ(std::count(events().begin(), events().end(), "probe.remove"), 1) << "removed once";
    events().clear();
  }
}

TEST_F(CoreObjects, TimeScaleZeroHoldsDelayedRemovals) {
  eng::GameObject& o = game.make("explosion");
  // The delay of 0.1 s is six steps at normal speed, and the hundred paused steps below must use
  // up none of it.
  game.scene().destroy(o, 0.1f);
  const eng::ObjectRef ref = o.ref();
  game.runtime.time().setTimeScale(0);
  game.step(100);
  EXPECT_TRUE(ref) << "paused game time does not pass";
  game.runtime.time().setTimeScale(1);
  game.step(6);
  EXPECT_FALSE(ref);
}

}  // namespace
