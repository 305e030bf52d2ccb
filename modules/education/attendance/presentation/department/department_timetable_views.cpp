/*
 * Builds the timetable's views as widget trees from one set of inputs: by teacher, by day, as a
 * week grid, by course, and by room for a day or a week. Each builder picks its lectures with the
 * timetable rules and shows them as cards, in wrapping rows, in stacks or in the cells of a
 * TimetableGrid. Child widgets are created without a parent and adopted by the layout they are
 * added to, while the outermost widget goes to the caller without one. A view is a snapshot:
 * picking a day, teacher or lecture only calls the matching handler from the inputs, and nothing
 * here rebuilds the view afterwards.
 */
#include "modules/education/attendance/presentation/department/department_timetable_views.h"

#include "modules/education/attendance/presentation/department/academic_form_dialog.h"
#include "modules/education/attendance/presentation/department/department_timetable_rules.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace nuvra::attendance {

namespace {

using edutext::et;

constexpr int kMatrixDayWidth = 110;
constexpr int kMatrixPeriodWidth = 230;
constexpr int kRoomColumnWidth = 160;
constexpr int kRoomPeriodWidth = 220;
constexpr int kFlowCardWidth = 320;

QWidget* emptyView(const char* name, const char* title, const char* message, const char* icon) {
    auto* empty = new design::NuvraEmptyState(
        {.title = et(title), .message = message ? et(message) : QString(), .icon = QString::fromLatin1(icon)});
    empty->setObjectName(QString::fromLatin1(name));
    return empty;
}

// Returns the box and hands its layout out through the second argument, so a builder can go on
// adding rows and return the box at the end.
QWidget* column(const QString& name, QVBoxLayout** layout) {
    auto* box = new QWidget;
    box->setObjectName(name);
    *layout = design::flushColumn(box);
    return box;
}

TimetableLectureCard* lectureCard(const ScheduleSlotModel& slot, const TimetableViewInputs& in) {
    // The handler and the slot are captured by value because a card can be tapped long after the
    // builder has returned and its lists are gone. An unset handler makes the tap do nothing.
    return new TimetableLectureCard(slot, [open = in.onOpen, slot] {
        if (open) open(slot);
    });
}

// Cards of a fixed width, side by side and wrapping.
QWidget* flowOfCards(const QList<ScheduleSlotModel>& lectures, const TimetableViewInputs& in) {
    auto* box = new QWidget;
    auto* flow = new design::FlowLayout(box);
    for (const ScheduleSlotModel& slot : lectures) {
        TimetableLectureCard* card = lectureCard(slot, in);
        // A fixed width gives all the cards in the flow the same size, so they line up from row to
        // row whatever their text.
        card->setFixedWidth(kFlowCardWidth);
        flow->addWidget(card);
    }
    return box;
}

// Cards one under the other, 4 apart.
QWidget* stackOfCards(const QList<ScheduleSlotModel>& lectures, const TimetableViewInputs& in) {
    auto* box = new QWidget;
    auto* stack = design::paddedColumn(box, QMargins(4, 4, 4, 4), 4);
    for (const ScheduleSlotModel& slot : lectures) stack->addWidget(lectureCard(slot, in));
    // A grid row is as tall as its fullest cell. The stretch takes up the spare height below the
    // cards, so a cell with fewer cards keeps them at the top at their own height.
    stack->addStretch();
    return box;
}

QLabel* matrixHeader(const QString& text) {
    QLabel* header = plainLabel(text, {}, true);
    header->setContentsMargins(8, 6, 8, 6);
    return header;
}

// Times read left to right in either direction of the page.
QLabel* timeLabel(const QString& text, bool bold) {
    QLabel* label = plainLabel(text, {}, bold);
    // Without wrapping, a range such as "08:30 - 10:30" cannot break at its spaces into two lines.
    label->setWordWrap(false);
    label->setLayoutDirection(Qt::LeftToRight);
    return label;
}

QLabel* periodHeader(const QString& studyType, int period) {
    QLabel* header = timeLabel(periodHeading(studyType, period), true);
    header->setContentsMargins(8, 6, 8, 6);
    // The label itself is fixed left to right, so a leading alignment would put it on the left on
    // every page. Resolving it against the application's direction first places the heading on the
    // right on a right-to-left page, in line with the other headers.
    header->setAlignment(QStyle::visualAlignment(QGuiApplication::layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter));
    return header;
}

QWidget* dayChips(const TimetableViewInputs& in, bool counted) {
    // The chip id is the day number as text, so it can be turned straight back into the number the
    // handler expects. "6" stands for Saturday.
    auto* chips = new ChoiceChipRow(QStringLiteral("tt_day_chip"), [onDay = in.onDay](const QString& id) {
        if (onDay) onDay(id.toInt());
    });
    for (int day : kTimetableWeek) {
        QString label = et(ttDayLabel(day));
        // The count covers all of the day's lectures in the inputs, including those in a period
        // outside 1 to 4.
        if (counted) label += QStringLiteral(" (") + QString::number(slotsOfDay(in.lectures, day).size()) + u')';
        chips->addChip(QString::number(day), label);
    }
    // Marks the chip of the day the view was built for, by comparing ids as numbers.
    chips->showSelected([day = in.day](const QString& id) { return id.toInt() == day; });
    return chips;
}

// A grid in a sideways-scrolling area as tall as the grid.
QWidget* sideways(TimetableGrid* grid, const QString& name) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(name);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(grid);
    grid->adjustSize();
    // The height is taken once, so all cells must be in the grid before this call. The scroll
    // bar's own height is added because the vertical bar is switched off: without that room, the
    // horizontal bar would cover the foot of the last row with no bar to scroll down to it.
    scroll->setFixedHeight(grid->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height());
    return scroll;
}

// The lectures come as their own argument, while the study type and the tap handler are read from
// the inputs. Lectures on Thursday or Friday, or in a period outside 1 to 4, match no cell and are
// not drawn.
QWidget* weekMatrix(const QList<ScheduleSlotModel>& lectures, const TimetableViewInputs& in, const QString& name) {
    auto* grid = new TimetableGrid(kMatrixDayWidth, kMatrixPeriodWidth);
    grid->setCell(0, 0, matrixHeader(et("edu_tt_day")));
    // Row 0 and column 0 hold the headers, so index 0 of the periods goes to column 1, and the
    // days below are shifted by one row in the same way.
    for (int p = 0; p < int(kTimetablePeriods.size()); ++p)
        grid->setCell(0, p + 1, periodHeader(in.studyType, kTimetablePeriods[size_t(p)]));
    for (int d = 0; d < int(kTimetableWeek.size()); ++d) {
        const int day = kTimetableWeek[size_t(d)];
        grid->setCell(d + 1, 0, matrixHeader(et(ttDayLabel(day))));
        // An empty slot still gets a cell, a stack with no cards, so each place in the grid has
        // its widget and name.
        for (int p = 0; p < int(kTimetablePeriods.size()); ++p)
            grid->setCell(d + 1, p + 1, stackOfCards(slotsAt(lectures, day, kTimetablePeriods[size_t(p)]), in));
    }
    return sideways(grid, name);
}

QString teacherLabel(const FacilityInstructor& instructor) { return instructor.displayWithTitle(); }

}  // namespace

TimetableGrid::TimetableGrid(int firstColumnWidth, int columnWidth, QWidget* parent)
    : QWidget(parent), firstWidth_(firstColumnWidth), columnWidth_(columnWidth) {
    setObjectName(QStringLiteral("tt_grid"));
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(1, 1, 1, 1);
    grid_->setSpacing(1);
    grid_->setColumnMinimumWidth(0, firstColumnWidth);
    for (int c = 1; c <= int(kTimetablePeriods.size()); ++c) grid_->setColumnMinimumWidth(c, columnWidth);
    // The extra pixels are the one-pixel gaps between the five columns and the one-pixel margin on
    // each side. The week grid comes to 110 + 4 × 230 + 4 + 2 = 1036. If the spacing or margins
    // change, this sum has to change with them, or the columns no longer fit the widget exactly.
    setFixedWidth(firstColumnWidth + columnWidth * int(kTimetablePeriods.size()) + int(kTimetablePeriods.size()) + 2);
}

void TimetableGrid::setCell(int row, int column, QWidget* cell) {
    // The name replaces whatever name the cell had, so a cell is found by its place: in the week
    // grid, "tt_cell_1_2" is Saturday's second period. Adding the cell to the layout also makes
    // the grid its parent.
    cell->setObjectName(QStringLiteral("tt_cell_%1_%2").arg(row).arg(column));
    cell->setFixedWidth(column == 0 ? firstWidth_ : columnWidth_);
    grid_->addWidget(cell, row, column);
}

void TimetableGrid::paintEvent(QPaintEvent*) {
    // The theme is read at each paint, so a repaint after a theme change uses the new colours.
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter painter(this);
    // The divider colour is laid over the whole widget first and the cells are painted on top.
    // What stays visible in the one-pixel gaps and margins forms the grid lines, so no line is
    // drawn as such, and the order of the fills matters.
    painter.fillRect(rect(), theme.tableDivider);
    for (int row = 0; row < grid_->rowCount(); ++row) {
        for (int column = 0; column < grid_->columnCount(); ++column) {
            const QRect cell = grid_->cellRect(row, column);
            painter.fillRect(cell, row == 0 ? theme.tableHeaderBackground : theme.cardBackground);
        }
    }
}

// The base card is given a bare widget as its content, and the constructor then fills it through
// child(). Parts with no data, such as a missing room or instructor, are left out entirely, so
// they leave no gap in the flow.
TimetableLectureCard::TimetableLectureCard(const ScheduleSlotModel& slot, std::function<void()> onTap, QWidget* parent)
    : design::NuvraCard(new QWidget, {.onTap = std::move(onTap)}, parent), slot_(slot) {
    setObjectName(QStringLiteral("tt_card_") + slot.id);
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* body = design::flushColumn(child());
    auto* top = new QHBoxLayout;
    // A course without a name is shown by its code, so the title is blank only if both are empty.
    QLabel* title = plainLabel(slot.courseName.isEmpty() ? slot.courseCode : slot.courseName, {}, true);
    title->setObjectName(QStringLiteral("tt_card_title"));
    title->setWordWrap(true);
    // Holds the title to two lines of its font plus two pixels. With a line spacing of 16 that is
    // 34 pixels, and a longer name is cut off there, which keeps one long title from stretching
    // its whole grid row.
    title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2 + 2);
    top->addWidget(title, 1);
    const bool practical = isPracticalLecture(slot.lectureType);
    auto* kind = new design::NuvraStatusBadge(practical ? QStringLiteral("SUCCESS") : QStringLiteral("INFO"),
                                              et(practical ? "edu_tt_practical" : "edu_tt_theory"));
    kind->setObjectName(QStringLiteral("tt_card_kind"));
    // Aligned to the top, the badge stays level with the first line when the title wraps onto a
    // second.
    top->addWidget(kind, 0, Qt::AlignTop);
    body->addLayout(top);
    auto* items = new QWidget;
    auto* flow = new design::FlowLayout(items);
    QLabel* time = timeLabel(slot.timeRange(), false);
    QFont semi = time->font();
    // The time is set at nine tenths of the label's size, so 10 points become 9, and it follows
    // the base font if that changes.
    semi.setPointSizeF(semi.pointSizeF() * 0.9);
    semi.setWeight(QFont::DemiBold);
    time->setFont(semi);
    flow->addWidget(time);
    // The group label is appended to the stage, so a slot with a group but no stage shows neither.
    if (slot.stage) {
        QString stage = et("edu_acad_stage") + u' ' + QString::number(*slot.stage);
        if (!slot.groupLabel.isEmpty()) stage += QStringLiteral(" · ") + slot.groupLabel;
        QLabel* group = plainLabel(stage, theme.textSecondary);
        group->setObjectName(QStringLiteral("tt_card_stage"));
        flow->addWidget(group);
    }
    if (!slot.roomCode.isEmpty()) {
        // The icon and the room code share one small widget so that the flow wraps them together
        // and never parts them at a line end.
        auto* room = new QWidget;
        room->setObjectName(QStringLiteral("tt_card_room"));
        auto* line = design::flushRow(room, 2);
        auto* place = new design::IconView;
        place->setIcon(QStringLiteral("place"), 14, theme.primary);
        line->addWidget(place);
        line->addWidget(plainLabel(slot.roomCode, theme.primary));
        flow->addWidget(room);
    }
    if (!slot.instructorName.isEmpty()) flow->addWidget(plainLabel(slot.instructorName, theme.textSecondary));
    // The rule returns an empty text for other days and for other statuses, so none of the
    // branches below then adds a badge.
    const QString today = todayBadgeStatus(slot);
    if (today == u"LIVE_OPEN") {
        flow->addWidget(new design::NuvraStatusBadge(QStringLiteral("SUCCESS"), et("edu_tt_status_live_open")));
    } else if (today == u"TAKEN") {
        // The text is given the number of students present and the number enrolled, both from the
        // slot itself.
        flow->addWidget(new design::NuvraStatusBadge(
            QStringLiteral("SUCCESS"),
            et("edu_tt_status_taken", {{QStringLiteral("present"), QString::number(slot.todayPresentCount)},
                                       {QStringLiteral("total"), QString::number(slot.todayEnrolledCount)}})));
    } else if (today == u"MISSED") {
        flow->addWidget(new design::NuvraStatusBadge(QStringLiteral("WARNING"), et("edu_tt_status_missed")));
    }
    // This is tested apart from today's status, so a card can carry both badges.
    if (slot.updatedRecently)
        flow->addWidget(new design::NuvraStatusBadge(QStringLiteral("WARNING"), et("edu_tt_recently_updated")));
    body->addWidget(items);
}

QWidget* buildTeacherScheduleView(const TimetableViewInputs& in) {
    QVBoxLayout* layout = nullptr;
    QWidget* box = column(QStringLiteral("tt_view_teacher"), &layout);
    std::optional<QString> shown = in.teacher;
    // With no teacher chosen, the first in the list is shown. If the list is empty as well, the
    // value stays unset, and slotsOfTeacher then returns the lectures that have no instructor.
    if (!shown && !in.instructors.isEmpty()) shown = in.instructors.first().personUuid;
    if (!in.instructors.isEmpty()) {
        std::vector<design::NuvraDropdownOption<QString>> options;
        // The number in brackets is the instructor's own weekly figure and is not counted from the
        // lectures in the inputs, so it need not equal the number of cards below.
        for (const FacilityInstructor& instructor : in.instructors)
            options.push_back({instructor.personUuid, teacherLabel(instructor) + QStringLiteral(" (") +
                                                          QString::number(instructor.weeklyLectures) + u')'});
        // The picker starts on the same teacher whose lectures are listed, including the one
        // chosen by default above.
        auto* picker = new design::NuvraDropdown<QString>({.label = et("edu_tt_select_teacher"),
                                                           .value = shown,
                                                           .options = std::move(options),
                                                           .onChanged =
                                                               [onTeacher = in.onTeacher](const QString& id) {
                                                                   if (onTeacher) onTeacher(id);
                                                               }},
                                                          [](const QString& id) { return id; });
        picker->setObjectName(QStringLiteral("tt_teacher_picker"));
        layout->addWidget(picker);
    }
    const QList<ScheduleSlotModel> own = slotsOfTeacher(in.lectures, shown);
    if (own.isEmpty()) {
        // The picker is already in the layout at this point, so another teacher can still be
        // chosen when this one has no lectures.
        layout->addWidget(emptyView("tt_teacher_empty", "edu_tt_empty_title", "edu_tt_empty_desc", "calendar_month"));
        return box;
    }
    for (int day : kTimetableWeek) {
        // Days follow the timetable week from Saturday, and a day without lectures gets no
        // heading. Within a day all periods are listed, including one past the fourth, which has
        // no column in the grids.
        const QList<ScheduleSlotModel> ofDay = slotsOfDay(own, day);
        if (ofDay.isEmpty()) continue;
        layout->addWidget(plainLabel(et(ttDayLabel(day)), {}, true));
        for (const ScheduleSlotModel& slot : ofDay) layout->addWidget(lectureCard(slot, in));
    }
    return box;
}

QWidget* buildDailyScheduleView(const TimetableViewInputs& in) {
    QVBoxLayout* layout = nullptr;
    QWidget* box = column(QStringLiteral("tt_view_daily"), &layout);
    // The chips go in before the check for an empty day; otherwise a day without lectures would
    // leave no way to move to another.
    layout->addWidget(dayChips(in, true));
    const QList<ScheduleSlotModel> ofDay = slotsOfDay(in.lectures, in.day);
    if (ofDay.isEmpty()) {
        layout->addWidget(emptyView("tt_day_empty", "edu_tt_no_day_lectures", nullptr, "event"));
        return box;
    }
    for (int period : kTimetablePeriods) {
        QList<ScheduleSlotModel> atPeriod;
        // The day's list is already sorted by period and is only split here, so cards within a
        // period keep the loaded order.
        for (const ScheduleSlotModel& slot : ofDay)
            if (slot.periodNumber == period) atPeriod.append(slot);
        if (atPeriod.isEmpty()) continue;
        auto* heading = new QWidget;
        heading->setObjectName(QStringLiteral("tt_period_heading"));
        auto* line = design::flushRow(heading);
        line->addWidget(plainLabel(et("edu_tt_period") + u' ' + QString::number(period) + QStringLiteral(" ·"), {}, true));
        // The heading takes its time from the first lecture of the period and not from the fixed
        // period times, so it agrees with what that lecture's card shows.
        line->addWidget(timeLabel(atPeriod.first().timeRange(), true));
        line->addStretch();
        layout->addWidget(heading);
        layout->addWidget(flowOfCards(atPeriod, in));
    }
    return box;
}

QWidget* buildFullWeekMatrixView(const TimetableViewInputs& in) {
    // The check looks at the whole list, so the grid is replaced by the message only when there is
    // no lecture at all; a grid with some empty days is still drawn.
    if (in.lectures.isEmpty()) return emptyView("tt_week_empty", "edu_tt_empty_title", "edu_tt_empty_desc", "grid_view");
    return weekMatrix(in.lectures, in, QStringLiteral("tt_view_week"));
}

QWidget* buildCoursesScheduleView(const TimetableViewInputs& in) {
    if (in.lectures.isEmpty()) return emptyView("tt_courses_empty", "edu_tt_empty_title", "edu_tt_empty_desc", "menu_book");
    QVBoxLayout* layout = nullptr;
    QWidget* box = column(QStringLiteral("tt_view_courses"), &layout);
    // Courses come sorted by their key, and lectures of all days and periods are put together
    // under one heading, in the loaded order.
    for (const CourseSlots& course : slotsByCourse(in.lectures)) {
        QLabel* heading = plainLabel(course.key, {}, true);
        heading->setObjectName(QStringLiteral("tt_course_heading"));
        layout->addWidget(heading);
        layout->addWidget(flowOfCards(course.lectures, in));
    }
    return box;
}

QWidget* buildRoomsDailyView(const TimetableViewInputs& in) {
    QVBoxLayout* layout = nullptr;
    QWidget* box = column(QStringLiteral("tt_view_rooms_daily"), &layout);
    auto* top = new QHBoxLayout;
    top->addWidget(dayChips(in, false), 1);
    // The badge is added before the check for an empty room list, so it and the day chips are
    // shown even when there is no table under them.
    auto* used = new design::NuvraStatusBadge(
        QStringLiteral("INFO"),
        et("edu_tt_rooms_used", {{QStringLiteral("used"), QString::number(roomsUsed(in.lectures, in.day))},
                                 {QStringLiteral("total"), QString::number(in.rooms.size())}}));
    used->setObjectName(QStringLiteral("tt_rooms_used"));
    top->addWidget(used, 0, Qt::AlignTop);
    layout->addLayout(top);
    if (in.rooms.isEmpty()) {
        layout->addWidget(emptyView("tt_rooms_empty", "edu_tt_no_rooms", nullptr, "meeting_room"));
        return box;
    }
    const design::ControlTheme theme = design::controlThemeFor(box);
    auto* grid = new TimetableGrid(kRoomColumnWidth, kRoomPeriodWidth);
    grid->setCell(0, 0, matrixHeader(et("edu_tt_room")));
    for (int p = 0; p < int(kTimetablePeriods.size()); ++p)
        grid->setCell(0, p + 1, periodHeader(in.studyType, kTimetablePeriods[size_t(p)]));
    // Picked once, before the loops, because each cell of each room searches this list again.
    const QList<ScheduleSlotModel> ofDay = slotsOfDay(in.lectures, in.day);
    for (int r = 0; r < in.rooms.size(); ++r) {
        const FacilityRoomModel& room = in.rooms[r];
        auto* label = new QWidget;
        auto* texts = design::paddedColumn(label, QMargins(8, 6, 8, 6));
        texts->addWidget(plainLabel(room.code, {}, true));
        texts->addWidget(
            plainLabel(room.name + QStringLiteral(" (") + QString::number(room.capacity) + u')', theme.textSecondary));
        grid->setCell(r + 1, 0, label);
        for (int p = 0; p < int(kTimetablePeriods.size()); ++p) {
            // A lecture without a room id equals no room and so appears in no row. Several
            // lectures can share one room and period, and they are then stacked in the same cell.
            QList<ScheduleSlotModel> held;
            for (const ScheduleSlotModel& slot : ofDay)
                if (slot.roomId == room.id && slot.periodNumber == kTimetablePeriods[size_t(p)]) held.append(slot);
            QWidget* cell = nullptr;
            if (held.isEmpty()) {
                // A free period says so with a badge instead of staying blank like an empty cell
                // of the week grid.
                cell = centredBox(new design::NuvraStatusBadge(QStringLiteral("SUCCESS"), et("edu_tt_available")));
            } else {
                cell = stackOfCards(held, in);
            }
            grid->setCell(r + 1, p + 1, cell);
        }
    }
    // The grid is wrapped last, once all the rooms have their rows, because its height is fixed at
    // that moment.
    layout->addWidget(sideways(grid, QStringLiteral("tt_rooms_table")));
    return box;
}

QWidget* buildRoomsWeekView(const TimetableViewInputs& in) {
    // With no rooms, the message is returned on its own, without the column around it, so the
    // result carries the name "tt_rooms_empty" and not "tt_view_rooms_week".
    if (in.rooms.isEmpty()) return emptyView("tt_rooms_empty", "edu_tt_no_rooms", nullptr, "meeting_room");
    QVBoxLayout* layout = nullptr;
    QWidget* box = column(QStringLiteral("tt_view_rooms_week"), &layout);
    const design::ControlTheme theme = design::controlThemeFor(box);
    for (const FacilityRoomModel& room : in.rooms) {
        auto* heading = new QHBoxLayout;
        auto* icon = new design::IconView;
        icon->setIcon(QStringLiteral("meeting_room"), 18, theme.primary);
        heading->addWidget(icon);
        QLabel* title = plainLabel(
            room.code + QStringLiteral(" · ") + room.name + QStringLiteral(" (") + et(roomKindLabelKey(room.roomKind)) + u')', {},
            true);
        title->setObjectName(QStringLiteral("tt_room_heading"));
        heading->addWidget(title, 1);
        layout->addLayout(heading);
        QList<ScheduleSlotModel> held;
        // Lectures are matched by room id, so one without a room, or in a room outside the list,
        // appears under no heading.
        for (const ScheduleSlotModel& slot : in.lectures)
            if (slot.roomId == room.id) held.append(slot);
        // Copies the inputs and swaps in this room's lectures, so the week builder can be used
        // unchanged and the cards keep the same handlers and study type.
        TimetableViewInputs own = in;
        own.lectures = held;
        // A room without lectures gets the empty message under its heading instead of a grid. All
        // the grids made here carry the same name, "tt_view_week", so a search by name can find
        // several of them.
        layout->addWidget(buildFullWeekMatrixView(own));
    }
    return box;
}

}  // namespace nuvra::attendance
