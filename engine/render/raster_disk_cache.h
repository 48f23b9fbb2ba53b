#pragma once
// Rasterised SVG images kept on disk between runs, so that a second start shows its first
// frame without rasterising the large background drawings again.
//
// An entry is one file in the cache folder, named by a hash of its key: the image's file
// path, its raster size and a hash of the SVG's bytes (an edited drawing is a new key). The
// file holds a header (format tag, the whole key, width and height) and the pixels, 32-bit
// ARGB, row after row. A read checks the tag, the key and the file size against the
// header before it uses a byte: a damaged, truncated or foreign file is ignored (and
// written again by the next store), never trusted. Files are written to a temporary name
// and renamed, so two games running at once never read half a file.
//
// The folder is the user's cache folder: $XDG_CACHE_HOME/dreamhop, else ~/.cache/dreamhop.
// It is kept under a size bound (prune): the entries used longest ago go first, so edited
// art and sizes no longer drawn do not pile up for ever.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// What an image was rasterised from: the file, the size asked for (one side may be 0: the
// drawing's proportions decide it) and the hash of the file's bytes.
struct RasterKey {
  std::string path;
  int width = 0, height = 0;
  std::uint64_t contentHash = 0;
};

struct RasterImage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // ARGB, width * height, top row first
};

class RasterDiskCache {
 public:
  // `folder` empty: no cache (every lookup misses, stores do nothing).
  explicit RasterDiskCache(std::string folder = {}) : folder_(std::move(folder)) {}

  bool enabled() const { return !folder_.empty(); }
  const std::string& folder() const { return folder_; }

  // The image stored for `key`; false when there is none or the file does not check.
  bool load(const RasterKey& key, RasterImage& out) const;
  // Stores a width x height image (ARGB, rows `pitchPixels` apart) for `key`; false when
  // it could not be written (a full disk: the game goes on without).
  bool store(const RasterKey& key, const std::uint32_t* pixels, int width, int height, int pitchPixels) const;

  // Removes the entries used longest ago (a read counts as a use) until the folder's
  // entries take at most `maxBytes`, and temporary files left by a run that was killed
  // while writing. Returns how many files it removed.
  int prune(std::uintmax_t maxBytes = kDefaultMaxBytes) const;
  static constexpr std::uintmax_t kDefaultMaxBytes = 256u << 20;

  // The file that holds (or would hold) `key`.
  std::string entryPath(const RasterKey& key) const;

  // $XDG_CACHE_HOME/dreamhop when that is an absolute path, else $HOME/.cache/dreamhop;
  // empty when neither is known.
  static std::string userFolder();
  // FNV-1a, 64 bits: the content hash of an image's bytes.
  static std::uint64_t hashBytes(std::string_view bytes);

 private:
  std::string folder_;
};

}  // namespace eng
