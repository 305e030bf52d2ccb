/*
 * Paints students as table cells or as two-line rows. A table cell picks its drawing from what the
 * model answers: a badge code leads to text plus badge, its absence to an ordinary styled cell,
 * and the actions column to an icon. The line form takes the whole record from the model and
 * divides one rectangle into position, badges and text. Size hints and painting measure badges
 * with the same helpers, so a change of spacing has to suit both.
 */
#include "modules/education/attendance/presentation/department/department_students_delegates.h"

#include "modules/education/attendance/presentation/department/department_students_model.h"
#include "modules/education/attendance/presentation/department/department_students_rules.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "platform/common/ui/left_to_right_text.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"

#include <QApplication>
#include <QPainter>

namespace nuvra::attendance {

namespace {

using edutext::et;

constexpr int kGap = 8;

// The code picks the colour variant and the text sets the size, which is why sizeHint can measure
// with an empty code.
struct Badge {
    QString code;
    QString text;
};

// Lays badges one after another from the reading start of `area`, centred on its line.
void paintBadges(QPainter& painter, const QRect& area, const QList<Badge>& badges, const design::ControlTheme& theme,
                 Qt::LayoutDirection direction) {
    int offset = 0;
    for (const Badge& badge : badges) {
        const QSize size = design::badgeSize(theme, badge.text);
        // QRect::right() is left + width - 1, hence the + 1. In an area from 0 to 99 a 30 wide
        // badge starts at 70 right to left and at 0 left to right; the next one is offset by 30 +
        // 8.
        const int x = direction == Qt::RightToLeft ? area.right() - offset - size.width() + 1 : area.left() + offset;
        painter.save();
        design::paintBadge(painter, QRect(QPoint(x, area.center().y() - size.height() / 2), size), theme, badge.text,
                           design::statusBadgeVariant(badge.code));
        painter.restore();
        offset += size.width() + kGap;
    }
}

// Counts a gap after the last badge too, so widths 30 and 40 give 86. It must advance as
// paintBadges does, or the reserved room and the painted badges drift apart.
int badgesWidth(const QList<Badge>& badges, const design::ControlTheme& theme) {
    int width = 0;
    for (const Badge& badge : badges) width += design::badgeSize(theme, badge.text).width() + kGap;
    return width;
}

void drawItem(QPainter* painter, const QStyleOptionViewItem& option) {
    const QWidget* widget = option.widget;
    // An option may carry no widget; the application style then draws the item.
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &option, painter, widget);
}

}  // namespace

void StudentDelegateBase::paintBackground(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    // The text has to be cleared after initStyleOption, which fills it from the model again.
    plain.text.clear();
    drawItem(painter, plain);
}

void StudentTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const design::ControlTheme theme = design::controlThemeFor(option.widget);
    const QString badgeCode = index.data(DepartmentStudentsModel::BadgeCodeRole).toString();
    if (index.column() == DepartmentStudentsModel::actions) {
        paintBackground(painter, option, index);
        const int side = 20;
        const QRect icon(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2, side, side);
        design::paintIcon(*painter, icon, QStringLiteral("open_in_new"), theme.primary);
        return;
    }
    if (badgeCode.isEmpty()) {
        QStyleOptionViewItem styled = option;
        // initStyleOption copies the model's font and colours into the option, so the overrides
        // for the absent column have to follow it. A count of 0 comes out muted and not bold, 1 or
        // more bold in the danger colour.
        initStyleOption(&styled, index);
        if (index.column() == DepartmentStudentsModel::absent) {
            const bool danger = index.data(DepartmentStudentsModel::DangerRole).toBool();
            styled.font.setBold(danger);
            styled.palette.setColor(QPalette::Text, danger ? theme.danger : theme.muted);
        }
        drawItem(painter, styled);
        return;
    }
    paintBackground(painter, option, index);
    QRect area = option.rect.adjusted(6, 0, -6, 0);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        // The stage text, then its study badge.
        const int width = QFontMetrics(option.font).horizontalAdvance(text);
        painter->save();
        painter->setFont(option.font);
        painter->setPen(theme.textPrimary);
        // "2-A" reads the same in both directions.
        painter->drawText(area,
                          int(Qt::AlignVCenter) | int(Qt::TextForceLeftToRight) |
                              int(option.direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft),
                          text);
        painter->restore();
        // Takes the text's width and one gap off the reading start, so the badge follows the text
        // in both directions. A 40 wide text moves that edge by 48.
        area =
            option.direction == Qt::RightToLeft ? area.adjusted(0, 0, -(width + kGap), 0) : area.adjusted(width + kGap, 0, 0, 0);
    }
    QString badgeText = index.data(DepartmentStudentsModel::BadgeTextRole).toString();
    // Keeps the figures in left-to-right order when the interface runs right to left.
    if (index.column() == DepartmentStudentsModel::attended) badgeText = leftToRightEmbedded(badgeText);
    paintBadges(*painter, area, {{badgeCode, badgeText}}, theme, option.direction);
}

// Widens a badge cell to what paint() needs. Text of 40 and a badge of 50 ask for 40 + 8 + (50 +
// 8) + 12 = 118, where the 12 is the 6 pixel inset on both sides.
QSize StudentTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const design::ControlTheme theme = design::controlThemeFor(option.widget);
    const QString badgeText = index.data(DepartmentStudentsModel::BadgeTextRole).toString();
    if (!badgeText.isEmpty()) {
        const int text = QFontMetrics(option.font).horizontalAdvance(index.data(Qt::DisplayRole).toString());
        size.setWidth(std::max(size.width(), text + kGap + badgesWidth({{QString(), badgeText}}, theme) + 12));
    }
    if (index.column() == DepartmentStudentsModel::actions) size.setWidth(std::max(size.width(), 44));
    size.setHeight(std::max(size.height(), 40));
    return size;
}

void StudentLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const DepartmentStudentsModel*>(index.model());
    // studentAt exists on this model class alone, so behind a proxy model the cast gives null and
    // nothing is painted.
    if (!model) return;
    const FacilityStudent& s = model->studentAt(index.row());
    const design::ControlTheme theme = design::controlThemeFor(option.widget);
    paintBackground(painter, option, index);
    const bool rtl = option.direction == Qt::RightToLeft;
    painter->save();
    painter->setPen(theme.tableDivider);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    QRect line = option.rect.adjusted(8, padding_, -8, -padding_);
    // The position, bold and muted, in a 30 wide column.
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(theme.muted);
    // Right to left the box starts at right() - 29, so its 30 pixels end exactly on the line's
    // edge. The following step of 34 leaves 4 pixels between the position and the rest.
    const QRect positionBox =
        rtl ? QRect(line.right() - 29, line.top(), 30, line.height()) : QRect(line.left(), line.top(), 30, line.height());
    painter->drawText(positionBox, Qt::AlignCenter, QString::number(index.row() + 1));
    line = rtl ? line.adjusted(0, 0, -34, 0) : line.adjusted(34, 0, 0, 0);
    QList<Badge> badges;
    if (s.excusedSessions > 0)
        badges.append(
            {QStringLiteral("INFO"), et("edu_col_excused") + QStringLiteral(": ") + QString::number(s.excusedSessions)});
    badges.append({attendanceStatusCode(s.attendancePct), leftToRightEmbedded(attendedText(s, false))});
    badges.append({s.isLinked ? QStringLiteral("SUCCESS") : QStringLiteral("WARNING"),
                   et(s.isLinked ? "edu_acad_linked" : "edu_pending_claim")});
    const int badgeRoom = badgesWidth(badges, theme);
    // Badges go to the reading end of the line. Since paintBadges starts at the reading start of
    // this area, the trailing gap counted by badgesWidth lies at the outer edge.
    const QRect badgeArea = rtl ? QRect(line.left(), line.top(), badgeRoom, line.height())
                                : QRect(line.right() - badgeRoom + 1, line.top(), badgeRoom, line.height());
    paintBadges(*painter, badgeArea, badges, theme, option.direction);
    const QRect texts = rtl ? line.adjusted(badgeRoom, 0, 0, 0) : line.adjusted(0, 0, -badgeRoom, 0);
    const int align = int(rtl ? Qt::AlignRight : Qt::AlignLeft);
    QFont name = option.font;
    name.setWeight(QFont::DemiBold);
    painter->setFont(name);
    painter->setPen(theme.textPrimary);
    // The name sits on the bottom of the upper half and the number on the top of the lower one, so
    // they meet in the middle. An odd height of 41 splits into 20 and 21, losing no pixel.
    const int half = texts.height() / 2;
    painter->drawText(QRect(texts.left(), texts.top(), texts.width(), half), align | int(Qt::AlignBottom),
                      QFontMetrics(name).elidedText(s.fullName, Qt::ElideRight, texts.width()));
    QFont small = option.font;
    small.setPointSizeF(option.font.pointSizeF() * 0.85);
    painter->setFont(small);
    painter->setPen(theme.muted);
    painter->drawText(QRect(texts.left(), texts.top() + half, texts.width(), texts.height() - half), align | int(Qt::AlignTop),
                      s.studentNumber + QStringLiteral(" · ") + leftToRightEmbedded(stageGroupText(s)));
    painter->restore();
}

QSize StudentLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // The index is ignored, so rows share one height; the page depends on that when it multiplies
    // the first row's hint by the row count. With a font height of 16 and padding 6 it is 32 + 8 +
    // 12 = 52.
    return {option.rect.width(), option.fontMetrics.height() * 2 + 8 + 2 * padding_};
}

}  // namespace nuvra::attendance
