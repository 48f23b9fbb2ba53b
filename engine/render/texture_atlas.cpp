#include "engine/render/texture_atlas.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

bool ShelfPacker::place(int w, int h, int& x, int& y) {
  if (w <= 0 || h <= 0 || w > size_ || h > size_) return false;
  // The lowest shelf it fits without wasting more than a third of the shelf's height.
  for (Shelf& s : shelves_) {
    if (h <= s.height && h * 3 >= s.height * 2 && s.used + w <= size_) {
      x = s.used;
      y = s.y;
      s.used += w;
      return true;
    }
  }
  if (nextY_ + h > size_) {
    // No room for a new shelf: any shelf with room will do.
    for (Shelf& s : shelves_) {
      if (h <= s.height && s.used + w <= size_) {
        x = s.used;
        y = s.y;
        s.used += w;
        return true;
      }
    }
    return false;
  }
  shelves_.push_back({nextY_, h, w});
  x = 0;
  y = nextY_;
  nextY_ += h;
  return true;
}

TextureAtlas::~TextureAtlas() {
  for (Page& p : pages_) {
    if (p.texture != nullptr) SDL_DestroyTexture(p.texture);
  }
}

bool TextureAtlas::openPage() {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
  if (texture == nullptr) return false;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // The page is not cleared (4 MB to write and upload on the first frame): the gaps between
  // images are never sampled, since filtering reaches half a pixel beyond an image and its
  // border is two pixels wide.
  const auto freeSlot = std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture == nullptr; });
  if (freeSlot != pages_.end()) {
    *freeSlot = Page{};
    freeSlot->texture = texture;
  } else {
    pages_.push_back(Page{});
    pages_.back().texture = texture;
  }
  return true;
}

bool TextureAtlas::add(const std::uint32_t* pixels, int pitchPixels, int w, int h, Slot& out) {
  if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) return false;
  const int bw = w + 2 * kBorder, bh = h + 2 * kBorder;
  int page = -1, x = 0, y = 0;
  for (std::size_t i = 0; i < pages_.size() && page < 0; ++i) {
    if (pages_[i].texture != nullptr && pages_[i].packer.place(bw, bh, x, y)) page = static_cast<int>(i);
  }
  if (page < 0) {
    if (!openPage()) return false;
    for (std::size_t i = 0; i < pages_.size() && page < 0; ++i) {
      // The page just opened is the only empty one.
      if (pages_[i].texture != nullptr && pages_[i].packer.place(bw, bh, x, y)) page = static_cast<int>(i);
    }
    if (page < 0) return false;
  }
  // The image with its edge pixels repeated outwards.
  block_.resize(static_cast<std::size_t>(bw) * bh);
  for (int by = 0; by < bh; ++by) {
    const int sy = std::clamp(by - kBorder, 0, h - 1);
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(sy) * pitchPixels;
    std::uint32_t* dst = block_.data() + static_cast<std::ptrdiff_t>(by) * bw;
    for (int bx = 0; bx < bw; ++bx) dst[bx] = row[std::clamp(bx - kBorder, 0, w - 1)];
  }
  const SDL_Rect rect{x, y, bw, bh};
  if (SDL_UpdateTexture(pages_[static_cast<std::size_t>(page)].texture, &rect, block_.data(), bw * 4) != 0) return false;
  out = Slot{page, x + kBorder, y + kBorder, w, h};
  return true;
}

SDL_Texture* TextureAtlas::page(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) return nullptr;
  return pages_[static_cast<std::size_t>(index)].texture;
}

void TextureAtlas::releasePage(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) return;
  Page& p = pages_[static_cast<std::size_t>(index)];
  if (p.texture != nullptr) SDL_DestroyTexture(p.texture);
  p = Page{};
}

int TextureAtlas::pageCount() const {
  return static_cast<int>(std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture != nullptr; }));
}

}  // namespace eng
