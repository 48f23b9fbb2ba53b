#pragma once
// The two names of a level. The level code is the world digit, a hyphen and the level digit
// ("2-5"; "5-1" is the place after the last level of world 4); the level number is
// 10 x world + level (11 to 48), kept under "currentLevel" while a level loads.
#include <optional>
#include <string>
#include <string_view>

namespace game {

inline constexpr int kWorlds = 4;
inline constexpr int kLevelsPerWorld = 8;

struct LevelId {
  int world = 0;  // 1 to 4 (5 only in the code "5-1")
  int level = 0;  // 1 to 8

  std::string code() const { return std::to_string(world) + "-" + std::to_string(level); }
  int number() const { return 10 * world + level; }
  // The level after this one: the next door of the world, or the first of the next world.
  LevelId next() const { return level < kLevelsPerWorld ? LevelId{world, level + 1} : LevelId{world + 1, 1}; }
  bool operator==(const LevelId&) const = default;
};

// "W-L" with W from 1 to 4 and L from 1 to 8, or "5-1"; anything else has no level.
std::optional<LevelId> levelFromCode(std::string_view code);
// 11 to 18, 21 to 28, 31 to 38 or 41 to 48; anything else has no level.
std::optional<LevelId> levelFromNumber(int number);
// The build index of a level's scene: 41 to 44 for the first level of worlds 1 to 4 (the
// story intro and the bonus forms are the loading screen's choice), 6 to 12, 15 to 21,
// 24 to 30 and 33 to 39 for levels 2 to 8.
int levelScene(LevelId id);

}  // namespace game
