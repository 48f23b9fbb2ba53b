/*
 * Renders scenes without a window and writes frames as PNG files. SoftwareCanvas owns a surface,
 * an SDL software renderer that draws into it and a Renderer on top, built in that order and
 * released in reverse. The one-shot functions build a canvas, check ok(), draw, then copy or save
 * its surface. saveRendererFrame takes another route: it reads back the pixels of a renderer it is
 * given and shares only the PNG writing. Failures come back as false or null with a text in
 * `error`.
 */
#include "engine/render/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"

namespace eng {

namespace {

bool writePng(SDL_Surface* surface, const std::string& path, std::string& error) {
  if (IMG_SavePNG(surface, path.c_str()) != 0) {
    error = "cannot write the screenshot " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace

std::string screenshotSizeProblem(int width, int height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  if (width <= 0 || height <= 0) return "screenshot size must be positive, not " + size;
  // Widened before multiplying, since 65536 x 65536 would overflow a 32-bit int. 4096 x 4096 is
  // exactly the limit and passes; 4097 x 4096 is refused.
  if (static_cast<long long>(width) * height > kMaxScreenshotPixels) {
    return "a screenshot of " + size + " is larger than the " + std::to_string(kMaxScreenshotPixels) +
           " pixels (4096x4096) one may have";
  }
  return {};
}

// A step that fails leaves the later members null and its reason in error_. ok() tests renderer_,
// which is made after the surface, so a true result means both exist; call renderer() only then,
// as it dereferences renderer2d_.
SoftwareCanvas::SoftwareCanvas(int width, int height, Log* log, const std::string& fontPath) {
  error_ = screenshotSizeProblem(width, height);
  if (!error_.empty()) return;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_ == nullptr) {
    error_ = std::string("cannot make a surface for the screenshot: ") + SDL_GetError();
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) {
    error_ = std::string("cannot make a software renderer: ") + SDL_GetError();
    return;
  }
  renderer2d_ = std::make_unique<Renderer>(renderer_, log, fontPath);
}

SoftwareCanvas::~SoftwareCanvas() {
  renderer2d_.reset();  // its textures belong to the SDL renderer: release them first
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::draw(const Scene& scene) {
  if (!ok()) return;
  renderer2d_->draw(scene, Screen{surface_->w, surface_->h});
  SDL_RenderPresent(renderer_);  // a software renderer has drawn into the surface already
}

bool SoftwareCanvas::savePng(const std::string& path, std::string& error) const {
  if (!ok()) {
    error = error_;
    return false;
  }
  return writePng(surface_, path, error);
}

SDL_Surface* renderSceneToSurface(const Scene& scene, const Screen& screen, std::string& error, Log* log) {
  SoftwareCanvas canvas(screen.width, screen.height, log != nullptr ? log : &scene.runtime().log());
  if (!canvas.ok()) {
    error = canvas.error();
    return nullptr;
  }
  canvas.draw(scene);
  // The canvas frees its own surface when this function returns, so the caller is handed a copy to
  // own.
  SDL_Surface* copy = SDL_DuplicateSurface(canvas.surface());
  if (copy == nullptr) error = std::string("cannot copy the frame: ") + SDL_GetError();
  return copy;
}

bool renderScreenshot(Runtime& rt, const std::string& pngPath, int width, int height, std::string& error,
                      const std::string& fontPath, TextureMemory* textures) {
  SoftwareCanvas canvas(width, height, &rt.log(), fontPath);
  if (!canvas.ok()) {
    error = canvas.error();
    return false;
  }
  canvas.draw(rt.scene());
  // Asked after the draw, which makes the textures, and while the canvas still holds them.
  if (textures != nullptr) *textures = canvas.renderer().textureMemory();
  return canvas.savePng(pngPath, error);
}

bool saveRendererFrame(SDL_Renderer* renderer, const std::string& pngPath, std::string& error) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    error = std::string("cannot read the frame size: ") + SDL_GetError();
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) {
    error = std::string("cannot make a surface for the frame: ") + SDL_GetError();
    return false;
  }
  // Format and pitch are those of the surface made above, so the rows land in it as they are.
  bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
  if (!ok) error = std::string("cannot read the frame: ") + SDL_GetError();
  else ok = writePng(surface, pngPath, error);
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace eng
