/*
 * Computes column counts, row counts and card widths from plain numbers, with no widgets or stored
 * state.
 */
#include "platform/design_system/components/views/card_grid_layout.h"

#include <algorithm>
#include <cmath>

namespace nuvra::design::cardgrid {

int resolveColumns(int maxColumns, double availableWidth, double minItemWidth, double spacing) {
    if (!std::isfinite(availableWidth) || availableWidth <= 0) return 1;
    // n cards have n - 1 gaps, so one extra spacing makes the division even: (656 + 16) / (320 +
    // 16) is 2, while a width of 655 gives 1.
    const double fit = std::floor((availableWidth + spacing) / (minItemWidth + spacing));
    // Clamped as a double, so a huge quotient is cut before the int conversion; the upper bound is
    // at least 1, as std::clamp needs low <= high.
    const double bounded = std::clamp(fit, 1.0, double(std::max(1, maxColumns)));
    return int(bounded);
}

int rowCount(int itemCount, int columns) {
    if (itemCount <= 0 || columns <= 0) return 0;
    // Rounds up: 5 cards in 2 columns give 6 / 2 = 3 rows.
    return (itemCount + columns - 1) / columns;
}

std::vector<std::optional<int>> rowCells(int row, int columns, int itemCount) {
    std::vector<std::optional<int>> cells;
    for (int i = 0; i < columns; ++i) {
        const int index = row * columns + i;
        cells.push_back(index < itemCount ? std::optional(index) : std::nullopt);
    }
    return cells;
}

int responsiveColumns(double maxWidth) {
    if (maxWidth >= 1500) return 4;
    if (maxWidth >= 1050) return 3;
    if (maxWidth >= 700) return 2;
    return 1;
}

double responsiveCardWidth(double maxWidth, double paddingStart, double paddingEnd, int columns, double gap) {
    // Padding wider than the grid gives 0, not a negative width.
    const double usable = std::max(0.0, maxWidth - paddingStart - paddingEnd);
    if (columns <= 1) return usable;
    return std::max(0.0, (usable - (columns - 1) * gap) / columns);
}

}  // namespace nuvra::design::cardgrid
