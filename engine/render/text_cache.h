#pragma once
// Texts drawn with the game's font (SDL_ttf), in white so that the vertex colour tints
// them. A text is rendered once per (string, pixel size) and kept while it is drawn.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/text_and_size_less.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {

class Log;

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
};

class TextCache {
 public:
  // `fontPath` empty: the game's font (data/fonts/Comfortaa-Bold.ttf), else DejaVu Sans.
  TextCache(SDL_Renderer* renderer, std::string fontPath, Log* log = nullptr);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Null texture for an empty text or when no font could be opened.
  TextTexture get(const std::string& text, int pixelSize);
  void beginFrame(int keepFrames = 120);
  // The texts' textures held now: how many and their bytes.
  int textureCount() const { return static_cast<int>(texts_.size()); }
  std::int64_t textureBytes() const;
  const std::string& fontPath() const { return fontPath_; }

  // The font files tried in order when none is given: fonts/Comfortaa-Bold.ttf in the data
  // folder `dataDir` (empty: the project's own data folder), then the system's Comfortaa and
  // DejaVu Sans. Empty when there is none.
  static std::string defaultFontPath(const std::string& dataDir = {});

 private:
  TTF_Font* font(int pixelSize);
  struct Entry {
    TextTexture text;
    std::int64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  std::string fontPath_;
  Log* log_;
  bool ttfStarted_ = false;
  bool fontFailed_ = false;
  std::map<int, TTF_Font*> fonts_;
  // By (text, pixel size); found without copying the text.
  std::map<std::pair<std::string, int>, Entry, TextAndSizeLess> texts_;
  std::int64_t frame_ = 0;
};

}  // namespace eng
