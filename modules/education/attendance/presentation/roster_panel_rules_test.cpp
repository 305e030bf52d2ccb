/*
 * Checks the roster's rules with tables of cases: which students are shown and in what order, how
 * a status looks and counts, what a tap asks for and which badges appear. The filter and count
 * checks read the shared sample roster, so a student added or changed there shifts their expected
 * lists and totals. The toggle, chip and badge checks build single students with the same helper.
 * Each table row names its case or status in the failure text, since all rows of a table run in
 * one test.
 */
#include "modules/education/attendance/presentation/roster_panel_rules.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/record_list_test_support.h"
#include "modules/education/attendance/presentation/roster_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using rostertest::sampleRoster;
using rostertest::student;

// Reduces students to their numbers, so one comparison checks both who is shown and in which
// order.
QStringList numbersOf(const QList<LiveRosterStudent>& students) {
    return recordtest::textsOf(students, &LiveRosterStudent::studentNumber);
}

// Each row runs the whole chain of filter, search and sort. The search rows pin that CE1 matches
// inside CE10 too, that a name is found without its hamza, and that a query of spaces hides
// nobody. With the present filter, CE1 finds no one, because CE1 is excused and CE10 absent.
TEST(RosterPanelRules, FilterSearchAndSortTable) {
    struct Case {
        const char* name;
        const char* filter;
        QString query;
        RosterSortMode mode;
        QStringList shown;
    };
    // By number, CE10 comes after CE7, so the digits compare as a number and not as text. Highest
    // absence gives 20, 12.5, 8 and 0 percent for CE10, CE3, CE5 and CE6.
    const Case cases[] = {
        {"all, by number",
         kFilterAll,
         "",
         RosterSortMode::universityId,
         {"CE1", "CE2", "CE3", "CE4", "CE5", "CE6", "CE7", "CE10"}},
        {"absent keeps pending, rejected and unknown",
         kFilterAbsent,
         "",
         RosterSortMode::universityId,
         {"CE3", "CE5", "CE6", "CE10"}},
        {"present only", kFilterPresent, "", RosterSortMode::universityId, {"CE2", "CE4", "CE7"}},
        {"excused only", kFilterExcused, "", RosterSortMode::universityId, {"CE1"}},
        {"search by number", kFilterAll, "CE1", RosterSortMode::universityId, {"CE1", "CE10"}},
        {"search by a name spelt another way", kFilterAll, "احمد", RosterSortMode::universityId, {"CE2"}},
        {"blank search keeps all", kFilterExcused, "   ", RosterSortMode::universityId, {"CE1"}},
        {"search and filter together", kFilterPresent, "CE1", RosterSortMode::universityId, {}},
        {"highest absence first", kFilterAbsent, "", RosterSortMode::highestAbsence, {"CE10", "CE3", "CE5", "CE6"}},
        // Rank 0 (absent, rejected, unknown) by name, then pending, excused, present.
        {"status first", kFilterAll, "", RosterSortMode::statusFirst, {"CE10", "CE5", "CE6", "CE3", "CE1", "CE2", "CE4", "CE7"}},
    };
    const LiveSessionRoster roster = sampleRoster();
    for (const Case& c : cases) {
        EXPECT_EQ(numbersOf(filteredAndSorted(roster.students, c.query, QString::fromLatin1(c.filter), c.mode)), c.shown)
            << c.name;
    }
}

// LATE stands for any status the rules do not know: it gets the absent label and badge, rank 0 and
// counts as absent. REJECTED shares that label and rank but has its own DANGER badge, so the label
// alone cannot tell the two apart.
TEST(RosterPanelRules, StatusLooksCountsAndTexts) {
    struct Case {
        const char* status;
        const char* label;
        const char* badge;
        int rank;
        bool absent;
    };
    const Case cases[] = {
        {"PRESENT", "edu_stu_status_present", "SUCCESS", 3, false},   {"EXCUSED", "edu_status_excused", "INFO", 2, false},
        {"PENDING_REVIEW", "edu_status_pending", "WARNING", 1, true}, {"REJECTED", "edu_stu_status_absent", "DANGER", 0, true},
        {"ABSENT", "edu_stu_status_absent", "INACTIVE", 0, true},     {"LATE", "edu_stu_status_absent", "INACTIVE", 0, true}};
    for (const Case& c : cases) {
        const RosterStatusLook look = rosterStatusLook(QString::fromLatin1(c.status));
        EXPECT_EQ(look.labelKey, c.label) << c.status;
        EXPECT_EQ(look.badgeCode, c.badge) << c.status;
        EXPECT_EQ(look.rank, c.rank) << c.status;
        EXPECT_EQ(countsAsAbsent(student("x", "n", c.status)), c.absent) << c.status;
    }
    EXPECT_NE(rosterStatusLook("EXCUSED", true).icon, rosterStatusLook("EXCUSED", false).icon);

    LiveSessionRoster roster = sampleRoster();
    // The four are CE10 (absent), CE3 (pending review), CE5 (rejected) and CE6 (unknown status).
    EXPECT_EQ(absentCount(roster), 4);
    // (3 present + 1 excused) / 8 enrolled = 0.5.
    EXPECT_DOUBLE_EQ(attendanceFraction(roster), 0.5);
    roster.present = 9;
    // (9 + 1) / 8 would be 1.25; the fraction is capped at 1.
    EXPECT_DOUBLE_EQ(attendanceFraction(roster), 1.0);
    roster.enrolled = 0;
    // No enrolment must give 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(attendanceFraction(roster), 0.0);

    // The third sample student has an empty name, so the student number stands in for it.
    EXPECT_EQ(rosterDisplayName(roster.students[2]), "CE3");
    EXPECT_EQ(percentText(12.5), "12.5");
    EXPECT_EQ(percentText(20), "20.0");
    // The sum is not exactly 0.3 in binary, so the shortest text that reads back to the same value
    // needs all 17 digits.
    EXPECT_EQ(percentText(0.1 + 0.2), "0.30000000000000004");
}

// The toggle and the absent chip both depend on where a presence came from. One made by a device
// opens the approved edit, while one marked by hand or still queued offline is simply rejected.
// From absent or rejected, the toggle marks present.
TEST(RosterPanelRules, PrimaryToggleAndMarkChips) {
    struct Case {
        const char* name;
        LiveRosterStudent student;
        RosterAction toggle;
        bool chipSelected[3];
        bool chipEnabled[3];
        RosterAction absentChip;
    };
    using A = RosterAction;
    // In each row the selected chip is the disabled one, so a mark cannot be asked for twice.
    // Pending review selects none and leaves all three open. The three flags follow the chip order
    // present, excused, absent.
    const Case cases[] = {
        {"absent", student("1", "a", "ABSENT"), A::markPresent, {false, false, true}, {true, true, false}, A::markRejected},
        {"rejected", student("1", "a", "REJECTED"), A::markPresent, {false, false, true}, {true, true, false}, A::markRejected},
        {"device check-in",
         student("1", "a", "PRESENT", {"qr"}),
         A::editApproved,
         {true, false, false},
         {false, true, true},
         A::editApproved},
        {"manual only",
         student("1", "a", "PRESENT", {"manual"}),
         A::markRejected,
         {true, false, false},
         {false, true, true},
         A::markRejected},
        {"queued offline",
         student("1", "a", "PRESENT", {"qr"}, 0, "NONE", true),
         A::markRejected,
         {true, false, false},
         {false, true, true},
         A::markRejected},
        {"excused", student("1", "a", "EXCUSED"), A::markRejected, {false, true, false}, {true, false, true}, A::markRejected},
        {"pending review",
         student("1", "a", "PENDING_REVIEW", {"qr"}),
         A::markRejected,
         {false, false, false},
         {true, true, true},
         A::markRejected},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(primaryToggle(c.student), c.toggle) << c.name;
        const QList<MarkChip> chips = markChips(c.student, false, false);
        // Stops the test here on a wrong count, as the loop below indexes three chips.
        ASSERT_EQ(chips.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(chips[i].selected, c.chipSelected[i]) << c.name << " chip " << i;
            EXPECT_EQ(chips[i].enabled, c.chipEnabled[i]) << c.name << " chip " << i;
        }
        EXPECT_EQ(chips[2].action, c.absentChip) << c.name;
        // While a mark is being sent no chip may be tapped, whatever the student's status or the
        // card wording.
        for (const MarkChip& chip : markChips(c.student, true, true)) EXPECT_FALSE(chip.enabled) << c.name << " busy";
    }
    EXPECT_EQ(markChips(student("1", "a", "ABSENT"), false, false)[0].textKey, "edu_stu_status_present");
    EXPECT_EQ(markChips(student("1", "a", "ABSENT"), false, true)[0].textKey, "edu_mark_present");
}

// The badge checks change one student step by step, so each expectation rests on the fields set
// before it and their order matters.
TEST(RosterPanelRules, MethodChipsAndBadges) {
    EXPECT_EQ(methodChipLook("ble").labelKey, "edu_method_ble");
    EXPECT_EQ(methodChipLook("ble").icon, "bluetooth_searching");
    EXPECT_EQ(methodChipLook("manual").labelKey, "edu_method_manual");
    // An unknown method code still gets a chip, with a general label and the icon of the manual
    // method.
    EXPECT_EQ(methodChipLook("carrier_pigeon").labelKey, "edu_method_code");
    EXPECT_EQ(methodChipLook("carrier_pigeon").icon, methodChipLook("manual").icon);

    LiveRosterStudent s = student("1", "a", "PRESENT");
    EXPECT_FALSE(windowBadge(s));
    s.attendedInPriorWindow = true;
    EXPECT_EQ(windowBadge(s)->text, EducationText::et("edu_prior_window_ok"));
    s.checkedInCurrentWindow = true;
    EXPECT_EQ(windowBadge(s)->text, EducationText::et("edu_both_windows_ok"));
    EXPECT_EQ(windowBadge(s)->code, "SUCCESS");

    s.absencePct = 20;
    // 20 percent alone makes no badge: the warning level decides, not the percentage. Without a
    // level, the caller's fallback code chooses between a plain badge and none.
    EXPECT_FALSE(absenceBadge(s, std::nullopt));
    EXPECT_EQ(absenceBadge(s, QStringLiteral("INFO"))->code, "INFO");
    EXPECT_FALSE(absenceWarningBadge(s));
    s.warningLevel = QStringLiteral("CRITICAL");
    EXPECT_EQ(absenceBadge(s, std::nullopt)->text, "20.0%");
    EXPECT_EQ(absenceBadge(s, std::nullopt)->code, "DANGER");
    EXPECT_EQ(absenceWarningBadge(s)->code, "DANGER");
    s.warningLevel = QStringLiteral("WARNING");
    // A warning level wins over the fallback code INFO.
    EXPECT_EQ(absenceBadge(s, QStringLiteral("INFO"))->code, "WARNING");
}

}  // namespace
}  // namespace nuvra::attendance
