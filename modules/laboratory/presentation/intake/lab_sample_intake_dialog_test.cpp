/*
 * Drives the dialog against a local test backend, with a replacement page pusher in place of real
 * navigation. The pusher records the page and completes when that page is deleted, which lets the
 * show coroutine finish. Each test opens the dialog, waits for the recorded page, presses its
 * buttons and then runs the pending coroutine to look at the result. Together they cover a save, a
 * cancel from the top bar, and a refused save that is cancelled afterwards.
 */
#include "modules/laboratory/presentation/intake/lab_sample_intake_dialog.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_sample_repository.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"
#include "modules/laboratory/presentation/intake/intake_actions_footer.h"
#include "modules/laboratory/presentation/intake/lab_intake_top_bar.h"
#include "modules/laboratory/presentation/intake/lab_sample_intake_workspace.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QCoro/QCoroTimer>

#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

FieldCollectionReceptionTaskDTO handedOverTask() {
    FieldCollectionReceptionTaskDTO task;
    task.taskUuid = QStringLiteral("task-1");
    task.taskNumber = QStringLiteral("CT-1");
    task.status = QStringLiteral("HANDED_OVER");
    task.requestUuid = QStringLiteral("req-1");
    task.canReceive = true;
    TaskRequestItemDTO item;
    item.requestItemUuid = QStringLiteral("item-1");
    task.items.push_back(item);
    return task;
}

class LabSampleIntakeDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        // Shows the page and completes once it has closed.
        PlatformRoutingService::setFullPagePusher([this](QWidget*, QWidget* page) -> QCoro::Task<> {
            pushed = qobject_cast<LabSampleIntakeDialog*>(page);
            page->show();
            const QPointer<QWidget> alive(page);
            while (alive) co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        });
    }
    // The pusher captures this fixture, so it must not stay installed once the test is over.
    void TearDown() override { PlatformRoutingService::resetForTesting(); }

    QCoro::Task<std::optional<LabSampleIntakeResult>> open() {
        return LabSampleIntakeDialog::showFieldReception(nullptr, "fac-1",
                                                         std::make_shared<ApiLabSampleRepository>(test::clientFor(backend)),
                                                         handedOverTask(), "ten-1", "user-1");
    }

    testing::TestBackend backend;
    // Turns null by itself when the page is deleted, so tests can check it before use.
    QPointer<LabSampleIntakeDialog> pushed;
};

TEST_F(LabSampleIntakeDialogTest, ASavedIntakeClosesWithItsResult) {
    // The reply holds a single sample, and its barcode LAB-1-S01 has to come back as firstBarcode.
    backend.on("POST", "/api/v1/laboratory/samples/direct-intake/")
        .reply(201, test::envelope(Json{{"samples", Json::array({Json{{"uuid", "s1"}, {"barcode", "LAB-1-S01"}}})}}));
    auto showing = open();
    // open() has already started the coroutine; this wait lets it reach the pusher before the page
    // is used.
    ASSERT_TRUE(waitUntil([this] { return bool(pushed); }));
    ASSERT_NE(pushed->topBar()->taskChip(), nullptr);
    pushed->workspace()->footer()->saveAndPrintButton()->params().onPressed();
    const std::optional<LabSampleIntakeResult> result = runTask(std::move(showing));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->firstBarcode, "LAB-1-S01");
    EXPECT_TRUE(result->shouldPrintLabels);
    // The request must name the task the dialog was opened with, so the saved samples can be
    // traced to it.
    EXPECT_EQ(backend.lastRequest().json().at("source_collection_task_uuid"), "task-1");
}

TEST_F(LabSampleIntakeDialogTest, ClosingOrARefusalGivesNoResult) {
    auto closing = open();
    ASSERT_TRUE(waitUntil([this] { return bool(pushed); }));
    // Pressed from inside the event loop, as a click is.
    QTimer::singleShot(0, pushed.data(), [this] { pushed->topBar()->leadingButton()->params().onPressed(); });
    EXPECT_FALSE(runTask(std::move(closing)));

    backend.on("POST", "/api/v1/laboratory/samples/direct-intake/").reply(409, test::errorBody("CONFLICT", "Task is closed."));
    // Starts the next wait from null, so only the second page can satisfy it.
    pushed = nullptr;
    auto refused = open();
    ASSERT_TRUE(waitUntil([this] { return bool(pushed); }));
    pushed->workspace()->footer()->saveOnlyButton()->params().onPressed();
    // The banner is the sign that the 409 has arrived. pushed is tested first because a dialog
    // that closed by mistake would leave it null.
    ASSERT_TRUE(waitUntil([this] { return pushed && !pushed->workspace()->banner()->isHidden(); }));
    EXPECT_TRUE(pushed);  // a refusal keeps the dialog open
    // The page is the timer's context object, so the press is dropped if the page is gone before
    // the timer fires.
    QTimer::singleShot(0, pushed.data(), [this] { pushed->workspace()->footer()->cancelButton()->params().onPressed(); });
    EXPECT_FALSE(runTask(std::move(refused)));
}

}  // namespace
}  // namespace nuvra::lab
