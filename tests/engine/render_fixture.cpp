/*
 * Builds one fixed scene for render tests, from the game's own art and from plain test sprites
 * whose pixels can be checked exactly. Small helpers each create an object in the given scene and
 * attach one component. The build function calls them in turn and hands back pointers to the
 * objects a test may want to inspect or change. A sprite or animator controller that can't be
 * loaded ends the build with an exception, so a test never goes on with a half-filled picture.
 */
#include "tests/engine/render_fixture.h"

#include <stdexcept>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/gui_text.h"
#include "engine/render/gui_texture.h"
#include "engine/render/sprite_renderer.h"

namespace render_fixture {

namespace {

// Turns a failed load into an exception carrying the loader's message. It runs while the arguments
// of the helpers below are evaluated, so a missing sprite throws before its own object is created.
eng::SpriteRef sprite(eng::Resources& resources, const std::string& path) {
  std::string error;
  eng::SpriteRef s = resources.sprite(path, error);
  if (!s) throw std::runtime_error("render fixture: " + error);
  return s;
}

// The sprite reference is taken by value and moved into the renderer. The returned reference
// points at an object created in the scene, so it must not be used after that object is destroyed.
eng::GameObject& spriteObject(eng::Scene& scene, const std::string& name, eng::SpriteRef s, eng::Vec3 at,
                              int order = 0) {
  eng::GameObject& o = scene.createObject(name);
  o.setPosition(at);
  auto& r = o.add<eng::SpriteRenderer>();
  r.sprite = std::move(s);
  r.sortingOrder = order;
  return o;
}

// No position is set here, unlike for world sprites: placement is given by the anchor and offset
// alone.
eng::GameObject& guiTexture(eng::Scene& scene, const std::string& name, eng::SpriteRef s, const char* anchor,
                            eng::Vec2 offset, eng::Vec2 size) {
  eng::GameObject& o = scene.createObject(name);
  auto& g = o.add<eng::GuiTexture>();
  g.texture = std::move(s);
  g.anchor = anchor;
  g.offset = offset;
  g.size = size;
  return o;
}

eng::GameObject& guiText(eng::Scene& scene, const std::string& name, const std::string& text, const char* anchor,
                         eng::Vec2 offset, float fontSize) {
  eng::GameObject& o = scene.createObject(name);
  auto& t = o.add<eng::GuiText>();
  t.text = text;
  t.anchor = anchor;
  t.offset = offset;
  t.fontSize = fontSize;
  return o;
}

}  // namespace

// The two literals are joined at compile time, so the macro has to expand to a string literal. The
// path climbs one level out of the data folder to reach the tests.
std::string fixtureDataDir() { return DREAMHOP_DATA_DIR "/../tests/engine/fixtures/render_data"; }

// The pointers in the result stay valid only as long as the scene keeps the objects. If a load
// throws midway, whatever was created before it, at least the camera, remains in the scene.
Objects build(eng::Scene& scene, eng::Resources& gameData, eng::Resources& testData) {
  Objects out;
  eng::GameObject& camera = scene.createObject("Main Camera");
  camera.setTag("MainCamera");
  auto& cam = camera.add<eng::Camera>();
  cam.orthographicSize = kCameraSize;
  cam.background = kBackground;
  out.camera = &camera;

  // Backdrop: the sky band and the hills behind everything (the left and right thirds
  // keep the plain background colour for exact checks).
  eng::GameObject& sky = spriteObject(scene, "sky", sprite(gameData, "sprites/background/sky.svg"), {0, 3.6f}, -30);
  // Centred on (0, 3.6), the band covers x from -4 to 4 and y from 2.4 to 4.8, so widening it
  // would eat into the plain sides.
  sky.get<eng::SpriteRenderer>()->size = {8, 2.4f};
  eng::GameObject& hills = spriteObject(scene, "hills", sprite(gameData, "sprites/background/hills_far.svg"),
                                        {5.2f, -1.2f}, -20);
  hills.get<eng::SpriteRenderer>()->size = {3, 1.2f};
  // Two repeats across 3 units make each one 1.5 wide.
  hills.get<eng::SpriteRenderer>()->tiling = {2, 1};

  // Ground tiles under the characters: one sprite repeated six times.
  eng::GameObject& ground = spriteObject(scene, "ground", sprite(gameData, "sprites/world/ground_top.svg"),
                                         {-3.5f, -2.0f}, 0);
  ground.get<eng::SpriteRenderer>()->size = {6, 1};
  // Keep the tiling equal to the width in units: 6 over 6 gives square tiles of 1 by 1.
  ground.get<eng::SpriteRenderer>()->tiling = {6, 1};

  // The girl both ways.
  spriteObject(scene, "girl right", sprite(gameData, "sprites/girl/stand_0.svg"), {-5.0f, -0.75f}, 20);
  eng::GameObject& girlLeft = spriteObject(scene, "girl left", sprite(gameData, "sprites/girl/run_1.svg"),
                                           {-3.0f, -0.75f}, 20);
  // Half a turn about the vertical axis mirrors the drawing left to right, since cos 180 is -1.
  girlLeft.setEulerAngles({0, 180, 0});

  // Exact test sprites.
  out.facingRight = &spriteObject(scene, "two colours right", sprite(testData, "sprites/two_colour.svg"), kFacingRight, 10);
  out.facingLeft = &spriteObject(scene, "two colours left", sprite(testData, "sprites/two_colour.svg"), kFacingLeft, 10);
  // Same sprite as its twin, so a renderer that ignores the turn shows the two colours on the
  // wrong sides.
  out.facingLeft->setEulerAngles({0, 180, 0});

  out.spun = &spriteObject(scene, "spun square", sprite(testData, "sprites/white.svg"), kSpun, 10);
  // Turned about the vertical axis, the square keeps its height while its width shrinks by the
  // cosine of the angle.
  out.spun->setEulerAngles({0, kSpinDegrees, 0});

  out.faded = &spriteObject(scene, "faded square", sprite(testData, "sprites/white.svg"), kFaded, 10);
  out.faded->get<eng::SpriteRenderer>()->color = kFadedTint;
  // The material stays white and brings only an alpha, while the tint sits on the renderer, so the
  // result depends on both colours.
  out.faded->get<eng::SpriteRenderer>()->material.color = {1, 1, 1, kFadedAlpha};

  out.scroller = &spriteObject(scene, "scrolling stripes", sprite(testData, "sprites/stripes.svg"), kScroller, 10);
  auto& scroll = *out.scroller->get<eng::SpriteRenderer>();
  scroll.size = kScrollerSize;
  scroll.tiling = {2, 1};
  // Shifts the texture inside the quad; the object itself stays in place.
  scroll.material.mainTextureOffset = {kScrollOffset, 0};

  // Real items: a star spinning about the vertical axis, a platform turned about z, an
  // animated candy with a tint.
  eng::GameObject& star = spriteObject(scene, "star", sprite(gameData, "sprites/items/star_idle_0.svg"), {3.5f, -0.5f}, 10);
  // At 45 degrees the star is drawn at about 0.71 of its width.
  star.setEulerAngles({0, 45, 0});
  eng::GameObject& platform = spriteObject(scene, "platform", sprite(gameData, "sprites/world/platform_middle.svg"),
                                           {5.0f, 1.0f}, 0);
  platform.setEulerAngles({0, 0, 20});
  out.animated = &spriteObject(scene, "candy", sprite(gameData, "sprites/items/candy_idle_0.svg"), {2.0f, -0.5f}, 10);
  out.animated->get<eng::SpriteRenderer>()->color = eng::Color::fromBytes(255, 235, 4);
  std::string error;
  auto& animator = out.animated->add<eng::Animator>();
  // The controller is looked up by name in the game's data, not the test data, and a failure is
  // thrown just as for a sprite.
  animator.controller = gameData.animatorController("Bala", error);
  if (!animator.controller) throw std::runtime_error("render fixture: " + error);

  // GUI in the corners.
  guiTexture(scene, "hearts", sprite(gameData, "sprites/hud/hearts_2.svg"), "top-left", {0.02f, 0.02f}, {0, 0.08f});
  guiTexture(scene, "lives", sprite(gameData, "sprites/hud/lives.svg"), "top-right", {0.02f, 0.02f}, {0.08f, 0.08f});
  // The pointer handed out as the score text is the "x 3" beside the lives icon; the "42" of the
  // candy count is not returned.
  out.scoreText = &guiText(scene, "lives text", "x 3", "top-right", {0.12f, 0.03f}, 0.06f);
  guiTexture(scene, "candy icon", sprite(gameData, "sprites/hud/candy.svg"), "top", {-0.1f, 0.02f}, {0.07f, 0.07f});
  guiText(scene, "candy text", "42", "top", {0.0f, 0.03f}, 0.06f);
  guiTexture(scene, "left button", sprite(gameData, "sprites/gui/button_left.svg"), "bottom-left", {0.03f, 0.03f}, {0.16f, 0.16f});
  guiTexture(scene, "right button", sprite(gameData, "sprites/gui/button_right.svg"), "bottom-left", {0.22f, 0.03f}, {0.16f, 0.16f});
  guiTexture(scene, "jump button", sprite(gameData, "sprites/gui/button_jump.svg"), "bottom-right", {0.16f, 0.03f}, {0.16f, 0.16f});
  out.cornerGui = &guiTexture(scene, "corner square", sprite(testData, "sprites/green.svg"), "bottom-right", kCornerOffset,
                              kCornerSize);
  guiText(scene, "title", "Dreamhop", "center", {0.0f, -0.3f}, 0.08f);
  return out;
}

}  // namespace render_fixture
