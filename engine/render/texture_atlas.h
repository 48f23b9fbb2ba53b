#pragma once
// Small images share large textures (atlas pages), so a level's sprites, tiles and HUD icons
// are a few textures instead of dozens. A page is filled in shelves: rows as high as their
// tallest image, left to right. Each image gets a border of its own edge pixels repeated,
// so a filtered edge (and a tile repeated across a wall) never picks up its neighbour.
// Pages are kept whole: the texture cache releases a page when none of its images has
// been drawn for a while.
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// Places rectangles on one page, shelf by shelf. Pure bookkeeping.
class ShelfPacker {
 public:
  explicit ShelfPacker(int size) : size_(size) {}
  // The top-left corner for a w x h block; false when the page has no room for it.
  bool place(int w, int h, int& x, int& y);

 private:
  struct Shelf {
    int y, height, used;
  };
  int size_;
  int nextY_ = 0;
  std::vector<Shelf> shelves_;
};

class TextureAtlas {
 public:
  static constexpr int kPageSize = 1024;
  // Pixels of repeated edge around each image.
  static constexpr int kBorder = 2;
  // Images up to this size on both sides go into pages.
  static constexpr int kMaxImageSide = 256;

  explicit TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // Where an image went: its page and its place on the page (without the border).
  struct Slot {
    int page = -1;
    int x = 0, y = 0, w = 0, h = 0;
  };
  // Copies a w x h ARGB image (rows `pitchPixels` apart) into a page; false when it is too
  // large for one or SDL fails.
  bool add(const std::uint32_t* pixels, int pitchPixels, int w, int h, Slot& out);
  // Null for a page that was released.
  SDL_Texture* page(int index) const;
  void releasePage(int index);
  int pageCount() const;  // live pages
  int pageSlots() const { return static_cast<int>(pages_.size()); }  // live and released
  std::int64_t bytes() const { return static_cast<std::int64_t>(pageCount()) * kPageSize * kPageSize * 4; }

 private:
  struct Page {
    SDL_Texture* texture = nullptr;
    ShelfPacker packer{kPageSize};
  };
  bool openPage();

  SDL_Renderer* renderer_;
  std::vector<Page> pages_;
  std::vector<std::uint32_t> block_;  // one image with its border, reused
};

}  // namespace eng
