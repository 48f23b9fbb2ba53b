#pragma once
// Solid tiles into few boxes: a greedy cover of the solid cells of a grid by rectangles.
#include <vector>

namespace eng {

struct CellRect {
  int col = 0, row = 0;  // top-left cell (row 0 is the top row, as Tiled counts)
  int cols = 1, rows = 1;
};

// Covers every solid cell (solid[row * width + col]) exactly once by rectangles of solid
// cells. `mergeRows` and `mergeCols` allow growing across rows and columns. Tries greedy
// covers (row-first, column-first, largest rectangle first) and keeps the one with the
// fewest rectangles.
std::vector<CellRect> mergeSolidCells(const std::vector<bool>& solid, int width, int height, bool mergeCols = true,
                                      bool mergeRows = true);

}  // namespace eng
