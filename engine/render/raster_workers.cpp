#include "engine/render/raster_workers.h"

#include <SDL.h>

#include <algorithm>
#include <system_error>

namespace eng {

namespace {

int defaultThreads() {
#ifdef __EMSCRIPTEN__
  return 0;
#else
  // The main thread draws meanwhile; the machine may be shared, so a few are enough.
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 1, 4);
#endif
}

}  // namespace

RasterWorkers::RasterWorkers(RasterDiskCache disk, int threads)
    : disk_(std::move(disk)), threads_(threads < 0 ? defaultThreads() : threads) {
#ifdef __EMSCRIPTEN__
  threads_ = 0;
#endif
}

RasterWorkers::~RasterWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void RasterWorkers::request(const SpriteAsset& sprite, int height) {
  if (threads_ <= 0 || !isSvgFile(sprite.fullPath)) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (stopping_ || jobs_.find(std::pair<std::string_view, int>(sprite.fullPath, height)) != jobs_.end()) return;
  auto job = std::make_shared<Job>();
  job->sprite = sprite;
  job->height = height;
  jobs_.emplace(Key{sprite.fullPath, height}, job);
  queue_.push_back(std::move(job));
  if (static_cast<int>(workers_.size()) < threads_ && workers_.size() < queue_.size()) {
    // Without a new thread the job still gets made: `take` makes a queued job itself.
    try {
      workers_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
    }
  }
  wake_.notify_one();
}

bool RasterWorkers::take(std::string_view fullPath, int height, SvgRaster& out) {
  std::unique_lock<std::mutex> lock(mutex_);
  const auto it = jobs_.find(std::pair<std::string_view, int>(fullPath, height));
  if (it == jobs_.end()) return false;
  const std::shared_ptr<Job> job = it->second;
  jobs_.erase(it);
  const auto queued = std::find(queue_.begin(), queue_.end(), job);
  if (queued != queue_.end()) {
    // No worker has it yet: quicker made here than waited for.
    queue_.erase(queued);
    lock.unlock();
    out = rasteriseSvg(job->sprite, job->height, disk_);
    return true;
  }
  finished_.wait(lock, [&] { return job->done; });
  out = std::move(job->result);
  return true;
}

int RasterWorkers::forgetFinished() {
  std::lock_guard<std::mutex> lock(mutex_);
  int dropped = 0;
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (it->second->done) {
      it = jobs_.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  return dropped;
}

std::size_t RasterWorkers::jobs() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_.size();
}

void RasterWorkers::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) {
      // SDL keeps its error text per thread; a thread it did not start must free it itself.
      SDL_TLSCleanup();
      return;
    }
    std::shared_ptr<Job> job = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    SvgRaster result = rasteriseSvg(job->sprite, job->height, disk_);
    lock.lock();
    job->result = std::move(result);
    job->done = true;
    finished_.notify_all();
  }
}

}  // namespace eng
