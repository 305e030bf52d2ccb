/*
 * Checks the worklist rules as plain function calls, without widgets or a server. Most tests run a
 * table of cases through one loop and name the current case with SCOPED_TRACE, so a failure shows
 * which row it belongs to. The highlight and draft tests build their records through one small
 * helper.
 */
#include "modules/laboratory/presentation/execution/lab_execution_worklist_rules.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using design::NuvraSortDirection;
using design::NuvraTableSort;

// Pins tab order, query and label key together: moving an enumerator without its label and query
// breaks at least one row.
TEST(LabExecutionTabs, IndexDecidesStatusAndOverdue) {
    struct Case {
        int index;
        std::optional<QString> status;
        bool overdue;
        const char* key;
    };
    // Rows 0 and 5 both have no status; the overdue flag is what tells all and overdue apart.
    const Case cases[] = {
        {0, std::nullopt, false, "tab_all"},
        {1, QStringLiteral("WAITING_SAMPLE"), false, "tab_waiting_sample"},
        {2, QStringLiteral("READY_FOR_EXECUTION"), false, "tab_ready"},
        {3, QStringLiteral("IN_PROGRESS"), false, "tab_in_progress"},
        {4, QStringLiteral("COMPLETED"), false, "tab_completed"},
        {5, std::nullopt, true, "tab_overdue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const LabExecutionTab tab = labExecutionTabAt(c.index);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(labExecutionTabQuery(tab), (LabExecutionTabQuery{c.status, c.overdue}));
        EXPECT_STREQ(labExecutionTabLabelKey(tab), c.key);
    }
}

TEST(LabExecutionTabs, FilterArgumentPicksTheTab) {
    EXPECT_EQ(labExecutionTabFromFilter(QStringLiteral("in_progress")), LabExecutionTab::inProgress);
    EXPECT_EQ(labExecutionTabFromFilter(QStringLiteral("overdue")), LabExecutionTab::overdue);
    // Having a tab is not enough to be a filter word: "completed" falls back to all, as an empty
    // filter does.
    EXPECT_EQ(labExecutionTabFromFilter(QStringLiteral("completed")), LabExecutionTab::all);
    EXPECT_EQ(labExecutionTabFromFilter(QString()), LabExecutionTab::all);
}

TEST(LabExecutionTabs, CountsComeFromThePage) {
    LabTestsPage page;
    // "ODD" belongs to no tab but still counts in the total: 2 + 5 + 1 = 8. The 3 overdue tests
    // are not added on top.
    page.statusCounts = {{QStringLiteral("WAITING_SAMPLE"), 2}, {QStringLiteral("IN_PROGRESS"), 5}, {QStringLiteral("ODD"), 1}};
    page.overdueCount = 3;
    EXPECT_EQ(labExecutionTabCount(LabExecutionTab::all, page), 8);
    EXPECT_EQ(labExecutionTabCount(LabExecutionTab::waitingSample, page), 2);
    // A status missing from the page's counts reads as 0.
    EXPECT_EQ(labExecutionTabCount(LabExecutionTab::ready, page), 0);
    EXPECT_EQ(labExecutionTabCount(LabExecutionTab::inProgress, page), 5);
    EXPECT_EQ(labExecutionTabCount(LabExecutionTab::overdue, page), 3);
}

TEST(LabExecutionOrdering, SortableColumnsOnlyWithADashWhenDescending) {
    struct Case {
        std::optional<NuvraTableSort> sort;
        std::optional<QString> expected;
    };
    // The last two rows carry a sort on a column outside the sortable list, so they give no
    // ordering in either direction shown.
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {NuvraTableSort{QStringLiteral("request"), NuvraSortDirection::descending}, QStringLiteral("-request")},
        {NuvraTableSort{QStringLiteral("test"), NuvraSortDirection::ascending}, QStringLiteral("test")},
        {NuvraTableSort{QStringLiteral("code"), NuvraSortDirection::ascending}, QStringLiteral("code")},
        {NuvraTableSort{QStringLiteral("status"), NuvraSortDirection::descending}, QStringLiteral("-status")},
        {NuvraTableSort{QStringLiteral("samples"), NuvraSortDirection::ascending}, std::nullopt},
        {NuvraTableSort{QStringLiteral("created_at"), NuvraSortDirection::descending}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The sort is optional, so the trace needs a text of its own for the row without one.
        SCOPED_TRACE(c.sort ? c.sort->columnId.toStdString() : "none");
        EXPECT_EQ(labExecutionOrdering(c.sort), c.expected);
    }
}

TEST(LabExecutionPaging, ShownPageIsClampedIntoAtLeastOnePage) {
    struct Case {
        qint64 page, totalPages, shown, shownTotal;
    };
    // In order: past the end, no pages at all, past the end of no pages, in range, and below the
    // first page. In {4, 0, 1, 1} the total is first raised to 1 and page 4 is then clamped to it.
    const Case cases[] = {{5, 3, 3, 3}, {1, 0, 1, 1}, {4, 0, 1, 1}, {2, 7, 2, 7}, {0, 3, 1, 3}};
    for (const Case& c : cases) {
        // Packs both inputs into one number: page 5 of 3 is traced as 503.
        SCOPED_TRACE(c.page * 100 + c.totalPages);
        EXPECT_EQ(labExecutionShownPage(c.page, c.totalPages), c.shown);
        EXPECT_EQ(labExecutionTotalPages(c.totalPages), c.shownTotal);
    }
}

// The fixed id "t1" is what the draft test later expects when no result set id is stored.
LaboratoryTestDTO testWith(QStringList barcodes, QString requestNumber) {
    LaboratoryTestDTO test;
    test.id = QStringLiteral("t1");
    test.sampleBarcodes = std::move(barcodes);
    test.requestNumber = std::move(requestNumber);
    return test;
}

TEST(LabExecutionHighlight, TrimmedArgumentsAgainstExactBarcodesOrTheTrimmedRequest) {
    struct Case {
        const char* name;
        std::optional<QString> barcode, request;
        LaboratoryTestDTO test;
        bool expected;
    };
    // The arguments are trimmed but stored barcodes are not, so "  S-7 " finds "S-7" while "S-7"
    // misses " S-7". Request numbers are trimmed on both sides. The last row stores an empty
    // barcode and an empty request number, which would match blank arguments if the empty checks
    // were gone.
    const Case cases[] = {
        {"barcode with blanks", QStringLiteral("  S-7 "), std::nullopt, testWith({"S-1", "S-7"}, "LAB-1"), true},
        {"stored barcode is not trimmed", QStringLiteral("S-7"), std::nullopt, testWith({" S-7"}, "LAB-1"), false},
        {"barcode is no substring", QStringLiteral("S-"), std::nullopt, testWith({"S-7"}, "LAB-1"), false},
        {"request trimmed on both sides", std::nullopt, QStringLiteral(" LAB-1"), testWith({}, "LAB-1 "), true},
        {"other request", std::nullopt, QStringLiteral("LAB-2"), testWith({}, "LAB-1"), false},
        {"blank arguments", QStringLiteral("  "), QStringLiteral(""), testWith({""}, ""), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LabExecutionHighlight::of(c.barcode, c.request).matches(c.test), c.expected);
    }
    // A blank barcode trims to nothing, so the highlight counts as empty even though an argument
    // was given.
    EXPECT_TRUE(LabExecutionHighlight::of(QStringLiteral(" "), std::nullopt).isEmpty());
}

TEST(LabDraftResultSet, StoredIdElseTheTestIdAndTheTestsFacts) {
    LaboratoryTestDTO test = testWith({"S-1", "S-2"}, "LAB-9");
    test.laboratoryTestCode = QStringLiteral("SLUMP");
    test.testNameEn = QStringLiteral("Slump test");
    LabResultSetDTO set = labDraftResultSet(test);
    EXPECT_EQ(set.id, QStringLiteral("t1"));
    EXPECT_EQ(set.laboratoryTestUuid, QStringLiteral("t1"));
    // The draft leaves the work item unset, as the test record is not its source.
    EXPECT_TRUE(set.workItemId.isEmpty());
    EXPECT_EQ(set.status, LabResultStatus::draft);
    EXPECT_EQ(set.currentRevisionNumber, 1);
    EXPECT_EQ(set.sampleCodes, (QStringList{"S-1", "S-2"}));
    EXPECT_EQ(set.requestNumber, QStringLiteral("LAB-9"));
    EXPECT_EQ(set.laboratoryTestCode, QStringLiteral("SLUMP"));
    test.resultSetUuid = QStringLiteral("rs-7");
    EXPECT_EQ(labDraftResultSet(test).id, QStringLiteral("rs-7"));
    // An optional that holds an empty string must act like an unset one, so the id returns from
    // "rs-7" to "t1".
    test.resultSetUuid = QString();
    EXPECT_EQ(labDraftResultSet(test).id, QStringLiteral("t1"));
}

TEST(LabTestDisplayName, ArabicThenEnglishThenDefinitionCode) {
    LaboratoryTestDTO test;
    test.testDefinitionCode = QStringLiteral("DEF-1");
    EXPECT_EQ(labTestDisplayName(test), QStringLiteral("DEF-1"));
    test.testNameEn = QStringLiteral("Slump");
    EXPECT_EQ(labTestDisplayName(test), QStringLiteral("Slump"));
    // An Arabic name that is set but empty must not hide the English one.
    test.testNameAr = QString();
    EXPECT_EQ(labTestDisplayName(test), QStringLiteral("Slump"));
    test.testNameAr = QStringLiteral("هبوط");
    EXPECT_EQ(labTestDisplayName(test), QStringLiteral("هبوط"));
}

}  // namespace
}  // namespace nuvra::lab
