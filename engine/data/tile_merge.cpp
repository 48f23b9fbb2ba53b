#include "engine/data/tile_merge.h"

#include <algorithm>

namespace eng {

namespace {

std::size_t cellIndex(int col, int row, int width) {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(col);
}

// Greedy: from each uncovered solid cell in scan order, grow along the scan direction as far
// as the cells are solid and uncovered, then grow across while the whole strip is.
std::vector<CellRect> greedy(const std::vector<unsigned char>& solid, int width, int height, bool mergeCols,
                             bool mergeRows, bool rowFirst) {
  // One byte per cell: a free cell is solid and not yet covered.
  std::vector<unsigned char> free = solid;
  const auto isFree = [&](int c, int r) { return free[cellIndex(c, r, width)] != 0; };
  std::vector<CellRect> out;
  const int outer = rowFirst ? height : width;
  const int inner = rowFirst ? width : height;
  for (int a = 0; a < outer; ++a) {
    for (int b = 0; b < inner; ++b) {
      const int c0 = rowFirst ? b : a;
      const int r0 = rowFirst ? a : b;
      if (!isFree(c0, r0)) continue;
      int cols = 1, rows = 1;
      if (rowFirst) {
        while (mergeCols && c0 + cols < width && isFree(c0 + cols, r0)) ++cols;
        while (mergeRows && r0 + rows < height) {
          bool all = true;
          for (int c = c0; c < c0 + cols && all; ++c) all = isFree(c, r0 + rows);
          if (!all) break;
          ++rows;
        }
      } else {
        while (mergeRows && r0 + rows < height && isFree(c0, r0 + rows)) ++rows;
        while (mergeCols && c0 + cols < width) {
          bool all = true;
          for (int r = r0; r < r0 + rows && all; ++r) all = isFree(c0 + cols, r);
          if (!all) break;
          ++cols;
        }
      }
      for (int r = r0; r < r0 + rows; ++r) std::fill_n(free.begin() + static_cast<std::ptrdiff_t>(cellIndex(c0, r, width)), cols, 0);
      out.push_back(CellRect{c0, r0, cols, rows});
    }
  }
  return out;
}

// Largest rectangle first: repeatedly takes the biggest rectangle of uncovered solid cells
// (by the histogram method, one pass over the grid per rectangle; the first of equal ones in
// scan order). Better than the scan when a bump sits on a floor; too slow for huge grids,
// where only the scans run. Rows without a free cell add nothing to a pass and are skipped,
// and the search stops once it has `atMost` rectangles, since the caller keeps it only
// when it takes fewer.
std::vector<CellRect> largestFirst(const std::vector<unsigned char>& solid, int width, int height, std::size_t atMost) {
  std::vector<unsigned char> free = solid;
  std::vector<int> freeInRow(static_cast<std::size_t>(height), 0);
  for (int r = 0; r < height; ++r) {
    const auto row = free.begin() + static_cast<std::ptrdiff_t>(cellIndex(0, r, width));
    freeInRow[static_cast<std::size_t>(r)] = static_cast<int>(std::count(row, row + width, 1));
  }
  std::vector<int> heights(static_cast<std::size_t>(width));
  std::vector<int> stack;
  stack.reserve(static_cast<std::size_t>(width) + 1);
  std::vector<CellRect> out;
  while (out.size() < atMost) {
    long best = 0;
    CellRect bestRect;
    std::fill(heights.begin(), heights.end(), 0);
    bool heightsZero = true;
    for (int r = 0; r < height; ++r) {
      // A row without free cells zeroes every column and holds no rectangle.
      if (freeInRow[static_cast<std::size_t>(r)] == 0) {
        if (!heightsZero) std::fill(heights.begin(), heights.end(), 0);
        heightsZero = true;
        continue;
      }
      heightsZero = false;
      const unsigned char* row = free.data() + cellIndex(0, r, width);
      for (int c = 0; c < width; ++c) {
        int& h = heights[static_cast<std::size_t>(c)];
        h = row[c] != 0 ? h + 1 : 0;
      }
      // Largest rectangle under the histogram of column heights ending at row r.
      stack.clear();
      for (int c = 0; c <= width; ++c) {
        const int hc = c < width ? heights[static_cast<std::size_t>(c)] : 0;
        while (!stack.empty() && heights[static_cast<std::size_t>(stack.back())] >= hc) {
          const int top = heights[static_cast<std::size_t>(stack.back())];
          stack.pop_back();
          const int left = stack.empty() ? 0 : stack.back() + 1;
          const long area = static_cast<long>(top) * (c - left);
          if (area > best) {
            best = area;
            bestRect = CellRect{left, r - top + 1, c - left, top};
          }
        }
        stack.push_back(c);
      }
    }
    if (best == 0) return out;
    for (int r = bestRect.row; r < bestRect.row + bestRect.rows; ++r) {
      std::fill_n(free.begin() + static_cast<std::ptrdiff_t>(cellIndex(bestRect.col, r, width)), bestRect.cols, 0);
      freeInRow[static_cast<std::size_t>(r)] -= bestRect.cols;
    }
    out.push_back(bestRect);
  }
  return out;
}

constexpr long kLargestFirstMaxCells = 1L << 16;

}  // namespace

std::vector<CellRect> mergeSolidCells(const std::vector<bool>& solid, int width, int height, bool mergeCols,
                                      bool mergeRows) {
  if (width <= 0 || height <= 0 || solid.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return {};
  const std::vector<unsigned char> cells(solid.begin(), solid.end());
  std::vector<CellRect> byRows = greedy(cells, width, height, mergeCols, mergeRows, true);
  std::vector<CellRect> byCols = greedy(cells, width, height, mergeCols, mergeRows, false);
  std::vector<CellRect> best = byCols.size() < byRows.size() ? std::move(byCols) : std::move(byRows);
  if (mergeCols && mergeRows && static_cast<long>(width) * height <= kLargestFirstMaxCells) {
    std::vector<CellRect> big = largestFirst(cells, width, height, best.size());
    if (big.size() < best.size()) best = std::move(big);
  }
  return best;
}

}  // namespace eng
