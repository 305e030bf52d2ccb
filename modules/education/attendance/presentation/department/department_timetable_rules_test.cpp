/*
 * Checks the timetable rules on small lists of lectures built in memory, with no widgets. Most
 * lists are deliberately out of order or hold a slot that must be left out, so a lost sort or a
 * missing condition changes the expected ids. Table-driven cases stream their input or name into
 * the failure message, which tells you the row that broke. Results are compared by lecture id, so
 * the order of a list is checked along with its contents.
 */
#include "modules/education/attendance/presentation/department/department_timetable_rules.h"
#include "modules/education/attendance/presentation/record_list_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

// Sets just the fields that placement and filtering by study type need. Each test adds the stage,
// room or course it is about, and the rest stay at the model's defaults.
ScheduleSlotModel lecture(const char* id, qint64 day, qint64 period, const char* study = "MORNING") {
    ScheduleSlotModel s;
    s.id = QString::fromLatin1(id);
    s.dayOfWeek = day;
    s.periodNumber = period;
    s.studyType = QString::fromLatin1(study);
    return s;
}

QStringList ids(const QList<ScheduleSlotModel>& lectures) { return recordtest::textsOf(lectures, &ScheduleSlotModel::id); }

TEST(DepartmentTimetableRules, TheDayAtSetUpIsTodayOnTimetableDaysElseSaturday) {
    // 2026-12-26 is a Saturday.
    const std::pair<int, int> cases[] = {{26, 6}, {27, 0}, {28, 1}, {29, 2}, {30, 3}, {31, 6}, {32, 6}};
    // The first number is a day of December counted from Saturday the 26th, and values past 31 run
    // on into January: 32 adds six days and lands on Friday, 1 January 2027. Together the seven
    // rows cover every weekday, with Thursday and Friday both falling back to 6.
    for (const auto& [date, day] : cases) EXPECT_EQ(initialTimetableDay(QDate(2026, 12, 26).addDays(date - 26)), day) << date;
}

TEST(DepartmentTimetableRules, DayLabelsAndPeriodTimesCoverTheirEdges) {
    const std::pair<int, const char*> days[] = {{0, "edu_tt_day_sun"}, {1, "edu_tt_day_mon"}, {2, "edu_tt_day_tue"},
                                                {3, "edu_tt_day_wed"}, {4, "edu_tt_day_thu"}, {5, "edu_tt_day_fri"},
                                                {6, "edu_tt_day_sat"}, {7, "edu_tt_day_fri"}, {-1, "edu_tt_day_fri"}};
    // The values 7 and -1 lie just outside the week on either side and must take the Friday label,
    // as 5 does.
    for (const auto& [day, key] : days) EXPECT_EQ(ttDayLabel(day), QString::fromLatin1(key)) << day;
    struct Period {
        const char* study;
        int period;
        const char* range;
    };
    // Periods 0 and 5 sit on either side of the valid range and must give the fourth time. The
    // lower-case "evening" and the empty study type show that anything but the exact word
    // "EVENING" gets the morning times.
    const Period periods[] = {{"MORNING", 1, "08:30 - 10:30"}, {"MORNING", 3, "12:00 - 14:00"}, {"MORNING", 4, "13:00 - 14:30"},
                              {"MORNING", 0, "13:00 - 14:30"}, {"MORNING", 5, "13:00 - 14:30"}, {"EVENING", 1, "15:00 - 16:30"},
                              {"EVENING", 2, "16:30 - 18:00"}, {"EVENING", 4, "19:30 - 21:00"}, {"evening", 1, "08:30 - 10:30"},
                              {"", 2, "10:30 - 12:00"}};
    for (const Period& p : periods)
        EXPECT_EQ(ttPeriodRange(QString::fromLatin1(p.study), p.period), QString::fromLatin1(p.range)) << p.study << p.period;
    EXPECT_EQ(periodHeading(QStringLiteral("EVENING"), 3), QStringLiteral("P3 · 18:00 - 19:30"));
}

TEST(DepartmentTimetableRules, FilteringKeepsTheExactStudyTypeTheStageAndTheJoinedSearch) {
    ScheduleSlotModel a = lecture("a", 6, 1);
    a.stage = 2;
    a.courseName = QStringLiteral("Data Structures");
    a.courseCode = QStringLiteral("CE201");
    a.instructorName = QStringLiteral("Sara");
    a.roomCode = QStringLiteral("H101");
    a.groupLabel = QStringLiteral("A");
    // This slot gets no stage, so it must appear in the plain morning case and vanish once a stage
    // is chosen.
    ScheduleSlotModel stageless = lecture("b", 0, 2);
    stageless.courseName = QStringLiteral("Networks");
    // Lower-case "evening" matches neither study type, so this slot is expected in none of the
    // cases below.
    ScheduleSlotModel lowerEvening = lecture("c", 1, 1, "evening");
    ScheduleSlotModel evening = lecture("d", 1, 1, "EVENING");
    // The evening slot shares stage 2 with the first one, so the stage case also proves that the
    // study type still applies.
    evening.stage = 2;
    const QList<ScheduleSlotModel> all{a, stageless, lowerEvening, evening};
    struct Case {
        const char* name;
        TimetableFilter filter;
        QStringList shown;
    };
    // The empty filter stands for its defaults: "MORNING", no stage and no search. The search rows
    // cover trimming, letter case and text running across joined fields; "sara h101 a" passes only
    // while instructor, room and group stay next to each other in that order.
    const Case cases[] = {
        {"morning", {}, {QStringLiteral("a"), QStringLiteral("b")}},
        {"evening, exactly", {.studyType = QStringLiteral("EVENING")}, {QStringLiteral("d")}},
        {"a stage leaves the stage-less out", {.stage = 2}, {QStringLiteral("a")}},
        {"search in any case", {.search = QStringLiteral("  data STRUCT ")}, {QStringLiteral("a")}},
        {"across the name and the code", {.search = QStringLiteral("structures ce2")}, {QStringLiteral("a")}},
        {"instructor, room and group", {.search = QStringLiteral("sara h101 a")}, {QStringLiteral("a")}},
        {"nothing matches", {.search = QStringLiteral("zzz")}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ids(filteredSlots(all, c.filter)), c.shown) << c.name;
}

TEST(DepartmentTimetableRules, PlacementFollowsDaysAndPeriods) {
    ScheduleSlotModel thursday = lecture("thu", 4, 1);
    ScheduleSlotModel fifth = lecture("p5", 6, 5);
    ScheduleSlotModel first = lecture("p1", 6, 1);
    ScheduleSlotModel second = lecture("p2", 6, 2);
    // Period 2 stands before period 1 on purpose, so slotsOfDay has to sort to give the expected
    // order.
    const QList<ScheduleSlotModel> all{second, thursday, fifth, first};
    EXPECT_EQ(ids(slotsOfDay(all, 6)), (QStringList{QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p5")}))
        << "the teacher's day holds period 5 too";
    EXPECT_FALSE(isTimetableDay(4));
    EXPECT_FALSE(isTimetableDay(5));
    int inMatrix = 0;
    // Walks the same day and period pairs as the week grid. The Thursday lecture falls out by its
    // day and the fifth-period one by its period, leaving two of four.
    for (int day : kTimetableWeek)
        for (int period : kTimetablePeriods) inMatrix += int(slotsAt(all, day, period).size());
    EXPECT_EQ(inMatrix, 2) << "neither Thursday nor period 5 has a cell";
    int inCourses = 0;
    // Grouping by course looks at neither day nor period, so all four lectures must still be
    // there.
    for (const CourseSlots& course : slotsByCourse(all)) inCourses += int(course.lectures.size());
    EXPECT_EQ(inCourses, 4);
}

TEST(DepartmentTimetableRules, RoomsUsedCountsDistinctRoomsOfTheDayKnownOrNot) {
    ScheduleSlotModel one = lecture("1", 6, 1), two = lecture("2", 6, 2), other = lecture("3", 6, 3), none = lecture("4", 6, 4),
                      elsewhere = lecture("5", 0, 1);
    // On Saturday, r1 is used twice but counts once, the unlisted room counts too, and the lecture
    // without a room does not. The Sunday room is left out, which makes 2.
    one.roomId = two.roomId = QStringLiteral("r1");
    other.roomId = QStringLiteral("not-listed");
    elsewhere.roomId = QStringLiteral("r2");
    EXPECT_EQ(roomsUsed({one, two, other, none, elsewhere}, 6), 2);
    EXPECT_EQ(roomsUsed({none}, 6), 0);
}

TEST(DepartmentTimetableRules, CoursesAreOrderedByCodeUnits) {
    ScheduleSlotModel b = lecture("b", 6, 1), a = lecture("a", 6, 2), arabic = lecture("ar", 0, 1), lower = lecture("l", 0, 2),
                      again = lecture("a2", 1, 1);
    b.courseCode = QStringLiteral("CE305");
    a.courseCode = again.courseCode = QStringLiteral("CE201");
    arabic.courseCode = QStringLiteral("هـ1");
    lower.courseCode = QStringLiteral("ce100");
    QStringList keys;
    // The course names are empty here, so the text before the first space of each key is the
    // course code. Capital C (0x43) comes before small c (0x63), and both before the Arabic
    // letter, whatever the locale.
    for (const CourseSlots& course : slotsByCourse({b, a, arabic, lower, again})) keys << course.key.section(u' ', 0, 0);
    EXPECT_EQ(keys,
              (QStringList{QStringLiteral("CE201"), QStringLiteral("CE305"), QStringLiteral("ce100"), QStringLiteral("هـ1")}));
    // Two lectures of CE201 meet in one group and keep the order they were given in, although
    // CE305 came first in the list.
    EXPECT_EQ(ids(slotsByCourse({b, a, again}).front().lectures), (QStringList{QStringLiteral("a"), QStringLiteral("a2")}));
}

TEST(DepartmentTimetableRules, DialogNumbersFallBackLikeWords) {
    // Surrounding spaces are accepted, and zero and negative numbers pass through; a fraction or a
    // word gives 60.
    const std::pair<const char*, qint64> capacities[] = {{"25", 25}, {" 25 ", 25}, {"letters", 60}, {"", 60},
                                                         {"0", 0},   {"-5", -5},   {"2.5", 60},     {"nan", 60}};
    for (const auto& [text, capacity] : capacities) EXPECT_EQ(capacityFromText(QString::fromLatin1(text)), capacity) << text;
    // A decimal comma gives the fallback of 2 and not 1 or 15, so a half-read number cannot slip
    // in.
    const std::pair<const char*, double> hours[] = {{"1.5", 1.5}, {" 3 ", 3}, {"1,5", 2}, {"", 2},
                                                    {"nan", 2},   {"inf", 2}, {"1e3", 2}, {".5", 2}};
    for (const auto& [text, value] : hours) EXPECT_DOUBLE_EQ(weeklyHoursFromText(QString::fromLatin1(text)), value) << text;
}

TEST(DepartmentTimetableRules, TodaysBadgeAndTheExportName) {
    ScheduleSlotModel s = lecture("t", 6, 1);
    s.todayStatus = QStringLiteral("TAKEN");
    // The status is already "TAKEN" here, so an empty result can come only from the lecture not
    // being today's.
    EXPECT_EQ(todayBadgeStatus(s), QString()) << "not today";
    s.isToday = true;
    EXPECT_EQ(todayBadgeStatus(s), QStringLiteral("TAKEN"));
    s.todayStatus = QStringLiteral("UPCOMING");
    EXPECT_EQ(todayBadgeStatus(s), QString());
    EXPECT_TRUE(isPracticalLecture(QStringLiteral("practical")));
    // "GYM" is neither a lab nor a workshop, so it takes the hall label.
    EXPECT_EQ(roomKindLabelKey(QStringLiteral("GYM")), QStringLiteral("edu_tt_room_hall"));
    EXPECT_EQ(timetableExportName(QStringLiteral("EVENING")), QStringLiteral("timetable_EVENING.xlsx"));
}

}  // namespace
}  // namespace nuvra::attendance
