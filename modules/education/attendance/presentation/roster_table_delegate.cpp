/*
 * Lays out one table cell at a time: the column picks the part, then the part is placed between
 * the side paddings. The cell's size comes from the width that part needs, so the text and badges
 * set how wide a column asks to be. Status and absence use the same rules as the other layouts,
 * and only the name and status cells can carry an action.
 */
#include "modules/education/attendance/presentation/roster_table_delegate.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/live_roster_model.h"

namespace nuvra::attendance {

namespace {

constexpr int kCellPad = 8;  // on both sides: 16 between columns
constexpr int kRowHeight = 44;

}  // namespace

QList<RosterPart> RosterTableDelegate::cellParts(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const design::ControlTheme theme = themeOf(option);
    const LiveRosterModel& model = rosterModel(index);
    const LiveRosterStudent& student = model.student(index.row());
    const QFont body = fontOf(theme, theme.type.bodyMedium);
    switch (index.column()) {
    case LiveRosterModel::nameColumn:
        return {textPart(QStringLiteral("name"), rosterDisplayName(student), fontOf(theme, theme.type.bodyMedium, 600),
                         theme.textPrimary, model.canOpenStudent() ? RosterAction::openStudent : RosterAction::none)};
    case LiveRosterModel::absenceColumn:
        // The fallback code makes a badge for every warning level, so the optional holds a value
        // here and can be dereferenced.
        return {badgePart(QStringLiteral("absence_badge"), *absenceBadge(student, QStringLiteral("INFO")), theme)};
    case LiveRosterModel::statusColumn: {
        const RosterStatusLook look = rosterStatusLook(student.status, true);
        // The badge stays visible while the model is busy but is not enabled, so a second toggle
        // cannot start.
        return {badgePart(QStringLiteral("status_badge"), {look.badgeCode, EducationText::et(look.labelKey)}, theme,
                          primaryToggle(student), !model.busy())};
    }
    default:
        // The two plain number columns take their text from the model's data and differ only in
        // the part's id.
        return {textPart(
            index.column() == LiveRosterModel::numberColumn ? QStringLiteral("row_number") : QStringLiteral("student_number"),
            index.data().toString(), body, theme.textPrimary)};
    }
}

// A cell as wide as its parts, whatever the view's width.
RosterRow RosterTableDelegate::layoutRow(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const design::ControlTheme theme = themeOf(option);
    QList<RosterPart> made = cellParts(option, index);
    // Each cell has a single part, so the gap is 0. A part 60 wide gives a cell of 60 + 2 * 8 = 76
    // by 44.
    const int width = placeInLine(made, option.rect.adjusted(kCellPad, 0, -kCellPad, 0), 0, theme);
    return {made, QSize(width + 2 * kCellPad, kRowHeight)};
}

}  // namespace nuvra::attendance
