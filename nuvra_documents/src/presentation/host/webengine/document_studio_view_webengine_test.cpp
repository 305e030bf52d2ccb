/*
 * Drives the complete studio widget on the real canvas bundle and compares what the canvas reports
 * with what the ribbon and status bar show. The steps build on one another: a document is loaded,
 * the editor gets the focus, then bold, a table and a zoom step are clicked in turn. Results come
 * back from the page asynchronously, so the test polls for them instead of reading them straight
 * after a click.
 */
#include "nuvra_documents/src/presentation/host/canvas_studio_widget.h"
#include "nuvra_documents/src/presentation/host/webengine/web_view_test_support.h"
#include "nuvra_documents/src/presentation/studio/nuvra_document_studio.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/controls/table_grid_palette.h"
#include "nuvra_documents/src/ribbon/frame/nuvra_document_studio_ribbon.h"
#include "nuvra_documents/src/ribbon/status/document_studio_status_bar.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_contextual_table.h"
#include "testing/document_studio/scripted_canvas.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

using namespace std::chrono_literals;
using testing::evaluate;
using testing::runTask;
using testing::waitUntil;

// The whole studio view on the real canvas bundle, driven through its ribbon
// and status bar as a person would.
TEST(DocumentStudioViewWebEngineTest, RibbonAndStatusBarFollowTheRealCanvas) {
    const QString programFolder = qEnvironmentVariable("NUVRA_RUNTIME_DIR");
    ASSERT_FALSE(programFolder.isEmpty()) << "NUVRA_RUNTIME_DIR names the client's folder";
    DocumentStudioController controller(true);
    const auto shown = testing::showRealCanvasStudio(controller);
    NuvraDocumentStudio& studio = *shown;
    // Qt gives keyboard focus only within an active window, and the editor is focused by script
    // further down.
    QApplication::setActiveWindow(&studio);
    const auto diagnostics = [&] { return testing::studioDiagnostics(controller); };
    // Waits for the end of loading rather than for ready, so that an error ends the wait at once
    // and the next check reports it.
    ASSERT_TRUE(waitUntil([&] { return controller.state().status != DocumentStudioStatus::loading; }, 60s)) << diagnostics();
    ASSERT_EQ(controller.state().status, DocumentStudioStatus::ready) << diagnostics();
    ASSERT_TRUE(runTask(controller.loadDefinition(testing::ScriptedCanvas::minimalDocument()), 20s)) << diagnostics();

    QWebEnginePage* page = testing::webEngineView(*studio.canvasArea()->hostView())->page();
    evaluate(page, QStringLiteral("document.querySelector('.nv-zone-main .ProseMirror').focus(); 'focused'"));
    // The caret has to be reported as not bold first; this gives the click below a known state to
    // change.
    ASSERT_TRUE(waitUntil([&] { return controller.selection().bold == SelectionValue<bool>::of(false); }, 10s))
        << controller.selection().text().toStdString();

    // Bold from the ribbon: its button shows selected once the canvas reports the caret's new formatting.
    NuvraDocumentStudioRibbon* ribbon = studio.ribbon();
    auto* bold = ribbon->findChild<RibbonIconButton*>(QStringLiteral("ribbon-act_bold"));
    ASSERT_NE(bold, nullptr);
    ASSERT_TRUE(bold->isEnabled());
    EXPECT_FALSE(bold->isChecked());
    QTest::mouseClick(bold, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return bold->isChecked(); }, 10s)) << controller.selection().text().toStdString() << "\n"
                                                                   << diagnostics();
    EXPECT_EQ(controller.selection().bold, SelectionValue<bool>::of(true));

    // A 3 × 4 table from the Insert tab's grid: the caret lands in it and the table tab comes.
    ribbon->tabBar()->setCurrentIndex(1);
    auto* table = ribbon->findChild<RibbonIconButton*>(QStringLiteral("ribbon-act_table"));
    ASSERT_NE(table, nullptr);
    QTest::mouseClick(table, Qt::LeftButton);
    TableGridPalette* grid = nullptr;
    // The palette is looked up on each poll because it may not exist until the click has opened
    // it. The assignment inside the condition leaves grid set for the mouse steps that follow.
    ASSERT_TRUE(waitUntil([&] { return (grid = table->findChild<TableGridPalette*>()) != nullptr && grid->isVisible(); }, 5s));
    QTest::mouseMove(grid, grid->cellCentre({3, 4}));
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellCentre({3, 4}));
    // The seventh tab is the sign that the canvas has reported a caret inside a table. Counted
    // from zero it has index 6, and it must become current without a click.
    ASSERT_TRUE(waitUntil([&] { return ribbon->tabBar()->count() == 7; }, 10s))
        << controller.selection().text().toStdString() << "\n"
        << diagnostics();
    EXPECT_TRUE(controller.selection().isTable);
    EXPECT_EQ(ribbon->visibleTabs().back().id, QStringLiteral("contextual_table"));
    EXPECT_EQ(ribbon->tabBar()->currentIndex(), 6);
    EXPECT_NE(qobject_cast<RibbonTabContextualTable*>(ribbon->currentContent()), nullptr);
    // Asks the canvas for its document, so the table is checked in the content and not only
    // through the ribbon.
    const std::optional<Json> snapshot = runTask(controller.requestSnapshot(), 20s);
    ASSERT_TRUE(snapshot.has_value());
    const Json& main = snapshot->at("editor").at("value").at("main");
    // The main zone can hold other elements beside the table, so it is searched for by type.
    const auto inserted = std::find_if(main.begin(), main.end(), [](const Json& e) { return e.value("type", "") == "table"; });
    ASSERT_NE(inserted, main.end()) << main.dump();
    // The cell {3, 4} is row count before column count, hence three entries here.
    EXPECT_EQ(inserted->at("trList").size(), 3u) << inserted->dump();

    // The zoom step goes to the canvas; the percentage changes when the canvas reports it.
    auto* percent = studio.statusBar()->findChild<QToolButton*>(QStringLiteral("zoom-percent"));
    auto* zoomIn = studio.statusBar()->findChild<QToolButton*>(QStringLiteral("zoom-in"));
    ASSERT_NE(percent, nullptr);
    ASSERT_NE(zoomIn, nullptr);
    // The expected text is worked out from this number, so a positive value has to be reported
    // first.
    ASSERT_TRUE(waitUntil([&] { return controller.stats().zoomPercent > 0; }, 10s));
    const int before = int(controller.stats().zoomPercent);
    EXPECT_EQ(percent->text(), QStringLiteral("%1%").arg(before));
    QTest::mouseClick(zoomIn, Qt::LeftButton);
    // One step adds ten points: from 100 the button has to read "110%". The last percent sign has
    // no digit after it, so arg() leaves it as text.
    const QString expected = QStringLiteral("%1%").arg(before + 10);
    ASSERT_TRUE(waitUntil([&] { return percent->text() == expected; }, 10s))
        << percent->text().toStdString() << " reported " << controller.stats().zoomPercent << "\n"
        << diagnostics();
    // Gives the page a second to repaint before the picture is taken.
    waitUntil([] { return false; }, 1s);
    EXPECT_FALSE(
        testing::saveScreenshot(&studio, QStringLiteral("document_studio"), QStringLiteral("studio_real_canvas")).isNull());
}

}  // namespace
}  // namespace nuvra::documents
