#pragma once

#include <QFont>
#include <QString>

class QPainter;
class QRectF;

namespace nuvra::lab {

// The line at the foot of each page: one part at the reading start, the
// other at the far end, under a dashed rule. Rich-text tables shrink and
// centre a borderless two-cell row, so the line is drawn, not laid out.
struct RequestDocumentFooter {
    QString start;
    QString end;
    QFont font;
    bool rightToLeft = true;
};

// The height the footer takes at the bottom of every page, in layout pixels.
inline constexpr qreal kRequestDocumentFooterHeight = 22;

// Draws the footer into `band` (its width the page's, its height the footer's).
void paintRequestDocumentFooter(QPainter& painter, const RequestDocumentFooter& footer, const QRectF& band);

}  // namespace nuvra::lab
