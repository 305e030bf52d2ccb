/*
 * Checks the list rules and the card layout as plain functions, without a window, an event loop or
 * a back end. Small builders make rows and API errors, and most tests run a table of cases through
 * one function and compare the whole result, order included. The tables lean on boundaries and on
 * inputs where two rules compete, so reordering the tests inside a rule shows up as a failed case.
 * The last two tests cover which buttons a card offers and where they are placed.
 */
#include "platform/reporting/document_studio/query_management/query_management_rules.h"
#include "platform/reporting/document_studio/query_management/query_card_layout.h"

#include "platform/errors/nuvra_api_exception.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;
namespace qmr = nuvra::reporting::QueryManagementRules;

namespace {

// The code doubles as the id. Revision and allowed actions keep their defaults, so a test that
// depends on them has to set them itself.
QueryManagementRow qmRulesRow(const char* code, LabelMap name, const char* application = "laboratory.construction",
                              const char* model = "lab") {
    QueryManagementRow row;
    row.id = QString::fromLatin1(code);
    row.code = QString::fromLatin1(code);
    row.name = std::move(name);
    row.applicationCode = QString::fromLatin1(application);
    row.semanticModelCode = QString::fromLatin1(model);
    return row;
}

// Reduces rows to their codes, so one comparison checks both which rows were kept and their order.
QStringList qmCodes(const QList<QueryManagementRow>& rows) {
    QStringList codes;
    for (const auto& row : rows) codes << row.code;
    return codes;
}

// Wrapped as an exception_ptr because that is the form safeErrorCode takes; nothing is thrown
// here.
std::exception_ptr qmApiError(int status, const char* code) {
    ApiError error;
    error.statusCode = status;
    error.code = QString::fromLatin1(code);
    return std::make_exception_ptr(NuvraApiException(error));
}

}  // namespace

TEST(QueryManagementRules, FilterAndSearch) {
    // Two rows share an application and a dataset, one differs in dataset, and one differs in
    // both. KU_ONLY has neither an Arabic nor an English name, so a search can find it by code
    // alone.
    const QList<QueryManagementRow> rows{
        qmRulesRow("REQ_COUNT", {{"ar", "عدد الطلبات"}, {"en", "Request count"}}),
        qmRulesRow("SAMPLES", {{"en", "Samples by status"}}, "laboratory.construction", "samples"),
        qmRulesRow("KU_ONLY", {{"ku", "ژمارەی نموونە"}}),
        qmRulesRow("OTHER", {{"en", "Request other"}}, "billing", "invoices"),
    };
    // Empty filters let all four rows through. "count " finds nothing because "Request count" ends
    // right after the word and the code REQ_COUNT has no space, while "request " finds both names
    // in which another word follows.
    struct Case {
        const char* application;
        const char* dataset;
        QString search;
        QStringList expected;
    } cases[] = {
        {"", "", "", {"REQ_COUNT", "SAMPLES", "KU_ONLY", "OTHER"}},
        {"", "", "   ", {"REQ_COUNT", "SAMPLES", "KU_ONLY", "OTHER"}},
        {"", "", "REQUEST", {"REQ_COUNT", "OTHER"}},
        // Untrimmed: a trailing space must be in the name.
        {"", "", "request ", {"REQ_COUNT", "OTHER"}},
        {"", "", "count ", {}},
        {"", "", "الطلبات", {"REQ_COUNT"}},
        // Kurdish names are not searched; the code is.
        {"", "", "ژمارە", {}},
        {"", "", "ku_only", {"KU_ONLY"}},
        {"laboratory.construction", "", "", {"REQ_COUNT", "SAMPLES", "KU_ONLY"}},
        {"laboratory.construction", "samples", "", {"SAMPLES"}},
        {"billing", "", "request", {"OTHER"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            qmCodes(qmr::filteredQueries(rows, QString::fromLatin1(c.application), QString::fromLatin1(c.dataset), c.search)),
            c.expected)
            << c.application << "/" << c.dataset << "/" << c.search.toStdString();
    }
}

TEST(QueryManagementRules, FilterChoices) {
    // Row D has blank codes, which must not become choices, and A and E repeat the same pair. The
    // rows are out of order on purpose: b_app yields m2, m1, m2, which must come back as m1, m2.
    const QList<QueryManagementRow> rows{qmRulesRow("A", {}, "b_app", "m2"), qmRulesRow("B", {}, "a_app", "m1"),
                                         qmRulesRow("C", {}, "b_app", "m1"), qmRulesRow("D", {}, "", ""),
                                         qmRulesRow("E", {}, "b_app", "m2")};
    EXPECT_EQ(qmr::availableApplications(rows), (QStringList{"a_app", "b_app"}));
    EXPECT_EQ(qmr::availableDatasets(rows, QString()), (QStringList{"m1", "m2"}));
    EXPECT_EQ(qmr::availableDatasets(rows, "a_app"), (QStringList{"m1"}));
    EXPECT_EQ(qmr::availableDatasets(rows, "b_app"), (QStringList{"m1", "m2"}));
    // An application that no row has gives an empty list, not the datasets of all rows.
    EXPECT_TRUE(qmr::availableDatasets(rows, "none").isEmpty());
}

TEST(QueryManagementRules, SafeErrorCodesInOrder) {
    // Several cases pair a status with a code that points elsewhere, to pin which one wins.
    // QUERY_CHANGED counts under 409 alone, so with 400 it falls through to the general load
    // error.
    struct Case {
        std::exception_ptr error;
        const char* expected;
    } cases[] = {
        {std::make_exception_ptr(std::runtime_error("boom")), "qm_error_load_failed"},
        {qmApiError(403, "NOT_FOUND"), "qm_error_permission_denied"},
        {qmApiError(404, "PERMISSION_DENIED"), "qm_error_permission_denied"},
        {qmApiError(404, ""), "qm_error_not_found"},
        {qmApiError(409, "NOT_FOUND"), "qm_error_not_found"},
        {qmApiError(409, "QUERY_CHANGED"), "qm_error_query_changed"},
        {qmApiError(409, "REVISION_CONFLICT"), "qm_error_stale_version"},
        {qmApiError(400, "QUERY_CHANGED"), "qm_error_load_failed"},
        {qmApiError(500, "SERVER_ERROR"), "qm_error_load_failed"},
    };
    for (const Case& c : cases) EXPECT_EQ(qmr::safeErrorCode(c.error), QString::fromLatin1(c.expected)) << c.expected;
}

TEST(QueryManagementRules, RenameBodyWritesTheLanguageAndKeepsTheOthers) {
    QueryManagementRow row = qmRulesRow("R", {{"ar", "قديم"}, {"en", "Old"}});
    row.revision = 7;
    // The row has no "tr" name, so this adds a third language; the call with "en" further down
    // replaces an existing one.
    const Json body = qmr::renameBody(row, "tr", "  Yeni ad ");
    EXPECT_EQ(body["revision"], 7);
    EXPECT_EQ(body["name"], (Json{{"ar", "قديم"}, {"en", "Old"}, {"tr", "Yeni ad"}}));
    EXPECT_EQ(qmr::renameBody(row, "en", "New")["name"]["en"], "New");
    // The body holds the revision and the names and nothing else of the row.
    EXPECT_EQ(body.size(), 2u);
}

TEST(QueryManagementRules, WidthModes) {
    // Each limit is tested at its value and one below: 768 and 767 for the toolbar, 720 and 719
    // for the card, 420 and 419 for the icon. From 720 to 767 the toolbar has already split while
    // the card is still one row.
    struct Case {
        int width;
        bool oneRow, iconOnly, cardOneRow;
    } cases[] = {{1200, true, false, true},  {768, true, false, true},   {767, false, false, true}, {720, false, false, true},
                 {719, false, false, false}, {420, false, false, false}, {419, false, true, false}, {200, false, true, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(qmr::toolbarIsOneRow(c.width), c.oneRow) << c.width;
        EXPECT_EQ(qmr::newQueryIconOnly(c.width), c.iconOnly) << c.width;
        EXPECT_EQ(qmr::cardIsOneRow(c.width), c.cardOneRow) << c.width;
    }
}

TEST(QueryCardLayout, ActionsFollowTheRights) {
    // Rename has no right of its own: canEdit brings both edit and rename. Flags left out count as
    // false, so the empty set gives no buttons.
    struct Case {
        QueryAllowedActions allowed;
        QList<QueryCardAction> expected;
    } cases[] = {
        {{}, {}},
        {{.canEdit = true, .canPreview = true, .canDuplicate = true, .canDelete = true},
         {QueryCardAction::preview, QueryCardAction::edit, QueryCardAction::rename, QueryCardAction::duplicate,
          QueryCardAction::remove}},
        {{.canEdit = false, .canPreview = true, .canDuplicate = true}, {QueryCardAction::preview, QueryCardAction::duplicate}},
        {{.canEdit = true}, {QueryCardAction::edit, QueryCardAction::rename}},
    };
    for (const Case& c : cases) EXPECT_EQ(queryCardActions(c.allowed), c.expected);
}

TEST(QueryCardLayout, WideCardsPutTheButtonsBesideTheTitleNarrowOnesBelow) {
    // The widths add up to 390 before any gaps. That fits beside a title at 900, but not into the
    // 276 left at 300 once 12 is taken off each side, so the buttons have to wrap.
    const QList<int> widths{100, 80, 80, 90, 40};
    const QueryCardGeometry wide = queryCardGeometry(900, 40, widths);
    ASSERT_EQ(wide.buttons.size(), 5);
    for (const QRect& b : wide.buttons) EXPECT_GE(b.left(), wide.title.right()) << b.left();
    EXPECT_LE(wide.buttons.last().right(), 900 - 12);
    EXPECT_EQ(wide.title.left(), 12);

    const QueryCardGeometry narrow = queryCardGeometry(300, 40, widths);
    for (const QRect& b : narrow.buttons) {
        EXPECT_GT(b.top(), narrow.title.bottom());
        EXPECT_LE(b.right(), 300 - 12);
    }
    EXPECT_GT(narrow.buttons.last().top(), narrow.buttons.first().top());  // wrapped
    EXPECT_GT(narrow.height, wide.height);
    // With no buttons beside it, the title takes the full inner width.
    EXPECT_EQ(narrow.title.width(), 300 - 24);
}
