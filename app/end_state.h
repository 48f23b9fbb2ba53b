#pragma once
// The end state of a run as JSON, for tests and tools:
//   {"scene": 6, "frame": 600, "player": {"x": 1.5, "y": -2}, "lives": 3, "candies": 12,
//    "store": {"balas": 12, "time": 480.5}, "visited": [6, 6],
//    "textures": 9, "textureBytes": 12582912,
//    "objects": [{"name": "Player", "tag": "Player", "x": 1.5, "y": -2, "active": true,
//                 "behaviours": ["SpriteRenderer", "PlayerController"]}, ...]}
// "scene" is the build index of the scene in play, or the requested one when a scene request
// failed; "frame" the frame steps run; "player" the object tagged "Player" (null without
// one); lives and candies come from the girl's controller (null without one); "visited" the
// build index of every scene loaded during the run, in order (the first one and reloads
// included); "textures" and "textureBytes" the textures the last drawn frame left in
// memory (atlas pages count once; 0 when no frame was drawn: a headless run without a
// screenshot); "objects" every object still in the scene, in creation order, with its world
// position, whether it takes part in the game (it and its parents are on) and the class
// names of its components in their order.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/texture_cache.h"

namespace eng {
class Runtime;
}

namespace app {

nlohmann::ordered_json endState(eng::Runtime& runtime, const std::vector<int>& visited,
                                const eng::TextureMemory& textures = {});

// Writes endState() to `path`. Returns false with `error` set to one line on failure.
bool writeEndState(eng::Runtime& runtime, const std::vector<int>& visited, const std::string& path,
                   std::string& error, const eng::TextureMemory& textures = {});

}  // namespace app
