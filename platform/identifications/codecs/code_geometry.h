#pragma once

#include "platform/identifications/codecs/qr_matrix.h"

#include <QRectF>

#include <vector>

namespace nuvra::identifications {

// Where the dark modules of a QR stand in an area: the module side is the
// area's shorter side over (n + 2 x quietModules), the symbol starts
// quietModules from the area's left and top edges.
struct QrModuleLayout {
    double moduleSize = 0;
    std::vector<QRectF> darkModules;  // row by row, left to right
};
QrModuleLayout layoutQrModules(const QrMatrix& matrix, const QRectF& area, int quietModules);

// The bars of a width list (even entries) stretched across the area's width
// at its full height, left to right.
std::vector<QRectF> layoutCode128Bars(const std::vector<int>& widths, const QRectF& area);

}  // namespace nuvra::identifications
