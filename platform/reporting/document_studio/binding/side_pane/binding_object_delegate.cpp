/*
 * Draws a bound object's row as a card and tells the list where its buttons are. Painting, hit
 * testing and sizing share the same geometry: cardOf gives the card, namedHitAreas the button
 * places that paint also uses to reserve width, and sizeHint repeats the height sum that paint
 * centres its text by. Paint works out its own rectangles as if left to right and mirrors each one
 * just before drawing.
 */
#include "platform/reporting/document_studio/binding/side_pane/binding_object_delegate.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "platform/reporting/document_studio/binding/side_pane/binding_objects_model.h"

#include <QPainter>

namespace nuvra::reporting {

namespace {

constexpr int kCardGap = 6;
constexpr int kCardPadding = 8;
constexpr int kKindIcon = 20;

// Half the gap comes off the top and half off the bottom: a 50-pixel row holds a 44-pixel card,
// and neighbouring cards end up 6 pixels apart.
QRect cardOf(const QStyleOptionViewItem& option) { return option.rect.adjusted(0, kCardGap / 2, 0, -kCardGap / 2); }

}  // namespace

// Names go to rectangles by position, and paint passes its four icons in this same order; change
// both together or a button shows one action and runs another.
QList<CardHitArea> BindingObjectDelegate::namedHitAreas(const QStyleOptionViewItem& option, const QModelIndex&) const {
    QStyleOptionViewItem card = option;
    card.rect = cardOf(option);
    const QList<QRect> rects = trailingButtons(card, 4);
    return {{kObjectMoveUp, rects[0]}, {kObjectMoveDown, rects[1]}, {kObjectEdit, rects[2]}, {kObjectRemove, rects[3]}};
}

QString BindingObjectDelegate::actionText(const QModelIndex&, const QString& action) const {
    return keyedActionText(texts_, action,
                           {{kObjectMoveUp, "field_group_move_up"},
                            {kObjectMoveDown, "field_group_move_down"},
                            {kObjectEdit, "edit_binding"},
                            {kObjectRemove, "remove_binding"}});
}

void BindingObjectDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const design::ControlTheme theme = design::controlThemeFor(option.widget);
    const bool selected = index.data(kSidePaneObjectSelectedRole).toBool();
    const bool valid = index.data(kSidePaneObjectValidRole).toBool();
    const QRect card = cardOf(option);
    const Qt::LayoutDirection direction = option.direction;
    // Mirrors within the card when the direction is right to left: in a card spanning x 0 to 299,
    // the 20-pixel icon at 8 moves to 272.
    const auto place = [&](const QRect& ltr) { return QStyle::visualRect(direction, card, ltr); };
    const Qt::Alignment leading = QStyle::visualAlignment(direction, Qt::AlignLeft | Qt::AlignVCenter);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor tint = theme.primary;
    tint.setAlphaF(0.08);
    painter->setPen(selected ? QPen(theme.primary, 1.5) : QPen(theme.border, 1));
    painter->setBrush(selected ? tint : QColor(Qt::transparent));
    painter->drawRoundedRect(QRectF(card).adjusted(0.75, 0.75, -0.75, -0.75), theme.radius.md, theme.radius.md);

    const QRect icon(card.left() + kCardPadding, card.center().y() - kKindIcon / 2, kKindIcon, kKindIcon);
    design::paintIcon(*painter, place(icon), index.data(kSidePaneObjectIconRole).toString(),
                      selected ? theme.primary : theme.textSecondary);

    const QList<CardHitArea> buttons = namedHitAreas(option, index);
    const int buttonsWidth = buttons.isEmpty() ? 0 : buttons.first().rect.united(buttons.last().rect).width();
    // QRect::right() is the last pixel inside, hence the + 1: with the card at 0, the icon covers
    // 8 to 27 and the text starts at 36.
    const int textLeft = icon.right() + 1 + kCardPadding;
    const int textWidth = std::max(0, card.right() - kCardPadding - buttonsWidth - textLeft);
    QFont labelFont = option.font;
    labelFont.setBold(selected);
    const QFontMetrics labelMetrics(labelFont);
    const QFont smallFont = chipFont(option.font, 9);
    const QFontMetrics chipMetrics(smallFont);
    const int chipHeight = chipMetrics.height() + 2;
    const int top = card.center().y() - (labelMetrics.height() + 4 + chipHeight) / 2;

    painter->setFont(labelFont);
    painter->setPen(theme.textPrimary);
    const QRect label(textLeft, top, textWidth, labelMetrics.height());
    painter->drawText(place(label), int(leading),
                      labelMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, label.width()));

    const QString status = texts_.text(valid ? QStringLiteral("status_valid") : QStringLiteral("status_schema_error"));
    const QColor ink = valid ? theme.success : theme.error;
    QColor faint = ink;
    faint.setAlphaF(0.1);
    const int chipWidth = std::min(textWidth, chipMetrics.horizontalAdvance(status) + 8);
    // bottom() is the last pixel row of the label, so + 5 leaves the 4-pixel gap counted in top.
    const QRect chip(textLeft, label.bottom() + 5, chipWidth, chipHeight);
    painter->setPen(QPen(ink, 0.5));
    painter->setBrush(faint);
    painter->drawRoundedRect(QRectF(place(chip)).adjusted(0.25, 0.25, -0.25, -0.25), theme.radius.sm, theme.radius.sm);
    painter->setFont(smallFont);
    painter->setPen(ink);
    painter->drawText(place(chip), Qt::AlignCenter, chipMetrics.elidedText(status, Qt::ElideRight, chip.width() - 4));

    painter->setFont(option.font);
    painter->setPen(theme.textSecondary);
    // When the chip fills the text width the sum comes to 1 - 8 = -7, and the kind gets width 0
    // instead of a negative one.
    const QRect kind(chip.right() + 1 + kCardPadding, chip.top(), std::max(0, textLeft + textWidth - chip.right() - kCardPadding),
                     chipHeight);
    painter->drawText(
        place(kind), int(leading),
        option.fontMetrics.elidedText(index.data(kSidePaneObjectKindRole).toString(), Qt::ElideRight, kind.width()));
    painter->restore();

    paintButtons(painter, option, index,
                 {QStringLiteral("arrow_upward"), QStringLiteral("arrow_downward"), QStringLiteral("edit"),
                  QStringLiteral("delete_outline")});
}

QSize BindingObjectDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const int text = option.fontMetrics.height() + 4 + QFontMetrics(chipFont(option.font, 9)).height() + 2;
    // Text of 20 pixels needs 36 with padding, is raised to 44 and gives 50 with the gap; 40
    // pixels of text give 62. While the option carries no width, 300 is used.
    return {option.rect.width() > 0 ? option.rect.width() : 300, std::max(44, text + 2 * kCardPadding) + kCardGap};
}

}  // namespace nuvra::reporting
