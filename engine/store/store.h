#pragma once
// The progress store: int and float values by string key, kept in one file.
// save() is atomic (a unique temporary file created exclusively, flush, rename): after a
// crash or a kill the file holds either the old or the new store, never a mixture.
// A damaged store (a regular file whose content fails to parse) is moved aside and the game
// starts from an empty store, with one log line that says where the old file went. Anything
// else at the path is never moved or changed: a folder, a device, a file above 1 MB (a store
// is a few KB), one that cannot be read (permission, I/O error), or a store that another
// instance of the game holds (a lock on "<path>.lock"). The store then keeps its values in
// memory only, save() writes nothing and returns false, and notSaved() says why (logged once).
//
// Reading: a missing key reads 0. A key holds one type; reading it as the other type also
// reads 0 (getInt of a float key is 0, getFloat of an int key is 0.0), as in the usual
// player-preference stores, so a type mix-up shows at once instead of passing as a rounded
// number. hasKey() is true for either type.
//
// Limits (the file format holds nothing else; anything beyond them is refused, never
// written half): keys are 1 to 256 bytes with no control characters (UTF-8 is fine);
// ints are 32-bit; floats must be finite and read back bit for bit.
//
// The file, readable text:
//   dreamhop-store 1
//   i "level1-1" 1
//   f "time" 500
//   end 2 crc32 ca176e5d
// The first line names the format and its version; one entry per line with its type (i or
// f), the key in double quotes (\" and \\ escaped) and the value; the last line has the
// entry count and the CRC-32 of every byte before it, so a truncated or altered file is
// detected as damaged.
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/store/store_lock.h"

namespace eng {

class Log;

class Store {
 public:
  using Value = std::variant<int, float>;

  // An in-memory store (tests, replays that must not touch the player's save): save()
  // writes nothing and succeeds, the values stay in memory.
  Store() = default;
  // Opens the store file at `path` (it need not exist yet). A damaged file is moved to
  // "<path>.damaged-<UTC time>" and the store starts empty. Without a log the messages go
  // to stderr.
  explicit Store(std::string path, Log* log = nullptr);

  int getInt(const std::string& key) const;      // missing key, or a float key: 0
  float getFloat(const std::string& key) const;  // missing key, or an int key: 0
  // Refuses keys the file format cannot hold (empty, control characters, longer than 256
  // bytes) and floats that are not finite: returns false and logs why; nothing is stored.
  bool setInt(const std::string& key, int value);
  bool setFloat(const std::string& key, float value);
  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  void deleteAll();
  // Writes the file atomically. Returns false (and logs) when it could not be written;
  // the previous file is then untouched. Returns false without writing (and without a new
  // log line) while notSaved() is set. A save that would write the very bytes this store
  // last wrote succeeds without touching the disk (no write, no fsync).
  bool save();
  // Number of times save() wrote the file (for tests: a repeated save writes nothing).
  int fileWrites() const { return fileWrites_; }
  // Why this store is kept in memory only (see above); empty when save() writes the file.
  const std::string& notSaved() const { return notSaved_; }
  // True when notSaved() is set because another instance of the game holds the store.
  bool inUseElsewhere() const { return lock_.state() == StoreLock::State::InUse; }
  // Number of save() calls that succeeded (file or memory); lets tests see that a
  // behaviour saved.
  int saveCount() const { return saveCount_; }
  // Whether the values differ from what the last successful save() wrote (or, before any,
  // from what the file held when it was opened): what a save now would add. Setting a key
  // to the value it has, or deleting a missing one, is no change.
  bool hasUnsavedChanges() const { return values_ != savedValues_; }

  const std::map<std::string, Value>& values() const { return values_; }
  // Replaces every value at once (a replay restores its store). Refuses the whole set, and
  // keeps the current values, when any key or value breaks the limits above.
  bool replaceAll(std::map<std::string, Value> values);
  const std::string& path() const { return path_; }
  // Where a damaged file was moved on open, if that happened.
  const std::optional<std::string>& movedAside() const { return movedAside_; }

  // The file text for a set of values (used by save; exposed for tests and tools).
  static std::string serialize(const std::map<std::string, Value>& values);
  // Parses file text. Returns false with `error` (naming the line) when it is damaged.
  static bool parse(const std::string& text, std::map<std::string, Value>& out, std::string& error);

 private:
  void open();
  void keepInMemory(const std::string& why);
  void setAside(const std::string& damage);
  void report(const std::string& line) const;
  bool refuse(const std::string& key, const std::string& why) const;

  std::string path_;
  Log* log_ = nullptr;
  std::map<std::string, Value> values_;
  std::map<std::string, Value> savedValues_;  // what the file holds, as far as we know
  std::optional<std::string> movedAside_;
  std::string notSaved_;
  StoreLock lock_;
  int saveCount_ = 0;
  int fileWrites_ = 0;  // also: savedValues_ is what this store itself last wrote
};

}  // namespace eng
