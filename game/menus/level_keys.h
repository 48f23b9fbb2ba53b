#pragma once
// The progress-store work that play and reset share: the attempt keys of a level in
// progress, and the 32 level keys of a fresh game (only 1-1 open).
namespace eng {
class Store;
}

namespace game {

// Deletes "checkPoint", "time", "bonecaTake" and "puzzleTake".
void deleteAttemptKeys(eng::Store& store);
// Writes "level1-1" = 1, then "level1-2" ... "level4-8" = 0, in that order.
void writeFreshLevelKeys(eng::Store& store);

}  // namespace game
