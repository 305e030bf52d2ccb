/*
 * Shows sample ids as a row of chips, with a "+N" chip for those left out. The same row exists as
 * a widget with clickable chips and as a painted version with a size function, for places that
 * draw without child widgets. All three split the ids through planOf and share the size constants,
 * so a change to either affects each form. The painted version may show fewer ids than planned
 * when its box is narrow.
 */
#include "modules/laboratory/presentation/execution/lab_sample_id_chips.h"

#include "modules/laboratory/presentation/execution/lab_execution_presentation.h"
#include "platform/common/ui/clipboard.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace nuvra::lab {

namespace {

using namespace std::chrono_literals;

// Caps the text alone, in pixels; icon, padding and gap come on top.
constexpr int kChipMaxTextWidth = 120;
constexpr double kChipHeight = 22;
constexpr double kChipPadding = 8;
constexpr double kIconSize = 14;
constexpr double kGap = 4;

QString moreLabel(qsizetype hidden) { return QLatin1Char('+') + QString::number(hidden); }

QToolButton* chipButton(const QString& text, const QString& icon, const design::ControlTheme& theme, QWidget* parent) {
    auto* chip = new QToolButton(parent);
    chip->setAutoRaise(true);
    chip->setCursor(Qt::PointingHandCursor);
    // An empty icon name means a text-only chip, as used for "+N".
    chip->setToolButtonStyle(icon.isEmpty() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    if (!icon.isEmpty()) chip->setIcon(design::iconPixmap(icon, int(kIconSize), theme.textSecondary));
    // A long id is shortened for display only; the tooltip and the copied text keep it whole.
    chip->setText(QFontMetrics(chip->font()).elidedText(text, Qt::ElideRight, kChipMaxTextWidth));
    chip->setStyleSheet(QStringLiteral("QToolButton{border:1px solid %1;border-radius:11px;padding:1px 8px;color:%2;"
                                       "background:%3;}")
                            .arg(theme.border.name(), theme.textSecondary.name(),
                                 design::withOpacity(theme.textSecondary, 0.08).name(QColor::HexArgb)));
    return chip;
}

struct ChipsPlan {
    QStringList shown;
    QStringList hidden;
};

ChipsPlan planOf(const QStringList& ids, int maxShown) {
    // Clamped at both ends: 3 ids with a limit of 2 give 2 shown and 1 hidden, a limit above the
    // number of ids hides none, and a negative limit hides them all.
    const qsizetype count = std::max<qsizetype>(0, std::min<qsizetype>(maxShown, ids.size()));
    return {ids.mid(0, count), ids.mid(count)};
}

}  // namespace

// Puts one id on each line. Each id is escaped before the line breaks are added, so "<b>" in an id
// shows as typed while the breaks still work.
QString labHiddenIdsTooltip(const QStringList& hiddenIds) {
    QStringList escaped;
    for (const QString& id : hiddenIds) escaped << id.toHtmlEscaped();
    // Markup of our own forces rich-text reading, so the escapes show as text.
    return QStringLiteral("<p style=\"white-space:pre\">") + escaped.join(QStringLiteral("<br/>")) + QStringLiteral("</p>");
}

LabSampleIdChips::LabSampleIdChips(QStringList ids, int maxShown, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lab.sample_id_chips"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* flow = new design::FlowLayout(this, 6, 6);
    flow->setContentsMargins(0, 0, 0, 0);
    // A dash takes the place of the chips, and chips_ stays empty.
    if (ids.isEmpty()) {
        auto* dash = design::plainText(new QLabel(QStringLiteral("—"), this));
        dash->setStyleSheet(QStringLiteral("color:%1;").arg(theme.textSecondary.name()));
        flow->addWidget(dash);
        return;
    }
    const ChipsPlan plan = planOf(ids, maxShown);
    for (const QString& id : plan.shown) {
        QToolButton* chip = chipButton(id, QStringLiteral("science"), theme, this);
        // The tooltip gives the full id, as the chip's text may be elided.
        chip->setToolTip(labHiddenIdsTooltip({id}));
        // The id is captured by value because the plan is gone once the constructor returns.
        connect(chip, &QToolButton::clicked, this, [this, id] { copy(id); });
        flow->addWidget(chip);
        chips_ << chip;
    }
    if (!plan.hidden.isEmpty()) {
        QToolButton* more = chipButton(moreLabel(plan.hidden.size()), QString(), theme, this);
        // Nothing is connected to this chip's click, so it drops the pointing hand set by
        // chipButton. Its tooltip lists the hidden ids.
        more->setCursor(Qt::ArrowCursor);
        more->setToolTip(labHiddenIdsTooltip(plan.hidden));
        flow->addWidget(more);
        chips_ << more;
    }
}

void LabSampleIdChips::copy(const QString& id) {
    Clipboard::current().setText(id);
    design::NuvraSnackBarOptions options;
    options.duration = 1s;
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, labTr("msg_copied") + QStringLiteral(": ") + id,
                                options);
}

// Measures with the same plan as the painter, but knows no box width, so it counts each planned
// chip.
QSizeF labSampleIdChipsSize(const QStringList& ids, int maxShown, const QFont& font) {
    const QFontMetricsF metrics(font);
    if (ids.isEmpty()) return {metrics.horizontalAdvance(QStringLiteral("—")) + 4, kChipHeight};
    const ChipsPlan plan = planOf(ids, maxShown);
    double width = 0;
    for (const QString& id : plan.shown) {
        // The cap mirrors the elision: an id 200 wide counts as 120.
        width += std::min<double>(metrics.horizontalAdvance(id), kChipMaxTextWidth) + kIconSize + 3 * kChipPadding / 2 + kGap;
    }
    if (!plan.hidden.isEmpty()) width += metrics.horizontalAdvance(moreLabel(plan.hidden.size())) + 2 * kChipPadding;
    return {width, kChipHeight};
}

// Places chips from the leading edge, left or right by the painter's direction, and stops at the
// first that does not fit. The painter's state is saved at the start and restored on both ways
// out.
void paintLabSampleIdChips(QPainter& painter, const QRectF& box, const QStringList& ids, int maxShown,
                           const design::ControlTheme& theme) {
    painter.save();
    const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
    const QFontMetricsF metrics(painter.font());
    // Centers the row vertically: a box centered at y = 20 puts the chips' top at 9.
    const double top = box.center().y() - kChipHeight / 2;
    if (ids.isEmpty()) {
        painter.setPen(theme.textSecondary);
        painter.drawText(box, (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, QStringLiteral("—"));
        painter.restore();
        return;
    }
    const ChipsPlan plan = planOf(ids, maxShown);
    double used = 0;
    // Room stays for the "+N" chip of what does not fit.
    const double reserve = metrics.horizontalAdvance(moreLabel(ids.size())) + 2 * kChipPadding + kGap;
    // Draws one chip and advances used, or returns false with nothing drawn. keep is the width
    // that must stay free after it. The reserve above is measured for the full number of ids, the
    // largest N the last chip can need.
    const auto chip = [&](const QString& text, bool withIcon, double keep) {
        const double frame = 2 * kChipPadding + (withIcon ? kIconSize + 2 : 0);
        const double room = box.width() - used - frame - keep;
        // Below the width of one wide letter and an ellipsis the text would say nothing, so the
        // chip is refused.
        if (room < metrics.horizontalAdvance(QStringLiteral("W…"))) return false;
        const QString shown = metrics.elidedText(text, Qt::ElideRight, std::min<double>(kChipMaxTextWidth, room));
        const double width = metrics.horizontalAdvance(shown) + frame;
        // used grows from the leading edge in both directions. In a box from 0 to 200 with 50
        // used, a chip 40 wide starts at 50, or at 110 when right to left.
        const double left = rtl ? box.right() - used - width : box.left() + used;
        const QRectF pill(left, top, width, kChipHeight);
        painter.setPen(theme.border);
        painter.setBrush(design::withOpacity(theme.textSecondary, 0.08));
        painter.drawRoundedRect(pill, kChipHeight / 2, kChipHeight / 2);
        QRectF content = pill.adjusted(kChipPadding, 0, -kChipPadding, 0);
        if (withIcon) {
            const QPixmap icon = design::iconPixmap(QStringLiteral("science"), int(kIconSize), theme.textSecondary);
            const double iconLeft = rtl ? content.right() - kIconSize : content.left();
            painter.drawPixmap(QRectF(iconLeft, pill.center().y() - kIconSize / 2, kIconSize, kIconSize), icon,
                               QRectF(icon.rect()));
            // Takes the icon's side off the text area, so the text is centered in what is left.
            content = rtl ? content.adjusted(0, 0, -(kIconSize + 2), 0) : content.adjusted(kIconSize + 2, 0, 0, 0);
        }
        painter.setPen(theme.textSecondary);
        painter.drawText(content, Qt::AlignCenter, shown);
        used += width + kGap;
        return true;
    };
    qsizetype drawn = 0;
    for (const QString& id : plan.shown) {
        // The last of all ids needs no room for "+N", as nothing would remain to count.
        const bool last = drawn + 1 == ids.size();
        if (!chip(id, true, last ? 0 : reserve)) break;
        ++drawn;
    }
    // Counts what was really drawn, not what was planned: of 3 ids with a limit of 2, "+1" follows
    // when both fit and "+2" when just one does.
    if (drawn < ids.size()) chip(moreLabel(ids.size() - drawn), false, 0);
    painter.restore();
}

}  // namespace nuvra::lab
