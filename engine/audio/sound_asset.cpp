/*
 * Making a clip, by copy too, enters its address in one shared map under a fresh serial, and
 * destroying it takes the entry out. A reader can compare latestSoundSerial() with the last serial
 * it handled and then walk just the newer clips.
 */
#include "engine/audio/sound_asset.h"

#include <atomic>
#include <map>
#include <mutex>

namespace eng {

namespace {

// The clips alive, by serial.
struct SoundList {
  std::mutex mutex;
  std::map<std::uint64_t, const SoundAsset*> alive;
  std::atomic<std::uint64_t> latest{0};
};

SoundList& soundList() {
  static SoundList* list = new SoundList;  // never destroyed: clips may outlive static objects
  return *list;
}

std::uint64_t note(const SoundAsset* clip) {
  SoundList& list = soundList();
  std::lock_guard<std::mutex> lock(list.mutex);
  // Relaxed is enough here, as writers hold the mutex. The counter never goes down, so a dropped
  // clip's serial is not given out again.
  const std::uint64_t serial = list.latest.load(std::memory_order_relaxed) + 1;
  list.alive.emplace(serial, clip);
  list.latest.store(serial, std::memory_order_release);
  return serial;
}

}  // namespace

SoundAsset::SoundAsset() : serial_(note(this)) {}

SoundAsset::SoundAsset(std::string thePath, std::string theFullPath)
    : path(std::move(thePath)), fullPath(std::move(theFullPath)), serial_(note(this)) {}

SoundAsset::SoundAsset(const SoundAsset& other) : path(other.path), fullPath(other.fullPath), serial_(note(this)) {}

SoundAsset& SoundAsset::operator=(const SoundAsset& other) {
  path = other.path;
  fullPath = other.fullPath;
  return *this;
}

SoundAsset::~SoundAsset() {
  SoundList& list = soundList();
  std::lock_guard<std::mutex> lock(list.mutex);
  list.alive.erase(serial_);
}

std::uint64_t latestSoundSerial() { return soundList().latest.load(std::memory_order_acquire); }

void forEachSoundMadeAfter(std::uint64_t after, const std::function<void(const SoundAsset&)>& visit) {
  SoundList& list = soundList();
  std::lock_guard<std::mutex> lock(list.mutex);
  // With 1, 3 and 4 alive, after = 1 visits 3 and 4. The mutex stays locked throughout.
  for (auto it = list.alive.upper_bound(after); it != list.alive.end(); ++it) visit(*it->second);
}

}  // namespace eng
