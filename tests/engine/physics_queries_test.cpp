// Line casts and point queries against layer masks.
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
