/*
 * Turns level codes and numbers into a LevelId, and a LevelId into a scene index, by digit
 * arithmetic. Both parsers check the ranges; levelScene checks nothing and relies on its caller
 * for that.
 */
#include "game/common/level_code.h"

namespace game {

std::optional<LevelId> levelFromCode(std::string_view code) {
  // Tested first because world 5 would fail the range check below.
  if (code == "5-1") return LevelId{5, 1};
  if (code.size() != 3 || code[1] != '-') return std::nullopt;
  const int world = code[0] - '0';
  const int level = code[2] - '0';
  if (world < 1 || world > kWorlds || level < 1 || level > kLevelsPerWorld) return std::nullopt;
  return LevelId{world, level};
}

std::optional<LevelId> levelFromNumber(int number) {
  // 25 gives world 2, level 5; 19 and 20 are refused for their level digits 9 and 0.
  const int world = number / 10;
  const int level = number % 10;
  if (world < 1 || world > kWorlds || level < 1 || level > kLevelsPerWorld) return std::nullopt;
  return LevelId{world, level};
}

int levelScene(LevelId id) {
  constexpr int kSecondLevelScene[kWorlds] = {6, 15, 24, 33};
  if (id.level == 1) return 40 + id.world;
  // The table starts at level 2, so 2-5 gives 15 + 5 - 2 = 18. The world must be 1 to 4 to stay
  // inside it.
  return kSecondLevelScene[id.world - 1] + id.level - 2;
}

}  // namespace game
