// The demo laboratory administrator opens sample intake through the
// laboratory shell against the in-process stand-in and registers samples,
// directly and from a field collection task; screenshots in Arabic and
// English.
#include "core/config/nuvra_app_config.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_sample_repository.h"
#include "modules/laboratory/lookup/lab_request_lookup_provider.h"
#include "modules/laboratory/presentation/intake/direct_sample_intake_controller.h"
#include "modules/laboratory/presentation/intake/intake_actions_footer.h"
#include "modules/laboratory/presentation/intake/intake_review_section.h"
#include "modules/laboratory/presentation/intake/lab_intake_rules.h"
#include "modules/laboratory/presentation/intake/lab_intake_top_bar.h"
#include "modules/laboratory/presentation/intake/lab_sample_intake_screen.h"
#include "modules/laboratory/presentation/intake/lab_sample_intake_workspace.h"
#include "modules/laboratory/presentation/intake/request_context_section.h"
#include "modules/laboratory/presentation/intake/sample_count_section.h"
#include "modules/laboratory/presentation/intake/test_allocation_section.h"
#include "modules/laboratory/presentation/shell/frame/lab_stand_in_shell_test.h"
#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"
#include "modules/laboratory/presentation/shell/registry/lab_page_registrar.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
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
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

// The direct intake test and the direct screenshots choose this request.
const QString kApprovedRequest = QStringLiteral("6f1c2a10-0000-4000-8000-00000000a003");
// The reception test asserts that this task is in the HANDED_OVER state before it relies on it.
const QString kHandedOverTask = QStringLiteral("6f1c2a10-0000-4000-8000-000000005202");

class LabSampleIntakeStandInTest : public LabStandInShellTest {
protected:
    // Read from the shell on each call, so a shell must be open before the helpers below are used.
    QString facility() const { return shell->state().facilityId(); }
    QString tenant() const { return shell->state().tenantId(); }

    // Without args the page opens as a direct intake; a "task" entry makes it a field reception.
    // The result is null when the current page is of another type, so callers assert on it first.
    LabSampleIntakeScreen* openIntake(const QVariantMap& args = {}) {
        shell->state().navigateTo(QStringLiteral("lab.samples.intake"), args);
        QCoreApplication::processEvents();
        return qobject_cast<LabSampleIntakeScreen*>(shell->currentPage());
    }

    // Chooses the request in the lookup field as the user's pick does.
    void chooseRequest(LabSampleIntakeWorkspace& workspace, const QString& requestUuid) {
        LabRequestLookupProvider provider(ApiLabRequestRepository(), tenant(), facility());
        const std::optional<LaboratoryRequestLookupDTO> row = runTask(provider.resolveById(requestUuid));
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(row);
        ASSERT_NE(workspace.lookupSection(), nullptr);
        workspace.lookupSection()->field()->selectValue(
            RequestLookupSection::Field::Value(design::NuvraSelectedEntity<LaboratoryRequestLookupDTO>{*row}));
        // The tests of the request load asynchronously. Waiting for the section, its rows and the
        // end of the spinner keeps callers from counting a half-loaded list.
        ASSERT_TRUE(waitUntil([&] {
            return !workspace.allocationSection()->isHidden() && !workspace.allocationSection()->rows().empty() &&
                   !workspace.allocationSection()->spinner()->isVisibleTo(workspace.allocationSection());
        }));
    }

    std::vector<LabSampleDTO> samplesOf(const QString& requestUuid) {
        ApiLabSampleRepository samples;
        return runTask(samples.fetchFacilitySamples(facility(), requestUuid, tenant()));
    }

    FieldCollectionReceptionTaskDTO readyTask(const QString& taskUuid) {
        ApiLabSampleRepository samples;
        for (const FieldCollectionReceptionTaskDTO& task : runTask(samples.fetchTasksReadyForReception(facility(), tenant()))) {
            if (task.taskUuid == taskUuid) return task;
        }
        // Records a failure without stopping the test, which then goes on with a default task.
        ADD_FAILURE() << "task not ready: " << taskUuid.toStdString();
        return {};
    }
};

// Follows one direct intake from the empty page to the stored samples, checking on the way which
// sections appear as a request is chosen and its tests are deselected.
TEST_F(LabSampleIntakeStandInTest, DirectIntakeRegistersSamplesThroughTheWorkspace) {
    openShell();
    LabSampleIntakeScreen* screen = openIntake();
    ASSERT_NE(screen, nullptr);
    LabSampleIntakeWorkspace& workspace = *screen->workspace();
    // Without a request: the lookup, the attributes and the footer only.
    EXPECT_TRUE(workspace.lookupSection()->isVisibleTo(&workspace));
    // isVisibleTo() asks whether the section would show if the workspace did, so the answer does
    // not depend on the window being on screen.
    EXPECT_FALSE(workspace.contextSection()->isVisibleTo(&workspace));
    EXPECT_FALSE(workspace.countSection()->isVisibleTo(&workspace));
    EXPECT_FALSE(workspace.allocationSection()->isVisibleTo(&workspace));
    EXPECT_FALSE(workspace.reviewSection()->isVisibleTo(&workspace));

    // The request may already have samples, so their barcodes are noted and the new ones are found
    // by difference after the save.
    QSet<QString> before;
    for (const LabSampleDTO& sample : samplesOf(kApprovedRequest)) before.insert(sample.barcode);
    chooseRequest(workspace, kApprovedRequest);
    EXPECT_TRUE(workspace.countSection()->isVisibleTo(&workspace));
    EXPECT_TRUE(workspace.reviewBeside());
    EXPECT_TRUE(workspace.reviewSection()->isVisibleTo(&workspace));
    // Kept as a factor for the allocation link count checked below.
    const qsizetype tests = workspace.allocationSection()->rows().size();

    // Deselecting every test hides the review; the steps stay.
    workspace.allocationSection()->selectButton()->params().onPressed();
    EXPECT_FALSE(workspace.showsReview());
    EXPECT_FALSE(workspace.reviewSection()->isVisibleTo(&workspace));
    EXPECT_TRUE(workspace.allocationSection()->isVisibleTo(&workspace));
    // The second press selects the tests again; without it the link count and the save below would
    // start from an empty selection.
    workspace.allocationSection()->selectButton()->params().onPressed();

    QLineEdit* count = workspace.countSection()->field();
    // Cleared first, otherwise the typed digit would join the number already there, turning a 1
    // into 13 or 31.
    count->clear();
    QTest::keyClicks(count, QStringLiteral("3"));
    QTest::keyClick(count, Qt::Key_Return);
    EXPECT_EQ(screen->controller().sampleCount(), 3);
    // Each sample is linked to each selected test, so 3 samples with 2 tests would show 6 links.
    EXPECT_EQ(workspace.reviewSection()->valueOf(QStringLiteral("lbl_allocation_links")), QString::number(3 * tests));

    workspace.footer()->saveOnlyButton()->params().onPressed();
    // Leaving the intake page is the sign that the save went through, since a refused save stays
    // on it. The samples are fetched only after that.
    ASSERT_TRUE(waitUntil([&] { return shell->state().activePageId() != QLatin1String("lab.samples.intake"); },
                          std::chrono::seconds(10)));
    std::vector<LabSampleDTO> added;
    for (const LabSampleDTO& sample : samplesOf(kApprovedRequest)) {
        if (!before.contains(sample.barcode)) added.push_back(sample);
    }
    ASSERT_EQ(added.size(), 3u);
    for (const LabSampleDTO& sample : added) {
        // Only the prefix is compared, because the number after S depends on the samples the
        // request already had.
        EXPECT_TRUE(sample.barcode.startsWith(QStringLiteral("LAB-2026-0003-S"))) << sample.barcode.toStdString();
        // The test never touches the attributes, so these are the codes that an untouched form
        // saves.
        EXPECT_EQ(sample.sampleTypeCode, "SAMPLE");
        EXPECT_EQ(sample.containerTypeCode, "STANDARD");
    }
}

// Receives two samples for a handed-over task, then checks both the samples' link to the task and
// the task's own count.
TEST_F(LabSampleIntakeStandInTest, FieldReceptionRegistersTheTasksSamples) {
    openShell();
    const FieldCollectionReceptionTaskDTO task = readyTask(kHandedOverTask);
    ASSERT_EQ(task.status, "HANDED_OVER");
    LabSampleIntakeScreen* screen = openIntake({{QStringLiteral("task"), QVariant::fromValue(task)}});
    ASSERT_NE(screen, nullptr);
    LabSampleIntakeWorkspace& workspace = *screen->workspace();
    // With a task the lookup section is not created at all, whereas in a direct intake it exists
    // and is visible.
    EXPECT_EQ(workspace.lookupSection(), nullptr);
    ASSERT_NE(workspace.contextSection()->taskChip(), nullptr);
    ASSERT_NE(screen->topBar()->taskChip(), nullptr);
    // The rows come from the task's items, one for each, with no request to choose first.
    EXPECT_EQ(workspace.allocationSection()->rows().size(), task.items.size());
    EXPECT_FALSE(workspace.banner()->isVisibleTo(&workspace));

    // One press raises the count from 1 to 2, which gives the two samples expected below.
    workspace.countSection()->plusButton()->params().onPressed();
    workspace.footer()->saveOnlyButton()->params().onPressed();
    ASSERT_TRUE(waitUntil([&] { return shell->state().activePageId() != QLatin1String("lab.samples.intake"); },
                          std::chrono::seconds(10)));
    int fromTask = 0;
    for (const LabSampleDTO& sample : samplesOf(*task.requestUuid)) {
        // Samples that the request got in other ways are left out by matching the source task.
        if (sample.sourceCollectionTaskUuid == kHandedOverTask) ++fromTask;
    }
    EXPECT_EQ(fromTask, 2);
    // Fetches the task again, so this also requires it to remain in the ready list after two
    // samples were received.
    EXPECT_EQ(readyTask(kHandedOverTask).receivedSamplesCount, 2);
}

// The ready list also returns a task that has not been handed over, so the intake itself has to
// refuse it.
TEST_F(LabSampleIntakeStandInTest, AnAssignedTaskIsRefusedAtOnce) {
    openShell();
    LabSampleIntakeScreen* screen = openIntake(
        {{QStringLiteral("task"), QVariant::fromValue(readyTask(QStringLiteral("task-6f1c2a10-0000-4000-8000-00000000a008")))}});
    ASSERT_NE(screen, nullptr);
    LabSampleIntakeWorkspace& workspace = *screen->workspace();
    // Checked before any button is pressed: the refusal shows as soon as the page opens.
    EXPECT_TRUE(workspace.banner()->isVisibleTo(&workspace));
    EXPECT_EQ(workspace.bannerText()->text(), intakeText(QStringLiteral("msg_field_task_not_handed_over")));
    workspace.footer()->saveOnlyButton()->params().onPressed();
    // There is no event to wait for when nothing should happen, so a short pause gives a wrong
    // navigation time to show up.
    QTest::qWait(50);
    EXPECT_EQ(shell->state().activePageId(), QStringLiteral("lab.samples.intake"));
}

// Saves five pictures for each language and checks the layout along the way.
TEST_F(LabSampleIntakeStandInTest, ScreenshotsInArabicAndEnglish) {
    for (const char* language : {"en", "ar"}) {
        // The language is set before the shell opens, so the pages are built in it.
        useLanguage(QString::fromLatin1(language));
        // Gives names such as intake_empty_en and intake_empty_ar, so the two runs do not
        // overwrite each other.
        const QString suffix = QLatin1Char('_') + QLatin1String(language);
        openShell();
        LabSampleIntakeScreen* screen = openIntake();
        ASSERT_NE(screen, nullptr);
        save(QStringLiteral("intake_empty") + suffix);
        chooseRequest(*screen->workspace(), kApprovedRequest);
        save(QStringLiteral("intake_direct_wide") + suffix);

        openShell();
        screen = openIntake({{QStringLiteral("task"), QVariant::fromValue(readyTask(kHandedOverTask))}});
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->workspace()->lookupSection(), nullptr);
        save(QStringLiteral("intake_field_reception") + suffix);

        // At this width the review no longer fits beside the steps, which the reviewBeside() check
        // below confirms; the default width in the direct test has it beside them.
        openShell(820);
        screen = openIntake();
        ASSERT_NE(screen, nullptr);
        chooseRequest(*screen->workspace(), kApprovedRequest);
        EXPECT_FALSE(screen->workspace()->reviewBeside());
        save(QStringLiteral("intake_direct_narrow") + suffix);
        // The footer with the review under it.
        auto* column = screen->workspace()->findChild<QScrollArea*>();
        // findChild() gives null when there is no scroll area, so this is checked before the
        // scroll bar is used.
        ASSERT_NE(column, nullptr);
        column->verticalScrollBar()->setValue(column->verticalScrollBar()->maximum());
        save(QStringLiteral("intake_direct_narrow_review") + suffix);
    }
}

}  // namespace
}  // namespace nuvra::lab
