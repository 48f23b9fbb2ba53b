// The renderer on the fixture scene, checked on the pixels of headless frames where the
// result is exact: solid-colour sprites, known background, GUI rectangles.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <set>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/gui_text.h"
#include "engine/render/gui_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "tests/engine/render_fixture.h"
#include "tests/engine/render_pixels.h"
#include "tests/support/test_game.h"

namespace {

using render_test::pixel;
using render_test::Rgb;
using render_test::SurfacePtr;

const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kWhite{255, 255, 255}, kBlack{0, 0, 0};
// Has to equal the camera background set by the fixture scene and by RenderScene::SetUp below,
// because tests use it to tell that nothing was drawn.
const Rgb kBackground{40, 60, 90};

// Gives each test a freshly built scene, so a test may move or recolour the objects freely. The
// members are initialised in the order they are declared: testData needs game's registry and log,
// and objects needs both of them.
class RenderFixture : public ::testing::Test {
 protected:
  test::TestGame game;
  eng::FileResources testData{render_fixture::fixtureDataDir(), game.registry, game.log};
  render_fixture::Objects objects = render_fixture::build(game.scene(), game.resources, testData);

  // Renders the scene as it stands now and takes ownership of the surface, so changes must be made
  // before the call. A test that changes something again needs a new frame.
  SurfacePtr frame(int width = 1280, int height = 720) {
    std::string error;
    SurfacePtr s(eng::renderSceneToSurface(game.scene(), eng::Screen{width, height}, error));
    EXPECT_TRUE(s) << error;
    return s;
  }
  // The colour under a world point in a frame of the given size.
  Rgb at(SDL_Surface* s, eng::Vec2 world) {
    // Goes through the scene's own camera, using the surface's size as the screen, so the same
    // world point can be sampled in a frame of any size.
    const eng::Vec2 p = objects.camera->get<eng::Camera>()->worldToScreen(world, eng::Screen{s->w, s->h});
    return pixel(s, p.x, p.y);
  }
};

struct Sample {
  eng::Vec2 offset;  // from the sprite's position, world units
  Rgb colour;
};

struct TransformCase {
  const char* name;
  eng::Vec3 euler;
  eng::Vec3 scale;
  std::vector<Sample> samples;
};

// Each sample tells which half of the texture ended up at an offset from the sprite's centre,
// which catches a wrong mirror or turn direction as well as a wrong size. A turn of 60 degrees
// halves the width, so 0.3 is inside and 0.7 outside; at 120 degrees the cosine is -0.5, which
// also swaps the colours.
TEST_F(RenderFixture, RenderSpriteTransformsPlaceEachHalfOfTheTexture) {
  // The two-colour sprite is 2 x 1 units: red on its left half, blue on its right.
  const std::vector<TransformCase> cases = {
      {"facing right", {0, 0, 0}, {1, 1, 1}, {{{-0.5f, 0}, kRed}, {{0.5f, 0}, kBlue}, {{-1.2f, 0}, kBackground}}},
      {"facing left", {0, 180, 0}, {1, 1, 1}, {{{-0.5f, 0}, kBlue}, {{0.5f, 0}, kRed}, {{1.2f, 0}, kBackground}}},
      {"mirrored by scale", {0, 0, 0}, {-1, 1, 1}, {{{-0.5f, 0}, kBlue}, {{0.5f, 0}, kRed}}},
      {"turned 90 about z", {0, 0, 90}, {1, 1, 1}, {{{0, -0.5f}, kRed}, {{0, 0.5f}, kBlue}, {{-0.8f, 0}, kBackground}}},
      {"turned 60 about the vertical", {0, 60, 0}, {1, 1, 1},
       {{{-0.3f, 0}, kRed}, {{0.3f, 0}, kBlue}, {{-0.7f, 0}, kBackground}, {{0.7f, 0}, kBackground}}},
      {"turned 120 about the vertical", {0, 120, 0}, {1, 1, 1}, {{{-0.3f, 0}, kBlue}, {{0.3f, 0}, kRed}}},
      {"scaled twice", {0, 0, 0}, {2, 2, 1}, {{{-1.5f, 0.8f}, kRed}, {{1.5f, -0.8f}, kBlue}, {{-2.2f, 0}, kBackground}}},
  };
  for (const TransformCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Rotation and scale are both set outright for each case, so nothing carries over from the
    // case before.
    objects.facingRight->setEulerAngles(c.euler);
    objects.facingRight->setLocalScale(c.scale);
    SurfacePtr s = frame();
    for (const Sample& sample : c.samples) {
      const eng::Vec2 world = render_fixture::kFacingRight.xy() + sample.offset;
      EXPECT_TRUE(at(s.get(), world).near(sample.colour))
          << "at offset (" << sample.offset.x << ", " << sample.offset.y << "): " << at(s.get(), world)
          << " instead of " << sample.colour;
    }
  }
}

TEST_F(RenderFixture, RenderSpriteFacingLeftIsTheExactMirrorOfFacingRight) {
  SurfacePtr s = frame();
  const eng::Camera& cam = *objects.camera->get<eng::Camera>();
  const eng::Screen screen{1280, 720};
  const eng::Vec2 right = cam.worldToScreen(render_fixture::kFacingRight.xy(), screen);
  const eng::Vec2 left = cam.worldToScreen(render_fixture::kFacingLeft.xy(), screen);
  // Every pixel of a row through both sprites, one read from the right and the other from the left.
  int compared = 0;
  // At 72 pixels a unit the sprite reaches 72 pixels to each side of its centre; stopping at 70
  // keeps the edge pixels out of the comparison.
  for (int dx = -70; dx < 70; ++dx) {
    const Rgb a = pixel(s.get(), static_cast<int>(right.x) + dx, static_cast<int>(right.y));
    // The extra -1 is there because a pixel has width: column dx covers dx to dx + 1, whose mirror
    // image is -dx - 1 to -dx. So dx = 0 is compared with column -1.
    const Rgb b = pixel(s.get(), static_cast<int>(left.x) - dx - 1, static_cast<int>(left.y));
    EXPECT_TRUE(a.near(b, 8)) << "dx " << dx << ": " << a << " vs " << b;
    ++compared;
  }
  // Guards against a changed loop range that would compare little or nothing and still pass.
  EXPECT_EQ(compared, 140);
}

// The alphas of the sprite and the material multiply, and the result is mixed over the background.
// With 0.5 and 0.5 the alpha is 0.25, so red is 255 * 0.25 + 40 * 0.75 = 93.75, rounded to 94,
// green is 45 and blue 68.
TEST_F(RenderFixture, RenderFadedSpriteBlendsOverTheBackgroundByItsAlpha) {
  struct Case {
    float spriteAlpha, materialAlpha;
  };
  for (const Case c : {Case{1, 0.5f}, Case{0.5f, 0.5f}, Case{1, 1}, Case{0.8f, 0.25f}, Case{1, 0}}) {
    SCOPED_TRACE(testing::Message() << "sprite alpha " << c.spriteAlpha << ", material alpha " << c.materialAlpha);
    auto& r = *objects.faded->get<eng::SpriteRenderer>();
    r.color = {1, 0, 0, c.spriteAlpha};
    r.material.color = {1, 1, 1, c.materialAlpha};
    SurfacePtr s = frame();
    const float a = c.spriteAlpha * c.materialAlpha;
    // The tint is pure red, so green and blue come from the background alone.
    const Rgb expected{static_cast<int>(std::lround(255 * a + kBackground.r * (1 - a))),
                       static_cast<int>(std::lround(kBackground.g * (1 - a))),
                       static_cast<int>(std::lround(kBackground.b * (1 - a)))};
    const Rgb got = at(s.get(), render_fixture::kFaded.xy());
    EXPECT_TRUE(got.near(expected, 3)) << got << " instead of " << expected;
  }
}

TEST_F(RenderFixture, RenderMaterialColourTintsTogetherWithTheSpriteColour) {
  auto& r = *objects.faded->get<eng::SpriteRenderer>();
  r.color = {1, 1, 0, 1};                 // yellow
  r.material.color = {0.5f, 1, 1, 1};     // halves red
  SurfacePtr s = frame();
  // The white texture is multiplied by both colours: red is 1 * 0.5 * 255 = 127.5, green stays
  // 255, and the sprite's zero blue stays zero whatever the material says.
  EXPECT_TRUE(at(s.get(), render_fixture::kFaded.xy()).near({128, 255, 0})) << at(s.get(), render_fixture::kFaded.xy());
}

TEST_F(RenderFixture, RenderTurnAboutTheVerticalAxisSquashesTheWidthByItsCosine) {
  struct Case {
    float degrees;
  };
  // 300 degrees has the same cosine as 60 and must look as wide. At 80 degrees the half width is
  // only about 0.087 units, or 6 pixels, which still leaves room for the probe 3 pixels inside the
  // edge.
  for (float degrees : {0.0f, 60.0f, 80.0f, 300.0f}) {
    SCOPED_TRACE(testing::Message() << degrees << " degrees");
    objects.spun->setEulerAngles({0, degrees, 0});
    SurfacePtr s = frame();
    const float half = 0.5f * std::fabs(std::cos(degrees * eng::kDegToRad));
    const eng::Vec2 c = render_fixture::kSpun.xy();
    const float px = 1.0f / 72;  // one pixel in world units at 720 pixels high
    for (float side : {-1.0f, 1.0f}) {
      // Probing 3 pixels to either side of the expected edge avoids the edge pixels themselves,
      // which may be blended.
      EXPECT_TRUE(at(s.get(), {c.x + side * (half - 3 * px), c.y}).near(kWhite)) << "inside, side " << side;
      EXPECT_TRUE(at(s.get(), {c.x + side * (half + 3 * px), c.y}).near(kBackground)) << "outside, side " << side;
      // The height stays.
      EXPECT_TRUE(at(s.get(), {c.x, c.y + side * 0.45f}).near(kWhite)) << "height, side " << side;
    }
  }
}

TEST_F(RenderFixture, RenderTextureOffsetScrollsARepeatedTextureAndWraps) {
  // Stripes: black on the left half of the texture, white on the right; repeated twice
  // across the sprite, so texture coordinate u = 2 s + offset at a fraction s of its width.
  auto& r = *objects.scroller->get<eng::SpriteRenderer>();
  const eng::Vec2 size = render_fixture::kScrollerSize;
  // The left end of the sprite at mid height, (-2, -3); fractions of the width are measured from
  // here.
  const eng::Vec2 left = render_fixture::kScroller.xy() - eng::Vec2{size.x / 2, 0};
  // 1.25 and -0.75 differ from 0.25 by whole repeats, so they must show the same picture; they
  // cover wrapping above one and below zero.
  for (float offset : {0.0f, 0.25f, 0.6f, 1.25f, -0.75f}) {
    SCOPED_TRACE(testing::Message() << "offset " << offset);
    r.material.mainTextureOffset = {offset, 0};
    SurfacePtr s = frame();
    int checked = 0;
    for (int k = 0; k < 32; ++k) {
      // Samples the middle of each of 32 equal strips. With offset 0.25 the first strip has u = 2
      // / 64 + 0.25 = 0.28, which is black, and strip 8 has u = 0.78, which is white.
      const float frac = (k + 0.5f) / 32;
      const float u = 2 * frac + offset;
      // Taking off the floor, not the truncated value, keeps this in 0 to 1 for negative u as
      // well: -0.72 becomes 0.28.
      const float inTexture = u - std::floor(u);
      // Stay clear of the edges between stripes, where filtering mixes them.
      if (std::fabs(inTexture - 0.5f) < 0.06f || inTexture < 0.06f || inTexture > 0.94f) continue;
      const Rgb expected = inTexture < 0.5f ? kBlack : kWhite;
      const Rgb got = at(s.get(), {left.x + frac * size.x, left.y});
      EXPECT_TRUE(got.near(expected)) << "at " << frac << " of the width: " << got;
      ++checked;
    }
    // Keeps the skipping above from emptying the test. With offset 0, four of the 16 samples in
    // each repeat are too near an edge, which leaves 24.
    EXPECT_GT(checked, 20);
  }
  // Offset 0.25: the first eighth of the sprite shows the last of a black stripe.
  r.material.mainTextureOffset = {0.25f, 0};
  SurfacePtr s = frame();
  // At 0.05 of the width u is 0.35, in the black stripe; at 0.25 it is 0.75, in the white one.
  EXPECT_TRUE(at(s.get(), {left.x + 0.05f * size.x, left.y}).near(kBlack));
  EXPECT_TRUE(at(s.get(), {left.x + 0.25f * size.x, left.y}).near(kWhite));
}

TEST_F(RenderFixture, RenderTiledSpriteHasNoGapsWhereTheRepeatsMeet) {
  // This offset puts the joins between repeats inside the sprite, at about 0.315 and 0.815 of its
  // width, instead of at its ends.
  objects.scroller->get<eng::SpriteRenderer>()->material.mainTextureOffset = {0.37f, 0};
  SurfacePtr s = frame();
  const eng::Camera& cam = *objects.camera->get<eng::Camera>();
  const eng::Vec2 c = cam.worldToScreen(render_fixture::kScroller.xy(), eng::Screen{1280, 720});
  const int half = static_cast<int>(render_fixture::kScrollerSize.x / 2 * 72);
  // Walks the whole width except 2 pixels at each end, where the background may rightly blend in.
  for (int x = static_cast<int>(c.x) - half + 2; x < static_cast<int>(c.x) + half - 2; ++x) {
    for (int dy : {-20, 0, 20}) {
      const Rgb p = pixel(s.get(), x, static_cast<int>(c.y) + dy);
      // Black, white or a grey between them: never the background showing through.
      EXPECT_TRUE(std::abs(p.r - p.g) <= 2 && std::abs(p.g - p.b) <= 2) << "x " << x << " dy " << dy << ": " << p;
    }
  }
}

TEST_F(RenderFixture, RenderGuiCornerTextureStaysInItsCornerAtEveryAspect) {
  struct Case {
    const char* name;
    int width, height;
  };
  for (const Case c : {Case{"4:3", 960, 720}, Case{"16:9", 1280, 720}, Case{"21:9", 1680, 720}, Case{"small 4:3", 640, 480}}) {
    SCOPED_TRACE(c.name);
    const eng::Screen screen{c.width, c.height};
    const float h = static_cast<float>(c.height);
    const float side = render_fixture::kCornerSize.x * h;
    // Horizontal distances are also in screen heights, so the square keeps its size and its gap to
    // the edge when the screen widens. At 1280 x 720, x0 is 1280 - 0.12 * 720 = 1193.6 and y0 is
    // 633.6.
    const float x0 = c.width - (render_fixture::kCornerOffset.x + render_fixture::kCornerSize.x) * h;
    const float y0 = c.height - (render_fixture::kCornerOffset.y + render_fixture::kCornerSize.y) * h;
    const eng::ScreenRect r = objects.cornerGui->get<eng::GuiTexture>()->rect(screen);
    EXPECT_NEAR(r.x, x0, 0.01f);
    EXPECT_NEAR(r.y, y0, 0.01f);
    EXPECT_NEAR(r.w, side, 0.01f);
    EXPECT_NEAR(r.h, side, 0.01f);
    SurfacePtr s = frame(c.width, c.height);
    // The rectangle is checked twice, as computed above and as drawn here, so the drawing cannot
    // drift from the layout that rect() reports.
    EXPECT_TRUE(pixel(s.get(), x0 + 2, y0 + 2).near(kGreen)) << pixel(s.get(), x0 + 2, y0 + 2);
    EXPECT_TRUE(pixel(s.get(), x0 + side - 3, y0 + side - 3).near(kGreen));
    // The wide tolerance makes these checks stricter: just outside the square, even a colour
    // roughly like green fails.
    EXPECT_FALSE(pixel(s.get(), x0 - 3, y0 + side / 2).near(kGreen, 60));
    EXPECT_FALSE(pixel(s.get(), x0 + side + 3, y0 + side / 2).near(kGreen, 60));
    EXPECT_FALSE(pixel(s.get(), x0 + side / 2, y0 - 3).near(kGreen, 60));
  }
}

TEST_F(RenderFixture, RenderWiderScreenShowsMoreWidthAtTheSameHeight) {
  const eng::Camera& cam = *objects.camera->get<eng::Camera>();
  for (const eng::Screen screen : {eng::Screen{960, 720}, eng::Screen{1680, 720}, eng::Screen{800, 600}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    const float halfWidth = render_fixture::kCameraSize * screen.width / screen.height;
    // Screen y runs down and world y runs up, so pixel (0, 0) is the world point (-halfWidth, +5).
    // At 960 x 720 halfWidth is 6.67, at 1680 x 720 it is 11.67.
    const eng::Vec2 topLeft = cam.screenToWorld({0, 0}, screen);
    EXPECT_NEAR(topLeft.x, -halfWidth, 1e-4f);
    EXPECT_NEAR(topLeft.y, render_fixture::kCameraSize, 1e-4f);
    // The two conversions must undo each other; an arbitrary point away from the centre shows a
    // swapped sign or axis.
    const eng::Vec2 back = cam.worldToScreen(cam.screenToWorld({123, 456}, screen), screen);
    EXPECT_NEAR(back.x, 123, 1e-3f);
    EXPECT_NEAR(back.y, 456, 1e-3f);
    // The two-colour sprite keeps its size in pixels: only the height sets the scale.
    SurfacePtr s = frame(screen.width, screen.height);
    const float ppu = screen.height / (2 * render_fixture::kCameraSize);
    const eng::Vec2 p = cam.worldToScreen(render_fixture::kFacingRight.xy(), screen);
    // The sprite's left edge is one unit left of its centre. At 800 x 600 a unit is 60 pixels, so
    // these two probes sit 3 pixels inside and outside that edge.
    EXPECT_TRUE(pixel(s.get(), p.x - 0.95f * ppu, p.y).near(kRed));
    EXPECT_TRUE(pixel(s.get(), p.x - 1.05f * ppu, p.y).near(kBackground));
  }
}

TEST_F(RenderFixture, RenderCameraFollowsItsObjectAndSize) {
  objects.camera->setPosition({1.0f, 0.5f, -10});
  objects.camera->get<eng::Camera>()->orthographicSize = 2.5f;  // zoomed in twice
  SurfacePtr s = frame();
  // Twice as many pixels per unit, centred on (1, 0.5): the faded square's centre moves.
  const eng::Vec2 p{640 + (render_fixture::kFaded.x - 1.0f) * 144, 360 - (render_fixture::kFaded.y - 0.5f) * 144};
  // The centre lands on (640 + 144, 360 - 72) = (784, 288). Its colour is red at half alpha over
  // the background: 147.5, 30 and 45.
  const Rgb got = pixel(s.get(), p.x, p.y);
  EXPECT_TRUE(got.near({148, 30, 45}, 3)) << got;
  // The square's half width is now 72 pixels, so 0.45 units (about 65 pixels) is inside and 0.55
  // (about 79) outside.
  EXPECT_TRUE(pixel(s.get(), p.x + 0.45f * 144, p.y).near({148, 30, 45}, 3));
  EXPECT_TRUE(pixel(s.get(), p.x + 0.55f * 144, p.y).near(kBackground));
}

TEST_F(RenderFixture, RenderScreenshotWritesThePngItRenders) {
  for (const eng::Screen screen : {eng::Screen{1280, 720}, eng::Screen{960, 720}, eng::Screen{1680, 720}}) {
    const std::string path = "/tmp/dreamhop_render_fixture_" + std::to_string(screen.width) + "x" +
                             std::to_string(screen.height) + ".png";
    std::string error;
    ASSERT_TRUE(eng::renderScreenshot(game.runtime, path, screen.width, screen.height, error)) << error;
    SurfacePtr png(IMG_Load(path.c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, screen.width);
    EXPECT_EQ(png->h, screen.height);
    // Renders the same unchanged scene again, straight to a surface, as the reference for the
    // file.
    SurfacePtr direct = frame(screen.width, screen.height);
    SurfacePtr converted(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // PNG is lossless, so the tolerance is zero here; a difference means the two rendering paths
    // disagree or the channels were mixed up on the way.
    for (auto [x, y] : {std::pair{5, 5}, {screen.width / 2, screen.height / 2}, {screen.width - 20, screen.height - 20}})
      EXPECT_TRUE(pixel(converted.get(), x, y).near(pixel(direct.get(), x, y), 0)) << x << ", " << y;
  }
}

TEST_F(RenderFixture, RenderScreenshotFailsClearlyOnABadPathOrSize) {
  std::string error;
  EXPECT_FALSE(eng::renderScreenshot(game.runtime, "/nonexistent-folder/shot.png", 320, 200, error));
  // The message has to name the path, so that a failed run tells which file could not be written.
  EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
  error.clear();
  // The folder is fine here and only the width is zero, so the failure must come from the size,
  // and the message must quote it.
  EXPECT_FALSE(eng::renderScreenshot(game.runtime, "/tmp/dreamhop_render_zero.png", 0, 200, error));
  EXPECT_NE(error.find("0x200"), std::string::npos) << error;
}

TEST_F(RenderFixture, RenderAnimatedSpriteShowsTheAnimatorFrame) {
  auto* animator = objects.animated->get<eng::Animator>();
  ASSERT_NE(animator, nullptr);
  game.step(1);
  // Keeps a reference to the sprite shown after one step, to compare once the animation has moved
  // on.
  const eng::SpriteRef first = objects.animated->get<eng::SpriteRenderer>()->sprite;
  // A frame lasts a third of a second, or 20 steps. Thirty steps are enough to pass a frame change
  // wherever in a frame the count starts.
  game.step(30);  // half a second at 3 frames per second: the next frame
  EXPECT_NE(objects.animated->get<eng::SpriteRenderer>()->sprite, first);
  EXPECT_EQ(animator->currentClip(), "idle");
}

// --- Small scenes of their own.

class RenderScene : public ::testing::Test {
 protected:
  // A scene holding just a camera, so a test controls what is drawn. At 640 x 360 and a half
  // height of 5, a unit is 36 pixels and the origin falls on pixel (320, 180), which many checks
  // below read.
  test::TestGame game;
  eng::FileResources testData{render_fixture::fixtureDataDir(), game.registry, game.log};

  void SetUp() override {
    eng::GameObject& camera = game.make("camera", "MainCamera");
    camera.add<eng::Camera>().background = eng::Color::fromBytes(40, 60, 90);
  }
  // The returned component belongs to the new object, so the reference must not be used after that
  // object is destroyed and removed.
  eng::SpriteRenderer& square(const char* colourSprite, eng::Vec3 at, int order) {
    std::string error;
    eng::GameObject& o = game.make(colourSprite, "Untagged", at);
    auto& r = o.add<eng::SpriteRenderer>();
    r.sprite = testData.sprite(std::string("sprites/") + colourSprite + ".svg", error);
    EXPECT_TRUE(r.sprite) << error;
    r.sortingOrder = order;
    return r;
  }
  SurfacePtr frame(int width = 640, int height = 360) {
    std::string error;
    SurfacePtr s(eng::renderSceneToSurface(game.scene(), eng::Screen{width, height}, error));
    EXPECT_TRUE(s) << error;
    return s;
  }
};

// Both squares cover the centre pixel, since the second is shifted by only 0.3 units, about 11
// pixels; its colour therefore tells which was drawn last. The negative order shows that orders
// are compared by value, and the equal pair that creation order breaks the tie.
TEST_F(RenderScene, RenderSortingOrderThenCreationOrderDecidesWhatIsOnTop) {
  struct Case {
    const char* name;
    int greenOrder, magentaOrder;  // green is created first
    Rgb top;
  };
  const Rgb kMagenta{255, 0, 255};
  for (const Case c : {Case{"higher order on top", 5, 1, kGreen}, Case{"higher order on top (2)", -3, 0, kMagenta},
                       Case{"same order: the later one", 2, 2, kMagenta}}) {
    SCOPED_TRACE(c.name);
    square("green", {0, 0}, c.greenOrder);
    square("magenta", {0.3f, 0}, c.magentaOrder);
    SurfacePtr s = frame();
    EXPECT_TRUE(pixel(s.get(), 320, 180).near(c.top)) << pixel(s.get(), 320, 180);
    for (eng::GameObject* o : game.scene().allObjects())
      if (o->get<eng::SpriteRenderer>()) game.scene().destroy(*o);
    // Clears the old squares out before the next case; left in the scene, they could cover the new
    // ones.
    game.scene().processRemovals();
  }
}

// Each case switches off one separate condition for drawing on a fresh square, so a failure names
// the condition the renderer missed.
TEST_F(RenderScene, RenderHiddenSpritesAreNotDrawn) {
  struct Case {
    const char* name;
    void (*hide)(eng::SpriteRenderer&);
  };
  const Case cases[] = {
      {"inactive object", [](eng::SpriteRenderer& r) { r.object().setActive(false); }},
      {"inactive parent",
       [](eng::SpriteRenderer& r) {
         // The object itself stays active here; it must vanish because its parent is inactive.
         eng::GameObject& parent = r.object().scene().createObject("parent");
         r.object().setParent(&parent);
         parent.setActive(false);
       }},
      {"disabled renderer", [](eng::SpriteRenderer& r) { r.setEnabled(false); }},
      {"not visible", [](eng::SpriteRenderer& r) { r.visible = false; }},
      {"no sprite", [](eng::SpriteRenderer& r) { r.sprite = nullptr; }},
      {"fully transparent", [](eng::SpriteRenderer& r) { r.color.a = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SpriteRenderer& r = square("green", {0, 0}, 0);
    c.hide(r);
    SurfacePtr s = frame();
    EXPECT_TRUE(pixel(s.get(), 320, 180).near(kBackground)) << pixel(s.get(), 320, 180);
    game.scene().destroy(r.object());
    game.scene().processRemovals();
  }
}

TEST_F(RenderScene, RenderWithoutACameraDrawsAroundTheOriginAndSaysSo) {
  // The camera object stays in the scene, but the lookup by tag no longer finds it.
  game.scene().findWithTag("MainCamera")->setTag("Untagged");
  square("green", {0, 0}, 0);
  SurfacePtr s = frame();
  EXPECT_TRUE(pixel(s.get(), 320, 180).near(kGreen));
  bool said = false;
  // Any captured line naming the tag will do, so the wording of the message can change freely.
  for (const std::string& line : game.log.captured()) said = said || line.find("MainCamera") != std::string::npos;
  EXPECT_TRUE(said);
}

// Finds the drawn text by scanning the frame for yellow and compares the box around it with the
// anchor. The limits allow some slack because letters do not fill the measured text box right up
// to its edges.
TEST_F(RenderScene, RenderGuiTextIsAnchoredByItsMeasuredSize) {
  const Rgb kYellow{255, 255, 0};
  struct Case {
    const char* anchor;
    eng::Vec2 offset;
  };
  for (const Case c : {Case{"top-left", {0.1f, 0.1f}}, Case{"center", {0, 0}}, Case{"bottom-right", {0.05f, 0.05f}}}) {
    SCOPED_TRACE(c.anchor);
    eng::GameObject& o = game.make("text");
    auto& t = o.add<eng::GuiText>();
    t.text = "MMMM";
    t.color = {1, 1, 0, 1};
    t.anchor = c.anchor;
    t.offset = c.offset;
    t.fontSize = 0.1f;
    SurfacePtr s = frame(640, 360);
    // Starting values that any match replaces; if no pixel matches, maxX stays -1 and the
    // assertion below stops the test.
    int minX = 9999, maxX = -1, minY = 9999, maxY = -1;
    for (int y = 0; y < 360; ++y)
      for (int x = 0; x < 640; ++x)
        if (pixel(s.get(), x, y).near(kYellow, 30)) {
          minX = std::min(minX, x), maxX = std::max(maxX, x);
          minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    ASSERT_GE(maxX, 0) << "no text drawn";
    EXPECT_GT(maxX - minX, 40);  // four wide letters at 36 pixels
    if (std::string(c.anchor) == "top-left") {
      // The offset is 0.1 * 360 = 36 pixels. The text may not start before it, and the first
      // letter may begin up to 12 pixels after it.
      EXPECT_GE(minX, 36);
      EXPECT_GE(minY, 36);
      EXPECT_LT(minX, 36 + 12);
    } else if (std::string(c.anchor) == "center") {
      EXPECT_NEAR((minX + maxX) / 2.0, 320, 4);
      // More slack than across, since capitals leave the space below the baseline empty and so sit
      // off the middle of the line.
      EXPECT_NEAR((minY + maxY) / 2.0, 180, 8);
    } else {
      // The offset is 0.05 * 360 = 18 pixels, so the text must end by x = 622, though no more than
      // 12 pixels short of it.
      EXPECT_LE(maxX, 640 - 18);
      EXPECT_LE(maxY, 360 - 18);
      EXPECT_GT(maxX, 640 - 18 - 12);
    }
    game.scene().destroy(o);
    game.scene().processRemovals();
  }
}

TEST(RenderTextureCache, RasterHeightsComeFromAFewStepsAboveTheWantedSize) {
  int previous = 0;
  for (float wanted = 1; wanted < 5000; wanted *= 1.07f) {
    const int h = eng::TextureCache::rasterHeight(wanted);
    // A larger wanted size must not give a smaller raster, otherwise a growing sprite could lose
    // detail.
    EXPECT_GE(h, previous);
    previous = h;
    if (wanted <= 4096) {
      // Up to the cap a raster is at least as tall as wanted, so it is not stretched when drawn;
      // the small slack is for float rounding.
      EXPECT_GE(h, wanted - 1e-3f) << wanted;
    }
    if (wanted > 16 && wanted <= 4096) {
      // Limits the waste to about a fifth in height. Small sizes are left out because the floor of
      // 16 applies there: a wanted 1 gives 16.
      EXPECT_LE(h, wanted * 1.2f + 1) << wanted;
    }
  }
  // Zero and negative sizes fall to the floor of 16, and huge ones stop at the cap of 4096.
  EXPECT_EQ(eng::TextureCache::rasterHeight(0), 16);
  EXPECT_EQ(eng::TextureCache::rasterHeight(-5), 16);
  EXPECT_EQ(eng::TextureCache::rasterHeight(1e9f), 4096);
}

TEST_F(RenderScene, RenderGrowingSpriteIsRasterisedAFewTimesNotEveryFrame) {
  eng::SpriteRenderer& r = square("green", {0, 0}, 0);
  // The view reaches about 8.9 units to each side of the origin, so a square at x = 100 is far
  // outside it.
  eng::SpriteRenderer& offscreen = square("magenta", {100, 0}, 0);
  // One canvas serves all the frames, so its texture cache lives on between them; a new canvas per
  // frame would have to rasterise again each time.
  eng::SoftwareCanvas canvas(640, 360);
  ASSERT_TRUE(canvas.ok()) << canvas.error();
  for (int frameIndex = 0; frameIndex < 120; ++frameIndex) {
    const float scale = 1.0f + frameIndex / 240.0f;  // 1 to 1.5
    r.object().setLocalScale({scale, scale, 1});
    canvas.draw(game.scene());
  }
  // One raster per step of the size ladder the green square passed through; the magenta
  // one, never on screen, is never rasterised.
  std::set<int> steps;
  // Replays the same scales to collect the distinct raster heights, for wanted sizes from 36 to
  // just under 54 pixels. The expected count thus follows the ladder if its steps change, and the
  // limit of 4 below keeps it short.
  for (int frameIndex = 0; frameIndex < 120; ++frameIndex)
    steps.insert(eng::TextureCache::rasterHeight(36.0f * (1.0f + frameIndex / 240.0f)));
  EXPECT_EQ(canvas.renderer().textures().rasterisations(), static_cast<int>(steps.size()));
  EXPECT_LE(steps.size(), 4u);
  (void)offscreen;
}

}  // namespace
