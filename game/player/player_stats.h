#pragma once
// What the end state of a run reports about the girl: her lives, hit points and candies,
// read from her controller in the scene. The app asks for them without knowing the game's
// classes.
#include <optional>

namespace eng {
class Scene;
}

namespace game {

struct PlayerStats {
  std::optional<int> lives;    // empty when the scene has no girl's controller
  std::optional<int> candies;
  std::optional<int> hitPoints;
};

// Reads the stats from the controller of the object tagged "Player", if there is one.
PlayerStats readPlayerStats(eng::Scene& scene);

}  // namespace game
