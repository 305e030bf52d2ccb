// The laboratory administrator's reporting road in the running program: the
// data and reports hub lists the saved queries, a card's preview, pressed from
// the keyboard, shows the stand-in's rows, a rename is read back from the
// stand-in, the builder opens a saved query and returns to the list, and the
// template library opens only active templates in the document studio.

#include "apps/e2e/laboratory_road_fixture.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/reporting/document_studio/query_management/query_card_list.h"
#include "platform/reporting/document_studio/query_management/query_rename_dialog.h"
#include "platform/reporting/models/document_studio_records.h"
#include "platform/reporting/presentation/dialogs/simple_query_fullscreen_preview_dialog.h"
#include "testing/screenshots.h"

#include <QLineEdit>

namespace nuvra::e2e {
namespace {

using reporting::QueryCardAction;
using reporting::QueryCardList;

// Works the query hub and the template library through live widgets and reads the results back
// from the list model, the preview table and the shell's history. The helpers turn a title into a
// row, and a row with an action into a click on the card. The administrator's test is one chain:
// the query it renames is found by its new title, opened for editing and looked for again on
// return, before the library is visited. The director's test asks the same list for its action
// rectangles and expects none for editing or renaming.
class ReportingRoad : public LaboratoryRoad {
protected:
    // buttonRect() gives an invalid rectangle when the card does not offer the action; the
    // director's test relies on the same answer. The rectangle is in viewport coordinates, so the
    // click goes to the viewport and not to the list.
    static void clickCard(QueryCardList* list, int row, QueryCardAction action) {
        const QRect rect = list->buttonRect(row, action);
        ASSERT_TRUE(rect.isValid()) << "the card offers the action";
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // The row titled `title`, or -1.
    static int cardTitled(QueryCardList* list, const QString& title) {
        // Compares the whole title and takes the first match. An empty list gives -1, so waits can
        // poll this while the list is fetched.
        for (int row = 0; row < list->model()->rowCount(); ++row)
            if (list->model()->index(row, 0).data().toString() == title) return row;
        return -1;
    }
};

// Run in a process of its own (see CMakeLists.txt).
TEST_F(ReportingRoad, TheAdministratorRenamesEditsAndOpensATemplate) {
    openLaboratoryInEnglishAs(QStringLiteral("lab.admin@demo.nuvra.local"), QStringLiteral("lab.statistical_reports"));
    if (HasFatalFailure()) return;

    auto* list = waitFor<QueryCardList>("query-card-list", 30s);
    ASSERT_NE(list, nullptr);
    // The list widget appears before its rows do, so the titles are looked up only after this
    // wait.
    ASSERT_TRUE(waitUntil([&] { return list->model()->rowCount() > 0; }, 20s));
    settledScreenshot("reporting_hub_en");

    // The preview of the demo query by status, pressed from the keyboard on its card:
    // the stand-in's requests of the default status, as the preview's table shows them.
    const int byStatus = cardTitled(list, QStringLiteral("Requests by status"));
    ASSERT_GE(byStatus, 0) << "the demo query is listed";
    list->setFocus(Qt::TabFocusReason);
    // Home starts from the first card and each Down moves one card on. For row 2 that is two
    // presses, and the ring should then stand at {2, 0}: the third card, first spot.
    QTest::keyClick(list, Qt::Key_Home);
    for (int row = 0; row < byStatus; ++row) QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->keyboard()->spot(), (design::CardFocusSpot{byStatus, 0})) << "the ring stands on the card's preview";
    QTest::keyClick(list, Qt::Key_Return);
    auto* preview = waitAnywhere<reporting::SimpleQueryFullscreenPreviewDialog>("simple-query-fullscreen-preview", 30s);
    ASSERT_NE(preview, nullptr);
    auto* rows = preview->findChild<design::NuvraMaterialDataTable*>("preview-table");
    ASSERT_NE(rows, nullptr);
    // The table can exist before its data, so both its visibility within the dialog and its rows
    // are awaited.
    ASSERT_TRUE(waitUntil([&] { return rows->isVisibleTo(preview) && !rows->params().rows.empty(); }, 20s))
        << "the preview shows rows";
    // Without column ids the list is empty, both lookups give -1 and the assertions below stop the
    // test before a cell is read.
    const QStringList columns = rows->params().columnIds.value_or(QStringList());
    const qsizetype number = columns.indexOf(QStringLiteral("test_request.request_number"));
    const qsizetype status = columns.indexOf(QStringLiteral("test_request.status"));
    ASSERT_GE(number, 0) << columns.join(u',').toStdString();
    ASSERT_GE(status, 0) << columns.join(u',').toStdString();
    QStringList numbers;
    // Cells stand in the order of the column ids, so a column's position also picks its cell. The
    // status check does not stop the loop, so every row with another status is reported with its
    // request number.
    for (const auto& row : rows->params().rows) {
        numbers << row.cells[number].content.text;
        EXPECT_EQ(row.cells[status].content.text, QStringLiteral("SUBMITTED")) << numbers.last().toStdString();
    }
    // Only these requests have to be present; further submitted ones do not fail the test.
    for (const char* submitted : {"LAB-2026-0107", "LAB-2026-0117", "LAB-2026-0127"})
        EXPECT_TRUE(numbers.contains(QLatin1String(submitted))) << submitted << " in " << numbers.join(u',').toStdString();
    QTest::qWait(300);
    nuvra::testing::saveScreenshot(preview, "reporting", QStringLiteral("reporting_card_preview_en"));
    QTest::keyClick(preview, Qt::Key_Escape);
    // The next click goes to the list behind the preview, so the dialog has to be gone first.
    ASSERT_TRUE(waitUntil([&] { return shownAnywhere<reporting::SimpleQueryFullscreenPreviewDialog>("") == nullptr; }));

    const int open = cardTitled(list, QStringLiteral("Open requests"));
    ASSERT_GE(open, 0) << "the demo query is listed";
    clickCard(list, open, QueryCardAction::rename);
    auto* rename = waitAnywhere<reporting::QueryRenameDialog>("query-rename-dialog");
    ASSERT_NE(rename, nullptr);
    const QString renamed = QStringLiteral("Requests renamed on the road");
    // Cleared first, so the typed keys do not join text already in the field.
    rename->field()->clear();
    QTest::keyClicks(rename->field(), renamed);
    QTest::keyClick(rename->field(), Qt::Key_Return);
    // The list is fetched again after the rename: the stand-in's own answer.
    ASSERT_TRUE(waitUntil([&] { return cardTitled(list, renamed) >= 0; }, 20s));
    // The old title must be gone as well: the rename changed the card and did not add a second
    // one.
    EXPECT_EQ(cardTitled(list, QStringLiteral("Open requests")), -1);

    // The row is looked up again by title, because the fetched list may hold the card at another
    // position.
    clickCard(list, cardTitled(list, renamed), QueryCardAction::edit);
    ASSERT_NE(waitFor("semantic-query-designer-page", 30s), nullptr) << "the saved query opens in the builder";
    auto* back = waitFor<QAbstractButton>("btn-back-to-editor");
    ASSERT_NE(back, nullptr);
    back->click();
    ASSERT_NE(waitFor("query-card-list"), nullptr) << "the builder returns to the list";
    // `list` is still the pointer taken at the start, so the list widget has to outlive the visit
    // to the builder.
    EXPECT_TRUE(waitUntil([&] { return cardTitled(list, renamed) >= 0; }, 20s));

    auto* libraryEntry = waitFor<QAbstractButton>("labNavItem:platform.reporting.library");
    ASSERT_NE(libraryEntry, nullptr) << "the administrator reaches the library from the sidebar";
    libraryEntry->click();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("platform.reporting.library")));
    using AssetTable = design::NuvraDataTable<reporting::DocumentStudioAsset>;
    auto* table = waitFor<AssetTable>("report-library-table", 30s);
    ASSERT_NE(table, nullptr);
    // The table is shown before its rows arrive; the search below runs once, so it needs them
    // loaded.
    ASSERT_TRUE(waitUntil([&] { return table->rows().size() >= 3; }, 20s));
    settledScreenshot("reporting_library_en");
    // Both stay -1 unless their code is met, so a missing template fails the assertions after the
    // loop instead of indexing the table wrongly.
    int valid = -1;
    int inactive = -1;
    for (int row = 0; row < int(table->rows().size()); ++row) {
        const QString& code = table->rows()[row].code;
        if (code == u"LAB-MONTHLY") valid = row;
        if (code == u"LAB-RETIRED") inactive = row;
    }
    ASSERT_GE(valid, 0);
    ASSERT_GE(inactive, 0);
    // The builder makes the action for a given row, so its enabled flag can be read without
    // clicking anything.
    EXPECT_FALSE(table->config().primaryActionBuilder(inactive)->enabled) << "an inactive template does not open";
    auto* shell = lab::LabShellScope::of(table);
    ASSERT_NE(shell, nullptr);
    // Copied before the action runs, since opening the studio leaves the library and the table
    // need not remain.
    const QString uuid = table->rows()[valid].reportUuid;
    table->config().primaryActionBuilder(valid)->onSelected();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.document_studio")));
    // The history may have no current entry, and an entry may have no arguments; both are checked
    // before the report's id is read from them.
    const auto& current = shell->history().current();
    ASSERT_TRUE(current && current->args);
    EXPECT_EQ(current->args->value(QStringLiteral("reportUuid")).toString(), uuid);
}

// Run in a process of its own (see CMakeLists.txt).
TEST_F(ReportingRoad, TheDirectorSeesTheSavedQueriesInArabicWithoutEditing) {
    startInTheLaboratoryAs(QStringLiteral("lab.director@demo.nuvra.local"), QStringLiteral("lab.statistical_reports"));
    if (HasFatalFailure()) return;
    auto* list = waitFor<QueryCardList>("query-card-list", 30s);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitUntil([&] { return list->model()->rowCount() > 0; }, 20s));
    // The rows are known to be loaded here, so the loop cannot pass merely because the list is
    // empty.
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        EXPECT_FALSE(list->buttonRect(row, QueryCardAction::edit).isValid()) << row;
        EXPECT_FALSE(list->buttonRect(row, QueryCardAction::rename).isValid()) << row;
    }
    // The button is expected to stay away, so the limit is short.
    EXPECT_EQ(waitFor("btn_create_new_query", 500ms), nullptr);
    settledScreenshot("reporting_hub_director_ar");
}

}  // namespace
}  // namespace nuvra::e2e
