/*
 * Lays out one student as a two-line row of parts, each with its rectangle and, where it can be
 * tapped, its action. The fixed parts are placed from the left first, then the badges are
 * measured, and the name gets what room is left. The mark chips go on the second line. The row
 * height is the sum of the constants below, so a change to either line must go through them to
 * keep the layout and the reported size equal.
 */
#include "modules/education/attendance/presentation/roster_sheet_delegate.h"

#include "modules/education/attendance/presentation/live_roster_model.h"

namespace nuvra::attendance {

namespace {

constexpr int kSheetPad = 8;
constexpr int kFirstLine = 40;
constexpr int kLineGap = 4;
constexpr int kSheetChipLine = 32;
constexpr int kNumberSlot = 28;
constexpr int kChipIndent = 32;
constexpr int kSheetGap = 8;
// 8 + 40 + 4 + 32 + 8 = 92 pixels for every row, with or without badges.
constexpr int kSheetRowHeight = kSheetPad + kFirstLine + kLineGap + kSheetChipLine + kSheetPad;

}  // namespace

QColor RosterSheetDelegate::dividerColor(const design::ControlTheme& theme) const {
    QColor border = theme.tableDivider;
    // Scales the theme's own alpha instead of setting a fixed one, so an already translucent
    // divider stays in proportion.
    border.setAlphaF(border.alphaF() * 0.5);
    return border;
}

RosterRow RosterSheetDelegate::layoutRow(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const design::ControlTheme theme = themeOf(option);
    const LiveRosterModel& model = rosterModel(index);
    const LiveRosterStudent& student = model.student(index.row());
    const QRect row = option.rect.adjusted(kSheetPad, kSheetPad, -kSheetPad, -kSheetPad);
    const QRect firstLine(row.left(), row.top(), row.width(), kFirstLine);

    QList<RosterPart> made;
    RosterPart number = textPart(QStringLiteral("row_number"), QString::number(index.row() + 1),
                                 fontOf(theme, theme.type.bodyMedium, 700), theme.textSecondary);
    number.rect = QRect(firstLine.left(), firstLine.top(), kNumberSlot, kFirstLine);
    made.append(number);
    RosterPart icon = statusIconPart(student, false, model.busy(), theme);
    // Centres the 22 pixel icon in the 40 pixel line, 9 pixels from its top.
    icon.rect = QRect(firstLine.left() + kNumberSlot, firstLine.top() + (kFirstLine - 22) / 2, 22, 22);
    made.append(icon);

    QList<RosterPart> badges;
    if (const auto window = windowBadge(student)) badges.append(badgePart(QStringLiteral("window_badge"), *window, theme));
    // With no fallback code, only students at a warning level get this badge.
    if (const auto absence = absenceBadge(student, std::nullopt))
        badges.append(badgePart(QStringLiteral("absence_badge"), *absence, theme));
    // Counts one gap per badge, which covers the gap between the name and the first badge as well.
    int badgesWidth = 0;
    for (const RosterPart& badge : badges) badgesWidth += naturalSize(badge, theme).width() + kSheetGap;

    // Name and number share one action, so both lines of the text block open the student, or
    // neither does.
    const RosterAction open = model.canOpenStudent() ? RosterAction::openStudent : RosterAction::none;
    RosterPart name = textPart(QStringLiteral("name"), rosterDisplayName(student), fontOf(theme, theme.type.bodyMedium, 600),
                               theme.textPrimary, open);
    RosterPart studentNumber = textPart(QStringLiteral("student_number"), student.studentNumber,
                                        fontOf(theme, theme.type.bodySmall), theme.textSecondary, open);
    // QRect::right() is the last pixel inside, hence the + 1. With the row at x = 0, the name
    // starts at 8 + 28 + 22 + 8 = 66.
    const int nameLeft = icon.rect.right() + 1 + kSheetGap;
    // Badges keep their natural width and a long name gives way. The floor of 0 keeps a narrow
    // view from giving the name a negative width.
    const int room = std::max(0, row.right() + 1 - nameLeft - badgesWidth);
    const int nameWidth = std::min(room, std::max(naturalSize(name, theme).width(), naturalSize(studentNumber, theme).width()));
    name.rect = QRect(nameLeft, firstLine.top(), nameWidth, 22);
    studentNumber.rect = QRect(nameLeft, firstLine.top() + 22, nameWidth, kFirstLine - 22);
    made << name << studentNumber;
    placeInLine(badges, QRect(nameLeft + nameWidth + kSheetGap, firstLine.top(), badgesWidth, kFirstLine), kSheetGap, theme);
    made << badges;

    QList<RosterPart> chips = markChipParts(student, model.busy(), false, theme, option.direction);
    placeInLine(chips,
                QRect(row.left() + kChipIndent, firstLine.bottom() + 1 + kLineGap, row.width() - kChipIndent, kSheetChipLine), 6,
                theme);
    made << chips;
    return {made, rowSize(option, index)};
}

QSize RosterSheetDelegate::rowSize(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {rowWidth(option), kSheetRowHeight};
}

}  // namespace nuvra::attendance
