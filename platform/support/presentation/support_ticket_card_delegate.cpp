/*
 * Paints support tickets as cards in an item view, reading each one from a SupportTicketListModel.
 * paint() works from top to bottom: the card's ground, the chips, the title and description, then
 * the bottom row. Boxes are reckoned as if the text ran left to right and are mirrored just before
 * drawing, so one set of sums serves both directions. The fixed height given by sizeHint() is what
 * the rows are fitted into, so a change to one of the vertical distances affects the others.
 */
#include "platform/support/presentation/support_ticket_card_delegate.h"

#include "platform/design_system/components/cards/card_style.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "platform/support/presentation/admin_desk_rules.h"
#include "platform/support/presentation/support_ticket_list_model.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextLayout>

namespace nuvra {
namespace {

constexpr int kCardPadding = 14;
constexpr int kCardChipHeight = 24;

QColor cardTint(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

// A rounded chip at the logical start of `row` (mirrored by the caller);
// gives its width.
int cardChipWidth(const QFontMetrics& metrics, const QString& text) { return metrics.horizontalAdvance(text) + 20; }

// The text is centred in a box measured by cardChipWidth(), whose extra 20 pixels leave 10 on
// either side. Half the height as radius makes the ends round: 12 for a chip 24 high.
void paintCardChip(QPainter& painter, const QRect& box, const QString& text, const QColor& ink, const QColor& fill) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, box.height() / 2.0, box.height() / 2.0);
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignCenter, text);
}

// Up to two lines of `text`, the second cut with an ellipsis.
QStringList cardTwoLines(const QString& text, const QFont& font, int width) {
    QString flat = text;
    // Newlines become spaces, so a description of several short paragraphs flows on as one text.
    flat.replace(u'\n', u' ');
    QTextLayout layout(flat, font);
    layout.beginLayout();
    QStringList lines;
    while (lines.size() < 2) {
        QTextLine line = layout.createLine();
        // A text that fits on the first line yields no second one, and the list stays at one
        // entry.
        if (!line.isValid()) break;
        line.setLineWidth(width);
        if (lines.size() == 1) {
            // The second line takes all the remaining text rather than its own wrapped share; that
            // is what makes the ellipsis appear when more follows.
            lines.append(QFontMetrics(font).elidedText(flat.mid(line.textStart()), Qt::ElideRight, width));
        } else {
            lines.append(flat.mid(line.textStart(), line.textLength()).trimmed());
        }
    }
    layout.endLayout();
    return lines;
}

// Outside text at the card's start side, read in its own direction, so an
// English title keeps its full stop at its end.
void paintStartText(QPainter& painter, const QRect& box, Qt::Alignment side, const QString& text) {
    const Qt::LayoutDirection card = painter.layoutDirection();
    painter.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // The side has already been resolved to left or right. AlignAbsolute stops the painter from
    // flipping it again under the text's own direction.
    painter.drawText(box, int(side | Qt::AlignAbsolute), text);
    painter.setLayoutDirection(card);
}

}  // namespace

// The view gives every card its whole width.
QSize SupportTicketCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // With the values of the class this is 148 + 10 = 158 pixels a row; paint() leaves the lower
    // 10 empty as the gap.
    return {1, kCardHeight + kGap};
}

void SupportTicketCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The index must come straight from the list model: behind a proxy the cast gives null and
    // nothing is painted.
    const auto* model = qobject_cast<const SupportTicketListModel*>(index.model());
    if (model == nullptr || index.row() >= model->rowCount()) return;
    const SupportTicketDTO& ticket = model->ticketAt(index.row());
    const bool selected = ticket.id == model->selectedId();
    const design::ControlTheme theme = design::controlThemeFor(option.widget);
    const Qt::LayoutDirection direction = option.direction;
    // Mirrors a box inside its surroundings. In a row 300 wide starting at 0, a box 80 wide at the
    // left edge lands at 220 when the direction is right to left.
    const auto visual = [&](const QRect& logical, const QRect& within) { return QStyle::visualRect(direction, within, logical); };
    const auto side = [&](Qt::Alignment logical) { return int(QStyle::visualAlignment(direction, logical)); };

    // The view uses the same painter for other rows, so the pen, font and direction changed below
    // are put back at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Texts take the card's reading direction, so Arabic punctuation sits right.
    painter->setLayoutDirection(direction);
    // Two pixels at either side leave room for the border's stroke.
    const QRect card = option.rect.adjusted(2, 0, -2, -kGap);
    design::NuvraCardStyleInput input;
    input.variant = selected ? design::NuvraCardVariant::raised : design::NuvraCardVariant::outlined;
    if (selected) input.borderColor = theme.primary;
    const design::CardStyle style = design::cardStyle(theme, input);
    if (style.drawnElevation > 0) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(style.shadow);
        // Drawn before the card and shifted down by 2, so that just its lower edge shows once the
        // card's fill covers it.
        painter->drawRoundedRect(QRectF(card).translated(0, 2), style.radius, style.radius);
    }
    painter->setPen(style.border ? QPen(*style.border, selected ? 1.6 : 1.0) : QPen(Qt::NoPen));
    painter->setBrush(style.fill);
    // The half-pixel inset puts a stroke 1 wide onto whole pixels, which keeps it sharp under
    // antialiasing.
    painter->drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), style.radius, style.radius);

    const QRect inner = card.adjusted(kCardPadding, kCardPadding, -kCardPadding, -kCardPadding);
    QFont small = option.font;
    small.setPixelSize(12);
    QFont bold = option.font;
    bold.setPixelSize(15);
    bold.setBold(true);
    QFont body = option.font;
    body.setPixelSize(13);
    const QFontMetrics smallMetrics(small);

    // Top row: number and type at the start, status at the end.
    painter->setFont(small);
    int x = 0;
    const QString number = ticket.ticketNumber;
    const int numberWidth = cardChipWidth(smallMetrics, number);
    paintCardChip(*painter, visual(QRect(inner.left(), inner.top(), numberWidth, kCardChipHeight), inner), number, theme.primary,
                  cardTint(theme.primary, 30));
    x += numberWidth + 8;
    const QString type = emoji(ticket.ticketType) + u' ' + arabicLabel(ticket.ticketType);
    const int typeWidth = cardChipWidth(smallMetrics, type);
    paintCardChip(*painter, visual(QRect(inner.left() + x, inner.top(), typeWidth, kCardChipHeight), inner), type,
                  theme.onSurface, theme.surfaceContainer.value_or(cardTint(theme.onSurface, 18)));
    const QColor statusInk = admin_desk::statusColor(ticket.status);
    const QString status = arabicLabel(ticket.status);
    const int statusWidth = cardChipWidth(smallMetrics, status);
    // QRect::right() is the last pixel inside, so the edge is right() + 1. With that edge at 300,
    // a chip 60 wide starts at 240.
    paintCardChip(*painter, visual(QRect(inner.right() + 1 - statusWidth, inner.top(), statusWidth, kCardChipHeight), inner),
                  status, statusInk, cardTint(statusInk, 36));

    // The title and two lines of description.
    int y = inner.top() + kCardChipHeight + 8;
    painter->setFont(bold);
    painter->setPen(theme.onSurface);
    const QRect titleBox(inner.left(), y, inner.width(), 22);
    paintStartText(*painter, visual(titleBox, inner), Qt::Alignment(side(Qt::AlignLeading | Qt::AlignVCenter)),
                   QFontMetrics(bold).elidedText(ticket.title, Qt::ElideRight, inner.width()));
    y += 24;
    painter->setFont(body);
    painter->setPen(theme.onSurfaceVariant.value_or(theme.textSecondary));
    // The inner height is 148 - 28 = 120. Chips and title use the first 24 + 8 + 24 = 56 and the
    // bottom row the last 18, which leaves 46 pixels for the two lines.
    const int lineHeight = QFontMetrics(body).height();
    for (const QString& line : cardTwoLines(ticket.description, body, inner.width())) {
        paintStartText(*painter, visual(QRect(inner.left(), y, inner.width(), lineHeight), inner),
                       Qt::Alignment(side(Qt::AlignLeading | Qt::AlignVCenter)), line);
        y += lineHeight;
    }

    // Bottom row: the sender at the start; files and date at the end.
    painter->setFont(small);
    const QColor muted = theme.onSurfaceVariant.value_or(theme.textSecondary);
    const int rowTop = inner.bottom() + 1 - 18;
    const QString date = admin_desk::cardDate(ticket.createdAt);
    const int dateWidth = smallMetrics.horizontalAdvance(date);
    // This edge moves towards the start as the date and the files take their places; whatever
    // remains goes to the sender.
    int end = inner.right() + 1;
    painter->setPen(muted);
    // Digits and slashes read left to right in either direction.
    painter->setLayoutDirection(Qt::LeftToRight);
    painter->drawText(visual(QRect(end - dateWidth, rowTop, dateWidth, 18), inner), Qt::AlignCenter, date);
    painter->setLayoutDirection(direction);
    end -= dateWidth + 12;
    // With no count to show, the date is followed directly by the sender's space.
    if (const auto files = admin_desk::cardAttachmentCount(ticket)) {
        const int countWidth = smallMetrics.horizontalAdvance(*files);
        painter->drawText(visual(QRect(end - countWidth, rowTop, countWidth, 18), inner), Qt::AlignCenter, *files);
        end -= countWidth + 2;
        design::paintIcon(*painter, visual(QRect(end - 16, rowTop + 1, 16, 16), inner), QStringLiteral("attach_file"), muted);
        end -= 16 + 12;
    }
    design::paintIcon(*painter, visual(QRect(inner.left(), rowTop + 1, 16, 16), inner), QStringLiteral("person_outline"), muted);
    // The 20 pixels are the icon's 16 and a gap of 4. On a very narrow card the remainder could
    // fall below zero, hence the floor.
    const int senderWidth = std::max(0, end - inner.left() - 20);
    paintStartText(*painter, visual(QRect(inner.left() + 20, rowTop, senderWidth, 18), inner),
                   Qt::Alignment(side(Qt::AlignLeading | Qt::AlignVCenter)),
                   smallMetrics.elidedText(admin_desk::cardSender(ticket), Qt::ElideRight, senderWidth));
    painter->restore();
}

}  // namespace nuvra
