/*
 * Turns a QR matrix or a list of bar widths into rectangles inside a given area, and leaves the
 * drawing to the caller.
 */
#include "platform/identifications/codecs/code_geometry.h"

#include <algorithm>
#include <numeric>

namespace nuvra::identifications {

QrModuleLayout layoutQrModules(const QrMatrix& matrix, const QRectF& area, int quietModules) {
    QrModuleLayout layout;
    const int n = matrix.size();
    // An empty matrix gives no rectangles and a module size of 0.
    if (n == 0) return layout;
    const double s = std::min(area.width(), area.height()) / double(n + 2 * quietModules);
    layout.moduleSize = s;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            if (!matrix.isDark(row, column)) continue;
            layout.darkModules.emplace_back(area.left() + (column + quietModules) * s, area.top() + (row + quietModules) * s, s,
                                            s);
        }
    }
    return layout;
}

std::vector<QRectF> layoutCode128Bars(const std::vector<int>& widths, const QRectF& area) {
    std::vector<QRectF> bars;
    // Stops an empty list before the division below.
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    if (total <= 0) return bars;
    const double unit = area.width() / double(total);
    int x = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // Odd entries are gaps and only move x, which counts whole modules until scaled. Widths
        // {2, 1, 1} over 8 units give bars at 0 and 6, 4 and 2 wide.
        if (i % 2 == 0) bars.emplace_back(area.left() + x * unit, area.top(), widths[i] * unit, area.height());
        x += widths[i];
    }
    return bars;
}

}  // namespace nuvra::identifications
