#pragma once
// Draws a scene on an SDL renderer: the background colour of the main camera (the object
// tagged "MainCamera"), every visible SpriteRenderer of active objects back to front
// (sortingOrder, then creation order), then the GUI textures and texts in screen space
// (sortingOrder, then creation order). Sprites are textured quads through the object's
// world matrix, so mirroring, turns about the vertical axis, rotation and scale are exact.
// Each frame first asks for every image it will show that is not made yet (so new SVGs
// are rasterised side by side on workers), then draws, waiting for each as it comes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture_cache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {

class Scene;
class Log;
class Camera;
class Component;
class SpriteRenderer;
class GuiTexture;
class GuiText;
class TextureCache;
class TextCache;
class RasterWorkers;
struct Screen;

// One component to draw, in the order of drawing.
struct RenderDrawItem {
  int order;
  std::size_t sequence;
  const Component* component;
};

struct RenderStats {
  int sprites = 0;     // sprites drawn (not culled) in the last frame
  int gui = 0;         // GUI textures and texts drawn
  int triangles = 0;
};

class Renderer {
 public:
  // `fontPath` empty: the game's font, see TextCache::defaultFontPath.
  explicit Renderer(SDL_Renderer* renderer, Log* log = nullptr, std::string fontPath = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws one frame; the caller presents it (or reads its pixels).
  void draw(const Scene& scene, const Screen& screen);
  // Asks `workers` for the SVG rasters the next frame of `scene` on `screen` will show,
  // before any renderer exists (the window's start: TextureCache::adoptWorkers then
  // takes them). Returns how many images were asked for.
  static int requestRasters(const Scene& scene, const Screen& screen, RasterWorkers& workers);
  // Draws lines of white text on a dark box at the top centre, over the frame drawn
  // (the frame-time overlay); nothing for an empty text.
  void drawOverlay(const std::string& text, const Screen& screen);

  SDL_Renderer* sdl() const { return renderer_; }
  TextureCache& textures() { return *textures_; }
  TextCache& texts() { return *texts_; }
  const RenderStats& stats() const { return stats_; }
  // Every texture held now, sprites' and texts' together.
  TextureMemory textureMemory() const;

 private:
  struct View;
  struct PlacedSprite;
  void drawSprite(const PlacedSprite& sprite, const View& view);
  void drawGuiTexture(const GuiTexture& gui, const Screen& screen);
  void drawGuiText(const GuiText& text, const Screen& screen);
  void drawScreenQuad(const TextureRegion& texture, float x, float y, float w, float h, const Color& color);

  SDL_Renderer* renderer_;
  Log* log_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextCache> texts_;
  RenderStats stats_;
  bool warnedNoCamera_ = false;
  // Kept across frames so that drawing allocates nothing once they have grown.
  std::vector<RenderDrawItem> sprites_, gui_;
  std::vector<PlacedSprite> placed_;  // the sprites on screen this frame, in drawing order
  std::vector<float> cellsU_, cellsV_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace eng
