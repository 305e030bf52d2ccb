// The demo laboratory administrator reaches the samples hub from the
// laboratory navigation against the in-process stand-in, filters it, opens
// a sample's detail and runs the action dialogs; screenshots in Arabic and
// English.
#include "modules/laboratory/presentation/samples/lab_sample_detail_screen.h"
#include "modules/laboratory/presentation/samples/lab_sample_dialog_test_support.h"
#include "modules/laboratory/presentation/samples/sample_reception_dialog.h"
#include "modules/laboratory/presentation/samples/sample_rejection_dialog.h"
#include "modules/laboratory/presentation/samples_hub/field_collections_reception_view.h"
#include "modules/laboratory/presentation/samples_hub/lab_bulk_accept_test_support.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_grouped_view.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_chrome.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_page.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_workbench.h"
#include "modules/laboratory/presentation/shell/frame/lab_stand_in_shell_test.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/workbench/nuvra_filter_sheet.h"
#include "platform/design_system/components/workbench/nuvra_workbench_toolbar.h"
#include "testing/screenshots.h"

#include <QTest>
#include <QToolButton>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

class LabSamplesHubStandInTest : public LabStandInShellTest {
protected:
    // Settled means that the hub face is up, its workbench exists and has stopped loading, and no
    // action is running. The workbench is tested for null before its face is read. Callers check
    // the returned page for null before using it.
    LabSamplesHubPage* settledHub() {
        return settledPage<LabSamplesHubPage>([](LabSamplesHubPage& page) {
            return page.face() == LabSamplesHubPage::Face::hub && page.workbench() &&
                   page.workbench()->face() != LabSamplesWorkbench::Face::loading && !page.controller().isActionRunning();
        });
    }

    // Waits until the controller's page holds the sample in that status.
    bool waitForStatus(LabSamplesHubPage* page, const QString& uuid, LabSampleStatus::Value status) {
        // A sample that is not on the current page counts as not there yet, so the filter must
        // first be set to one that lists the wanted status; otherwise this runs out after ten
        // seconds. It also waits for the running action to end, so the next step starts from an
        // idle controller.
        return waitUntil(
            [&] {
                for (const LabSampleDTO& s : page->controller().samples())
                    if (s.uuid == uuid) return s.status == status && !page->controller().isActionRunning();
                return false;
            },
            std::chrono::seconds(10));
    }

    // Returns a copy, which stays usable after the controller reloads its list. When there is no
    // match the failure is recorded but the test goes on with an empty sample.
    LabSampleDTO firstIn(LabSamplesHubPage* page, LabSampleStatus::Value status) {
        for (const LabSampleDTO& s : page->controller().samples())
            if (s.status == status) return s;
        ADD_FAILURE() << "no sample in that status";
        return {};
    }

    void save(const QString& name) {
        // Keeps the event loop running for 80 ms so that pending layout and repaint work is done
        // before the height is measured and the picture taken.
        QTest::qWait(80);
        QCoreApplication::processEvents();
        // No view, shown or left hidden, stretches the shell past its window.
        EXPECT_LE(shell->height(), 900) << name.toStdString();
        saveAfterRepaints(shell.get(), name);
    }
};

TEST_F(LabSamplesHubStandInTest, NavigationOpensTheHubFiltersOpenTheDetailAndADialogRejects) {
    LaboratoryShell& frame = openShell();
    // A fatal assertion inside the helper only leaves the helper; this wrapper makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(openFromNavigation(frame, QStringLiteral("lab.samples")));
    LabSamplesHubPage* page = settledHub();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->workbench()->face(), LabSamplesWorkbench::Face::grouped);
    EXPECT_GE(page->controller().totalCount(), 50);

    // Filtering asks the stand-in for collected samples only.
    page->controller().setStatusFilter(LabSampleStatusFilter::collected, page->facilityId(), page->tenantId());
    // The list must also be non-empty, because all_of is true for an empty list and the wait would
    // end before any sample had arrived.
    ASSERT_TRUE(waitUntil([&] {
        const QList<LabSampleDTO> samples = page->controller().samples();
        return !page->controller().isLoading() && !samples.isEmpty() &&
               std::all_of(samples.begin(), samples.end(),
                           [](const LabSampleDTO& s) { return s.status == LabSampleStatus::collected; });
    }));
    // Copied out of the list, since the sample leaves the collected page once it is rejected.
    const LabSampleDTO collected = page->controller().samples().front();

    // The reject dialog, filled in as a user would, rejects it on the stand-in.
    runTask([](LabSamplesHubPage* p, LabSampleDTO s) -> QCoro::Task<> {
        // The action is started but not awaited yet: it waits for the dialog, which has to be
        // filled in and confirmed first. The page and sample come in as parameters because a
        // coroutine copies these into its own frame, while captures last only as long as the
        // lambda. EXPECT is used because ASSERT contains a plain return, which a coroutine may not
        // have.
        auto action = p->rejectSample(s);
        auto* dialog = test::openDialogOf<SampleRejectionDialog>(p);
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            test::typeInto(dialog->reasonField(), QStringLiteral("Lid missing"));
            test::press(dialog->confirmButton());
        }
        co_await action;
    }(page, collected));
    // The page still shows collected samples, where the rejected one no longer belongs, so the
    // filter follows it.
    page->controller().setStatusFilter(LabSampleStatusFilter::rejected, page->facilityId(), page->tenantId());
    ASSERT_TRUE(waitForStatus(page, collected.uuid, LabSampleStatus::rejected));

    // The copy still says collected, so only the uuid is compared with what the detail screen
    // shows.
    page->openSample(collected);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.state().activePageId(), QStringLiteral("lab.samples.detail"));
    auto* detail = qobject_cast<LabSampleDetailScreen*>(frame.currentPage());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->sample().uuid, collected.uuid);
}

// Takes one sample from collected to received to accepted, changing the filter after each step so
// that the page lists the sample in its new status.
TEST_F(LabSamplesHubStandInTest, ReceptionAndBulkAcceptanceReachTheStandIn) {
    openShell();
    // The filter travels as a navigation argument, and the page must open with it already set on
    // its controller.
    shell->state().navigateTo(QStringLiteral("lab.samples"),
                              QVariantMap{{QStringLiteral("filter"), QStringLiteral("collected")}});
    LabSamplesHubPage* page = settledHub();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->controller().statusFilter(), LabSampleStatusFilter::collected);
    const LabSampleDTO collected = firstIn(page, LabSampleStatus::collected);
    runTask([](LabSamplesHubPage* p, LabSampleDTO s) -> QCoro::Task<> {
        auto action = p->receiveSample(s);
        auto* dialog = test::openDialogOf<SampleReceptionDialog>(p);
        EXPECT_NE(dialog, nullptr);
        // The reception is confirmed as the dialog opens, with no field filled in.
        if (dialog) test::press(dialog->receiveButton());
        co_await action;
    }(page, collected));
    page->controller().setStatusFilter(LabSampleStatusFilter::received, page->facilityId(), page->tenantId());
    ASSERT_TRUE(waitForStatus(page, collected.uuid, LabSampleStatus::received));

    // The sample is selected only now that the page lists it as received. Acceptance must leave
    // the selection empty, or the next bulk action would start with samples already dealt with.
    page->controller().toggleSampleSelection(collected.uuid);
    test::acceptSelectionInTheDialog(page);
    EXPECT_TRUE(page->controller().selectedSampleIds().isEmpty());
    page->controller().setStatusFilter(LabSampleStatusFilter::accepted, page->facilityId(), page->tenantId());
    ASSERT_TRUE(waitForStatus(page, collected.uuid, LabSampleStatus::accepted));
}

TEST_F(LabSamplesHubStandInTest, ScreenshotsInArabicAndEnglish) {
    for (const char* language : {"en", "ar"}) {
        // The language is set before the shell opens, so all its texts are made in that language.
        useLanguage(QString::fromLatin1(language));
        const QString suffix = QLatin1Char('_') + QLatin1String(language);
        LaboratoryShell& frame = openShell();
        frame.state().navigateTo(QStringLiteral("lab.samples"));
        LabSamplesHubPage* page = settledHub();
        ASSERT_NE(page, nullptr);
        save(QStringLiteral("samples_grouped") + suffix);
        // Grouping has its own face, so it is turned off before the view mode can decide what is
        // shown. The faces are asserted straight after the change, without waiting for a load.
        page->controller().setGroupByRequest(false);
        page->controller().setViewMode(NuvraWorkbenchViewMode::table);
        ASSERT_EQ(page->workbench()->face(), LabSamplesWorkbench::Face::table);
        save(QStringLiteral("samples_table") + suffix);
        page->controller().setViewMode(NuvraWorkbenchViewMode::cards);
        ASSERT_EQ(page->workbench()->face(), LabSamplesWorkbench::Face::cards);
        EXPECT_TRUE(page->scrollsAsOneColumn());
        save(QStringLiteral("samples_cards") + suffix);
        page->controller().setViewMode(NuvraWorkbenchViewMode::automatic);
        page->controller().setGroupByRequest(true);
        page->controller().setTab(SamplesHubTab::fieldCollections);
        ASSERT_NE(page->receptionView(), nullptr);
        // Asks whether the toolbar would show if the page did, so the result does not depend on
        // the page's own parents.
        EXPECT_FALSE(page->chrome()->toolbar()->isVisibleTo(page));
        save(QStringLiteral("samples_reception") + suffix);
        // Closes this language's shell before the next one is opened; frame and page must not be
        // used after this.
        shell.reset();
    }
}

}  // namespace
}  // namespace nuvra::lab
