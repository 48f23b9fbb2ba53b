#include "engine/audio/clip_decoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <system_error>

namespace eng {

ClipDecoder::~ClipDecoder() { stop(); }

void ClipDecoder::request(std::string path, std::string fullPath) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (stopping_ || threadless_) return;
  if (!thread_.joinable()) {
#ifdef __EMSCRIPTEN__
    threadless_ = true;
    return;
#else
    try {
      thread_ = std::thread([this] { work(); });
    } catch (const std::system_error&) {
      threadless_ = true;  // every clip is decoded where it plays, as without a decoder
      return;
    }
#endif
  }
  queue_.push_back(Job{std::move(path), std::move(fullPath)});
  wake_.notify_one();
}

std::vector<ClipDecoder::Decoded> ClipDecoder::collect() {
  std::vector<Decoded> out;
  std::lock_guard<std::mutex> lock(mutex_);
  out.swap(done_);
  return out;
}

bool ClipDecoder::claim(const std::string& path) {
  std::unique_lock<std::mutex> lock(mutex_);
  const auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.path == path; });
  if (queued != queue_.end()) {
    // Not started: decoding it at once beats waiting behind the clips before it.
    queue_.erase(queued);
    return false;
  }
  if (busy_ && current_ == path) {
    finished_.wait(lock, [&] { return !(busy_ && current_ == path); });
    return true;
  }
  return std::any_of(done_.begin(), done_.end(), [&](const Decoded& d) { return d.path == path; });
}

void ClipDecoder::waitUntilIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [&] { return stopping_ || (queue_.empty() && !busy_); });
}

void ClipDecoder::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  finished_.notify_all();
  if (thread_.joinable()) thread_.join();
  // Never played (they were not collected), so they are freed here on the owner's thread.
  for (Decoded& d : done_) {
    if (d.chunk != nullptr) Mix_FreeChunk(d.chunk);
  }
  done_.clear();
}

std::size_t ClipDecoder::queued() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.size();
}

std::size_t ClipDecoder::finished() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return finishedCount_;
}

void ClipDecoder::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // The stop is seen between clips: the one under way finishes, the rest are dropped.
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) break;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    current_ = job.path;
    busy_ = true;
    lock.unlock();
    Decoded result{std::move(job.path), Mix_LoadWAV(job.fullPath.c_str()), {}};
    if (result.chunk == nullptr) result.error = Mix_GetError();  // SDL keeps it per thread
    lock.lock();
    done_.push_back(std::move(result));
    ++finishedCount_;
    busy_ = false;
    current_.clear();
    finished_.notify_all();
  }
  lock.unlock();
  // SDL keeps its error text per thread; a thread it did not start must free it itself.
  SDL_TLSCleanup();
}

}  // namespace eng
