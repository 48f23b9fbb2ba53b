#pragma once
// A scene built in code that shows everything the renderer does: a camera, a sky band,
// sprites facing both ways, a turn about the vertical axis (a spinning coin), a rotated and
// a faded sprite, a scrolling texture, an animated candy, GUI textures and texts in the
// corners. Art from the game's data folder, plus solid-colour test sprites whose pixels are
// exact (tests/engine/fixtures/render_data).
#include <string>

#include "engine/core/math.h"

namespace eng {
class Scene;
class Resources;
class GameObject;
}  // namespace eng

namespace render_fixture {

// The camera looks at (0, 0) with half height 5: at 720 pixels high, 72 pixels a unit.
constexpr float kCameraSize = 5.0f;
constexpr eng::Color kBackground = eng::Color::fromBytes(40, 60, 90);
// Two-colour sprites (2 x 1 units; red left half, blue right half).
constexpr eng::Vec3 kFacingRight{-5.0f, 1.0f};
constexpr eng::Vec3 kFacingLeft{-2.5f, 1.0f};
// A white 1 x 1 square turned 60 degrees about the vertical axis: half as wide.
constexpr eng::Vec3 kSpun{0.0f, 1.0f};
constexpr float kSpinDegrees = 60.0f;
// A white 1 x 1 square tinted red, with its material at half alpha.
constexpr eng::Vec3 kFaded{2.0f, 1.0f};
constexpr eng::Color kFadedTint{1, 0, 0, 1};
constexpr float kFadedAlpha = 0.5f;
// Black and white stripes (4 x 1 units) repeated twice with the material offset 0.25.
constexpr eng::Vec3 kScroller{0.0f, -3.0f};
constexpr eng::Vec2 kScrollerSize{4.0f, 1.0f};
constexpr float kScrollOffset = 0.25f;
// A green GUI square in the bottom-right corner: 2% of the height in, 10% of it wide.
constexpr eng::Vec2 kCornerOffset{0.02f, 0.02f};
constexpr eng::Vec2 kCornerSize{0.1f, 0.1f};

struct Objects {
  eng::GameObject* camera = nullptr;
  eng::GameObject* facingRight = nullptr;
  eng::GameObject* facingLeft = nullptr;
  eng::GameObject* spun = nullptr;
  eng::GameObject* faded = nullptr;
  eng::GameObject* scroller = nullptr;
  eng::GameObject* animated = nullptr;
  eng::GameObject* cornerGui = nullptr;
  eng::GameObject* scoreText = nullptr;
};

// The folder of the test sprites and controllers (a data folder of its own).
std::string fixtureDataDir();

// Builds the fixture into `scene`. `gameData` is the game's data folder, `testData` the
// fixture folder above. A sprite that does not load fails loudly (throws), so a test
// never passes on a half-built scene.
Objects build(eng::Scene& scene, eng::Resources& gameData, eng::Resources& testData);

}  // namespace render_fixture
