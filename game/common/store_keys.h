#pragma once
// Keys of the progress store.
#include <string>
#include <string_view>

namespace game::key {

inline constexpr std::string_view BonecaTake = "bonecaTake";  // doll taken in this attempt
inline constexpr std::string_view PuzzleTake = "puzzleTake";  // puzzle piece taken in this attempt
inline constexpr std::string_view CheckPoint = "checkPoint";  // 1: next load starts at the checkpoint
inline constexpr std::string_view Time = "time";              // remaining level time (float)
inline constexpr std::string_view Vidas = "vidas";            // lives
inline constexpr std::string_view Balas = "balas";            // candies, 0 to 99
inline constexpr std::string_view CurrentLevel = "currentLevel";
inline constexpr std::string_view Final = "Final";
inline constexpr std::string_view Ads = "Ads";

// "level" followed by a level code such as "2-5".
inline std::string level(std::string_view code) { return "level" + std::string(code); }

}  // namespace game::key
