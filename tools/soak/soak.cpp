// dreamhop_soak: plays every scene that has a map with random (but valid) input, headless,
// round after round until a frame budget or a time budget is spent. Built with the sanitizer
// preset it is the long test of memory safety: any fault aborts with a report.
//   dreamhop_soak                          20000 frame steps, seed 1
//   dreamhop_soak --frames 3000            what CI runs (seconds)
//   dreamhop_soak --minutes 60 --seed 7    an hour, for a person to leave running
// Options: --frames N, --minutes M, --seed N, --per-scene N (frame steps per visit, default
// 3000), --data DIR. Exits 1 when a scene fails to load for a reason other than having no
// map yet; prints one line per visit and a summary. The game's own error lines go to stderr.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "engine/core/runtime.h"
#include "engine/data/scene_library.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "game/common/vocabulary.h"

namespace {

struct SoakOptions {
  long frames = 20000;
  double minutes = 0;  // 0: no time budget
  std::uint32_t seed = 1;
  long perScene = 3000;
  std::string dataDir;
};

bool parse(int argc, char** argv, SoakOptions& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    char* end = nullptr;
    if (arg == "--frames" && hasValue) o.frames = std::strtol(argv[++i], &end, 10);
    else if (arg == "--minutes" && hasValue) o.minutes = std::strtod(argv[++i], &end);
    else if (arg == "--seed" && hasValue) o.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], &end, 10));
    else if (arg == "--per-scene" && hasValue) o.perScene = std::strtol(argv[++i], &end, 10);
    else if (arg == "--data" && hasValue) o.dataDir = argv[++i];
    else return false;
    if (end != nullptr && *end != '\0') return false;
  }
  return o.frames > 0 && o.perScene > 0 && o.minutes >= 0;
}

// Random input that a player could give: axes and buttons held for a while, fingers that
// go down, move or rest, and lift again, now and then a lost focus.
class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint32_t seed) : rng_(seed) {}

  eng::InputFrame next() {
    if (--hold_ <= 0) {
      hold_ = pick(1, 90);
      held_ = eng::InputFrame{};
      held_.horizontal = static_cast<float>(pick(-1, 1));
      held_.vertical = static_cast<float>(pick(-1, 1)) * (pick(0, 3) == 0 ? 1.0f : 0.0f);
      held_.jump = pick(0, 2) == 0;
      held_.fire1 = pick(0, 4) == 0;
      held_.submit = pick(0, 10) == 0;
      held_.cancel = pick(0, 20) == 0;
      held_.pause = pick(0, 30) == 0;
    }
    eng::InputFrame f = held_;
    f.focusLost = pick(0, 600) == 0;
    moveFingers(f);
    return f;
  }

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  struct Finger {
    int id;
    eng::Vec2 at;
    int framesLeft;
  };

  void moveFingers(eng::InputFrame& f) {
    for (auto it = fingers_.begin(); it != fingers_.end();) {
      eng::Touch t{it->id, eng::TouchPhase::Stationary, it->at};
      if (--it->framesLeft <= 0) {
        t.phase = pick(0, 10) == 0 ? eng::TouchPhase::Canceled : eng::TouchPhase::Ended;
        f.touches.push_back(t);
        it = fingers_.erase(it);
        continue;
      }
      if (pick(0, 3) == 0) {
        it->at = {std::clamp(it->at.x + static_cast<float>(pick(-20, 20)), 0.0f, 1279.0f),
                  std::clamp(it->at.y + static_cast<float>(pick(-20, 20)), 0.0f, 719.0f)};
        t.phase = eng::TouchPhase::Moved;
        t.position = it->at;
      }
      f.touches.push_back(t);
      ++it;
    }
    if (fingers_.size() < 3 && pick(0, 40) == 0) {
      Finger finger{nextId_++, {static_cast<float>(pick(0, 1279)), static_cast<float>(pick(0, 719))}, pick(1, 120)};
      f.touches.push_back(eng::Touch{finger.id, eng::TouchPhase::Began, finger.at});
      fingers_.push_back(finger);
    }
  }

  std::mt19937 rng_;
  int hold_ = 0;
  eng::InputFrame held_;
  std::vector<Finger> fingers_;
  int nextId_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  SoakOptions options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: dreamhop_soak [--frames N] [--minutes M] [--seed N] [--per-scene N] [--data DIR]\n");
    return 2;
  }
  const std::string dataDir = options.dataDir.empty() ? std::string(DREAMHOP_DATA_DIR) : options.dataDir;
  const auto started = std::chrono::steady_clock::now();
  const auto timeUp = [&] {
    const double minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() / 60;
    return options.minutes > 0 && minutes >= options.minutes;
  };
  RandomPlayer player(options.seed);
  long total = 0;
  int visits = 0, problems = 0;
  // The build indexes that have a map (a scene that does not load is a problem at once).
  std::vector<int> scenes;
  {
    app::GameParts probe;
    probe.log.setQuiet(true);
    probe.buildData(dataDir);
    for (int i = 0; i <= game::scene::kLastIndex; ++i) {
      eng::SceneDesc desc;
      std::string error;
      if (probe.library->load(i, desc, error)) {
        scenes.push_back(i);
      } else if (error.find("has no map yet") == std::string::npos) {
        std::printf("scene %d: does not load: %s\n", i, error.c_str());
        ++problems;
      }
    }
  }
  if (scenes.empty()) {
    std::printf("no scene has a map\n");
    return 1;
  }
  while (total < options.frames && !timeUp()) {
    const std::vector<int>& round = scenes;
    for (const int index : round) {
      if (total >= options.frames || timeUp()) break;
      app::GameParts parts;
      parts.log.setQuiet(true);
      parts.buildData(dataDir);
      parts.buildRuntime(std::make_unique<eng::Store>(), true);
      eng::Runtime& runtime = *parts.runtime;
      runtime.random().reseed(options.seed + static_cast<std::uint32_t>(visits));
      std::string error;
      if (!runtime.loadSceneNow(index, error)) {
        std::printf("scene %d: does not load: %s\n", index, error.c_str());
        ++problems;
        continue;
      }
      long frames = 0;
      while (frames < options.perScene && total < options.frames && !runtime.quitRequested()) {
        runtime.input().beginStep(player.next());
        runtime.step();
        ++frames;
        ++total;
      }
      ++visits;
      std::string end = "played";
      if (runtime.failedScene()) end = "asked for scene " + std::to_string(*runtime.failedScene()) + ", which has no map";
      else if (runtime.quitRequested()) end = "quit";
      std::printf("scene %d: %ld frame steps, %s\n", index, frames, end.c_str());
      if (runtime.failedScene() && runtime.failedSceneError().find("has no map yet") == std::string::npos) {
        std::printf("scene %d: a requested scene failed: %s\n", index, runtime.failedSceneError().c_str());
        ++problems;
      }
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("soak: %ld frame steps over %d visits of %zu scenes in %.1f s, seed %u, %d problems\n", total, visits,
              scenes.size(), seconds, options.seed, problems);
  return problems == 0 ? 0 : 1;
}
