/*
 * Reads whole regular files within a byte limit, replaces files atomically, and renames damaged
 * ones without overwriting earlier ones. Reading goes through openRegularFile, which judges the
 * opened descriptor and reports through FileRead. Writing fills a temporary file beside the
 * target, flushes it, renames it and then flushes the folder; that order is what keeps a complete
 * file at the path. The only state shared between calls is the counter that numbers temporary
 * files.
 */
#include "engine/store/safe_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

namespace {

std::string errnoText(int err) { return std::strerror(err); }

// Meant for modes already known not to be regular: a regular file would also get the last text.
const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// write() may take fewer bytes than asked, so the loop goes on from `done`. A signal's EINTR is
// retried; on any other error errno is left for the caller to read.
bool writeAll(int fd, std::string_view text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string baseName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// In a browser the user's data folder is a copy in memory of the page's IndexedDB: a saved
// file reaches it only when the page writes the folder back (web/storage.js), which it
// does after each save. On the desktop the rename above is the whole save.
void persistUserFiles() {
#ifdef __EMSCRIPTEN__
  EM_ASM({
    if (Module.dreamhopPersist) Module.dreamhopPersist();
  });
#endif
}

}  // namespace

std::string FileRead::problem() const {
  switch (status) {
    case Status::Ok: return {};
    case Status::Missing: return "does not exist";
    case Status::NotRegular: return std::string("is ") + kind + ", not a file";
    case Status::TooLarge: return "is " + std::to_string(bytes) + " bytes, too large to be one";
    case Status::Failed: return "cannot be read: " + errnoText(err);
  }
  return {};
}

// "saves/a.json" gives "saves", "/a.json" gives "/" and "a.json" gives ".", so the result can be
// opened as a folder in each case.
std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Best effort: errors are not reported, because the rename has already taken place when this is
// called.
void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

int openRegularFile(const std::string& path, FileRead& result) {
  result = FileRead{};
  // O_NONBLOCK: opening a pipe must not wait for a writer; cleared again for a file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // Kept at once, since the stat() below may overwrite errno.
    const int err = errno;
    struct stat st {};
    if (err == ENOENT) {
      result.status = FileRead::Status::Missing;
    } else if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      result.kind = kindOf(st.st_mode);
      result.status = FileRead::Status::NotRegular;
    } else {
      result.status = FileRead::Status::Failed;
      result.err = err;
    }
    return -1;
  }
  struct stat st {};
  // Asks about the descriptor, not the path, so the file that was checked is the one that gets
  // read even if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0) {
    result.status = FileRead::Status::Failed;
    result.err = errno;
    ::close(fd);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    result.kind = kindOf(st.st_mode);
    result.status = FileRead::Status::NotRegular;
    ::close(fd);
    return -1;
  }
  result.bytes = static_cast<long long>(st.st_size);
  const int flags = ::fcntl(fd, F_GETFL);
  // On success the caller owns the descriptor and must close it.
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

FileRead readRegularFile(const std::string& path, std::size_t maxBytes, std::string& out) {
  out.clear();
  FileRead result;
  const int fd = openRegularFile(path, result);
  if (fd < 0) return result;
  // Tested before reserve(), so a huge file costs no memory. A file of exactly maxBytes is
  // accepted.
  if (result.bytes > static_cast<long long>(maxBytes)) {
    result.status = FileRead::Status::TooLarge;
    ::close(fd);
    return result;
  }
  out.reserve(static_cast<std::size_t>(result.bytes));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      result.status = FileRead::Status::Failed;
      result.err = errno;
      break;
    }
    out.append(buffer, static_cast<std::size_t>(n));
    // The file grew while it was read: still bounded.
    if (out.size() > maxBytes) {
      // The count read so far replaces the size from fstat(), so that problem() names a number
      // above the limit.
      result.bytes = static_cast<long long>(out.size());
      result.status = FileRead::Status::TooLarge;
      break;
    }
  }
  ::close(fd);
  // A partial read is dropped: `out` holds either the whole file or nothing.
  if (result.status != FileRead::Status::Ok) out.clear();
  return result;
}

std::string temporaryPrefix(const std::string& path) { return baseName(path) + ".tmp-"; }

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
  // Shared by all calls in the process and atomic, so two threads get different numbers; the
  // process id separates processes.
  static std::atomic<unsigned> counter{0};
  const std::string folder = folderOf(path);
  // The temporary file lies in the target's folder because rename() cannot cross file systems. For
  // "saves/a.json", process 42 and counter 0 it is "saves/a.json.tmp-42-0".
  const std::string stem = (path.find('/') == std::string::npos ? std::string() : folder + "/") +
                           temporaryPrefix(path) + std::to_string(::getpid()) + "-";
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = stem + std::to_string(counter.fetch_add(1));
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    // Only a taken name is worth another number; another error, such as a missing folder, would
    // come back each time.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = "cannot create " + temp + ": " + errnoText(errno);
    return false;
  }
  auto fail = [&](const std::string& what, int err) {
    ::unlink(temp.c_str());
    error = what + ": " + errnoText(err);
    return false;
  };
  if (!writeAll(fd, bytes)) {
    // Saved before close(), which may change errno.
    const int err = errno;
    ::close(fd);
    return fail("cannot write " + temp, err);
  }
  // The bytes must be on the disk before the new name points at them.
  if (::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    return fail("cannot flush " + temp, err);
  }
  // Some file systems report a late write error only at close, so this result is checked before
  // the old file is replaced.
  if (::close(fd) != 0) return fail("cannot close " + temp, errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot rename " + temp + " to " + path, errno);
  syncFolder(folder);
  persistUserFiles();
  return true;
}

std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
  return buffer;
}

std::string moveAside(const std::string& path, std::string& error) {
  // lstat() does not follow a symbolic link, so a link is refused as not regular and stays in
  // place.
  struct stat own {};
  if (::lstat(path.c_str(), &own) != 0) {
    error = errnoText(errno);
    return {};
  }
  if (!S_ISREG(own.st_mode)) {
    error = std::string("it is ") + kindOf(own.st_mode) + ", not a file";
    return {};
  }
  const std::string base = path + ".damaged-" + utcStamp();
  // The first try has no number, the second ends in "-2". With link() the file has both names for
  // a moment, so a stop before the unlink loses nothing.
  for (int n = 1; n < 1000; ++n) {
    const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
    // link() refuses an existing name atomically, so an earlier damaged file is never lost.
    if (::link(path.c_str(), candidate.c_str()) == 0) {
      ::unlink(path.c_str());
      syncFolder(folderOf(path));
      return candidate;
    }
    if (errno == EEXIST) continue;
    // No hard links here (or a folder in the way): check the name, then rename.
    struct stat st {};
    // rename() would silently replace a file of that name, so a taken name is passed over first.
    if (::lstat(candidate.c_str(), &st) == 0) continue;
    if (::rename(path.c_str(), candidate.c_str()) == 0) {
      syncFolder(folderOf(path));
      return candidate;
    }
    error = errnoText(errno);
    return {};
  }
  error = "too many damaged files with the name " + base;
  return {};
}

}  // namespace eng
