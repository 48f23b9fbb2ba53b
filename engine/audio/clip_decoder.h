#pragma once
// Sound clips decoded into mixer chunks on a worker thread of their own, ahead of their
// first play, so that the frame in which a sound first plays does not decode it.
//
// SDL_mixer decodes (and converts to the output's format) safely off the main thread while
// the output stays open with one format; playing, halting, freeing a chunk that may play and
// closing the output are not safe there. So the owner keeps the output open while a decoder
// works, takes the chunks on its own thread with `collect` (and owns them from then on), and
// calls `stop` before it closes the output.
//
// Clips are decoded oldest request first. A clip needed at once is `claim`ed: when the
// worker is decoding it, the claim waits for that one clip; when it has not started it, the
// clip leaves the queue and the caller decodes it itself. Without threads (a browser build,
// or none could be started) `request` does nothing and every claim is the caller's.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;

namespace eng {

class ClipDecoder {
 public:
  // What the worker made of one clip: a chunk, or null and SDL_mixer's reason.
  struct Decoded {
    std::string path;
    Mix_Chunk* chunk = nullptr;
    std::string error;
  };

  ClipDecoder() = default;
  ~ClipDecoder();  // stop()
  ClipDecoder(const ClipDecoder&) = delete;
  ClipDecoder& operator=(const ClipDecoder&) = delete;

  // Queues a clip (the caller asks once per clip). The thread starts with the first request.
  void request(std::string path, std::string fullPath);
  // The clips finished since the last call, oldest first; their chunks are the caller's.
  std::vector<Decoded> collect();
  // For a clip needed now: true when the worker has decoded it (`collect` hands it out),
  // waiting while it is under way; false when the worker never had it or had not started
  // it (it is dropped from the queue): the caller decodes it.
  bool claim(const std::string& path);
  // Waits until every queued clip is decoded (at once when stopped or without a thread).
  void waitUntilIdle();
  // Finishes the clip under way, drops the rest of the queue, joins the thread and frees
  // the chunks not collected. Requests after it are ignored.
  void stop();

  // Clips queued and not started.
  std::size_t queued() const;
  // Clips the worker has decoded (or failed to), collected or not.
  std::size_t finished() const;

 private:
  struct Job {
    std::string path;
    std::string fullPath;
  };
  void work();

  mutable std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::deque<Job> queue_;
  std::vector<Decoded> done_;
  std::string current_;  // the clip under way, while `busy_`
  bool busy_ = false;
  bool stopping_ = false;
  bool threadless_ = false;
  std::size_t finishedCount_ = 0;
  std::thread thread_;
};

}  // namespace eng
