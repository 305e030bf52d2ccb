/*
 * Drives the preview controller through whole batches and checks three traces of a run: the state
 * notifications, the requests sent and the payloads the canvas received. The fixture wires
 * controller, coordinator, repository and back end together, and its constructor gives two queries
 * default answers that a test may replace before it starts a batch. Small helpers start the tasks,
 * which a test then runs to their end or whose failure it reads as text. The generation in a
 * notification tells which batch or stop the state belongs to.
 */
#include "platform/reporting/document_studio/presentation/document_studio_preview_controller.h"

#include "nuvra_documents/src/runtime/document_studio_bridge.h"
#include "platform/network/client_test_support.h"
#include "platform/reporting/document_studio/preview/preview_test_support.h"
#include "platform/reporting/repositories/statistical_report_repository.h"
#include "testing/backend/test_backend.h"
#include "testing/document_studio/scripted_canvas.h"
#include "testing/document_studio/task_outcome.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using namespace preview_testing;
using documents::DocumentStudioReportBinding;
using nuvra::testing::outcomeOf;
using nuvra::testing::runTask;

// The preview controller on a scripted canvas and a scripted loopback back
// end; `log` holds one line per notification.
class DocumentStudioPreviewControllerTest : public ::testing::Test {
protected:
    DocumentStudioPreviewControllerTest() {
        // The defaults differ, 7 for qA and 9 for qB, so a value in a payload tells which query it
        // came from.
        routeA = &backend.on(QStringLiteral("POST"), previewPath(qA)).reply(200, totalAnswer(7));
        routeB = &backend.on(QStringLiteral("POST"), previewPath(qB)).reply(200, totalAnswer(9));
        catalogue.schemasByQueryRef = schemasFor({qA, qB});
        // A line reads generation, scope, the flags that are set, then the number of projections:
        // "g2 selected running active 1" is generation 2 running while one earlier projection is
        // still in the state.
        QObject::connect(&controller, &DocumentStudioPreviewController::changed, [this] {
            const DocumentStudioPreviewState& s = controller.state();
            log.append(QStringLiteral("g%1 %2%3%4 %5")
                           .arg(s.generation)
                           .arg(s.scope == DocumentStudioPreviewScope::full ? QStringLiteral("full") : QStringLiteral("selected"))
                           .arg(s.isRunning ? QStringLiteral(" running") : QString())
                           .arg(s.isActive ? QStringLiteral(" active") : QString())
                           .arg(s.batch.projections.size()));
        });
    }

    // The server is started here because `repository` needs its base URL while the fields are
    // still being initialised, before the constructor body runs.
    static PlatformApiClient startedClient(nuvra::testing::TestBackend& on) {
        on.start();
        return nuvra::testing::clientOn(on.baseUrl());
    }

    // The period can be replaced so that the refusal rows can pass an empty or a reversed one.
    QCoro::Task<> full(QList<DocumentStudioReportBinding> bindings, QDateTime from = kFrom, QDateTime to = kTo) {
        return controller.previewFull({}, std::move(bindings), catalogue, from, to, {});
    }
    QCoro::Task<> selected(QList<DocumentStudioReportBinding> bindings, std::optional<QString> id) {
        return controller.previewSelected({}, std::move(bindings), catalogue, kFrom, kTo, {}, std::move(id));
    }
    // Kept in recorded order, so a comparison also fails on a repeated, extra or reordered
    // request.
    QStringList paths() const {
        QStringList sent;
        for (const auto& recorded : backend.requests()) sent.append(recorded.path);
        return sent;
    }
    // Other actions, such as exitPreviewMode, are left out, so an empty result means that no batch
    // values reached the canvas.
    std::vector<Json> shown() const { return canvas.payloadsOf(QStringLiteral("previewReportBindings")); }

    // Declaration order matters from here on: bridge, canvas, repository, coordinator and
    // controller each take references to fields above them, and destruction in reverse order ends
    // the controller before what it uses.
    ManualClock clock;
    documents::DocumentStudioBridge bridge{clock};
    nuvra::testing::ScriptedCanvas canvas{bridge, clock};
    nuvra::testing::TestBackend backend;
    nuvra::testing::Route* routeA = nullptr;
    nuvra::testing::Route* routeB = nullptr;
    StatisticalReportRepository repository{startedClient(backend)};
    DocumentPreviewCoordinator coordinator{repository};
    DocumentStudioPreviewController controller{bridge, coordinator, QStringLiteral("tenant-1"), QStringLiteral("fac-7")};
    DocumentStudioAuthoringCatalogue catalogue;
    QStringList log;
};

// A failed binding does not fail the batch: all three projections count, two of them as error
// objects beside the plain value 7. The server's "slow" is not passed on, only the code and a
// localization key.
TEST_F(DocumentStudioPreviewControllerTest, FullPreviewSendsValuesAndErrorObjectsToTheCanvas) {
    routeB->reply(504, Json{{"code", "DATASET_TIMEOUT"}, {"message", "slow"}});
    runTask(full({scalarOn("a1", qA), scalarOn("b1", qB), scalarOn("x1", "")}));

    EXPECT_EQ(log, (QStringList{"g1 full running 0", "g1 full active 3"}));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].dump(), R"({"resolvedValues":{"x1":{"__nuvraPreviewError":true,"code":"MISSING_QUERY_VERSION",)"
                                 R"("localizationKey":"document_preview_missing_query"},"a1":7,"b1":{"__nuvraPreviewError":)"
                                 R"(true,"code":"DATASET_TIMEOUT","localizationKey":"document_preview_timeout"}}})");
    EXPECT_TRUE(controller.canRefresh());
    // No request is recorded for x1, whose error object is made without asking the back end.
    EXPECT_EQ(paths(), (QStringList{previewPath(qA), previewPath(qB)}));
}

TEST_F(DocumentStudioPreviewControllerTest, RefusedInputsChangeNothing) {
    // Both bindings sit on object a1, so selecting "a1" matches two of them and "zz" none; a
    // selection has to match exactly one.
    const QList<DocumentStudioReportBinding> two{scalarOn("a1", qA), scalarOn("a1", qB)};
    const struct {
        const char* name;
        // Held as a function so that a row's task starts inside the loop, not while the table is
        // being built.
        std::function<QCoro::Task<>()> start;
        const char* outcome;
    } rows[] = {
        {"no bindings", [&] { return full({}); }, "Bad state: DOCUMENT_PREVIEW_NO_BINDINGS"},
        {"empty period", [&] { return full({scalarOn("a1", qA)}, kFrom, kFrom); },
         "Exception: DOCUMENT_PREVIEW_INVALID_DATE_RANGE"},
        {"reversed period", [&] { return full({scalarOn("a1", qA)}, kTo, kFrom); },
         "Exception: DOCUMENT_PREVIEW_INVALID_DATE_RANGE"},
        {"no selection", [&] { return selected(two, std::nullopt); }, "Bad state: DOCUMENT_PREVIEW_SELECTION_REQUIRED"},
        {"blank selection", [&] { return selected(two, QStringLiteral("  ")); },
         "Bad state: DOCUMENT_PREVIEW_SELECTION_REQUIRED"},
        {"unknown selection", [&] { return selected(two, QStringLiteral("zz")); },
         "Bad state: DOCUMENT_PREVIEW_SELECTION_INVALID"},
        {"ambiguous selection", [&] { return selected(two, QStringLiteral("a1")); },
         "Bad state: DOCUMENT_PREVIEW_SELECTION_INVALID"},
        {"refresh before any batch", [&] { return controller.refresh(); }, "Bad state: DOCUMENT_PREVIEW_REFRESH_UNAVAILABLE"},
    };
    // The rows share one controller, so the last one also shows that the refused inputs above it
    // were not remembered as something to refresh. An unchanged generation means the refusal came
    // before a new one was taken.
    for (const auto& row : rows) {
        EXPECT_EQ(outcomeOf(row.start()), QString::fromLatin1(row.outcome)) << row.name;
        EXPECT_TRUE(log.isEmpty()) << row.name;
        EXPECT_EQ(controller.state().generation, 0) << row.name;
    }
    EXPECT_EQ(backend.requestCount(), 0);
    EXPECT_TRUE(canvas.received().empty());
}

// A batch the canvas refuses still uses up a generation, and the state ends neither running nor
// active, with no projections.
TEST_F(DocumentStudioPreviewControllerTest, RefusedCanvasEndsTheRunWithItsTextOrTheCode) {
    const struct {
        Json error;
        const char* outcome;
    } rows[] = {{"CANVAS_BUSY", "Bad state: CANVAS_BUSY"}, {"", "Bad state: DOCUMENT_PREVIEW_BRIDGE_FAILED"}};
    qint64 generation = 0;
    for (const auto& row : rows) {
        canvas.refuse(QStringLiteral("previewReportBindings"), row.error);
        // Cleared so that each row compares just its own two lines: g1 for the first, g2 for the
        // second.
        log.clear();
        EXPECT_EQ(outcomeOf(full({scalarOn("a1", qA)})), QString::fromLatin1(row.outcome));
        ++generation;
        EXPECT_EQ(log, (QStringList{QStringLiteral("g%1 full running 0").arg(generation),
                                    QStringLiteral("g%1 full 0").arg(generation)}));
    }
    // The inputs stay remembered after a refusal, so the user can try the same batch again.
    EXPECT_TRUE(controller.canRefresh());
}

TEST_F(DocumentStudioPreviewControllerTest, RefreshRepeatsTheSelectedObjectWithTheRememberedBindings) {
    runTask(selected({scalarOn("a1", qA), scalarOn("b1", qB)}, QStringLiteral("b1")));
    // A new answer proves that refresh queries again: the second payload holds 10, where a repeat
    // of the old batch would hold 9.
    routeB->reply(200, totalAnswer(10));
    runTask(controller.refresh());

    // During the refresh the state stays active with its one projection, so the earlier preview is
    // kept until the new batch replaces it.
    EXPECT_EQ(log, (QStringList{"g1 selected running 0", "g1 selected active 1", "g2 selected running active 1",
                                "g2 selected active 1"}));
    // qA is missing from both runs, as the selection b1 is remembered along with the bindings.
    EXPECT_EQ(paths(), (QStringList{previewPath(qB), previewPath(qB)}));
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].dump(), R"({"resolvedValues":{"b1":9}})");
    EXPECT_EQ(shown()[1].dump(), R"({"resolvedValues":{"b1":10}})");
}

TEST_F(DocumentStudioPreviewControllerTest, StopWhileTheSecondQueryRunsCancelsTheBatch) {
    // Holding qB freezes the batch halfway: the wait below returns once its request has arrived,
    // and no answer can end the batch before stop() runs.
    routeB->hold();
    auto running = full({scalarOn("a1", qA), scalarOn("b1", qB)});
    ASSERT_TRUE(backend.waitForRequestsTo(QStringLiteral("POST"), previewPath(qB), 1));
    EXPECT_FALSE(controller.canRefresh());
    EXPECT_EQ(outcomeOf(controller.refresh()), QStringLiteral("Bad state: DOCUMENT_PREVIEW_REFRESH_UNAVAILABLE"));

    runTask(controller.stop());
    // The answer is let go after the stop, so it arrives for generation 1 when generation 2 is
    // already current.
    routeB->release();
    // The overtaken task is run to its end before the checks, otherwise a late notification or
    // payload could slip past them.
    runTask(std::move(running));

    EXPECT_EQ(log, (QStringList{"g1 full running 0", "g2 full 0"}));
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(canvas.actions(), QStringList{"exitPreviewMode"});
    // Nothing is running any more, so it is the forgotten inputs that now rule out a refresh.
    EXPECT_FALSE(controller.canRefresh());
    EXPECT_EQ(outcomeOf(controller.refresh()), QStringLiteral("Bad state: DOCUMENT_PREVIEW_REFRESH_UNAVAILABLE"));
    EXPECT_EQ(coordinator.latestGeneration(), 2);
}

// The canvas has to agree before a stop counts: after two refusals there is no new notification,
// and the coordinator is still at generation 1.
TEST_F(DocumentStudioPreviewControllerTest, RefusedStopKeepsThePreview) {
    runTask(full({scalarOn("a1", qA)}));
    for (const auto& [error, outcome] :
         {std::pair{Json("NOT_NOW"), "Bad state: NOT_NOW"}, std::pair{Json(""), "Bad state: DOCUMENT_PREVIEW_EXIT_FAILED"}}) {
        canvas.refuse(QStringLiteral("exitPreviewMode"), error);
        EXPECT_EQ(outcomeOf(controller.stop()), QString::fromLatin1(outcome));
    }
    EXPECT_EQ(log, (QStringList{"g1 full running 0", "g1 full active 1"}));
    EXPECT_TRUE(controller.canRefresh());
    EXPECT_EQ(coordinator.latestGeneration(), 1);
}

}  // namespace
}  // namespace nuvra::reporting
