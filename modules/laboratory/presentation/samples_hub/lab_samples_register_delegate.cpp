/*
 * Draws the register's cells from the model's roles, without child widgets. For each cell paint()
 * lays down the row's tint and top line, then draws the check box, status pill or action button by
 * hand, or leaves a text cell to the base class, which comes back through initStyleOption() for
 * colours and font. Colours are read from the view's theme at each paint, so nothing is cached
 * here.
 */
#include "modules/laboratory/presentation/samples_hub/lab_samples_register_delegate.h"

#include "modules/laboratory/presentation/samples/lab_sample_badge_rules.h"
#include "modules/laboratory/presentation/samples/lab_sample_status_badges.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_register_model.h"
#include "platform/design_system/support/control_theme.h"

#include <QApplication>
#include <QList>
#include <QPainter>
#include <QPainterPath>

namespace nuvra::lab {

namespace {

using Model = LabSamplesRegisterModel;

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

QFont weighted(QFont font, QFont::Weight weight) {
    font.setWeight(weight);
    return font;
}

}  // namespace

LabSamplesRegisterDelegate::LabSamplesRegisterDelegate(QWidget* view) : QStyledItemDelegate(view), view_(view) {}

// Measures with the same DemiBold font that paintAction() draws with, so the button fits its
// label. The size is capped by the cell: a label 80 wide in a 200 by 44 cell has 188 by 44 of room
// and gets a button of 108 by 30. The trailing edge follows the layout direction, so the button
// moves to the left in Arabic.
QRect LabSamplesRegisterDelegate::actionRect(const QStyleOptionViewItem& option, const QString& label) {
    const QFontMetrics metrics(weighted(option.font, QFont::DemiBold));
    const QRect room = option.rect.adjusted(4, 0, -8, 0);
    const QSize size(qMin(metrics.horizontalAdvance(label) + 28, room.width()), qMin(30, room.height()));
    return QStyle::alignedRect(option.direction, Qt::AlignTrailing | Qt::AlignVCenter, size, room);
}

// Reached through the base class for text cells. The selected state and background are dropped
// because paint() has already tinted the row from chosenRole, and the style's own highlight would
// cover that.
void LabSamplesRegisterDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const design::ControlTheme theme = design::controlThemeFor(view_);
    QColor color = theme.textPrimary;
    if (index.column() == Model::barcodeColumn) {
        color = theme.primary;
        option->font = weighted(option->font, QFont::DemiBold);
    } else if (index.column() == Model::testColumn) {
        color = theme.textSecondary;
    }
    option->palette.setColor(QPalette::Text, color);
    option->palette.setColor(QPalette::HighlightedText, color);
    option->state &= ~QStyle::State_Selected;
    option->backgroundBrush = Qt::NoBrush;
    // The inset moves only the text; the tint was painted on the full cell, so neighbouring cells
    // still meet without a gap.
    option->rect.adjust(6, 0, -6, 0);
}

void LabSamplesRegisterDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const design::ControlTheme theme = design::controlThemeFor(view_);
    painter->save();
    // A chosen row takes the primary tint instead of its stripe, never both. Otherwise rows 1, 3,
    // 5 are shaded and 0, 2, 4 stay plain.
    if (index.data(Model::chosenRole).toBool()) {
        painter->fillRect(option.rect, withAlpha(theme.primary, 0.08));
    } else if (index.row() % 2 == 1) {
        painter->fillRect(option.rect, withAlpha(theme.textPrimary, 0.03));
    }
    painter->setPen(theme.border);
    // Each cell draws its own piece of the line, and the pieces join into one border across the
    // row.
    painter->drawLine(option.rect.topLeft(), option.rect.topRight());
    painter->restore();
    switch (index.column()) {
    case Model::checkColumn: paintCheck(painter, option, index); break;
    case Model::statusColumn:
        // A status that has no badge face leaves the cell without a pill.
        if (const std::optional<LabSampleBadgeFace> face = labSampleStatusFace(index.data(Model::statusRole).toString())) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            paintLabStatusPill(*painter, option.rect, labSampleBadgeLook(*face, view_), option.font);
            painter->restore();
        }
        break;
    case Model::actionColumn: paintAction(painter, option, index); break;
    // Returns at once because the base class draws its own focus frame; the cells drawn by hand
    // get theirs below.
    default: QStyledItemDelegate::paint(painter, option, index); return;
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies only the common part of the option, such as state, palette and direction, into
        // the focus option.
        focus.QStyleOption::operator=(option);
        focus.rect = option.rect.adjusted(1, 1, -1, -1);
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view_);
    }
}

void LabSamplesRegisterDelegate::paintCheck(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
    const QVariant state = index.data(Qt::CheckStateRole);
    // The model gives a check state only for samples that can be ticked, so other rows show no box
    // at all.
    if (!state.isValid()) return;
    const design::ControlTheme theme = design::controlThemeFor(view_);
    const bool checked = state.toInt() == Qt::Checked;
    // The model disables the check cell while an action runs, and the box then fades to 0.4.
    const double alpha = index.flags() & Qt::ItemIsEnabled ? 1.0 : 0.4;
    const QRectF box = QStyle::alignedRect(option.direction, Qt::AlignCenter, QSize(18, 18), option.rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(box.adjusted(1, 1, -1, -1), 4, 4);
    if (checked) {
        painter->fillPath(shape, withAlpha(theme.primary, alpha));
        QPen tick(withAlpha(theme.onPrimary, alpha), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter->setPen(tick);
        const QPointF o = box.topLeft();
        // The tick is placed relative to the box: with the box at (10, 10) it runs from (15, 19.5)
        // through (18, 22.5) to (23.5, 16).
        painter->drawPolyline(QList<QPointF>{o + QPointF(5, 9.5), o + QPointF(8, 12.5), o + QPointF(13.5, 6)});
    } else {
        painter->fillPath(shape, withAlpha(theme.surface, alpha));
        painter->setPen(QPen(withAlpha(theme.outline, alpha), 1.5));
        painter->drawPath(shape);
    }
    painter->restore();
}

void LabSamplesRegisterDelegate::paintAction(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const {
    const QString label = index.data(Qt::DisplayRole).toString();
    if (label.isEmpty()) return;
    const design::ControlTheme theme = design::controlThemeFor(view_);
    // Accepting is the filled button; the other actions are only outlined.
    const bool filled = index.data(Model::actionRole).toString() == QLatin1String("btn_accept_sample");
    const double alpha = index.data(Model::actionEnabledRole).toBool() ? 1.0 : 0.4;
    const QRect button = actionRect(option, label);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset puts the one-pixel outline on pixel centres, so it stays sharp and
    // inside the button.
    shape.addRoundedRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    if (filled) {
        painter->fillPath(shape, withAlpha(theme.primary, alpha));
    } else {
        painter->setPen(QPen(withAlpha(theme.primary, alpha), 1));
        painter->drawPath(shape);
    }
    painter->setFont(weighted(option.font, QFont::DemiBold));
    painter->setPen(withAlpha(filled ? theme.onPrimary : theme.primary, alpha));
    painter->drawText(button, Qt::AlignCenter,
                      QFontMetrics(painter->font()).elidedText(label, Qt::ElideRight, button.width() - 12));
    painter->restore();
}

// The base class would toggle a check box here on a click or key press. Doing nothing leaves that
// to the table, so one click can't count twice.
bool LabSamplesRegisterDelegate::editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) {
    return false;
}

}  // namespace nuvra::lab
