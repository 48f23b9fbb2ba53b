#pragma once
// The lock that keeps two instances of the game from sharing one progress store: an
// exclusive flock on "<store>.lock", held while a Store is open. Stores of one process on one
// path share the lock, so only another process is "another instance".
#include <memory>
#include <string>

namespace eng {

class StoreLock {
 public:
  enum class State {
    Held,     // this process holds the lock
    InUse,    // another process holds it
    NoLock,   // the lock file cannot be made (read-only or missing folder): `error` says why
  };
  // Takes the lock for the store at `storePath` without waiting.
  static StoreLock take(const std::string& storePath);

  State state() const { return state_; }
  const std::string& error() const { return error_; }

 private:
  struct Holder;
  State state_ = State::NoLock;
  std::string error_;
  std::shared_ptr<Holder> holder_;
};

}  // namespace eng
