/*
 * Keeps the progress values in a map in memory and saves them as a text file of typed lines closed
 * by an entry count and a checksum. The constructor loads the file; setters change only the map,
 * and nothing reaches the disk until save(). Opening also decides how saving behaves: a set
 * notSaved_ makes save() fail for the life of the store, while a damaged file is moved away and
 * saving goes on. serialize() and parse() must agree byte for byte, because the checksum covers
 * the exact text.
 */
#include "engine/store/store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/safe_files.h"
#include "engine/store/store_text.h"

namespace eng {

namespace {

constexpr const char* kFormatLine = "dreamhop-store 1";
constexpr const char* kFormatName = "dreamhop-store ";
// A store is a few KB; a bigger file is not one and is never read whole.
constexpr std::size_t kMaxFileBytes = 1u << 20;

// Padded to eight lower-case digits, as parse() demands: 255 becomes "000000ff".
std::string hex8(std::uint32_t v) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%08x", v);
  return buffer;
}

// Temporary files of saves that a kill interrupted. Only the holder of the lock calls this,
// so no other instance is writing one of them.
void removeStaleTemporaries(const std::string& path) {
  const std::string folder = folderOf(path);
  const std::string prefix = temporaryPrefix(path);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    // For "progress.store" this matches "progress.store.tmp-42-0" but not the store itself, nor a
    // name that is the bare prefix.
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) {
      ::unlink((folder + "/" + name).c_str());
    }
  }
  ::closedir(dir);
}

}  // namespace

Store::Store(std::string path, Log* log) : path_(std::move(path)), log_(log) {
  open();
  // The loaded values count as saved, yet save() relies on this copy only after a first successful
  // write.
  savedValues_ = values_;
}

void Store::report(const std::string& line) const {
  if (log_ != nullptr) log_->error(line);
  else std::fprintf(stderr, "error: %s\n", line.c_str());
}

// Returns false so that a setter can report and fail in one statement.
bool Store::refuse(const std::string& key, const std::string& why) const {
  report("progress store: refused " + (key.empty() ? std::string("an empty key") : "key " + storetext::printableKey(key)) +
         ": " + why);
  return false;
}

void Store::open() {
  if (path_.empty()) return;
  // Only where a store is, or may be made, does a lock file go beside it.
  struct stat st {};
  // stat() failing is no obstacle: a missing file goes on to the lock and the read, as on a first
  // start.
  if (::stat(path_.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_size > static_cast<off_t>(kMaxFileBytes))) {
    std::string ignored;
    return keepInMemory(readRegularFile(path_, kMaxFileBytes, ignored).problem());
  }
  // Taken before the read, so that the values are loaded with the lock already decided.
  lock_ = StoreLock::take(path_);
  std::string text;
  const FileRead read = readRegularFile(path_, kMaxFileBytes, text);
  std::string damage;
  if (read.status == FileRead::Status::Ok) {
    std::map<std::string, Value> loaded;
    // On failure values_ stays empty and `damage` says why; what happens to the file is decided
    // below, once the lock state is known.
    if (parse(text, loaded, damage)) values_ = std::move(loaded);
  } else if (read.status != FileRead::Status::Missing) {
    // Not a store at all, or not ours to read: the path is left exactly as it is.
    return keepInMemory(read.problem());
  }
  // The loaded values stay usable, but saving is off. This comes before setAside() so that a file
  // another instance is using is not moved.
  if (lock_.state() == StoreLock::State::InUse) {
    const std::string why = "is in use by another instance of the game";
    return keepInMemory(damage.empty() ? why : why + " (and reads as damaged: " + damage + ")");
  }
  if (!damage.empty()) setAside(damage);
  // Other lock states give no proof that a temporary file is abandoned, so nothing is deleted
  // then.
  if (lock_.state() == StoreLock::State::Held) removeStaleTemporaries(path_);
}

void Store::keepInMemory(const std::string& why) {
  // A non-empty notSaved_ is what switches save() off, so `why` must not be empty.
  notSaved_ = why;
  report("progress store " + path_ + " " + why + "; it is left as it is and progress is kept in memory only");
}

// Leaves notSaved_ empty in both branches, so the next save() writes a fresh file.
void Store::setAside(const std::string& damage) {
  const std::string problem = "is damaged: " + damage;
  std::string moveError;
  const std::string aside = moveAside(path_, moveError);
  if (!aside.empty()) {
    movedAside_ = aside;
    report("progress store " + path_ + " " + problem + "; moved it to " + aside + " and started an empty store");
  } else {
    report("progress store " + path_ + " " + problem + "; could not move it aside (" + moveError +
           "); started an empty store, the next save replaces the file");
  }
}

// A missing key and a key holding a float both give 0; there is no conversion between the types.
// hasKey() tells a missing key from a stored 0.
int Store::getInt(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const int* v = std::get_if<int>(&it->second);
  return v != nullptr ? *v : 0;
}

float Store::getFloat(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return 0.0f;
  const float* v = std::get_if<float>(&it->second);
  return v != nullptr ? *v : 0.0f;
}

bool Store::setInt(const std::string& key, int value) {
  const std::string problem = storetext::keyProblem(key);
  if (!problem.empty()) return refuse(key, problem);
  // Replaces an earlier value of either type, so a key that held a float now holds an int and
  // getFloat() gives 0 for it.
  values_[key] = value;
  return true;
}

bool Store::setFloat(const std::string& key, float value) {
  const std::string problem = storetext::keyProblem(key);
  if (!problem.empty()) return refuse(key, problem);
  // NaN and infinities are kept out because parse() accepts only finite floats: one such entry
  // would make the whole file read as damaged.
  if (!std::isfinite(value)) return refuse(key, "the value is not a finite number");
  values_[key] = value;
  return true;
}

bool Store::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void Store::deleteKey(const std::string& key) { values_.erase(key); }

void Store::deleteAll() { values_.clear(); }

bool Store::replaceAll(std::map<std::string, Value> values) {
  // All entries are checked before the map is replaced, so one bad entry leaves the current values
  // untouched.
  for (const auto& [key, value] : values) {
    const std::string problem = storetext::keyProblem(key);
    if (!problem.empty()) return refuse(key, problem);
    if (const float* f = std::get_if<float>(&value); f != nullptr && !std::isfinite(*f)) {
      return refuse(key, "the value is not a finite number");
    }
  }
  values_ = std::move(values);
  return true;
}

// The map is ordered by key, so equal contents give equal text.
std::string Store::serialize(const std::map<std::string, Value>& values) {
  std::string text = std::string(kFormatLine) + "\n";
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      text += "i " + storetext::quoteKey(key) + " " + std::to_string(*i) + "\n";
    } else {
      text += "f " + storetext::quoteKey(key) + " " + storetext::formatFloat(std::get<float>(value)) + "\n";
    }
  }
  // The checksum is computed before this line is appended and so covers the format line and the
  // entries, each with its newline. An empty store ends in "end 0 crc32 " and eight digits.
  text += "end " + std::to_string(values.size()) + " crc32 " + hex8(storetext::crc32(text)) + "\n";
  return text;
}

bool Store::parse(const std::string& text, std::map<std::string, Value>& out, std::string& error) {
  if (text.empty()) {
    error = "the file is empty";
    return false;
  }
  // With a newline guaranteed at the end, the find() in the loop below succeeds each time and no
  // empty last line appears: "a\nb\n" splits into "a" and "b".
  if (text.back() != '\n') {
    error = "the file is cut short (its last line is incomplete)";
    return false;
  }
  std::vector<std::string_view> lines;
  const std::string_view all(text);
  for (std::size_t start = 0; start < all.size();) {
    const std::size_t end = all.find('\n', start);
    lines.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  const std::string_view first = lines.front();
  if (first != kFormatLine) {
    // The right name with another version, such as "dreamhop-store 2", gets its own message, which
    // quotes the "2".
    if (first.substr(0, std::strlen(kFormatName)) == kFormatName) {
      error = "line 1: format version \"" + std::string(first.substr(std::strlen(kFormatName))) + "\" is not known";
    } else {
      error = "line 1: not a progress store (the first line should be \"" + std::string(kFormatLine) + "\")";
    }
    return false;
  }
  // The end line: entry count and the checksum of everything before it.
  const std::string_view last = lines.back();
  const std::size_t lastLine = lines.size();
  unsigned long count = 0;
  char crcText[16] = {};
  char tail = 0;
  const std::string lastCopy(last);
  // A result of 2 means count and checksum were read and %c found nothing after them. sscanf is
  // lenient about spaces, signs and leading zeros, so the line is also rebuilt and compared: "end
  // 03 ..." reads as 3 but is refused.
  if (lines.size() < 2 || std::sscanf(lastCopy.c_str(), "end %lu crc32 %8[0-9a-f]%c", &count, crcText, &tail) != 2 ||
      std::strlen(crcText) != 8 || lastCopy != "end " + std::to_string(count) + " crc32 " + crcText) {
    error = "the file is cut short (no end line with a checksum)";
    return false;
  }
  // Takes off the end line and its newline, leaving the same bytes that serialize() summed.
  const std::size_t bodyBytes = text.size() - last.size() - 1;
  const std::string expected = hex8(storetext::crc32(all.substr(0, bodyBytes)));
  if (expected != crcText) {
    error = "the checksum does not match (the file was altered or partly written)";
    return false;
  }
  // The format line and the end line are not entries: a file of 5 lines must count 3.
  if (count != lines.size() - 2) {
    error = "line " + std::to_string(lastLine) + ": it counts " + std::to_string(count) + " entries but the file has " +
            std::to_string(lines.size() - 2);
    return false;
  }
  // Filled apart from `out`, which changes only when every line has been accepted.
  std::map<std::string, Value> values;
  // Skips the first and last lines. `n` counts from 0, so messages show n + 1.
  for (std::size_t n = 1; n + 1 < lines.size(); ++n) {
    const std::string_view line = lines[n];
    const std::string where = "line " + std::to_string(n + 1) + ": ";
    if (line.size() < 2 || (line[0] != 'i' && line[0] != 'f') || line[1] != ' ') {
      error = where + "an entry should start with \"i \" or \"f \"";
      return false;
    }
    // Starts behind the type letter and its space; after readQuotedKey it must stand on the space
    // before the value.
    std::size_t pos = 2;
    std::string key, keyError;
    if (!storetext::readQuotedKey(line, pos, key, keyError)) {
      error = where + keyError;
      return false;
    }
    if (pos >= line.size() || line[pos] != ' ') {
      error = where + "a space and a value should follow the key";
      return false;
    }
    const std::string_view valueText = line.substr(pos + 1);
    Value value;
    if (line[0] == 'i') {
      int i = 0;
      if (!storetext::parseInt(valueText, i)) {
        error = where + "\"" + std::string(valueText) + "\" is not a 32-bit int";
        return false;
      }
      value = i;
    } else {
      float f = 0;
      if (!storetext::parseFloat(valueText, f)) {
        error = where + "\"" + std::string(valueText) + "\" is not a finite float";
        return false;
      }
      value = f;
    }
    // emplace() does not overwrite, so a false `second` reveals a repeated key.
    if (!values.emplace(key, value).second) {
      error = where + "the key " + storetext::quoteKey(key) + " appears twice";
      return false;
    }
  }
  out = std::move(values);
  return true;
}

bool Store::save() {
  if (path_.empty()) {
    ++saveCount_;
    savedValues_ = values_;
    return true;
  }
  if (!notSaved_.empty()) return false;  // said once, when the store was opened
  // The first save writes even when nothing changed: after a damaged file was moved away, both
  // maps are empty and equal, but the path holds no store yet.
  if (fileWrites_ > 0 && values_ == savedValues_) {
    ++saveCount_;  // the file already holds exactly this
    return true;
  }
  std::string error;
  // On failure savedValues_ keeps its old content, so a later save() with changed values tries
  // again.
  if (!writeFileAtomically(path_, serialize(values_), error)) {
    report("progress store: could not save " + path_ + ": " + error + " (the previous save is kept)");
    return false;
  }
  ++saveCount_;
  // Counts real writes only, while saveCount_ also counts saves that had nothing to write.
  ++fileWrites_;
  savedValues_ = values_;
  return true;
}

}  // namespace eng
