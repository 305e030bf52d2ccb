/*
 * Supplies runnable reports to an item view and paints each one as a raised card. The model turns
 * a report into texts for the present language, and the delegate reads them through the model's
 * roles. Painting and hit testing share one card rectangle. The size hint has to reserve the same
 * lines that painting lays out, so a change to one needs the matching change in the other.
 */
#include "platform/reporting/presentation/execution_hub/runnable_report_cards.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "platform/reporting/presentation/raised_card_parts.h"

#include <QPainter>
#include <QStyle>

namespace nuvra::reporting {

namespace {

constexpr int kCardGap = 8;
constexpr int kCardPadding = 14;
constexpr int kLeadingIcon = 24;
constexpr int kChevron = 20;

// The gap is the bottom strip of the item: an item 92 high has a card 84 high. The strip is
// outside the open area as well.
QRect reportCardRect(const QStyleOptionViewItem& option) { return option.rect.adjusted(0, 0, 0, -kCardGap); }

}  // namespace

// A new language changes the text of rows whose reports are the same, so the model is reset as a
// whole. Otherwise the uuid serves as the row's key, which holds even when a report is renamed.
void RunnableReportCardModel::setReports(QList<RunnableReportSummary> reports, QString languageCode) {
    if (languageCode != languageCode_) {
        // Texts in another language: every row is repainted.
        languageCode_ = std::move(languageCode);
        beginResetModel();
        rows_ = std::move(reports);
        endResetModel();
        return;
    }
    replaceRows(std::move(reports), [](const RunnableReportSummary& report) { return report.reportUuid; });
}

QVariant RunnableReportCardModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const RunnableReportSummary& report = rows_[index.row()];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return report.localizedName(languageCode_);
    // Keeps the first line only, as the card has a single line for it: "Counts\nper month" gives
    // "Counts".
    if (role == kSubtitleRole) return report.localizedDescription(languageCode_).section(u'\n', 0, 0);
    if (role == kCodeRole) return report.code;
    return {};
}

QList<CardHitArea> RunnableReportCardDelegate::namedHitAreas(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {{kOpen, reportCardRect(option)}};
}

QString RunnableReportCardDelegate::hitAreaName(const QModelIndex& index, int) const { return index.data().toString(); }

void RunnableReportCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const design::ControlTheme theme = design::controlThemeFor(option.widget);
    const QRect card = reportCardRect(option);
    const Qt::LayoutDirection direction = option.direction;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintRaisedCardFace(painter, card, theme, (option.state & QStyle::State_MouseOver) != 0);

    // Rectangles are worked out left to right and mirrored within the card for right-to-left. In a
    // card spanning 0 to 399, the leading icon at 14 to 37 moves to 362 to 385.
    const auto place = [&](const QRect& r) { return QStyle::visualRect(direction, card, r); };
    const int midY = card.center().y();
    design::paintIcon(*painter, place(QRect(card.left() + kCardPadding, midY - kLeadingIcon / 2, kLeadingIcon, kLeadingIcon)),
                      QStringLiteral("description"), theme.primary);
    // Mirroring moves the rectangle but not the drawing in it, so the arrow pointing the other way
    // is chosen here.
    const QString chevron = direction == Qt::RightToLeft ? QStringLiteral("chevron_left") : QStringLiteral("chevron_right");
    design::paintIcon(*painter, place(QRect(card.right() - kCardPadding - kChevron, midY - kChevron / 2, kChevron, kChevron)),
                      chevron, theme.textSecondary);

    const int textLeft = card.left() + kCardPadding + kLeadingIcon + 12;
    // What remains between the icons: for a card spanning 0 to 399, text starts at 50 and is 399 -
    // 14 - 20 - 8 - 50 = 307 wide. A very narrow card gives 0 instead of a negative width.
    const int textWidth = qMax(0, card.right() - kCardPadding - kChevron - 8 - textLeft);
    QFont titleFont = option.font;
    titleFont.setBold(true);
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics bodyMetrics(option.font);
    const QString description = index.data(RunnableReportCardModel::kSubtitleRole).toString();
    // Title and code are always counted, the description only when there is one, so the block is
    // centred on the lines really drawn.
    const int lines = 1 + (description.isEmpty() ? 0 : 1) + 1;
    const int textHeight = titleMetrics.lineSpacing() + (lines - 1) * bodyMetrics.lineSpacing();
    int y = midY - textHeight / 2;
    const Qt::Alignment align = Qt::AlignLeading | Qt::AlignVCenter;
    painter->setFont(titleFont);
    painter->setPen(theme.textPrimary);
    const QRect titleRect = place(QRect(textLeft, y, textWidth, titleMetrics.lineSpacing()));
    painter->drawText(titleRect, int(align), titleMetrics.elidedText(index.data().toString(), Qt::ElideRight, textWidth));
    y += titleMetrics.lineSpacing();
    painter->setFont(option.font);
    painter->setPen(theme.textSecondary);
    if (!description.isEmpty()) {
        painter->drawText(place(QRect(textLeft, y, textWidth, bodyMetrics.lineSpacing())), int(align),
                          bodyMetrics.elidedText(description, Qt::ElideRight, textWidth));
        // Advances only after a drawn description; without one the code moves up directly below
        // the title.
        y += bodyMetrics.lineSpacing();
    }
    painter->drawText(
        place(QRect(textLeft, y, textWidth, bodyMetrics.lineSpacing())), int(align),
        bodyMetrics.elidedText(index.data(RunnableReportCardModel::kCodeRole).toString(), Qt::ElideRight, textWidth));
    painter->restore();
}

// With line spacings of 20 for the title and 18 for the body, a described report needs 20 + 36 +
// 28 + 8 = 92, and one without a description 74. The title is measured in bold, as it is painted.
QSize RunnableReportCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QFont titleFont = option.font;
    titleFont.setBold(true);
    const bool hasDescription = !index.data(RunnableReportCardModel::kSubtitleRole).toString().isEmpty();
    const int text = QFontMetrics(titleFont).lineSpacing() + (hasDescription ? 2 : 1) * QFontMetrics(option.font).lineSpacing();
    return {qMax(option.rect.width(), 200), text + 2 * kCardPadding + kCardGap};
}

}  // namespace nuvra::reporting
