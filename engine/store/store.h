#pragma once
// The progress store: int and float values by string key, kept in one file.
// save() is atomic (temporary file, flush, rename): after a crash or a kill the file holds
// either the old or the new store, never a mixture. A damaged file is moved aside and the
// game starts from an empty store, with one log line that says where the old file went.
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

class Log;

class Store {
 public:
  using Value = std::variant<int, float>;

  // An in-memory store that save() cannot write (tests, --check-data).
  Store() = default;
  // Opens the store file at `path` (it need not exist yet).
  explicit Store(std::string path, Log* log = nullptr);

  int getInt(const std::string& key) const;      // missing key, or a float: see .cpp
  float getFloat(const std::string& key) const;  // missing key reads 0
  // Refuses keys the file format cannot hold (empty, control characters, longer than 256
  // bytes) and floats that are not finite: returns false and logs why; nothing is stored.
  bool setInt(const std::string& key, int value);
  bool setFloat(const std::string& key, float value);
  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  void deleteAll();
  // Writes the file atomically. Returns false (and logs) when it could not be written;
  // the previous file is then untouched.
  bool save();

  const std::map<std::string, Value>& values() const { return values_; }
  void replaceAll(std::map<std::string, Value> values) { values_ = std::move(values); }
  const std::string& path() const { return path_; }
  // Where a damaged file was moved on open, if that happened.
  const std::optional<std::string>& movedAside() const { return movedAside_; }

 private:
  std::string path_;
  Log* log_ = nullptr;
  std::map<std::string, Value> values_;
  std::optional<std::string> movedAside_;
};

}  // namespace eng
