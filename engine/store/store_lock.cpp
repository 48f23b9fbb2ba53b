/*
 * Takes a non-blocking flock on a file beside the store and shares it within the process. A static
 * table maps each lock path to a weak pointer, so the table keeps no lock alive: the descriptor
 * closes, and the lock ends, with the last StoreLock that holds it.
 */
#include "engine/store/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

namespace eng {

struct StoreLock::Holder {
  int fd = -1;
  ~Holder() {
    if (fd >= 0) ::close(fd);  // releases the lock
  }
};

StoreLock StoreLock::take(const std::string& storePath) {
  static std::mutex mutex;
  static std::map<std::string, std::weak_ptr<Holder>> held;
  const std::string lockPath = storePath + ".lock";
  StoreLock out;
  std::lock_guard<std::mutex> guard(mutex);
  // A second open and flock here would conflict with this process's own lock and report InUse, so
  // a live holder is reused.
  if (auto existing = held[lockPath].lock()) {
    out.state_ = State::Held;
    out.holder_ = std::move(existing);
    return out;
  }
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    out.error_ = "cannot make the lock file " + lockPath + ": " + std::strerror(errno);
    return out;
  }
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Kept first, because close() may overwrite errno.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      out.state_ = State::InUse;
    } else {
      out.error_ = "cannot lock " + lockPath + ": " + std::strerror(err);
    }
    return out;
  }
  auto holder = std::make_shared<Holder>();
  holder->fd = fd;
  held[lockPath] = holder;
  out.state_ = State::Held;
  out.holder_ = std::move(holder);
  return out;
}

}  // namespace eng
