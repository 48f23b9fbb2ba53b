/*
 * Saves rasters as files and reads them back; store and load must agree on the layout: header,
 * path bytes, then rows without gaps. Both find the file through entryPath, which folds the whole
 * key into one hash, so load compares the key kept inside the file before accepting it. A hit
 * renews the file's write time, and prune deletes by that time. The object itself holds just the
 * folder path, so the state that calls share is on disk.
 */
#include "engine/render/raster_disk_cache.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace eng {

namespace {

constexpr char kTag[8] = {'D', 'H', 'R', 'A', 'S', 'T', '1', '\n'};
// No raster is larger than the texture cache makes (4096 on a side).
constexpr std::uint32_t kMaxSide = 4096;
constexpr std::uint32_t kMaxPathBytes = 4096;

// Written and read as raw memory, so the field order and sizes are the file format. `reserved`
// fills the last 4 bytes, which leaves no hidden padding: 8 + 4 * 4 + 8 + 2 * 4 = 40. A changed
// layout needs a new tag, or load would misread older files.
struct Header {
  char tag[8];
  std::int32_t askedWidth;  // the key's size (0: by the drawing's proportions)
  std::int32_t askedHeight;
  std::uint32_t width;  // the pixels that follow
  std::uint32_t height;
  std::uint64_t contentHash;
  std::uint32_t pathBytes;
  std::uint32_t reserved;
};
static_assert(sizeof(Header) == 40);

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Fixed width: 16 digits with leading zeros, plus the terminator, fill the 17 chars.
std::string hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

}  // namespace

std::uint64_t RasterDiskCache::hashBytes(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const char c : bytes) {
    // Without the cast a byte above 127 would be sign-extended where char is signed, and the hash
    // would differ between platforms.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

std::string RasterDiskCache::userFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  // An unset, empty or relative value falls through to HOME.
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/dreamhop";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.cache/dreamhop";
  return {};
}

std::string RasterDiskCache::entryPath(const RasterKey& key) const {
  std::string id = key.path;
  // The separators keep neighbouring numbers apart: 1 x 23 and 12 x 3 would otherwise give the
  // same text.
  id += '\n' + std::to_string(key.width) + 'x' + std::to_string(key.height) + '\n' + hex(key.contentHash);
  return folder_ + "/raster-" + hex(hashBytes(id)) + ".px";
}

bool RasterDiskCache::load(const RasterKey& key, RasterImage& out) const {
  if (!enabled()) return false;
  const std::string path = entryPath(key);
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  Header h{};
  if (std::fread(&h, sizeof h, 1, file.get()) != 1) return false;
  if (std::memcmp(h.tag, kTag, sizeof kTag) != 0) return false;
  if (h.askedWidth != key.width || h.askedHeight != key.height || h.contentHash != key.contentHash ||
      h.pathBytes != key.path.size() || h.pathBytes > kMaxPathBytes) {
    return false;
  }
  // Bounds the allocation below: at most 4096 * 4096 pixels, which is 64 MiB.
  if (h.width == 0 || h.height == 0 || h.width > kMaxSide || h.height > kMaxSide) return false;
  // The rasteriser may round the side it was given by a pixel (an SVG 1200 x 350 asked
  // 431 high comes out 432): more than that is not a raster of this key.
  auto near = [](std::uint32_t made, int asked) { return asked <= 0 || (made + 1 >= static_cast<std::uint32_t>(asked) && made <= static_cast<std::uint32_t>(asked) + 1); };
  // An asked height of 431 accepts 430 to 432; an asked side of 0 accepts whatever was made.
  if (!near(h.width, key.width) || !near(h.height, key.height)) return false;
  std::string storedPath(h.pathBytes, '\0');
  if (h.pathBytes > 0 && std::fread(storedPath.data(), 1, h.pathBytes, file.get()) != h.pathBytes) return false;
  if (storedPath != key.path) return false;  // another file whose key hashed alike
  // The size must be exactly what the header promises: a truncated or padded file is foreign.
  const long start = std::ftell(file.get());
  const std::size_t count = static_cast<std::size_t>(h.width) * h.height;
  if (start < 0 || std::fseek(file.get(), 0, SEEK_END) != 0) return false;
  const long end = std::ftell(file.get());
  if (end < start || static_cast<std::size_t>(end - start) != count * sizeof(std::uint32_t)) return false;
  if (std::fseek(file.get(), start, SEEK_SET) != 0) return false;
  // The checks above leave `out` untouched, and the buffer grows only once the file is known to
  // hold that many pixels.
  out.pixels.resize(count);
  if (std::fread(out.pixels.data(), sizeof(std::uint32_t), count, file.get()) != count) return false;
  out.width = static_cast<int>(h.width);
  out.height = static_cast<int>(h.height);
  // A use: pruning keeps the entries used lately.
  std::error_code ec;
  // An error here is ignored: the image is already complete, and the entry merely looks older to
  // prune.
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), ec);
  return true;
}

int RasterDiskCache::prune(std::uintmax_t maxBytes) const {
  if (!enabled()) return 0;
  namespace fs = std::filesystem;
  struct File {
    fs::path path;
    fs::file_time_type used;
    std::uintmax_t bytes;
  };
  std::vector<File> entries;
  std::uintmax_t total = 0;
  int removed = 0;
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Other files in the folder are neither counted nor deleted.
    if (name.rfind("raster-", 0) != 0 || !it->is_regular_file(ec)) continue;
    const fs::file_time_type used = it->last_write_time(ec);
    const std::uintmax_t bytes = it->file_size(ec);
    if (ec) continue;
    if (name.find(".tmp-") != std::string::npos) {
      // Written by a run that ended before renaming it; an hour old cannot be in use.
      if (now - used > std::chrono::hours(1) && fs::remove(it->path(), ec)) ++removed;
      // Temporary files stay out of `total`, so they never push a finished entry out.
      continue;
    }
    entries.push_back({it->path(), used, bytes});
    total += bytes;
  }
  std::sort(entries.begin(), entries.end(), [](const File& a, const File& b) { return a.used < b.used; });
  // With three entries of 100 bytes and a limit of 150, the two oldest go and 100 bytes remain.
  for (const File& f : entries) {
    if (total <= maxBytes) break;
    if (fs::remove(f.path, ec)) ++removed;
    total -= f.bytes;
  }
  return removed;
}

bool RasterDiskCache::store(const RasterKey& key, const std::uint32_t* pixels, int width, int height,
                            int pitchPixels) const {
  // The same limits as in load, so an image that load would reject for its size or path length is
  // not written.
  if (!enabled() || width <= 0 || height <= 0 || width > static_cast<int>(kMaxSide) ||
      height > static_cast<int>(kMaxSide) || key.path.size() > kMaxPathBytes) {
    return false;
  }
  std::error_code ec;
  // A failure is not checked here, because fopen below fails when the folder is missing.
  std::filesystem::create_directories(folder_, ec);
  const std::string path = entryPath(key);
  // Raster workers store at the same time: each temporary file needs a number of its own.
  static std::atomic<int> counter{0};
  // The process id separates games sharing the folder, and prune recognises leftovers by the
  // ".tmp-" part.
  const std::string temp = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
  bool ok = false;
  {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(temp.c_str(), "wb"));
    if (!file) return false;
    Header h{};
    std::memcpy(h.tag, kTag, sizeof kTag);
    h.askedWidth = key.width;
    h.askedHeight = key.height;
    h.width = static_cast<std::uint32_t>(width);
    h.height = static_cast<std::uint32_t>(height);
    h.contentHash = key.contentHash;
    h.pathBytes = static_cast<std::uint32_t>(key.path.size());
    ok = std::fwrite(&h, sizeof h, 1, file.get()) == 1 &&
         std::fwrite(key.path.data(), 1, key.path.size(), file.get()) == key.path.size();
    for (int y = 0; ok && y < height; ++y) {
      // Rows may lie further apart than `width`; only the visible pixels are written, which gives
      // the exact size load expects.
      const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitchPixels;
      ok = std::fwrite(row, sizeof(std::uint32_t), static_cast<std::size_t>(width), file.get()) ==
           static_cast<std::size_t>(width);
    }
    // Buffered writes may fail only when flushed, on a full disk for example, so this result must
    // be known before the rename.
    ok = std::fflush(file.get()) == 0 && ok;
  }
  // The file is closed by now, and the rename replaces an existing entry in one step, so a reader
  // sees either the old file or the new one.
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

}  // namespace eng
