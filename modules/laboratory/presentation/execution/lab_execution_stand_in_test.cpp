// The demo laboratory administrator reaches the worklist and the execution
// detail through the laboratory shell against the in-process stand-in;
// screenshots in Arabic and English.
#include "core/config/nuvra_app_config.h"
#include "modules/laboratory/presentation/execution/lab_execution_workbench_page.h"
#include "modules/laboratory/presentation/execution/lab_test_execution_detail_screen.h"
#include "modules/laboratory/presentation/shell/frame/lab_stand_in_shell_test.h"
#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"
#include "modules/laboratory/presentation/shell/registry/lab_page_registrar.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/navigation/immersive_mode.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/service/platform_routing_service.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;
using Face = LabExecutionWorkbenchPage::Face;

const QString kMultiStage = QStringLiteral("6f1c2a10-0000-4000-8000-000000004902");
const QString kSevenSamples = QStringLiteral("6f1c2a10-0000-4000-8000-000000004904");

class LabExecutionStandInTest : public LabStandInShellTest {
protected:
    // Fixes the height at 820 so that screenshots share one size. This name hides the base class's
    // openShell, hence the qualified call.
    LaboratoryShell& openShell(int width = 1400) { return LabStandInShellTest::openShell(width, 820); }

    // Settled means only that loading has ended; the page may show something other than the table.
    // Callers therefore check for null, and check the face where the table matters.
    LabExecutionWorkbenchPage* settledWorklist() {
        return settledPage<LabExecutionWorkbenchPage>(
            [](LabExecutionWorkbenchPage& page) { return page.face() != Face::loading; });
    }
};

TEST_F(LabExecutionStandInTest, TheNavigationItemOpensTheWorklistAndARowOpensTheDetail) {
    LaboratoryShell& frame = openShell();
    ASSERT_NO_FATAL_FAILURE(openFromNavigation(frame, QStringLiteral("lab.execution")));
    LabExecutionWorkbenchPage* page = settledWorklist();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->face(), Face::table);
    const QList<LaboratoryTestDTO>& rows = page->table()->rows();
    EXPECT_GE(rows.size(), 5);
    EXPECT_TRUE(page->tabBar()->tabText(0).contains(QLatin1Char('(')));
    const auto multi = std::find_if(rows.begin(), rows.end(), [](const LaboratoryTestDTO& t) { return t.id == kMultiStage; });
    // Has to stop the test here: the row index below is the distance from the start of the list,
    // so the third row gives 2, and a missing row would give an index past the end.
    ASSERT_NE(multi, rows.end());
    // Calls the table's tap handler directly, so the test does not depend on where the row is
    // painted.
    page->table()->config().onRowTap(int(multi - rows.begin()));
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.state().activePageId(), QStringLiteral("lab.execution.detail"));
    auto* detail = qobject_cast<LabTestExecutionDetailScreen*>(frame.currentPage());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->test().id, kMultiStage);
    // The clock text is filled in after the page opens, so the test waits for it before looking at
    // the stages.
    ASSERT_TRUE(waitUntil([detail] { return !detail->clockText().isEmpty(); }));
    QWidget* stages = detail->findChild<QWidget*>(QStringLiteral("lab.execution.detail.stage_list"));
    ASSERT_NE(stages, nullptr);
    QStringList order;
    // Children are listed in the order they were added, so this compares the sequence of the
    // stages and not just their presence. Children without a stage code, such as layouts, are
    // skipped.
    for (QObject* child : stages->children()) {
        const QString code = child->property("stageCode").toString();
        if (!code.isEmpty()) order << code;
    }
    EXPECT_EQ(order, (QStringList{"SETTING_90", "SLUMP_3H", "AGE_2D", "AGE_28D"}));
}

TEST_F(LabExecutionStandInTest, StartingAReadyTestMovesItToInProgress) {
    LaboratoryShell& frame = openShell();
    // The row has to be found both while the test is ready and once it is in progress, so the list
    // is opened with the filter "all".
    frame.state().navigateTo(QStringLiteral("lab.execution"), QVariantMap{{QStringLiteral("filter"), QStringLiteral("all")}});
    LabExecutionWorkbenchPage* page = settledWorklist();
    ASSERT_NE(page, nullptr);
    // Copied, not referenced: starting the test can reload the table and replace its rows, while
    // the iterator below must stay valid.
    const QList<LaboratoryTestDTO> rows = page->table()->rows();
    const auto seven = std::find_if(rows.begin(), rows.end(), [](const LaboratoryTestDTO& t) { return t.id == kSevenSamples; });
    ASSERT_NE(seven, rows.end());
    runTask(page->startExecution(*seven));
    // Polls because the table may reload after the start. A face other than the table, a missing
    // row or a row with the old status all count as not yet.
    ASSERT_TRUE(waitUntil([&] {
        if (page->face() != Face::table) return false;
        for (const LaboratoryTestDTO& t : page->table()->rows())
            if (t.id == kSevenSamples) return t.status == LabTestStatus::inProgress;
        return false;
    }));
}

TEST_F(LabExecutionStandInTest, ScreenshotsInArabicAndEnglish) {
    for (const char* language : {"en", "ar"}) {
        useLanguage(QString::fromLatin1(language));
        const QString suffix = QLatin1Char('_') + QLatin1String(language);
        LaboratoryShell& frame = openShell();
        frame.state().navigateTo(QStringLiteral("lab.execution"));
        LabExecutionWorkbenchPage* page = settledWorklist();
        ASSERT_NE(page, nullptr);
        save(QStringLiteral("execution_table") + suffix);
        page->onViewModeChanged(NuvraWorkbenchViewMode::cards);
        save(QStringLiteral("execution_cards") + suffix);
        // Puts the view mode back, so the highlighted screenshot is not taken in the cards view
        // forced above.
        page->onViewModeChanged(NuvraWorkbenchViewMode::automatic);

        // The barcode is passed with blanks around it on purpose; the page must still find it and
        // report that it is highlighting.
        frame.state().navigateTo(QStringLiteral("lab.execution"),
                                 QVariantMap{{QStringLiteral("highlightSampleBarcode"), QStringLiteral(" LAB-2026-0006-C03 ")}});
        page = settledWorklist();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isHighlighting());
        save(QStringLiteral("execution_highlighted") + suffix);

        // Takes a copy, because opening the detail leaves the worklist. If no row matches, the
        // default test keeps its own id and the assertion below stops the run.
        LaboratoryTestDTO multi;
        for (const LaboratoryTestDTO& t : page->table()->rows())
            if (t.id == kMultiStage) multi = t;
        ASSERT_EQ(multi.id, kMultiStage);
        page->openDetail(multi);
        auto* detail = qobject_cast<LabTestExecutionDetailScreen*>(frame.currentPage());
        ASSERT_NE(detail, nullptr);
        // A fixed pause that gives the detail time to load and paint; no condition is checked
        // before the capture.
        QTest::qWait(300);
        save(QStringLiteral("execution_detail_multistage") + suffix);
        // Closes this language's shell so the next pass starts with a new one. The frame, page and
        // detail belong to the old shell and must not be used after this point.
        shell.reset();
    }
}

}  // namespace
}  // namespace nuvra::lab
