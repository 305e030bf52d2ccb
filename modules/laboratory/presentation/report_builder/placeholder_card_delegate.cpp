/*
 * Draws and handles the rows of a placeholder list, reading what it shows from
 * PlaceholderListModel roles; a row is either a category header or a card. Positions are worked
 * out for left to right and then mirrored inside the row or card, so one set of offsets serves
 * both directions. Painting, clicks and the tooltip share one button rectangle, which keeps the
 * drawn button and its active area together. The token can also be opened in a read-only line edit
 * laid over the painted text.
 */
#include "modules/laboratory/presentation/report_builder/placeholder_card_delegate.h"

#include "modules/laboratory/presentation/report_builder/placeholder_list_model.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/icons.h"
#include "platform/localization/localization_extension.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace nuvra::lab::report_builder {
namespace {

// A plain card row is 68 + 8 = 76 high, and one with a closing token 68 + 18 + 8 = 94. The last 8
// are empty space below the card that still belongs to the row.
constexpr int kHeaderHeight = 40;
constexpr int kCardHeight = 68;
constexpr int kClosingLine = 18;
constexpr int kGap = 8;
constexpr int kBadge = 36;
constexpr int kButton = 36;

// paint and createEditor both ask for 13 bold, so the token keeps its look when the editor covers
// it.
QFont monospace(int pixelSize, bool bold) {
    QFont font = nuvra::design::fixedPitchFont();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// `inner` placed at the reading start (or end) of `outer`.
QRect atSide(const QRect& outer, const QRect& inner, Qt::LayoutDirection direction) {
    // Left to right returns `inner` unchanged; right to left mirrors it about the middle of
    // `outer`. With `outer` spanning x 0 to 299, an `inner` at 12 to 47 moves to 252 to 287.
    return QStyle::visualRect(direction, outer, inner);
}

// One line whose base direction is left to right whatever the row's is.
void drawLeftToRight(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text) {
    // The painter's direction is put back at the end because paint draws the label afterwards with
    // a leading alignment, which follows that direction.
    const Qt::LayoutDirection direction = painter.layoutDirection();
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.drawText(rect, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextForceLeftToRight, text);
    painter.setLayoutDirection(direction);
}

}  // namespace

// `view` becomes the QObject parent, so it deletes this delegate along with itself. It must not be
// null, since createEditor dereferences it. `onCopy` may be empty; a click on the button is then
// still consumed.
PlaceholderCardDelegate::PlaceholderCardDelegate(std::function<void(const QString&)> onCopy, QWidget* view)
    : QStyledItemDelegate(view), onCopy_(std::move(onCopy)), view_(view) {}

// The closing token test has to match the one in paint, or the extra line would be drawn in a row
// without room for it.
QSize PlaceholderCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (index.data(PlaceholderListModel::IsHeaderRole).toBool()) return {option.rect.width(), kHeaderHeight};
    const bool closing = index.data(PlaceholderListModel::ClosingTokenRole).isValid();
    return {option.rect.width(), kCardHeight + (closing ? kClosingLine : 0) + kGap};
}

// Strips the gap itself, so callers pass the whole row. For a 300 by 76 row at the origin the card
// ends at x 299 and y 67, which puts the button at x 251, y 15. It is centred on the card, so it
// sits lower on a loop's taller card, while the badge keeps its distance from the top.
QRect PlaceholderCardDelegate::copyButtonRect(const QRect& row, Qt::LayoutDirection direction) {
    const QRect card = row.adjusted(0, 0, 0, -kGap);
    const QRect ltr(card.right() - 12 - kButton, card.center().y() - kButton / 2, kButton, kButton);
    return atSide(card, ltr, direction);
}

void PlaceholderCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto theme = design::controlThemeFor(view_);
    const Qt::LayoutDirection direction = option.direction;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect;
    if (index.data(PlaceholderListModel::IsHeaderRole).toBool()) {
        const QRect bar = atSide(row, QRect(row.left(), row.center().y() - 9, 4, 18), direction);
        painter->setPen(Qt::NoPen);
        painter->setBrush(theme.primary);
        painter->drawRoundedRect(bar, 2, 2);
        QFont titleFont = design::themeFont(theme, theme.type.titleSmall, 700);
        painter->setFont(titleFont);
        const QString title = index.data(Qt::DisplayRole).toString();
        // The title is measured because the pill follows it: a title 80 wide puts the pill 12 + 80
        // + 10 = 102 from the reading start.
        const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title);
        const QRect titleRect = atSide(row, QRect(row.left() + 12, row.top(), titleWidth + 2, row.height()), direction);
        painter->setPen(theme.primary);
        painter->drawText(titleRect, Qt::AlignVCenter | Qt::AlignLeft, title);
        QFont pillFont = titleFont;
        pillFont.setPixelSize(11);
        const QString count = QString::number(index.data(PlaceholderListModel::HeaderCountRole).toInt());
        const int pillWidth = QFontMetrics(pillFont).horizontalAdvance(count) + 16;
        const QRect pill = atSide(row, QRect(row.left() + 12 + titleWidth + 10, row.center().y() - 10, pillWidth, 20), direction);
        QColor fill = theme.primary;
        fill.setAlphaF(0.1);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(pill, 10, 10);
        painter->setFont(pillFont);
        painter->setPen(theme.primary);
        painter->drawText(pill, Qt::AlignCenter, count);
        // This early exit needs its own restore to balance the save above, or the header's pen and
        // font would leak into the next row.
        painter->restore();
        return;
    }

    const QRect card = row.adjusted(0, 0, 0, -kGap);
    painter->setPen(QPen(theme.outlineVariant, 1));
    painter->setBrush(theme.surface);
    // Insetting by half a pixel centres the 1 pixel outline on whole pixels, so antialiasing
    // doesn't blur it and the stroke stays inside the card.
    painter->drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);

    const QString badge = index.data(PlaceholderListModel::BadgeRole).toString();
    // Defaults for a data badge; only "loop" and "qr" replace them, so an unknown badge string
    // gets the data look.
    QColor badgeFill = theme.surfaceContainerHighest.value_or(theme.muted);
    QColor badgeInk = theme.primary;
    QString badgeIcon = QStringLiteral("data_object");
    if (badge == QLatin1String("loop")) {
        badgeIcon = QStringLiteral("table_rows");
        badgeFill = theme.warning;
        badgeFill.setAlphaF(0.2);
        badgeInk = theme.onSurface;
    } else if (badge == QLatin1String("qr")) {
        badgeIcon = QStringLiteral("qr_code");
        badgeFill = theme.secondary;
        badgeFill.setAlphaF(0.2);
        badgeInk = theme.onSurface;
    }
    const QRect badgeRect = atSide(card, QRect(card.left() + 12, card.top() + 14, kBadge, kBadge), direction);
    painter->setPen(Qt::NoPen);
    painter->setBrush(badgeFill);
    painter->drawRoundedRect(badgeRect, 8, 8);
    design::paintIcon(*painter, QRectF(badgeRect).adjusted(8, 8, -8, -8), badgeIcon, badgeInk);

    const int textStart = card.left() + 12 + kBadge + 12;
    // Each side gives up 60 pixels, for the badge or the button with its margins, so a 300 wide
    // card leaves 180 for text. The tokenRect method repeats this sum and has to change with it.
    const int textWidth = card.width() - (12 + kBadge + 12) - (12 + kButton + 12);
    const QRect tokenRect = atSide(card, QRect(textStart, card.top() + 10, textWidth, 20), direction);
    painter->setFont(monospace(13, true));
    painter->setPen(theme.primary);
    // Tokens read left to right in either direction; they align to the reading start.
    const QString token = index.data(Qt::DisplayRole).toString();
    // AlignAbsolute stops Qt from swapping left and right by itself, since the side is already
    // chosen here.
    const Qt::Alignment start = (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    // Elision measures with the painter's current font, so the font must be set before each
    // elidedText call.
    drawLeftToRight(*painter, tokenRect, start, painter->fontMetrics().elidedText(token, Qt::ElideRight, textWidth));
    painter->setFont(design::themeFont(theme, theme.type.bodyMedium, 500));
    painter->setPen(theme.onSurface);
    const QRect labelRect = atSide(card, QRect(textStart, card.top() + 32, textWidth, 20), direction);
    painter->drawText(
        labelRect, Qt::AlignVCenter | Qt::AlignLeading | Qt::TextSingleLine,
        painter->fontMetrics().elidedText(index.data(PlaceholderListModel::LabelRole).toString(), Qt::ElideRight, textWidth));
    const QVariant closing = index.data(PlaceholderListModel::ClosingTokenRole);
    if (closing.isValid()) {
        painter->setFont(monospace(11, false));
        painter->setPen(theme.textSecondary);
        const QRect closingRect = atSide(card, QRect(textStart, card.top() + 54, textWidth, 18), direction);
        const QString line = nuvra::tr("cat_collections_loops", {}, "laboratory") + QStringLiteral(": ") + closing.toString();
        drawLeftToRight(*painter, closingRect, start, painter->fontMetrics().elidedText(line, Qt::ElideRight, textWidth));
    }

    const QRect button = copyButtonRect(row, direction);
    QColor buttonFill = theme.primary;
    // The hover state belongs to the whole row, so the button gets its stronger tint wherever the
    // pointer is over the card.
    buttonFill.setAlphaF((option.state & QStyle::State_MouseOver) ? 0.18 : 0.1);
    painter->setPen(Qt::NoPen);
    painter->setBrush(buttonFill);
    painter->drawRoundedRect(button, 10, 10);
    design::paintIcon(*painter, QRectF(button).adjusted(9, 9, -9, -9), QStringLiteral("content_copy"), theme.primary);
    painter->restore();
}

bool PlaceholderCardDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) {
    // Only a left button release inside a card's button copies, and returning true marks it
    // handled. Everything else, header rows included, goes to the base class.
    if (event->type() == QEvent::MouseButtonRelease && !index.data(PlaceholderListModel::IsHeaderRole).toBool()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && copyButtonRect(option.rect, option.direction).contains(mouse->pos())) {
            if (onCopy_) onCopy_(index.data(PlaceholderListModel::CopyTextRole).toString());
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// Two pixels taller above and below than the painted token line (top + 8, height 24, against top +
// 10, height 20), so both share the same middle.
QRect PlaceholderCardDelegate::tokenRect(const QRect& row, Qt::LayoutDirection direction) {
    const QRect card = row.adjusted(0, 0, 0, -kGap);
    const int textStart = card.left() + 12 + kBadge + 12;
    const int textWidth = card.width() - (12 + kBadge + 12) - (12 + kButton + 12);
    return atSide(card, QRect(textStart, card.top() + 8, textWidth, 24), direction);
}

QWidget* PlaceholderCardDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    // With no editor returned, a double-click on a header opens nothing.
    if (index.data(PlaceholderListModel::IsHeaderRole).toBool()) return nullptr;
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("placeholderTokenText"));
    editor->setReadOnly(true);
    editor->setFrame(false);
    editor->setFont(monospace(13, true));
    // Tokens read left to right in either direction.
    editor->setLayoutDirection(Qt::LeftToRight);
    editor->setAlignment((view_->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    return editor;
}

void PlaceholderCardDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(index.data(Qt::DisplayRole).toString());
        line->selectAll();
    }
}

void PlaceholderCardDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                   const QModelIndex&) const {
    editor->setGeometry(tokenRect(option.rect, option.direction));
}

bool PlaceholderCardDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip && !index.data(PlaceholderListModel::IsHeaderRole).toBool() &&
        copyButtonRect(option.rect, option.direction).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), nuvra::tr("btn_copy_placeholder", {}, "laboratory"), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

}  // namespace nuvra::lab::report_builder
