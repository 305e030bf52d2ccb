#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

class QWidget;

namespace nuvra::documents {

// One 48-pixel row of a ribbon palette.
struct RibbonPaletteEntry {
    QString glyph;
    QString title;
    QString subtitle;
    bool current = false;
};

// Where a palette of that width opens for a button at `button` (global
// coordinates): under it, from its start edge; 60 down while it has no size.
QPoint ribbonPaletteOrigin(const QRect& button, int paletteWidth, Qt::LayoutDirection direction);

// Opens the palette under `anchor` and gives, once it closes, the index of
// the tapped row, or none when it was dismissed.
QCoro::Task<std::optional<int>> showRibbonPalette(QWidget* anchor, QString objectName, QList<RibbonPaletteEntry> entries,
                                                  int width);

}  // namespace nuvra::documents
