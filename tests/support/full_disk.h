#pragma once
// Makes writes fail as a full disk would, for the tests of what a failed save keeps.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace test {

// Calls `save` under a file size limit of 8 bytes (SIGXFSZ ignored), so a write past a
// file's first bytes fails with EFBIG; the limit and the signal are restored afterwards.
// Returns what `save` returned.
template <class Save>
bool onAFullDisk(Save&& save) {
  rlimit old{};
  if (::getrlimit(RLIMIT_FSIZE, &old) != 0) {
    ADD_FAILURE() << "cannot read the file size limit";
    return false;
  }
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = old;
  tiny.rlim_cur = 8;
  if (::setrlimit(RLIMIT_FSIZE, &tiny) != 0) {
    std::signal(SIGXFSZ, oldHandler);
    ADD_FAILURE() << "cannot set a file size limit";
    return false;
  }
  const bool saved = save();
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  return saved;
}

}  // namespace test
