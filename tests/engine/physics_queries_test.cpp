// Line casts and point queries against layer masks.
#include <vector>

#include "tests/engine/physics_fixture.h"

namespace physics_test {
namespace {

class PhysicsQueries : public PhysicsFixture {
 protected:
  void SetUp() override {
    // Along the x axis: a wall on "Floor" at x = 2, a platform on "Platform" at x = 4 and a
    // trigger zone on "Floor" at x = 6, each 1 wide.
    box("wall", {2, 0}, {1, 1}).setLayer(floorLayer);
    box("ledge", {4, 0}, {1, 1}).setLayer(platformLayer);
    box("zone", {6, 0}, {1, 1}, Body::None, true).setLayer(floorLayer);
    // Off the axis: a ball on "Platform" at (8, 3), radius 0.5.
    eng::GameObject& ball = game.make("ball", "Untagged", {8, 3, 0});
    ball.add<eng::CircleCollider2D>().radius = 0.5f;
    ball.setLayer(platformLayer);
    game.step();
  }
  const int floorLayer = eng::layerIndex("Floor");
  const int platformLayer = eng::layerIndex("Platform");
  const std::uint32_t floorMask = 1u << floorLayer;
  const std::uint32_t platformMask = 1u << platformLayer;
};

TEST_F(PhysicsQueries, LinecastFindsTheFirstColliderOnTheMaskedLayers) {
  struct Case {
    const char* name;
    eng::Vec2 from, to;
    std::uint32_t mask;
    const char* hit;  // nullptr: no hit
    float x;          // of the hit point
  };
  const Case cases[] = {
      {"floor layer: the wall", {0, 0}, {10, 0}, floorMask, "wall", 1.5f},
      {"platform layer: past the wall", {0, 0}, {10, 0}, platformMask, "ledge", 3.5f},
      {"both: the nearest", {0, 0}, {10, 0}, floorMask | platformMask, "wall", 1.5f},
      {"backwards", {10, 0}, {0, 0}, floorMask, "zone", 6.5f},
      {"starting inside the wall: not the wall", {2, 0}, {10, 0}, floorMask, "zone", 5.5f},
      {"no layer", {0, 0}, {10, 0}, 0, nullptr, 0},
      {"too short", {0, 0}, {1, 0}, floorMask, nullptr, 0},
      {"zero length", {0, 0}, {0, 0}, floorMask, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hit = physics().linecast(c.from, c.to, c.mask);
    if (c.hit == nullptr) {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), c.hit);
    EXPECT_NEAR(hit->point.x, c.x, 1e-3);
    EXPECT_NEAR(hit->point.y, 0, 1e-3);
    EXPECT_NEAR(hit->fraction, (c.x - c.from.x) / (c.to.x - c.from.x), 1e-3);
    EXPECT_NEAR(hit->normal.x, c.to.x > c.from.x ? -1 : 1, 1e-3);
  }
}

// The yes-or-no question about a few segments must answer exactly as a closest-hit line cast
// per segment would: also where a line only touches a box, passes within the margin Box2D
// keeps around every shape, or starts inside one.
TEST_F(PhysicsQueries, AnyOnSegmentsAnswersAsALinecastPerSegment) {
  using Segment = eng::PhysicsWorld::Segment;
  const std::uint32_t both = floorMask | platformMask;
  struct Case {
    const char* name;
    std::vector<Segment> segments;
    std::uint32_t mask;
    bool hit;
  };
  const Case cases[] = {
      {"down onto the wall", {{{2, 2}, {2, 0}}}, floorMask, true},
      {"down onto the ledge, floor only", {{{4, 2}, {4, 0}}}, floorMask, false},
      {"down onto the ledge, platform", {{{4, 2}, {4, 0}}}, platformMask, true},
      {"down onto the ledge, both layers", {{{4, 2}, {4, 0}}}, both, true},
      {"a trigger counts", {{{6, 2}, {6, 0}}}, floorMask, true},
      {"a ball", {{{8, 5}, {8, 3}}}, platformMask, true},
      {"past the ball's side", {{{8.55f, 5}, {8.55f, 1}}}, platformMask, false},
      {"stopping short of the wall", {{{2, 2}, {2, 0.6f}}}, floorMask, false},
      {"beside the wall, within its margin", {{{2.55f, 2}, {2.55f, -2}}}, floorMask, false},
      {"along the wall's side", {{{2.5f, 2}, {2.5f, -2}}}, floorMask, true},
      {"ending on the wall's top", {{{2, 2}, {2, 0.5f}}}, floorMask, true},
      {"starting inside the wall", {{{2, 0}, {2, -2}}}, floorMask, false},
      {"no length, inside the wall", {{{2, 0}, {2, 0}}}, floorMask, false},
      {"no length, then a hit", {{{2, 0}, {2, 0}}, {{2, 2}, {2, 0}}}, floorMask, true},
      {"only the last of three", {{{3, 2}, {3, 0}}, {{3.2f, 2}, {3.2f, 0}}, {{4, 2}, {4, 0}}}, both, true},
      {"three that miss", {{{3, 2}, {3, 0}}, {{3.2f, 2}, {3.2f, 0}}, {{5, 2}, {5, 0}}}, both, false},
      {"no layer", {{{2, 2}, {2, 0}}}, 0, false},
      {"no segments", {}, both, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool byLinecasts = false;
    for (const Segment& s : c.segments) byLinecasts = byLinecasts || physics().linecast(s.from, s.to, c.mask).has_value();
    EXPECT_EQ(byLinecasts, c.hit);
    EXPECT_EQ(physics().anyOnSegments(c.segments, c.mask), c.hit);
  }
  // Gone with its object.
  game.scene().find("wall")->setActive(false);
  const Segment onTheWall[] = {{{2, 2}, {2, 0}}};
  EXPECT_FALSE(physics().anyOnSegments(onTheWall, floorMask));
}

TEST_F(PhysicsQueries, OverlapPointSeesActiveCollidersOnTheMaskedLayers) {
  EXPECT_EQ(physics().overlapPoint({4.2f, 0.3f}, platformMask)->name(), "ledge");
  EXPECT_EQ(physics().overlapPoint({4.2f, 0.3f}, floorMask), nullptr);
  EXPECT_EQ(physics().overlapPoint({6, 0})->name(), "zone");
  EXPECT_EQ(physics().overlapPoint({3, 0}), nullptr);
  game.scene().find("ledge")->setActive(false);
  EXPECT_EQ(physics().overlapPoint({4.2f, 0.3f}), nullptr);
  EXPECT_FALSE(physics().linecast({0, 0}, {5, 0}, platformMask).has_value());
}

}  // namespace
}  // namespace physics_test
