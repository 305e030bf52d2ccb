#pragma once

#include <optional>
#include <vector>

namespace nuvra::design::cardgrid {

// Columns of the fluid grid: as many cards of at least `minItemWidth` as fit
// with `spacing` between them, within 1..maxColumns; 1 for an unbounded,
// unknown or empty width.
int resolveColumns(int maxColumns, double availableWidth, double minItemWidth, double spacing);
int rowCount(int itemCount, int columns);
// The card index of each cell of `row`; none for an empty cell.
std::vector<std::optional<int>> rowCells(int row, int columns, int itemCount);

// Columns of the responsive grid from its width before padding.
int responsiveColumns(double maxWidth);
// Card width of the responsive grid.
double responsiveCardWidth(double maxWidth, double paddingStart, double paddingEnd, int columns, double gap = 16);

}  // namespace nuvra::design::cardgrid
