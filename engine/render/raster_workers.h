#pragma once
// SVG drawings rasterised on worker threads, so that the images one frame needs are made
// side by side, and the first frame's images while the window and its renderer are still
// being created. Only pixels are made here (engine/render/svg_raster.h); the texture cache
// puts them into textures on the thread that draws.
//
// A job is keyed by the image's file and its raster height. `request` queues one (once per
// key); `take` hands its result to the caller, waiting while a worker still has it, and
// forgets the job. A result that nobody takes (asked for a size that was not drawn after
// all) is dropped by `forgetFinished`. Jobs run oldest first. Without threads (a browser
// build, or 0 workers) `request` does nothing and `take` finds nothing: the caller
// rasterises in place, as before.
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/render/raster_disk_cache.h"
#include "engine/render/sprite_asset.h"
#include "engine/render/svg_raster.h"
#include "engine/render/text_and_size_less.h"

namespace eng {

class RasterWorkers {
 public:
  // Threads start with the first request. `threads` < 0: a few, by the machine's cores.
  explicit RasterWorkers(RasterDiskCache disk = RasterDiskCache(), int threads = -1);
  ~RasterWorkers();  // drops the jobs not started, waits for the running ones
  RasterWorkers(const RasterWorkers&) = delete;
  RasterWorkers& operator=(const RasterWorkers&) = delete;

  const RasterDiskCache& disk() const { return disk_; }
  int threads() const { return threads_; }

  // Queues `sprite` at `height` pixels unless it is queued or done already, or is not an
  // SVG (other images load where they are drawn).
  void request(const SpriteAsset& sprite, int height);
  // True (and `out` filled) when a job for the key was requested: its result, after waiting
  // for it when needed. The job is forgotten.
  bool take(std::string_view fullPath, int height, SvgRaster& out);
  // Drops the results finished and not taken; returns how many.
  int forgetFinished();
  // Jobs requested and not taken yet (for tests).
  std::size_t jobs() const;

 private:
  struct Job {
    SpriteAsset sprite;
    int height = 0;
    bool done = false;
    SvgRaster result;
  };
  using Key = std::pair<std::string, int>;
  void work();

  RasterDiskCache disk_;
  int threads_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::map<Key, std::shared_ptr<Job>, TextAndSizeLess> jobs_;
  std::deque<std::shared_ptr<Job>> queue_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
};

}  // namespace eng
