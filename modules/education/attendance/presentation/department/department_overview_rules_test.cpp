/*
 * Checks the pure rules behind the department shell and its overview tab by comparing returned
 * values, without building widgets. The shell cases cover page keys and the choice of facility,
 * term and context line; the overview cases cover limits, labels, tiles and summary rows. Tables
 * of inputs and expected results carry most of the edge cases, and a failing row reports its input
 * or index.
 */
#include "modules/education/attendance/presentation/department/department_overview_rules.h"
#include "modules/education/attendance/presentation/department/department_shell_rules.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using design::NuvraKpiAccent;

// The id serves as the second string too, so a case needs just an id and whether the facility may
// be managed.
AccessibleFacility facility(const char* id, bool manages) { return {QString::fromLatin1(id), QString::fromLatin1(id), manages}; }
AcademicTerm term(const char* id) { return {QString::fromLatin1(id), {}, QString::fromLatin1(id), {}, {}}; }

// An absent and an empty term both leave the middle part empty, giving two dashes in a row; the
// counter still sets such keys apart.
TEST(DepartmentShellRules, PageKeysJoinTabTermAndCounter) {
    EXPECT_EQ(departmentPageKey(3, std::nullopt, 0), QStringLiteral("3--0"));
    EXPECT_EQ(departmentPageKey(0, QStringLiteral("t1"), 12), QStringLiteral("0-t1-12"));
    EXPECT_EQ(departmentPageKey(0, QString(), 1), QStringLiteral("0--1"));
}

// The current facility is kept if it is in the manageable list, otherwise the first of the list is
// chosen. With an empty list the current one is returned as it is, even when absent.
TEST(DepartmentShellRules, TheContextFacilityStaysOnlyWhenItMayBeManaged) {
    const QList<AccessibleFacility> all{facility("a", false), facility("b", true), facility("c", true)};
    const QList<AccessibleFacility> kept = manageableFacilities(all);
    // ASSERT stops the test here, so the index below can't run past a shorter list.
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].facilityId, QStringLiteral("b"));
    const struct {
        QList<AccessibleFacility> manageable;
        std::optional<QString> current;
        std::optional<QString> chosen;
    } rows[] = {
        {kept, QStringLiteral("c"), QStringLiteral("c")},
        {kept, QStringLiteral("a"), QStringLiteral("b")},
        {kept, std::nullopt, QStringLiteral("b")},
        {kept, QString(), QStringLiteral("b")},
        {{}, QStringLiteral("a"), QStringLiteral("a")},
        {{}, std::nullopt, std::nullopt},
        {{facility("c", true)}, QStringLiteral("x"), QStringLiteral("c")},
    };
    for (const auto& row : rows) {
        // Adds the row's current facility to a failure message, with "none" standing for an absent
        // one.
        SCOPED_TRACE(row.current.value_or(QStringLiteral("none")).toStdString());
        EXPECT_EQ(chosenFacility(row.manageable, row.current), row.chosen);
    }
}

// A selected or active term is returned even when the list doesn't contain it, as "gone" and
// "missing" show. The list matters only when both are absent, and an empty list then gives no
// term.
TEST(DepartmentShellRules, ASelectedTermStaysElseTheActiveElseTheFirst) {
    const QList<AcademicTerm> terms{term("t1"), term("t2")};
    EXPECT_EQ(chosenTerm(QStringLiteral("gone"), QStringLiteral("t2"), terms), QStringLiteral("gone"));
    EXPECT_EQ(chosenTerm(std::nullopt, QStringLiteral("t2"), terms), QStringLiteral("t2"));
    EXPECT_EQ(chosenTerm(std::nullopt, QStringLiteral("missing"), terms), QStringLiteral("missing"));
    EXPECT_EQ(chosenTerm(std::nullopt, std::nullopt, terms), QStringLiteral("t1"));
    EXPECT_EQ(chosenTerm(std::nullopt, std::nullopt, {}), std::nullopt);
}

// A missing facility name or term also drops the separator, so neither "· t1" nor "Civil ·"
// appears.
TEST(DepartmentShellRules, TheContextLineNamesTheFacilityAndTheSelectedTerm) {
    const QList<AcademicTerm> terms{term("t1"), term("t2")};
    EXPECT_EQ(departmentContextText(QStringLiteral("Civil"), terms, QStringLiteral("t2")), QStringLiteral("Civil · t2"));
    EXPECT_EQ(departmentContextText(QString(), terms, QStringLiteral("t1")), QStringLiteral("t1"));
    EXPECT_EQ(departmentContextText(QStringLiteral("Civil"), terms, std::nullopt), QStringLiteral("Civil"));
}

TEST(DepartmentOverviewRules, ColumnsMinutesAndTermLabels) {
    // Values on both sides of each limit, so a change from >= to > would fail at 620 and 1000.
    const std::pair<int, int> widths[] = {{619, 1}, {620, 2}, {999, 2}, {1000, 3}};
    for (const auto& [width, columns] : widths) EXPECT_EQ(overviewKpiColumns(width), columns) << width;
    // Covers a started minute, an exact one that must not round up further, and times at or below
    // zero.
    const std::pair<qint64, const char*> minutes[] = {{59, "1m"}, {61, "2m"}, {120, "2m"}, {0, "0m"}, {-5, "0m"}};
    for (const auto& [seconds, text] : minutes) EXPECT_EQ(liveMinutesText(seconds), QString::fromLatin1(text)) << seconds;
    EXPECT_EQ(termBadgeLabel(QStringLiteral("Fall"), QStringLiteral("2026-1")), QStringLiteral("Fall (2026-1)"));
    EXPECT_EQ(termBadgeLabel(QStringLiteral("Fall"), std::nullopt), QStringLiteral("Fall ()"));
}

// Checks one set of figures with open work, then changes the same object to reach the other
// accents.
TEST(DepartmentOverviewRules, TileValuesAccentsAndTabs) {
    // Fields not set below count as 0: the absence value of 5 holds only while criticalStudents
    // adds nothing.
    DepartmentKpis k;
    k.totalStudents = 30;
    k.linkedStudents = 20;
    k.unlinkedStudents = 10;
    k.totalGroups = 8;
    k.totalSections = 12;
    k.warningStudents = 5;
    k.pendingReviews = 2;
    k.pendingRosters = 1;
    k.openSessions = 4;
    QList<OverviewTile> tiles = overviewTiles(k);
    ASSERT_EQ(tiles.size(), 6);
    EXPECT_EQ(tiles[0].value, QStringLiteral("30"));
    EXPECT_EQ(tiles[1].value, QStringLiteral("20 / 30"));
    EXPECT_EQ(tiles[2].value, QStringLiteral("8 / 12"));
    EXPECT_EQ(tiles[4].value, QStringLiteral("5"));
    EXPECT_EQ(tiles[5].value, QStringLiteral("3"));
    // Only the end is compared, because the text before it is translated.
    EXPECT_TRUE(tiles[5].caption.endsWith(QStringLiteral(": 4")));
    const NuvraKpiAccent busy[] = {NuvraKpiAccent::primary, NuvraKpiAccent::info,    NuvraKpiAccent::info,
                                   NuvraKpiAccent::success, NuvraKpiAccent::warning, NuvraKpiAccent::warning};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(tiles[i].accent, busy[i]) << i;
    const int tabs[] = {studentsTab, studentsTab, structureTab, instructorsTab, alertsTab, governanceTab};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(tiles[i].tab, tabs[i]) << i;

    // totalStudents, warningStudents and the other fields not named here keep their values, so the
    // absence tile becomes 1 + 5 = 6.
    k.unlinkedStudents = 0;
    k.unassignedSections = 1;
    k.criticalStudents = 1;
    k.pendingReviews = 0;
    k.pendingRosters = 0;
    tiles = overviewTiles(k);
    EXPECT_EQ(tiles[1].accent, NuvraKpiAccent::success);
    EXPECT_EQ(tiles[3].accent, NuvraKpiAccent::warning);
    EXPECT_EQ(tiles[4].accent, NuvraKpiAccent::danger);
    EXPECT_EQ(tiles[4].value, QStringLiteral("6"));
    EXPECT_EQ(tiles[5].accent, NuvraKpiAccent::success);
    // A negative count separates the exact test for 0 from a <= 0 test, which would give success
    // here.
    k.unlinkedStudents = -1;
    EXPECT_EQ(overviewTiles(k)[1].accent, NuvraKpiAccent::info) << "any count but 0";
}

TEST(DepartmentOverviewRules, SummaryRowsLeaveOutAbsentCounts) {
    // Filled by position: the organization, a review count of 0, three absent counts and 3 open
    // sessions. The zero must survive and the absent ones must not.
    DepartmentSummary summary{QStringLiteral("O"), 0, std::nullopt, std::nullopt, std::nullopt, 3};
    const QList<QPair<QString, qint64>> rows = summaryRows(summary);
    ASSERT_EQ(rows.size(), 2);
    // The outer parentheses keep the commas of the template arguments and the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(rows[0], (QPair<QString, qint64>{QStringLiteral("edu_dept_open_reviews"), 0}));
    EXPECT_EQ(rows[1], (QPair<QString, qint64>{QStringLiteral("edu_dept_open_sessions"), 3}));
}

}  // namespace
}  // namespace nuvra::attendance
