/*
 * Checks and combines the slash-separated paths that data files write, and reads the files they
 * name. checkDataPath and resolveRelativeTo work on the text alone, without touching the disk.
 * fullPath then puts the data folder in front and checks nothing, so a path from data has to pass
 * one of those two first. Both readers go through openRegular and readBytes, and OpenFile closes
 * the descriptor on whichever return is taken.
 */
#include "engine/data/data_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace eng {

namespace {

// Keeps empty parts: "a//b" gives "a", "", "b", and "a/" gives "a", "". The views point into the
// caller's text, which must outlive the result.
std::vector<std::string_view> splitParts(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
    parts.push_back(path.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return parts;
}

bool hasControlCharacter(std::string_view path) {
  for (const char c : path) {
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and
    // count as control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
  }
  return false;
}

}  // namespace

std::string checkDataPath(std::string_view path) {
  if (path.empty()) return "is empty";
  if (hasControlCharacter(path)) return "has a control character";
  if (path.find('\\') != std::string_view::npos) return "uses '\\'; write paths with '/'";
  if (path.front() == '/' || (path.size() > 1 && path[1] == ':')) return "is absolute; write it relative to the data folder";
  // Part by part, without a list of them: every sprite and sound of a level passes here.
  for (std::size_t start = 0;;) {
    const std::size_t slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty()) return "has an empty part (\"//\" or a trailing '/')";
    if (part == "..") return "has a \"..\" part; paths must stay inside the data folder";
    if (part == ".") return "has a \".\" part";
    if (slash == std::string_view::npos) return {};
    // After a trailing slash, start equals path.size(), where substr still gives an empty part, so
    // "a/" is refused on the next round.
    start = slash + 1;
  }
}

// Treats the folder of fromFile as a stack of parts and applies path to it: "../sprites/a.svg" in
// "scenes/level.tmj" starts with [scenes], pops it, then pushes sprites and a.svg. `out` is
// written on success alone.
bool resolveRelativeTo(std::string_view fromFile, std::string_view path, std::string& out) {
  if (path.empty() || hasControlCharacter(path) || path.find('\\') != std::string_view::npos) return false;
  if (path.front() == '/' || (path.size() > 1 && path[1] == ':')) return false;
  std::vector<std::string_view> parts;
  const std::string base = parentOf(fromFile);
  if (!base.empty()) {
    for (const std::string_view p : splitParts(base)) parts.push_back(p);
  }
  // `parts` views into `base`, which lives until the end of this function.
  for (const std::string_view part : splitParts(path)) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (parts.empty()) return false;  // above the data folder
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  // ".." written in "scenes/level.tmj" ends here: it names the data folder itself, not a file in
  // it.
  if (parts.empty()) return false;
  std::string joined;
  for (const std::string_view p : parts) {
    if (!joined.empty()) joined += '/';
    joined += p;
  }
  out = std::move(joined);
  return true;
}

std::string parentOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string defaultDataDir() {
#ifdef DREAMHOP_DATA_DIR
  return DREAMHOP_DATA_DIR;
#else
  return "data";
#endif
}

std::string fullPath(const std::string& dataDir, std::string_view path) {
  if (dataDir.empty()) return std::string(path);
  std::string out;
  out.reserve(dataDir.size() + 1 + path.size());
  out += dataDir;
  if (out.back() != '/') out += '/';
  out += path;
  return out;
}

namespace {

// An open file, closed when it goes.
struct OpenFile {
  int fd = -1;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

// Opens a regular file of at most `maxBytes` for reading and tells its size. Non-blocking,
// so a FIFO in the data folder cannot hang the game: it is refused as not a regular file.
std::string openRegular(const std::string& fullPath, std::size_t maxBytes, OpenFile& file, std::size_t& size) {
  do file.fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  while (file.fd < 0 && errno == EINTR);
  if (file.fd < 0) return errno == ENOENT || errno == ENOTDIR ? "no such file" : "cannot be opened";
  struct stat st {};
  // fstat asks the open descriptor, not the path, so type and size belong to the very file that is
  // read, even if the path is replaced meanwhile.
  if (::fstat(file.fd, &st) != 0) return "cannot read its size";
  if (!S_ISREG(st.st_mode)) return "no such file";
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return "is too large (" + std::to_string(st.st_size) + " bytes)";
  size = static_cast<std::size_t>(st.st_size);
  return {};
}

// Reads `count` bytes from the start (fewer only at an early end of the file).
bool readBytes(const OpenFile& file, std::size_t count, std::string& out) {
  out.resize(count);
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = ::read(file.fd, out.data() + got, count - got);
    if (n < 0 && errno == EINTR) continue;
    // Zero means the file ended early, for example because it shrank after its size was taken.
    // `out` is then cut to what arrived and the result is false, which both callers report as
    // "cannot be read".
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  return got == count;
}

}  // namespace

std::string readFile(const std::string& fullPath, std::string& out, std::size_t maxBytes) {
  OpenFile file;
  std::size_t size = 0;
  if (std::string e = openRegular(fullPath, maxBytes, file, size); !e.empty()) return e;
  if (!readBytes(file, size, out)) return "cannot be read";
  return {};
}

std::string readFileHead(const std::string& fullPath, std::string& out, std::size_t headBytes, bool& whole,
                         std::size_t maxBytes) {
  OpenFile file;
  std::size_t size = 0;
  if (std::string e = openRegular(fullPath, maxBytes, file, size); !e.empty()) return e;
  // With headBytes 4096, a 300-byte file gives count 300 and `whole` true; a 10000-byte file gives
  // 4096 and false. On an error `whole` is left as it was.
  const std::size_t count = std::min(size, headBytes);
  if (!readBytes(file, count, out)) return "cannot be read";
  whole = count == size;
  return {};
}

bool isRegularFile(const std::string& fullPath) {
  std::error_code ec;
  // The error_code overload reports failures without throwing, so a path that cannot be examined
  // counts as no regular file.
  return std::filesystem::is_regular_file(fullPath, ec);
}

}  // namespace eng
