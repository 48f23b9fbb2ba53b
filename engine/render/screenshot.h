#pragma once
// Screenshots: the current scene rendered headless (software renderer on a surface, no
// window and no video driver needed), and the last frame of a window.
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class Runtime;
class Scene;
class Renderer;
class Log;
struct Screen;
struct TextureMemory;

// The largest screenshot: 16.7 million pixels (4096 x 4096; a 5K screen fits), which takes
// about 300 MB while it is drawn and written.
inline constexpr long long kMaxScreenshotPixels = 4096LL * 4096LL;
// Why width x height cannot be a screenshot, or empty.
std::string screenshotSizeProblem(int width, int height);

// Renders the runtime's current scene at width x height pixels and writes it as a PNG.
// The GUI is laid out for that size. Returns false with `error` set on failure.
// `fontPath` empty: the game's font from the project's data folder (TextCache::defaultFontPath).
// `textures`, when given, gets the textures the frame needed.
bool renderScreenshot(Runtime& rt, const std::string& pngPath, int width, int height, std::string& error,
                      const std::string& fontPath = {}, TextureMemory* textures = nullptr);

// Renders a scene into a new surface (ARGB8888) with the software renderer; the caller
// frees it with SDL_FreeSurface. Null with `error` set on failure. Messages go to `log`,
// or to the scene's runtime log.
SDL_Surface* renderSceneToSurface(const Scene& scene, const Screen& screen, std::string& error, Log* log = nullptr);

// A software renderer drawing into a surface of its own, kept across frames (benchmarks,
// several shots of one scene).
class SoftwareCanvas {
 public:
  SoftwareCanvas(int width, int height, Log* log = nullptr, const std::string& fontPath = {});
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  // Draws one frame of `scene` into the surface.
  void draw(const Scene& scene);
  SDL_Surface* surface() const { return surface_; }
  Renderer& renderer() { return *renderer2d_; }
  bool savePng(const std::string& path, std::string& error) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Renderer> renderer2d_;
  std::string error_;
};

// Reads what `renderer` has drawn (call before SDL_RenderPresent) and writes it as a PNG.
bool saveRendererFrame(SDL_Renderer* renderer, const std::string& pngPath, std::string& error);

}  // namespace eng
