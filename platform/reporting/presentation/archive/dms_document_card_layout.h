#pragma once

#include <QList>
#include <QRect>

namespace nuvra::reporting {

// Where the parts of a document card go, in card coordinates, left to right
// (mirrored by the caller for right-to-left).
struct DmsCardGeometry {
    QRect iconTile;
    QList<QRect> titleItems;  // the code, then the pills, wrapping
    QList<QRect> metaItems;   // the version line, then the template link
    QList<QRect> buttons;     // preview, PDF, Word, detail
    int height = 0;
};

inline constexpr int kDmsCardButtonCount = 4;

// From 560 the tile, the text and the buttons share one row; narrower the
// buttons wrap below, at the end.
DmsCardGeometry dmsCardGeometry(int width, const QList<int>& titleWidths, const QList<int>& metaWidths, int lineHeight);

}  // namespace nuvra::reporting
