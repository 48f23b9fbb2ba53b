// libFuzzer target for recordings (--replay files): whatever the bytes, the reader must not
// crash, leak or take more memory than its limits allow; a recording it accepts must write
// back and read again to the same seed, scene, store and frames.
// Run: tests/fuzz/run.sh recording_reader_fuzz SECONDS
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/input/recording.h"

namespace {

std::string tempPath(const char* what) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir != nullptr ? dir : "/tmp") + "/dreamhop-fuzz-" + std::to_string(::getpid()) + "-" + what;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string in = tempPath("in.rec");
  static const std::string out = tempPath("out.rec");
  std::FILE* f = std::fopen(in.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);

  eng::Recording rec;
  std::string error;
  if (eng::readRecording(in, rec, error)) {
    if (!eng::writeRecording(rec, out, error)) std::abort();
    eng::Recording back;
    if (!eng::readRecording(out, back, error)) std::abort();
    if (back.seed != rec.seed || back.scene != rec.scene || back.store != rec.store || !(back.frames == rec.frames)) {
      std::abort();
    }
  } else if (error.empty() || error.find('\n') != std::string::npos) {
    std::abort();  // a refusal is one line
  }
  return 0;
}
