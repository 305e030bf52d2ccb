/*
 * Checks the plain rules behind the teacher pages: filter options, session start defaults, section
 * badges, alert lists and the grouping of the weekly schedule. Each test builds small values,
 * calls free functions and compares the results, mostly as whole lists, so the order of the items
 * counts as well as their presence. Translated texts are expected through et() instead of as fixed
 * words. The local helpers set a few fields and leave the others at their defaults.
 */
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/personal_schedule_rules.h"
#include "modules/education/attendance/presentation/record_list_test_support.h"
#include "modules/education/attendance/presentation/teacher/session_start_rules.h"
#include "modules/education/attendance/presentation/teacher/teacher_alerts_rules.h"
#include "modules/education/attendance/presentation/teacher/teacher_filter_options.h"
#include "modules/education/attendance/presentation/teacher/teacher_schedule_rules.h"
#include "modules/education/attendance/presentation/teacher/teacher_section_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using edutext::et;
using testing::teacherSection;

// Terms appear in the order in which their code is first met, so T2 stays ahead of T1. Departments
// are sorted and listed once, although Physics occurs twice. Section c adds neither a term nor a
// department.
TEST(TeacherFilterOptions, TermsKeepFirstPlaceAndDepartmentsAreSorted) {
    const TeacherFilterOptions options =
        teacherFilterOptionsOf({teacherSection("a", "T2", "", "Physics"), teacherSection("b", "T1", "Autumn", "Computing"),
                                teacherSection("c", "", "Ignored", ""), teacherSection("d", "T2", "Spring", "Physics")});
    // The later T2 label replaces the bare code in the first position.
    EXPECT_EQ(options.terms, (QList<TeacherTermOption>{{"T2", "Spring (T2)"}, {"T1", "Autumn (T1)"}}));
    EXPECT_EQ(options.departments, (QStringList{"Computing", "Physics"}));
    EXPECT_EQ(teacherFilterOptionsOf({teacherSection("a", "T9", "", "")}).terms, (QList<TeacherTermOption>{{"T9", "T9"}}));
    EXPECT_TRUE(teacherFilterOptionsOf({teacherSection("a", "", "Name", "")}).terms.isEmpty());
}

// The comparison looks at how many options there are, not at which ones. The held set has one term
// and two departments. T7 with P and Q also gives one and two, so the held set stays. A single
// section gives one and one, and T1 with T2 gives two and two, so both of these replace it.
TEST(TeacherFilterOptions, EqualCountsKeepTheHeldOptions) {
    const TeacherFilterOptions held =
        teacherFilterOptionsOf({teacherSection("a", "T1", "", "X"), teacherSection("b", "T1", "", "Y")});
    EXPECT_TRUE(keepsFilterOptions(
        held, teacherFilterOptionsOf({teacherSection("a", "T7", "", "P"), teacherSection("b", "T7", "", "Q")})));
    EXPECT_FALSE(keepsFilterOptions(held, teacherFilterOptionsOf({teacherSection("a", "T1", "", "X")})));
    EXPECT_FALSE(keepsFilterOptions(
        held, teacherFilterOptionsOf({teacherSection("a", "T1", "", "X"), teacherSection("b", "T2", "", "Y")})));
}

// The key joins the index, the term and the department with dashes, and an absent filter becomes
// "all". The summary puts the department first and shows the term's label instead of its code. CE
// is printed although the options list no departments.
TEST(TeacherFilterOptions, PageKeyAndSummary) {
    EXPECT_EQ(teacherPageKey(0, std::nullopt, std::nullopt), QStringLiteral("0-all-all"));
    EXPECT_EQ(teacherPageKey(2, QStringLiteral("T1"), QStringLiteral("CE")), QStringLiteral("2-T1-CE"));
    const TeacherFilterOptions options{{{"T1", "Autumn (T1)"}}, {}};
    EXPECT_EQ(teacherFilterSummary(options, std::nullopt, std::nullopt, "All"), QStringLiteral("All"));
    EXPECT_EQ(teacherFilterSummary(options, QStringLiteral("T1"), QStringLiteral("CE"), "All"),
              QStringLiteral("CE · Autumn (T1)"));
}

// The offered durations are the fixed steps up to and including the section's maximum, or the
// maximum alone when it lies below the smallest step. In these cases the default is the smaller of
// 15 and the maximum, so it need not be an offered step: a maximum of 12 offers 5 and 10 but
// defaults to 12.
TEST(SessionStartRules, DurationsAndDefaults) {
    const struct {
        qint64 max;
        QList<int> offered;
        int byDefault;
    } cases[] = {{12, {5, 10}, 12}, {3, {3}, 3}, {90, {5, 10, 15, 30, 60}, 15}, {15, {5, 10, 15}, 15}};
    for (const auto& c : cases) {
        TeacherSection s;
        s.maxSessionMinutes = c.max;
        EXPECT_EQ(offeredDurations(c.max), c.offered) << c.max;
        EXPECT_EQ(defaultDuration(s), c.byDefault) << c.max;
    }
}

// An unknown method is dropped and the others keep the section's order. Only "qr" is chosen
// beforehand, so a section without it starts with nothing selected. Sorting turns the set, which
// has no order of its own, into a fixed list.
TEST(SessionStartRules, MethodsOfferedChosenAndSent) {
    TeacherSection s;
    s.allowedMethods = {"code", "smoke_signal", "ble", "nfc"};
    EXPECT_EQ(offeredMethods(s), (QStringList{"code", "ble", "nfc"}));
    EXPECT_TRUE(defaultMethods(s).isEmpty());
    s.allowedMethods << QStringLiteral("qr");
    EXPECT_EQ(defaultMethods(s), (QSet<QString>{"qr"}));
    EXPECT_EQ(sortedMethods({"nfc", "qr", "ble"}), (QStringList{"ble", "nfc", "qr"}));
}

// A section without slots falls back to the default config, which is a makeup session. With slots,
// today's slot wins even when it comes second, and its lecture type is taken over. If none is
// today's, the first slot is used.
TEST(SessionStartRules, LectureTargetDefaultsAndScheduleStart) {
    TeacherSection s;
    EXPECT_EQ(defaultLectureTarget(s), SessionOpenConfig{});
    EXPECT_TRUE(defaultLectureTarget(s).isMakeup);
    SectionScheduleSlotOption first;
    first.id = QStringLiteral("s1");
    first.lectureType = QStringLiteral("THEORY");
    SectionScheduleSlotOption today = first;
    today.id = QStringLiteral("s2");
    today.lectureType = QStringLiteral("PRACTICAL");
    today.isToday = true;
    s.scheduleSlots = {first, today};
    const SessionOpenConfig target = defaultLectureTarget(s);
    EXPECT_EQ(target.scheduleSlotId, QStringLiteral("s2"));
    EXPECT_FALSE(target.isMakeup);
    EXPECT_EQ(target.lectureType, QStringLiteral("PRACTICAL"));
    s.scheduleSlots = {first};
    EXPECT_EQ(defaultLectureTarget(s).scheduleSlotId, QStringLiteral("s1"));
    // Starting from a schedule slot needs nothing but its id: the lecture type is then THEORY and
    // no room is set.
    const SessionOpenConfig scheduled = scheduleStartTarget(QStringLiteral("s9"));
    EXPECT_EQ(scheduled.scheduleSlotId, QStringLiteral("s9"));
    EXPECT_FALSE(scheduled.isMakeup);
    EXPECT_EQ(scheduled.lectureType, QStringLiteral("THEORY"));
    EXPECT_FALSE(scheduled.roomId);
}

// Days count from 0 for Sunday to 6 for Saturday, and the out-of-range values 9 and -1 both give
// the Friday key.
TEST(SessionStartRules, DayNamesTimesAndSlotChips) {
    const std::pair<qint64, const char*> days[] = {{0, "edu_tt_day_sun"}, {1, "edu_tt_day_mon"}, {2, "edu_tt_day_tue"},
                                                   {3, "edu_tt_day_wed"}, {4, "edu_tt_day_thu"}, {5, "edu_tt_day_fri"},
                                                   {6, "edu_tt_day_sat"}, {9, "edu_tt_day_fri"}, {-1, "edu_tt_day_fri"}};
    for (const auto& [day, key] : days) EXPECT_EQ(schedulecard::dayKey(day), QString::fromLatin1(key)) << day;
    SectionScheduleSlotOption slot;
    slot.periodNumber = 3;
    slot.startsAt = QStringLiteral("08:00");
    // A start time without an end time is not shown as a range, so the label falls back to the
    // period number.
    EXPECT_EQ(slotTimeRange(slot), QStringLiteral("P3"));
    slot.endsAt = QStringLiteral("09:30");
    EXPECT_EQ(slotTimeRange(slot), QStringLiteral("08:00 - 09:30"));
    slot.dayOfWeek = 1;
    // The lower-case spelling shows that the lecture type is matched without regard to case.
    slot.lectureType = QStringLiteral("practical");
    EXPECT_EQ(slotChipLabel(slot), et("edu_tt_day_mon") + " · 08:00 - 09:30 · " + et("edu_tt_practical"));
    slot.isToday = true;
    slot.roomCode = QStringLiteral("R12");
    slot.todayWindowsCount = 2;
    slot.lectureType = QStringLiteral("THEORY");
    // For a slot of today the tag takes the place of the day name. The room and the number of
    // today's windows, here 2, are added at the end, and the label above has neither because they
    // were not set there.
    EXPECT_EQ(slotChipLabel(slot), et("edu_today_tag") + " · 08:00 - 09:30 · " + et("edu_tt_theory") + " · 📍 R12 · ✓ (2)");
}

// The arguments after the list are the term and then two departments, of which the first wins when
// both are given: CE against EE leaves only section a. The second one filters when the first is
// absent, which gives b and c.
TEST(SessionStartRules, TheShellDepartmentOverridesTheLocalOne) {
    const QList<TeacherSection> all{teacherSection("a", "T1", "", "CE"), teacherSection("b", "T2", "", "EE"),
                                    teacherSection("c", "T1", "", "EE")};
    auto ids = [](const QList<TeacherSection>& list) { return recordtest::textsOf(list, &TeacherSection::sectionId); };
    EXPECT_EQ(ids(visibleSections(all, std::nullopt, std::nullopt, std::nullopt)), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(ids(visibleSections(all, QStringLiteral("T1"), std::nullopt, std::nullopt)), (QStringList{"a", "c"}));
    EXPECT_EQ(ids(visibleSections(all, QString(), std::nullopt, QStringLiteral("EE"))), (QStringList{"b", "c"}));
    EXPECT_EQ(ids(visibleSections(all, std::nullopt, QStringLiteral("CE"), QStringLiteral("EE"))), (QStringList{"a"}));
    EXPECT_TRUE(visibleSections(all, QStringLiteral("T9"), std::nullopt, std::nullopt).isEmpty());
    EXPECT_EQ(sectionDepartments(all), (QStringList{"CE", "EE"}));
}

// Lecture counts alone give no badges, as the first check shows with 4 and 2 set. Once the stage,
// sessions and alerts are filled in, the badges come in a fixed order: stage with study type,
// lectures, theory, practical, makeup, critical, warning.
TEST(SessionStartRules, BadgesNeedAStageSessionsOrAlerts) {
    TeacherSection s;
    s.theoryLecturesCount = 4;
    s.practicalLecturesCount = 2;
    EXPECT_TRUE(sectionBadges(s).isEmpty());
    s.stage = 2;
    s.studyType = QStringLiteral("EVENING");
    s.sessionsCount = 6;
    s.makeupLecturesCount = 1;
    s.criticalCount = 3;
    s.warningCount = 5;
    EXPECT_EQ(sectionBadges(s), (QList<SectionBadge>{{"INFO", et("edu_acad_stage") + " 2 · " + et("edu_acad_evening")},
                                                     {"ACTIVE", "6 " + et("edu_tt_lectures")},
                                                     {"INFO", et("edu_tt_theory") + ": 4"},
                                                     {"SUCCESS", et("edu_tt_practical") + ": 2"},
                                                     {"WARNING", et("edu_makeup_short") + ": 1"},
                                                     {"DANGER", et("edu_alert_critical_only") + ": 3"},
                                                     {"WARNING", et("edu_alert_warning_only") + ": 5"}}));
}

// `pct` is in percent, not a fraction, so 30 means 30%. The name is read as UTF-8, while the other
// texts must be Latin-1.
TeacherAlertItem alert(const char* name, const char* number, const char* course, const char* level, double pct) {
    TeacherAlertItem made;
    made.fullName = QString::fromUtf8(name);
    made.studentNumber = QString::fromLatin1(number);
    made.courseCode = QString::fromLatin1(course);
    made.warningLevel = QString::fromLatin1(level);
    made.absencePct = pct;
    return made;
}

// Reduces the alerts to names in list order, so one comparison covers both the filtering and the
// sorting.
QStringList namesOf(const QList<TeacherAlertItem>& alerts) { return recordtest::textsOf(alerts, &TeacherAlertItem::fullName); }

TEST(TeacherAlertsRules, CountsFiltersSearchAndOrder) {
    const QList<TeacherAlertItem> alerts{alert("Omar", "3", "CE201", "CRITICAL", 30), alert("Ali", "1", "CE201", "WARNING", 12),
                                         alert("Sara", "2", "MA101", "NONE", 11), alert("Huda", "5", "MA101", "CRITICAL", 40),
                                         alert("Zaid", "4", "CE305", "WARNING", 14)};
    // The three numbers are all alerts, the critical ones (Omar and Huda) and the rest. Sara has
    // level NONE and still counts among the three others.
    EXPECT_EQ(alertCounts(alerts), (AlertCounts{5, 2, 3}));
    EXPECT_EQ(namesOf(shownAlerts(alerts, kAlertLevelAll, "", RosterSortMode::alphabetical)),
              (QStringList{"Ali", "Huda", "Omar", "Sara", "Zaid"}));
    // Any level but critical is a warning.
    EXPECT_EQ(namesOf(shownAlerts(alerts, kAlertLevelWarning, "   ", RosterSortMode::alphabetical)),
              (QStringList{"Ali", "Sara", "Zaid"}));
    // The highest absence comes first, so Huda with 40 stands before Omar with 30.
    EXPECT_EQ(namesOf(shownAlerts(alerts, kAlertLevelCritical, "", RosterSortMode::highestAbsence)),
              (QStringList{"Huda", "Omar"}));
    // The search also looks at the course code and ignores the blanks around it. Ordered by
    // student number, Sara (2) comes before Huda (5).
    EXPECT_EQ(namesOf(shownAlerts(alerts, kAlertLevelAll, " MA101 ", RosterSortMode::universityId)),
              (QStringList{"Sara", "Huda"}));
    EXPECT_TRUE(shownAlerts(alerts, kAlertLevelAll, "nobody", RosterSortMode::alphabetical).isEmpty());
    EXPECT_EQ(absencePercentText(12.345), QStringLiteral("12.3%"));
    EXPECT_EQ(absencePercentText(0), QStringLiteral("0.0%"));
}

ScheduleSlotModel slotOn(const char* id, qint64 day, const char* type = "THEORY") {
    ScheduleSlotModel slot;
    slot.id = QString::fromLatin1(id);
    slot.dayOfWeek = day;
    slot.lectureType = QString::fromLatin1(type);
    return slot;
}

// The week starts on Saturday, so day 6 comes before days 0 and 1. Thursday and Friday lectures
// are left out, and days without lectures get no group. Inside a day the given order stays: sun10
// is still ahead of sun08.
TEST(TeacherScheduleRules, TeachingWeekOrderWithoutTheWeekend) {
    const QList<ScheduleDayGroup> groups = teachingWeekGroups(
        {slotOn("mon", 1), slotOn("sun10", 0), slotOn("thu", 4), slotOn("sat", 6), slotOn("sun08", 0), slotOn("fri", 5)});
    QStringList seen;
    for (const ScheduleDayGroup& group : groups) {
        // Writes each group as its day number and lecture ids, such as "6:sat", so that one list
        // comparison checks days, contents and order.
        seen << QString::number(group.dayOfWeek) + ":" + recordtest::textsOf(group.lectures, &ScheduleSlotModel::id).join(',');
    }
    EXPECT_EQ(seen, (QStringList{"6:sat", "0:sun10,sun08", "1:mon"}));
    EXPECT_TRUE(teachingWeekGroups({slotOn("thu", 4), slotOn("fri", 5)}).isEmpty());
    EXPECT_TRUE(isPracticalSlot(slotOn("a", 0, "practical")));
    EXPECT_FALSE(isPracticalSlot(slotOn("a", 0, "THEORY")));
}

}  // namespace
}  // namespace nuvra::attendance
