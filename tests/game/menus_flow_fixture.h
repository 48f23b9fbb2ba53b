#pragma once
// A headless game for the flow screens: every scene they ask for loads as an empty one, so
// a test reads which scene followed from the build index now loaded.
#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/render/sprite_asset.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/test_game.h"

namespace test {

struct FlowGame : TestGame {
  static constexpr int kStartScene = -1;

  FlowGame() {
    runtime.setSceneProvider([](int, eng::Scene&, std::string&) { return true; });
  }
  // The build index loaded now; kStartScene while the code-built scene is still up.
  int sceneIndex() { return scene().buildIndex(); }
  // Steps until a scene was loaded (or `maxFrames` passed); returns the frames stepped.
  int stepUntilSceneChanges(int maxFrames) {
    const int from = sceneIndex();
    int frames = 0;
    while (frames < maxFrames && sceneIndex() == from) {
      step();
      ++frames;
    }
    return frames;
  }
  void setLevels(int world, const int (&values)[8]) {
    for (int l = 0; l < 8; ++l) store.setInt("level" + std::to_string(world) + "-" + std::to_string(l + 1), values[l]);
  }
};

inline eng::SpriteRef flowSprite(const std::string& path) {
  auto s = std::make_shared<eng::SpriteAsset>();
  s->path = path;
  s->size = {1, 1};
  return s;
}

}  // namespace test
