#pragma once
// What the store says about a world's puzzle and the dolls: a level key holds 0 locked,
// 1 open, 2 won with the doll, 3 won with the puzzle piece, 4 won with both.
namespace eng {
class Store;
}

namespace game {

enum class LevelResult { Locked = 0, Open = 1, WonWithDoll = 2, WonWithPiece = 3, WonWithBoth = 4 };

// The stored result of level `level` (1 to 8) of world `world` (1 to 4), as an int.
int storedResult(const eng::Store& store, int world, int level);
// A world's puzzle is complete when every one of its eight level keys holds a value other
// than 0, 1 and 2.
bool isPuzzleComplete(const eng::Store& store, int world);
// Levels of the world whose key says the doll was won (2 or 4).
int dollsWon(const eng::Store& store, int world);

}  // namespace game
