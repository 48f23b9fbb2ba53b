#include "engine/data/tile_merge.h"

#include <algorithm>

namespace eng {

namespace {

// Greedy: from each uncovered solid cell in scan order, grow along the scan direction as far
// as the cells are solid and uncovered, then grow across while the whole strip is.
std::vector<CellRect> greedy(const std::vector<bool>& solid, int width, int height, bool mergeCols, bool mergeRows,
                             bool rowFirst) {
  std::vector<bool> covered(solid.size(), false);
  const auto free = [&](int c, int r) {
    const std::size_t i = static_cast<std::size_t>(r) * static_cast<std::size_t>(width) + static_cast<std::size_t>(c);
    return solid[i] && !covered[i];
  };
  std::vector<CellRect> out;
  const int outer = rowFirst ? height : width;
  const int inner = rowFirst ? width : height;
  for (int a = 0; a < outer; ++a) {
    for (int b = 0; b < inner; ++b) {
      const int c0 = rowFirst ? b : a;
      const int r0 = rowFirst ? a : b;
      if (!free(c0, r0)) continue;
      int cols = 1, rows = 1;
      if (rowFirst) {
        while (mergeCols && c0 + cols < width && free(c0 + cols, r0)) ++cols;
        while (mergeRows && r0 + rows < height) {
          bool all = true;
          for (int c = c0; c < c0 + cols && all; ++c) all = free(c, r0 + rows);
          if (!all) break;
          ++rows;
        }
      } else {
        while (mergeRows && r0 + rows < height && free(c0, r0 + rows)) ++rows;
        while (mergeCols && c0 + cols < width) {
          bool all = true;
          for (int r = r0; r < r0 + rows && all; ++r) all = free(c0 + cols, r);
          if (!all) break;
          ++cols;
        }
      }
      for (int r = r0; r < r0 + rows; ++r) {
        for (int c = c0; c < c0 + cols; ++c)
          covered[static_cast<std::size_t>(r) * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] = true;
      }
      out.push_back(CellRect{c0, r0, cols, rows});
    }
  }
  return out;
}

// Largest rectangle first: repeatedly takes the biggest rectangle of uncovered solid cells
// (by the histogram method, one pass over the grid per rectangle). Better than the scan
// when a bump sits on a floor; too slow for huge grids, where only the scans run.
std::vector<CellRect> largestFirst(const std::vector<bool>& solid, int width, int height) {
  std::vector<bool> free = solid;
  std::vector<int> heights(static_cast<std::size_t>(width));
  std::vector<int> stack;
  std::vector<CellRect> out;
  for (;;) {
    long best = 0;
    CellRect bestRect;
    std::fill(heights.begin(), heights.end(), 0);
    for (int r = 0; r < height; ++r) {
      for (int c = 0; c < width; ++c) {
        const bool f = free[static_cast<std::size_t>(r) * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)];
        heights[static_cast<std::size_t>(c)] = f ? heights[static_cast<std::size_t>(c)] + 1 : 0;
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
      for (int c = bestRect.col; c < bestRect.col + bestRect.cols; ++c)
        free[static_cast<std::size_t>(r) * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] = false;
    }
    out.push_back(bestRect);
  }
}

constexpr long kLargestFirstMaxCells = 1L << 16;

}  // namespace

std::vector<CellRect> mergeSolidCells(const std::vector<bool>& solid, int width, int height, bool mergeCols,
                                      bool mergeRows) {
  if (width <= 0 || height <= 0 || solid.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return {};
  std::vector<CellRect> byRows = greedy(solid, width, height, mergeCols, mergeRows, true);
  std::vector<CellRect> byCols = greedy(solid, width, height, mergeCols, mergeRows, false);
  std::vector<CellRect> best = byCols.size() < byRows.size() ? std::move(byCols) : std::move(byRows);
  if (mergeCols && mergeRows && static_cast<long>(width) * height <= kLargestFirstMaxCells) {
    std::vector<CellRect> big = largestFirst(solid, width, height);
    if (big.size() < best.size()) best = std::move(big);
  }
  return best;
}

}  // namespace eng
