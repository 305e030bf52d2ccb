/*
 * Turns evidence envelopes into ready-made display rows and paints each row as a tile. Setting the
 * items resolves the icon, the translated texts and the badge of every envelope once, through
 * rowOf; data() then hands those stored strings out by role. The delegate knows nothing of
 * envelopes: it reads the roles back from the index and draws them, mirrored for right-to-left.
 * Because texts are translated when the rows are built, a change of language or of an envelope's
 * state shows only after the items are set again.
 */
#include "modules/education/attendance/presentation/student/evidence_history_model.h"

#include "modules/education/attendance/data/evidence_display.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_attendance_rules.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "platform/localization/localization_extension.h"

#include <QPainter>
#include <QPainterPath>

namespace nuvra::attendance {

namespace {

constexpr int kTileHeight = 68;
constexpr int kGap = 8;

// A member that is missing or not a string gives an empty string, so an odd body still yields a
// row instead of a type error from `get`.
QString textMember(const Json& body, const char* key) {
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

}  // namespace

EvidenceHistoryModel::Row EvidenceHistoryModel::rowOf(const EvidenceEnvelope& envelope) {
    const MethodLook method = methodLookOf(textMember(envelope.body, "method"));
    Row row{method.icon, EducationText::et(method.labelKey), {}, {}, {}, {}};
    const QDateTime local = QDateTime::fromString(textMember(envelope.body, "local_time"), Qt::ISODateWithMs);
    // A missing or unparsable local_time goes on as an empty QVariant, so the formatter is never
    // handed an invalid date.
    row.time = formatDateTime(local.isValid() ? QVariant(local) : QVariant());
    // setItems calls this between beginResetModel and endResetModel; an exception let through here
    // would leave the reset open and lose the remaining rows.
    try {
        if (const auto reason = reasonKeyOf(envelope)) row.reason = EducationText::et(*reason);
    } catch (const std::exception&) {
        // A result the table cannot read shows no reason.
    }
    const StateBadge badge = stateBadgeOf(displayStateOf(envelope));
    row.badgeText = EducationText::et(badge.labelKey);
    row.badgeStatus = badge.status;
    return row;
}

void EvidenceHistoryModel::setItems(const QList<EvidenceEnvelope>& items) {
    beginResetModel();
    rows_.clear();
    // Walking backwards turns the store's order round: envelopes a, b, c become rows c, b, a.
    for (auto it = items.crbegin(); it != items.crend(); ++it) rows_.append(rowOf(*it));
    endResetModel();
}

int EvidenceHistoryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant EvidenceHistoryModel::data(const QModelIndex& index, int role) const {
    // isValid already rules out negative rows, so only the upper bound is left to check.
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const Row& row = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole: return row.label;
    case iconRole: return row.icon;
    case timeRole: return row.time;
    case reasonRole: return row.reason;
    case badgeTextRole: return row.badgeText;
    case badgeStatusRole: return row.badgeStatus;
    default: return {};
    }
}

QSize EvidenceHistoryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // Each row takes 68 + 8 = 76 pixels; the extra 8 are the gap that paint() leaves empty under
    // the tile.
    return {option.rect.width(), kTileHeight + kGap};
}

void EvidenceHistoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const design::ControlTheme theme = design::controlThemeFor(option.widget);
    const bool rtl = option.direction == Qt::RightToLeft;
    const QRect tile = option.rect.adjusted(0, 0, 0, -kGap);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset puts the one-pixel border on pixel centres, which keeps its straight
    // edges sharp under antialiasing.
    path.addRoundedRect(QRectF(tile).adjusted(0.5, 0.5, -0.5, -0.5), theme.radius.md, theme.radius.md);
    painter->fillPath(path, theme.cardBackground);
    painter->setPen(theme.border);
    painter->drawPath(path);

    const int pad = 12;
    const int iconSize = 24;
    // The icon sits at the leading edge and the badge at the trailing one, so both swap sides in
    // right-to-left.
    const QRect icon(rtl ? tile.right() - pad - iconSize : tile.left() + pad, tile.center().y() - iconSize / 2, iconSize,
                     iconSize);
    design::paintIcon(*painter, icon, index.data(EvidenceHistoryModel::iconRole).toString(), theme.primary);

    const QString badgeText = index.data(EvidenceHistoryModel::badgeTextRole).toString();
    const QSize badge = design::badgeSize(theme, badgeText);
    const QRect badgeRect(rtl ? tile.left() + pad : tile.right() - pad - badge.width(), tile.center().y() - badge.height() / 2,
                          badge.width(), badge.height());
    design::paintBadge(*painter, badgeRect, theme, badgeText,
                       design::statusBadgeVariant(index.data(EvidenceHistoryModel::badgeStatusRole).toString()));

    // Room kept clear on either side of the text: 12 + 24 + 12 = 48 at the icon, and the badge's
    // width plus 24 at the badge, so a 60-pixel badge keeps 84. The two change sides together with
    // the icon and the badge.
    const int textStart = pad + iconSize + pad;
    const int textEnd = pad + badge.width() + pad;
    const QRect text = tile.adjusted(rtl ? textEnd : textStart, 8, rtl ? -textStart : -textEnd, -8);
    const Qt::Alignment align = Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    QFont bold = option.font;
    bold.setBold(true);
    QFont small = option.font;
    small.setPointSizeF(option.font.pointSizeF() * 0.9);
    const QString reason = index.data(EvidenceHistoryModel::reasonRole).toString();
    const int lines = reason.isEmpty() ? 2 : 3;
    // A 68-pixel tile leaves 52 for text after the 8-pixel insets: two lines of 26, or three of 17
    // when there is a reason.
    const int lineHeight = text.height() / lines;
    // Draws `value` in the line slot `at`, counted from 0. The text is elided with the metrics of
    // the font it is drawn in, so a long reason ends in dots before it reaches the badge.
    const auto line = [&](int at, const QFont& font, const QColor& colour, const QString& value) {
        painter->setFont(font);
        painter->setPen(colour);
        const QRect box(text.left(), text.top() + at * lineHeight, text.width(), lineHeight);
        painter->drawText(box, int(align), QFontMetrics(font).elidedText(value, Qt::ElideRight, box.width()));
    };
    line(0, bold, theme.textPrimary, index.data(Qt::DisplayRole).toString());
    line(1, small, theme.textSecondary, index.data(EvidenceHistoryModel::timeRole).toString());
    if (!reason.isEmpty()) line(2, small, theme.muted, reason);
    // The view uses one painter for its rows, so the pen, font and render hint set here must not
    // carry over to the next one.
    painter->restore();
}

}  // namespace nuvra::attendance
