/*
 * Draws the rows of the flat queries list, names their button areas and turns clicks into actions,
 * without a widget per row. paint() reserves its text space from the areas that namedHitAreas()
 * returns, which keeps text and buttons apart. Text and chip are laid out left to right and
 * mirrored when drawn, for right-to-left layouts. Row content comes in through the model's roles,
 * and a press leaves as the pressed signal with the row's key and an action name.
 */
#include "platform/reporting/document_studio/binding/side_pane/binding_query_delegate.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/reporting/document_studio/binding/side_pane/binding_queries_model.h"

#include <QMouseEvent>
#include <QPainter>

namespace nuvra::reporting {

namespace {

constexpr int kRowPadding = 6;
constexpr int kExpander = 24;

bool isField(const QModelIndex& index) { return index.data(kSidePaneQueryIsFieldRole).toBool(); }

}  // namespace

// The order of a query's areas matters: paint() reads the two inserts as entries 1 and 2, and
// lists its icons in the same order, expander first.
QList<CardHitArea> BindingQueryDelegate::namedHitAreas(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (isField(index)) return {{kFieldInsertScalar, trailingButtons(option, 1)[0]}};
    const QRect rect = option.rect;
    // In a row from y 0 to 39 the centre is 19, so the 24 pixel expander starts at y 7. It is
    // mirrored below, while the trailing areas are used as trailingButtons() returns them.
    const QRect expander(rect.left() + 2, rect.center().y() - kExpander / 2, kExpander, kExpander);
    const QList<QRect> inserts = trailingButtons(option, 2);
    return {{kQueryToggle, QStyle::visualRect(option.direction, rect, expander)},
            {kQueryInsertTable, inserts[0]},
            {kQueryInsertChart, inserts[1]}};
}

QString BindingQueryDelegate::actionText(const QModelIndex& index, const QString& action) const {
    if (action == kQueryToggle)
        return texts_.text(index.data(kSidePaneQueryExpandedRole).toBool() ? QStringLiteral("query_hide_fields")
                                                                           : QStringLiteral("query_show_fields"));
    return keyedActionText(texts_, action,
                           {{kQueryInsertTable, "insert_table_from_query"},
                            {kQueryInsertChart, "insert_chart_from_query"},
                            {kFieldInsertScalar, "insert_scalar_from_query"}});
}

void BindingQueryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const design::ControlTheme theme = design::controlThemeFor(option.widget);
    const QRect rect = option.rect;
    const Qt::LayoutDirection direction = option.direction;
    const auto place = [&](const QRect& ltr) { return QStyle::visualRect(direction, rect, ltr); };
    const Qt::Alignment leading = QStyle::visualAlignment(direction, Qt::AlignLeft | Qt::AlignVCenter);
    const bool field = isField(index);
    const QList<CardHitArea> areas = namedHitAreas(option, index);
    // Just the width of these areas is used, so it does not matter on which side a right-to-left
    // layout puts them.
    const QRect trailing = field ? areas[0].rect : areas[1].rect.united(areas[2].rect);
    // A field row leaves the expander's space blank, which makes its indent.
    int textLeft = rect.left() + kExpander + kRowPadding;
    const int textRight = rect.right() - kRowPadding - trailing.width() - kRowPadding;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (!field) {
        painter->setPen(theme.border);
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    QFont titleFont = option.font;
    titleFont.setBold(!field);
    const QFontMetrics titleMetrics(titleFont);
    const int lines = titleMetrics.height() + option.fontMetrics.height();
    const int top = rect.center().y() - lines / 2;

    if (field) {
        const QFont small = chipFont(option.font, 8);
        const QFontMetrics chipMetrics(small);
        const QString type = index.data(kSidePaneQueryTypeRole).toString();
        const QRect chip(textLeft, rect.center().y() - (chipMetrics.height() + 2) / 2, chipMetrics.horizontalAdvance(type) + 8,
                         chipMetrics.height() + 2);
        QColor fill = theme.primary;
        fill.setAlphaF(0.1);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(place(chip), theme.radius.sm, theme.radius.sm);
        painter->setFont(small);
        painter->setPen(theme.primary);
        painter->drawText(place(chip), Qt::AlignCenter, type);
        // right() is the last pixel inside the chip, hence the 1: a chip 40 wide at x 30 ends at
        // 69, and the label starts at 76.
        textLeft = chip.right() + 1 + kRowPadding;
    }
    // A long type in a narrow pane can leave no room, and the width must not turn negative.
    const int width = std::max(0, textRight - textLeft);
    painter->setFont(titleFont);
    painter->setPen(theme.textPrimary);
    const QRect title(textLeft, top, width, titleMetrics.height());
    painter->drawText(place(title), int(leading),
                      titleMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, width));
    painter->setFont(option.font);
    painter->setPen(theme.textSecondary);
    const QRect subtitle(textLeft, title.bottom() + 1, width, option.fontMetrics.height());
    painter->drawText(place(subtitle), int(leading),
                      option.fontMetrics.elidedText(index.data(kSidePaneQuerySubtitleRole).toString(), Qt::ElideRight, width));
    // Restoring first keeps the font and pen set above from reaching the buttons.
    painter->restore();

    if (field) {
        paintButtons(painter, option, index, {QStringLiteral("add")});
        return;
    }
    const bool expanded = index.data(kSidePaneQueryExpandedRole).toBool();
    const QString closed = direction == Qt::RightToLeft ? QStringLiteral("chevron_left") : QStringLiteral("chevron_right");
    paintButtons(painter, option, index,
                 {expanded ? QStringLiteral("expand_more") : closed, QStringLiteral("table_chart"), QStringLiteral("bar_chart")});
}

QSize BindingQueryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QFont bold = option.font;
    bold.setBold(!isField(index));
    const int lines = QFontMetrics(bold).height() + option.fontMetrics.height();
    // The title is measured in the same weight as paint() uses, so both lines fit: heights of 16
    // and 15 give 31 + 12 = 43, while 13 and 13 give 38 and so 40. The width falls back to 300
    // while the option has none.
    return {option.rect.width() > 0 ? option.rect.width() : 300, std::max(40, lines + 2 * kRowPadding)};
}

bool BindingQueryDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) {
    // The base class goes first, and an event it has handled ends here, so one release is not also
    // taken as a click on the row.
    if (SidePaneRowDelegate::editorEvent(event, model, option, index)) return true;
    // The type test has to come before the cast below, which is valid for mouse events only.
    if (event->type() != QEvent::MouseButtonRelease || isField(index)) return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
    emit pressed(index.data(kSidePaneKeyRole).toString(), kQueryToggle);
    return true;
}

}  // namespace nuvra::reporting
