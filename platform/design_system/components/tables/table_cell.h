#pragma once

#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/tables/table_sort.h"
#include "platform/design_system/support/control_theme.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

namespace nuvra::design {

// What a column's cell builder gives for one row: the delegate paints it,
// so a long list never holds a widget per cell.
struct NuvraTableCell {
    enum class Kind { text, badge, chip, iconText, painted };
    using Painter = std::function<void(QPainter& painter, const QRectF& rect, const ControlTheme& theme)>;

    Kind kind = Kind::text;
    QString text{};
    QString icon{};                 // iconText: a Material icon name
    std::optional<QColor> color{};  // text and icon colour; none: the theme's
    NuvraBadgeVariant badgeVariant = NuvraBadgeVariant::info;
    Painter paint{};                  // painted: draws inside the content box
    QSizeF paintSize{};               // painted: the room it asks for
    std::optional<int> fontWeight{};  // text and iconText: a weight of their own (QFont::Bold); none: the body's
    QString toolTip{};                // the whole content, shown on hover where the cell cuts it

    static NuvraTableCell plain(QString text, std::optional<QColor> color = std::nullopt);
    static NuvraTableCell badge(QString text, NuvraBadgeVariant variant);
    static NuvraTableCell chip(QString text);
    static NuvraTableCell iconText(QString icon, QString text, std::optional<QColor> color = std::nullopt);
    static NuvraTableCell painted(Painter paint, QSizeF size);
};

// The text and badge font of table cells.
QFont tableCellFont(const ControlTheme& theme);
// The font a cell's text is drawn in: the cells' font with the cell's own weight.
QFont tableCellFont(const ControlTheme& theme, const NuvraTableCell& cell);
// The content's own size, without the cell padding.
QSizeF tableCellContentSize(const NuvraTableCell& cell, const ControlTheme& theme);
// Paints the content aligned inside `box` (alignment follows `direction`).
void paintTableCell(QPainter& painter, const QRectF& box, const NuvraTableCell& cell, NuvraTableAlignment alignment,
                    Qt::LayoutDirection direction, const ControlTheme& theme);
// Qt's horizontal alignment for a table alignment in a reading direction.
Qt::Alignment horizontalAlignment(NuvraTableAlignment alignment, Qt::LayoutDirection direction);

}  // namespace nuvra::design
