/*
 * Paints the permission catalogue's three kinds of row and turns mouse releases on them into
 * changes. The model supplies the row kind, texts and flags through item roles, and the delegate
 * keeps only the editable switch and the select-all callback. Painting and hit testing compute the
 * button and the checkbox through the same rectangle functions, so what is drawn is what can be
 * clicked. Horizontal positions are mirrored by hand for right-to-left layouts.
 */
#include "modules/enterprise_admin/security/presentation/permissions/permission_catalog_delegate.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/security/presentation/permissions/permission_catalog_model.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace nuvra::permissions {

namespace {

constexpr int kPad = 8;
constexpr int kCheck = 18;

// A missing value converts to 0 and would be taken for whichever kind has that number, so the
// model has to supply this role for its rows.
RowKind kindOf(const QModelIndex& index) { return RowKind(index.data(rowKindRole).toInt()); }

// `width` wide at the reading end of `row`.
QRect atEnd(const QRect& row, int width, int height, Qt::LayoutDirection direction) {
    // Centres the box vertically, then sets it in from the end edge. For a row 300 wide starting
    // at 0 and a box 80 wide, left-to-right gives x = 299 - 8 - 80 = 211 and right-to-left gives x
    // = 8.
    const int top = row.top() + (row.height() - height) / 2;
    return direction == Qt::RightToLeft ? QRect(row.left() + kPad, top, width, height)
                                        : QRect(row.right() - kPad - width, top, width, height);
}

QRect textArea(const QRect& row, int startInset, int endInset, Qt::LayoutDirection direction) {
    // The insets are given in reading order and swap sides here. With 34 and 8 on a row spanning 0
    // to 299, the text spans 34 to 291 left-to-right and 8 to 265 right-to-left.
    return direction == Qt::RightToLeft ? row.adjusted(endInset, 0, -startInset, 0) : row.adjusted(startInset, 0, -endInset, 0);
}

// Draws a rounded badge at `x` (start edge in reading order); answers its width.
int badge(QPainter& p, const QString& text, const QColor& fg, const QColor& bg, const QRect& line, int start,
          Qt::LayoutDirection direction) {
    // Scales the font the painter has at the moment, so the caller must set its base font before
    // calling.
    QFont font = p.font();
    font.setPointSizeF(font.pointSizeF() * 0.8);
    font.setBold(true);
    const int width = QFontMetrics(font).horizontalAdvance(text) + 12;
    const int height = QFontMetrics(font).height() + 2;
    // In right-to-left layouts `start` is the right edge and the badge grows leftwards from it.
    const int left = direction == Qt::RightToLeft ? start - width : start;
    const QRect box(left, line.top() + (line.height() - height) / 2, width, height);
    QPainterPath path;
    path.addRoundedRect(box, 4, 4);
    // Restoring the font matters for two badges in a row: otherwise the second would be scaled
    // from the first one's reduced size.
    p.save();
    p.fillPath(path, bg);
    p.setFont(font);
    p.setPen(fg);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
    return width;
}

}  // namespace

PermissionCatalogDelegate::PermissionCatalogDelegate(SelectAll onSelectAll, QObject* parent)
    : QStyledItemDelegate(parent), onSelectAll_(std::move(onSelectAll)) {}

QString PermissionCatalogDelegate::selectAllLabel(const QModelIndex& index) {
    return index.data(allGrantedRole).toBool() ? eaTr(QStringLiteral("secDeselectAll"), {}, QStringLiteral("Deselect all"))
                                               : eaTr(QStringLiteral("secSelectAll"), {}, QStringLiteral("Select all"));
}

// Used for both drawing and clicking. Both callers must pass the same font, label and direction,
// since the label's width sets the button's width.
QRect PermissionCatalogDelegate::selectAllRect(const QRect& row, const QFont& font, const QString& label,
                                               Qt::LayoutDirection direction) {
    const QFontMetrics metrics(font);
    return atEnd(row, metrics.horizontalAdvance(label) + 2 * kPad, metrics.height() + kPad, direction);
}

QRect PermissionCatalogDelegate::checkRect(const QRect& row, Qt::LayoutDirection direction) {
    const int top = row.top() + (row.height() - kCheck) / 2;
    return direction == Qt::RightToLeft ? QRect(row.right() - kPad - kCheck, top, kCheck, kCheck)
                                        : QRect(row.left() + kPad, top, kCheck, kCheck);
}

// The heights must leave room for the offsets used in paint. With a 16-pixel line an action row is
// 48 high: the name takes 8 to 23 and the code line starts at 25, ending inside the row.
QSize PermissionCatalogDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int line = option.fontMetrics.height();
    switch (kindOf(index)) {
    case RowKind::application: return {200, 2 * line + 3 * kPad};
    case RowKind::resource: return {200, line + 2 * kPad + 6};
    case RowKind::action: return {200, 2 * line + 2 * kPad};
    }
    return QStyledItemDelegate::sizeHint(option, index);
}

void PermissionCatalogDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const design::ControlTheme& theme = design::controlThemeFor(qobject_cast<const QWidget*>(option.widget));
    const Qt::LayoutDirection direction = option.direction;
    // AlignLeading follows the painter's layout direction, so the text starts at the same side as
    // the rectangles mirrored from `option.direction`.
    const Qt::Alignment start = Qt::AlignLeading | Qt::AlignVCenter;
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect;
    QFont bold = option.font;
    bold.setBold(true);
    switch (kindOf(index)) {
    case RowKind::application: {
        // Starts 4 pixels down, which leaves a gap between this header and the row above.
        p.fillRect(row.adjusted(0, kPad / 2, 0, 0), theme.surface);
        const QRect text = textArea(row, kPad, kPad, direction);
        const int line = option.fontMetrics.height();
        p.setFont(bold);
        p.setPen(theme.textPrimary);
        p.drawText(QRect(text.left(), row.top() + kPad, text.width(), line + 4), start, index.data().toString());
        p.setFont(option.font);
        p.setPen(theme.textSecondary);
        p.drawText(QRect(text.left(), row.top() + kPad + line + 4, text.width(), line), start,
                   index.data(codeLineRole).toString());
        p.setPen(theme.border);
        p.drawLine(row.bottomLeft(), row.bottomRight());
        break;
    }
    case RowKind::resource: {
        const QString label = selectAllLabel(index);
        // Without editing there is no button, and the chip below moves out to the row's end.
        const QRect button = editable_ ? selectAllRect(row, option.font, label, direction) : QRect();
        if (editable_) {
            p.setPen(theme.primary);
            p.setFont(bold);
            p.drawText(button, Qt::AlignCenter, label);
        }
        const QString counted = index.data(grantedLineRole).toString();
        QFont small = option.font;
        small.setPointSizeF(small.pointSizeF() * 0.85);
        const int chipWidth = QFontMetrics(small).horizontalAdvance(counted) + 16;
        // Space is reserved from the end inwards: button, chip, then name. With an 80-pixel button
        // and a 60-pixel chip, endInset is 80 + 8 + 8 = 96 and the name stops 60 + 8 further in,
        // so a long name is elided before it reaches the chip.
        const int endInset = (editable_ ? button.width() + kPad : 0) + kPad;
        const QRect name = textArea(row, kPad, endInset + chipWidth + kPad, direction);
        p.setFont(bold);
        p.setPen(theme.textPrimary);
        p.drawText(name, start, QFontMetrics(bold).elidedText(index.data().toString(), Qt::ElideRight, name.width()));
        const QRect chipLine = textArea(row, 0, endInset, direction);
        const int chipStart = direction == Qt::RightToLeft ? chipLine.left() + chipWidth : chipLine.right() - chipWidth;
        // Must come before badge(), which would otherwise derive its size from the bold name font
        // set above.
        p.setFont(small);
        badge(p, counted, theme.primary, theme.primary.lighter(185), row, chipStart, direction);
        break;
    }
    case RowKind::action: {
        const bool enabled = index.flags().testFlag(Qt::ItemIsEnabled);
        QStyleOptionButton box;
        box.rect = checkRect(row, direction);
        box.state = (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off) |
                    (enabled ? QStyle::State_Enabled : QStyle::State_None);
        const QWidget* widget = option.widget;
        // An option may carry no widget, in which case the application's style draws the box.
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &p, widget);
        const QRect text = textArea(row, 2 * kPad + kCheck, kPad, direction);
        const int line = option.fontMetrics.height();
        const QRect title(text.left(), row.top() + kPad, text.width(), line);
        const QString name = index.data().toString();
        p.setFont(option.font);
        p.setPen(enabled ? theme.textPrimary : theme.textSecondary);
        // Capped at half the width to keep room for the badges: in a 260-pixel area a 180-pixel
        // name is cut to 130. The extra pixel in the next line leaves slack for rounding.
        const int nameWidth = std::min(option.fontMetrics.horizontalAdvance(name), text.width() / 2);
        p.drawText(title, start, option.fontMetrics.elidedText(name, Qt::ElideRight, nameWidth + 1));
        // The start edge of the next badge. It advances only when the critical badge is drawn, so
        // an administrative badge on its own takes the first place.
        int at = direction == Qt::RightToLeft ? title.right() - nameWidth - kPad : title.left() + nameWidth + kPad;
        const int step = direction == Qt::RightToLeft ? -1 : 1;
        if (index.data(criticalRole).toBool()) {
            at += step * (badge(p, eaTr(QStringLiteral("secBadgeCritical"), {}, QStringLiteral("CRITICAL")), theme.error,
                                theme.error.lighter(185), title, at, direction) +
                          kPad / 2);
        }
        if (index.data(administrativeRole).toBool()) {
            badge(p, eaTr(QStringLiteral("secBadgeAdministrative"), {}, QStringLiteral("إدارية")), theme.textSecondary,
                  theme.border, title, at, direction);
        }
        QFont mono = nuvra::design::fixedPitchFont();
        mono.setPointSizeF(option.font.pointSizeF() * 0.9);
        p.setFont(mono);
        p.setPen(theme.textSecondary);
        p.drawText(QRect(text.left(), title.bottom() + 2, text.width(), line), start, index.data(codeLineRole).toString());
        break;
    }
    }
    p.restore();
}

bool PermissionCatalogDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) {
    // Other events keep the base behaviour. Releases are dealt with entirely below, even when they
    // miss, so the base class cannot toggle a checkbox by its own geometry.
    if (event->type() != QEvent::MouseButtonRelease) return QStyledItemDelegate::editorEvent(event, model, option, index);
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (kindOf(index) == RowKind::resource && editable_) {
        // The label is worked out again because its wording, and with it the button's width,
        // depends on whether everything is granted.
        if (selectAllRect(option.rect, option.font, selectAllLabel(index), option.direction).contains(at)) {
            if (onSelectAll_) onSelectAll_(index.data(resourceKeyRole).toString());
            return true;
        }
        return false;
    }
    if (kindOf(index) == RowKind::action && index.flags().testFlag(Qt::ItemIsEnabled) &&
        checkRect(option.rect, option.direction).adjusted(-4, -4, 4, 4).contains(at)) {
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // Only asks the model for the opposite state; the delegate keeps no copy, so the next
        // paint shows whatever the model holds.
        model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        return true;
    }
    return false;
}

}  // namespace nuvra::permissions
