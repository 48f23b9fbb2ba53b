#pragma once
// Files the game reads from or writes to places a user names (the progress store, recordings):
// reads open only regular files, within a size budget, without blocking on a pipe or a device;
// writes are atomic (a unique temporary file created exclusively, flushed, renamed over the
// target, then the folder flushed), so a kill leaves the old file or the new one.
//
// A power cut is survived only as far as the file system keeps its fsync promise.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

struct FileRead {
  enum class Status {
    Ok,          // the bytes are in the output
    Missing,     // nothing at the path
    NotRegular,  // a folder, a device, a pipe or a socket: never read
    TooLarge,    // a regular file above the budget: never read whole
    Failed,      // open or read failed (permission, I/O error): `err` holds errno
  };
  Status status = Status::Ok;
  int err = 0;
  long long bytes = 0;          // the file's size when known
  const char* kind = "a file";  // for NotRegular: "a folder", "a device", ...
  // Why it could not be read, for a log line ("is a folder, not a file"); empty when Ok.
  std::string problem() const;
};

// Reads the whole regular file at `path` if it holds at most `maxBytes`.
FileRead readRegularFile(const std::string& path, std::size_t maxBytes, std::string& out);

// Opens the regular file at `path` for reading (O_CLOEXEC). Returns the descriptor, or -1
// with `result` telling why.
int openRegularFile(const std::string& path, FileRead& result);

// Writes `bytes` to `path` atomically. The temporary file is "<path>.tmp-<pid>-<n>", created
// exclusively so that two writers never share one. Returns false with `error` set (naming the
// step that failed and the system's reason); the previous file is then untouched and the
// temporary file removed.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// The prefix of the temporary files writeFileAtomically makes for `path` ("progress.store.tmp-"),
// without the folder.
std::string temporaryPrefix(const std::string& path);

// The folder part of `path` ("." when it has none).
std::string folderOf(const std::string& path);

// Makes a rename in `folder` durable.
void syncFolder(const std::string& folder);

// The time now in UTC, "20260314T093000Z": the stamp on a damaged file's new name.
std::string utcStamp();

// Moves the damaged regular file at `path` to "<path>.damaged-<UTC time>" (with "-2", "-3"...
// when an earlier damaged file holds that name, which is never lost). Returns the new name,
// or empty with `error` set; a folder, a device or anything else that is not a regular file
// is never moved.
std::string moveAside(const std::string& path, std::string& error);

}  // namespace eng
