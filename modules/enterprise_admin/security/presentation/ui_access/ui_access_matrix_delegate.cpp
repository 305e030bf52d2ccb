/*
 * Paints the rows of the access matrix and turns clicks on them into rule choices, reading its
 * data from the model's item roles. sizeHint, paint and editorEvent rely on the same constants,
 * and painting and hit testing both call segmentsFor, so the reserved height, the drawn boxes and
 * the clickable areas agree; a changed layout number has to suit all of them. Layout works by
 * cutting pieces off the start of a rectangle, which lets one drawing path serve both text
 * directions. A click on a rule part ends in the onRule callback; the delegate stores no rule
 * itself.
 */
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_delegate.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_model.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/icons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace nuvra::ui_access {

namespace {

constexpr int kPad = 8;
constexpr int kNameLine = 22;
constexpr int kCodeLine = 18;
constexpr int kControlHeight = 30;
constexpr int kInfoLine = 24;
constexpr int kApplicationHeight = 52;

// One pixel smaller than the base but never under 10, so 14 gives 13 and 8 gives 10. A font sized
// in points reports -1 as its pixel size; it gets 12.
QFont monospace(const QFont& base) {
    QFont font = nuvra::design::fixedPitchFont();
    font.setPixelSize(qMax(10, base.pixelSize() > 0 ? base.pixelSize() - 1 : 12));
    return font;
}

// A rect `width` wide at the start of `area` (the right side in RTL), moving along.
QRect takeFromStart(QRect& area, int width, Qt::LayoutDirection direction) {
    // QRect::right() is left + width - 1, hence the +1 here and the -1 below. Taking 20 from an
    // area spanning 0 to 99 in RTL gives 80 to 99 and leaves 0 to 79, with no overlap or gap.
    QRect piece = direction == Qt::RightToLeft ? QRect(area.right() - width + 1, area.top(), width, area.height())
                                               : QRect(area.left(), area.top(), width, area.height());
    if (direction == Qt::RightToLeft) {
        area.setRight(piece.left() - 1);
    } else {
        area.setLeft(piece.right() + 1);
    }
    return piece;
}

// sizeHint and paint both ask this, so the info box is drawn exactly when room was reserved for
// it.
bool hasInfo(const QModelIndex& index) {
    return !index.data(visibilityPermissionRole).toString().isEmpty() || !index.data(actionsRole).toStringList().isEmpty();
}

void drawText(QPainter& p, const QRect& rect, const QString& text, const QFont& font, const QColor& color,
              Qt::LayoutDirection direction) {
    p.setFont(font);
    p.setPen(color);
    // Measured with the font that is drawn, so a text too wide for its rect ends in an ellipsis
    // instead of running into its neighbour.
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width());
    // Absolute: the rect is already placed for the direction.
    p.drawText(rect, Qt::AlignVCenter | Qt::AlignAbsolute | (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft),
               shown);
}

// The inner height is 52 - 2 * 8 = 36, which the 20 pixel name line and the 16 pixel code line
// fill completely.
void drawApplication(QPainter& p, const QRect& row, const QModelIndex& index, const design::ControlTheme& theme,
                     const QFont& base, Qt::LayoutDirection direction) {
    QRect area = row.adjusted(kPad, kPad, -kPad, -kPad);
    // Trimming 7 from the top and bottom of the 36 pixel height leaves a square of 22 for the
    // icon.
    design::paintIcon(p, takeFromStart(area, 22, direction).adjusted(0, 7, 0, -7), QStringLiteral("apps"), theme.primary);
    takeFromStart(area, kPad, direction);
    QFont bold = base;
    bold.setBold(true);
    drawText(p, QRect(area.left(), area.top(), area.width(), 20), index.data().toString(), bold, theme.textPrimary, direction);
    drawText(p, QRect(area.left(), area.top() + 20, area.width(), 16), index.data(codeLineRole).toString(), base,
             theme.textSecondary, direction);
}

// The part whose value equals `current` is highlighted; a value that matches none leaves all three
// plain.
void drawSegments(QPainter& p, const RuleSegments& segments, const QString& current, const design::ControlTheme& theme,
                  const QFont& base, Qt::LayoutDirection direction) {
    for (const RuleSegment& s : segments) {
        const bool on = s.value == current;
        QPainterPath shape;
        // Half a pixel inwards puts the one-pixel outline on pixel centres, so antialiasing does
        // not smear it over two rows.
        shape.addRoundedRect(QRectF(s.rect).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        const QColor accent = s.value == kDeny ? theme.danger : s.value == kAllow ? theme.primary : theme.textSecondary;
        QColor fill = accent;
        fill.setAlpha(on ? 40 : 0);
        p.fillPath(shape, fill);
        p.setPen(on ? accent : theme.border);
        // drawPath also fills with the painter's brush, so this has to run before paint sets a
        // brush for the info box.
        p.drawPath(shape);
        QRect inner = s.rect.adjusted(8, 0, -8, 0);
        design::paintIcon(p, takeFromStart(inner, 16, direction).adjusted(0, 7, 0, -7), s.icon, accent);
        takeFromStart(inner, 4, direction);
        QFont font = base;
        font.setBold(on);
        drawText(p, inner, s.label, font, on ? accent : theme.textPrimary, direction);
    }
}

// Leaves out an empty half, so a screen with actions but no permission shows no separator.
QString infoText(const QModelIndex& index) {
    QStringList parts;
    const QString permission = index.data(visibilityPermissionRole).toString();
    if (!permission.isEmpty()) parts << QStringLiteral("صلاحية الرؤية: ") + permission;
    const QStringList actions = index.data(actionsRole).toStringList();
    if (!actions.isEmpty()) parts << QStringLiteral("• الإجراءات: ") + actions.join(QStringLiteral("  "));
    return parts.join(QStringLiteral("   "));
}

}  // namespace

QString ruleLabel(const QString& value) {
    if (value == kAllow) return QStringLiteral("سماح ALLOW");
    if (value == kDeny) return QStringLiteral("حظر DENY");
    // Any value other than allow or deny gets the inherit label.
    return QStringLiteral("توريث INHERIT");
}

UIAccessMatrixDelegate::UIAccessMatrixDelegate(RuleCallback onRule, QObject* parent)
    : QStyledItemDelegate(parent), onRule_(std::move(onRule)) {}

// Shared by paint and editorEvent: both must pass the same row rect, font and direction, or clicks
// would land beside the drawn parts.
RuleSegments UIAccessMatrixDelegate::segmentsFor(const QRect& rowRect, const QFont& font, Qt::LayoutDirection direction) {
    // 8 + 22 + 18 + 4 puts the control 52 pixels below the row's top, under the name and code
    // lines.
    const int top = rowRect.top() + kPad + kNameLine + kCodeLine + 4;
    // The 30 pixel indent matches the screen icon (20) and its gap (10) in paint. For a row from 0
    // to 399 this spans 38 to 391; the shift for RTL makes it 8 to 361, so the indent moves to the
    // right side.
    QRect area(rowRect.left() + kPad + 30, top, rowRect.width() - 2 * kPad - 30, kControlHeight);
    if (direction == Qt::RightToLeft) area.translate(-30, 0);
    QFont bold = font;
    // Bold is the wider case: measuring with it keeps the parts in place when the selection, drawn
    // bold, moves.
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    RuleSegments segments{RuleSegment{kAllow, ruleLabel(kAllow), QStringLiteral("check"), {}},
                          RuleSegment{kDeny, ruleLabel(kDeny), QStringLiteral("block"), {}},
                          RuleSegment{kInherit, ruleLabel(kInherit), QStringLiteral("call_split"), {}}};
    for (RuleSegment& s : segments) {
        // Side padding of 8 + 8, an icon gap of 4 and an icon of 16, the same amounts drawSegments
        // takes off before the label.
        s.rect = takeFromStart(area, metrics.horizontalAdvance(s.label) + 16 + 4 + 16, direction);
        takeFromStart(area, 4, direction);
    }
    return segments;
}

QSize UIAccessMatrixDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int width = option.rect.width();
    if (index.data(isApplicationRole).toBool()) return {width, kApplicationHeight};
    // 16 + 22 + 18 + 4 + 30 = 90 for a plain screen row, and 118 with the info box and its gap.
    return {width, 2 * kPad + kNameLine + kCodeLine + 4 + kControlHeight + (hasInfo(index) ? kInfoLine + 4 : 0)};
}

void UIAccessMatrixDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* widget = option.widget;
    const design::ControlTheme theme = design::controlThemeFor(widget);
    const Qt::LayoutDirection direction = option.direction;
    QPainter& p = *painter;
    // Both ways out of this method restore the painter, since the view goes on to draw other rows
    // with it.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect;
    if (index.data(isApplicationRole).toBool()) {
        drawApplication(p, row, index, theme, option.font, direction);
        p.restore();
        return;
    }
    p.setPen(theme.tableDivider);
    p.drawLine(row.bottomLeft(), row.bottomRight());
    QRect area = row.adjusted(kPad, kPad, -kPad, -kPad);
    // One pixel down, then cut to a height of 20, so the icon is square and level with the name
    // line.
    design::paintIcon(p, takeFromStart(area, 20, direction).adjusted(0, 1, 0, 0).adjusted(0, 0, 0, -(area.height() - 21)),
                      QStringLiteral("web"), theme.textSecondary);
    takeFromStart(area, 10, direction);
    QFont semi = option.font;
    semi.setWeight(QFont::DemiBold);
    drawText(p, QRect(area.left(), area.top(), area.width(), kNameLine), index.data().toString(), semi, theme.textPrimary,
             direction);
    drawText(p, QRect(area.left(), area.top() + kNameLine, area.width(), kCodeLine), index.data(codeLineRole).toString(),
             monospace(option.font), theme.textSecondary, direction);
    // Also needed when the screen takes no rules: the tag and the info box are placed from the
    // first part's rect.
    const RuleSegments segments = segmentsFor(row, option.font, direction);
    if (index.data(rulesSupportedRole).toBool()) {
        drawSegments(p, segments, index.data(ruleRole).toString(), theme, option.font, direction);
    } else {
        const QString text =
            eaTr(QStringLiteral("eaUIMatrixFollowsPermissionsOnly"), {}, QStringLiteral("Follows permissions only"));
        QRect tag = segments[0].rect;
        tag.setWidth(QFontMetrics(option.font).horizontalAdvance(text) + 20);
        // setWidth keeps the left edge, so in RTL the tag is moved back to the right edge where
        // the control would start.
        if (direction == Qt::RightToLeft) tag.moveRight(segments[0].rect.right());
        QColor tint = theme.info;
        tint.setAlpha(30);
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawRoundedRect(tag, 6, 6);
        drawText(p, tag.adjusted(10, 0, -10, 0), text, option.font, theme.info, direction);
    }
    if (hasInfo(index)) {
        // bottom() is the last row inside the rect, so + 5 leaves the 4 free pixels that sizeHint
        // counted.
        const QRect box(area.left(), segments[0].rect.bottom() + 5, area.width(), kInfoLine);
        QColor tint = theme.primary;
        tint.setAlpha(18);
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawRoundedRect(box, 6, 6);
        drawText(p, box.adjusted(8, 0, -8, 0), infoText(index), monospace(option.font), theme.primary, direction);
    }
    p.restore();
}

// Application rows and screens without rule support go to the base class, so a rule can only be
// chosen where the control is drawn.
bool UIAccessMatrixDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease || index.data(isApplicationRole).toBool() ||
        !index.data(rulesSupportedRole).toBool()) {
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    // The type check above makes this cast valid.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    for (const RuleSegment& s : segmentsFor(option.rect, option.font, option.direction)) {
        if (s.rect.contains(mouse->position().toPoint())) {
            // The callback may refill the model, as the page's setRule does, so `index` must not
            // be read after this call.
            if (onRule_) onRule_(index.data(screenCodeRole).toString(), s.value);
            return true;
        }
    }
    return false;
}

}  // namespace nuvra::ui_access
