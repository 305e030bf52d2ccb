/*
 * Drives DocumentPreviewCoordinator through a real repository and API client against a local test
 * backend, and checks both the projections and the requests that were sent. The fixture answers
 * queries A and B with fixed totals; a test registers a route again to change an answer, and the
 * newer registration is the one that counts. Results are compared as short text lines in
 * projection order, so the order of handling is tested along with the values. The last test holds
 * back an answer to observe a batch while it is running.
 */
#include "platform/reporting/document_studio/preview/document_preview_coordinator.h"

#include "platform/network/client_test_support.h"
#include "platform/reporting/document_studio/preview/preview_test_support.h"
#include "platform/reporting/repositories/statistical_report_repository.h"
#include "testing/backend/test_backend.h"
#include "testing/document_studio/task_outcome.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using namespace preview_testing;
using nuvra::testing::outcomeOf;
using nuvra::testing::runTask;

const QString kQueryA = previewPath(qA);
const QString kQueryB = previewPath(qB);
const QString kUnsaved = QStringLiteral("/api/v1/reporting/queries/preview/");

class DocumentPreviewCoordinatorTest : public ::testing::Test {
protected:
    DocumentPreviewCoordinatorTest() {
        // The constructor body runs after the members are initialised, so these routes are added
        // to a backend that is already started.
        backend.on(QStringLiteral("POST"), kQueryA).reply(200, totalAnswer(7));
        backend.on(QStringLiteral("POST"), kQueryB).reply(200, totalAnswer(9));
    }

    static PlatformApiClient startedClient(nuvra::testing::TestBackend& on) {
        // The backend has to be started before its base URL is read. Doing both here lets the
        // repository be built in a member initialiser.
        on.start();
        return nuvra::testing::clientOn(on.baseUrl());
    }

    // Schemas cover just qA and qB, so a binding on qZ reaches the coordinator without one and
    // fails as schema not found.
    DocumentPreviewRequest request(QList<documents::DocumentStudioReportBinding> bindings, qint64 generation = 1) const {
        return DocumentPreviewRequest{.tenantId = QStringLiteral("tenant-1"),
                                      .facilityId = QStringLiteral("fac-7"),
                                      .from = kFrom,
                                      .to = kTo,
                                      .generation = generation,
                                      .bindings = std::move(bindings),
                                      .schemas = schemasFor({qA, qB}),
                                      .languageCode = QStringLiteral("en")};
    }

    // "path" per request, in order.
    QStringList paths() const {
        QStringList sent;
        for (const auto& recorded : backend.requests()) sent.append(recorded.path);
        return sent;
    }

    // "id=value" or "id!CODE/key" per projection, in order.
    static QStringList lines(const DocumentPreviewBatchResult& result) {
        QStringList out;
        // A successful total of 7 for a1 reads "a1=7"; a failure shows its code and localization
        // key instead of a value.
        for (const auto& [id, p] : result.projections) {
            out.append(p.succeeded ? id + QLatin1Char('=') + toQString(p.value.dump())
                                   : id + QLatin1Char('!') + p.code.value_or(QString()) + QLatin1Char('/') +
                                         p.localizationKey.value_or(QString()));
        }
        return out;
    }

    // The order of these three members matters: the repository is built from the started backend
    // and the coordinator from the repository, and they are destroyed in reverse.
    nuvra::testing::TestBackend backend;
    StatisticalReportRepository repository{startedClient(backend)};
    DocumentPreviewCoordinator coordinator{repository};
};

TEST_F(DocumentPreviewCoordinatorTest, OneCallPerQueryInOrderAndFailuresWithoutCalls) {
    // Has a usable reference with a known schema but maps the field "nope", so it gets as far as
    // the binding validator and is rejected there.
    auto invalid = documents::DocumentStudioReportBinding(
        QStringLiteral("v1"), QStringLiteral("v1"), qA, documents::ReportObjectKind::scalar, documents::BindingCardinality::one,
        {documents::FieldMapping{QStringLiteral("nope"), QStringLiteral("value")}}, Json::object(), std::nullopt);
    // Eight bindings lead to two calls: a1, a2 and a3 share qA, since the blanks around a2's
    // reference are trimmed, and b1 uses qB. The blank and ".." references, the one on qZ and the
    // invalid mapping fail during grouping.
    DocumentPreviewRequest batch = request({scalarOn("a1", qA), scalarOn("m1", "  "), scalarOn("b1", qB),
                                            scalarOn("a2", QLatin1Char(' ') + qA + QLatin1Char(' ')), scalarOn("s1", qZ),
                                            scalarOn("m2", ".."), scalarOn("a3", qA), invalid});
    // Answers are given for qA alone, so that the two request bodies show whether they stay with
    // their own query.
    batch.parameterValues.byQuery.set(qA, Json{{"status", "OPEN"}});
    const DocumentPreviewBatchResult result = runTask(coordinator.executePreview(std::move(batch)));

    EXPECT_FALSE(result.cancelled);
    // The four rejected bindings come first, in the order they were listed. Results follow group
    // by group, which puts a2 and a3 ahead of b1 although b1 was listed before them.
    EXPECT_EQ(lines(result),
              (QStringList{"m1!MISSING_QUERY_VERSION/document_preview_missing_query",
                           "s1!QUERY_VERSION_SCHEMA_NOT_FOUND/document_preview_schema_not_found",
                           "m2!MISSING_QUERY_VERSION/document_preview_missing_query",
                           "v1!INVALID_FIELD_MAPPING/document_preview_invalid_mapping", "a1=7", "a2=7", "a3=7", "b1=9"}));
    ASSERT_EQ(paths(), (QStringList{kQueryA, kQueryB}));
    EXPECT_EQ(backend.requests()[0].json(),
              (Json{{"date_from", kFromText}, {"date_to", kToText}, {"parameter_values", {{"status", "OPEN"}}}}));
    // A query without answers sends no parameter_values key at all, not an empty object.
    EXPECT_EQ(backend.requests()[1].json(), (Json{{"date_from", kFromText}, {"date_to", kToText}}));
    EXPECT_EQ(backend.requests()[0].header("x-tenant-id"), QByteArray("tenant-1"));
    EXPECT_EQ(coordinator.latestGeneration(), 1);
    // The slot is empty again after a normal end, while the latest generation stays at 1.
    EXPECT_EQ(coordinator.inFlightGeneration(), std::nullopt);
}

TEST_F(DocumentPreviewCoordinatorTest, OverriddenQueryRunsUnsavedAndAFailingQueryMarksOnlyItsObjects) {
    const Json override{{"version", "query_binding_v2"}, {"filters", Json::array()}};
    // The unsaved route answers in blocks. The total of 3 sits in the first one and differs from
    // the 7 of the saved route, so the value shows which route was used.
    backend.on(QStringLiteral("POST"), kUnsaved)
        .reply(200, Json{{"blockResults", {{"main", {{"status", "SUCCESS"}, {"data", {{"summary", {{"total", 3}}}}}}}}}});
    // Replaces the fixture's answer for qB. The 504 has to reach b1 and b2, which share the call,
    // and leave a1 alone.
    backend.on(QStringLiteral("POST"), kQueryB).reply(504, Json{{"code", "GATEWAY_TIMEOUT"}, {"message", "slow"}});
    DocumentPreviewRequest batch = request({scalarOn("a1", qA), scalarOn("b1", qB), scalarOn("b2", qB)});
    batch.bindingOverrides.set(qA, override);
    batch.parameterValues.byQuery.set(qA, Json{{"p", 1}});
    const DocumentPreviewBatchResult result = runTask(coordinator.executePreview(std::move(batch)));

    EXPECT_EQ(lines(result), (QStringList{"a1=3", "b1!DATASET_TIMEOUT/document_preview_timeout",
                                          "b2!DATASET_TIMEOUT/document_preview_timeout"}));
    // The saved path of qA must not appear: an override replaces that call and is not sent in
    // addition to it.
    ASSERT_EQ(paths(), (QStringList{kUnsaved, kQueryB}));
    EXPECT_EQ(
        backend.requests()[0].json(),
        (Json{{"query_binding_v2", override}, {"date_from", kFromText}, {"date_to", kToText}, {"parameter_values", {{"p", 1}}}}));
}

TEST_F(DocumentPreviewCoordinatorTest, GenerationsRefuseOlderAndDuplicateRequestsAndStopBetweenQueries) {
    // Holds the answer back, which keeps the batch suspended in its first await while the state is
    // inspected.
    nuvra::testing::Route& routeA = backend.on(QStringLiteral("POST"), kQueryA).reply(200, totalAnswer(7)).hold();
    // The task starts running when it is created, so the request goes out before anything awaits
    // it.
    auto first = coordinator.executePreview(request({scalarOn("a1", qA), scalarOn("b1", qB)}, 4));
    ASSERT_TRUE(backend.waitForRequests(1));
    EXPECT_EQ(coordinator.inFlightGeneration(), 4);
    // The duplicate is refused without disturbing the running batch, whose slot and generation
    // stay as they were.
    EXPECT_EQ(outcomeOf(coordinator.executePreview(request({scalarOn("a1", qA)}, 4))),
              QStringLiteral("Bad state: A preview refresh is already in-flight for generation 4."));

    // Stopping comes before the release; in the other order the answer could arrive first and the
    // second query could be sent.
    coordinator.stopPreview();
    routeA.release();
    const DocumentPreviewBatchResult stopped = runTask(std::move(first));
    EXPECT_TRUE(stopped.cancelled);
    // The answer that was already under way is kept, although the batch counts as cancelled.
    EXPECT_EQ(lines(stopped), QStringList{"a1=7"});
    EXPECT_EQ(paths(), QStringList{kQueryA});  // the second query never ran
    // The stop raised the latest generation from 4 to 5, which is why a request with 4 counts as
    // older below.
    EXPECT_EQ(coordinator.latestGeneration(), 5);

    const DocumentPreviewBatchResult older = runTask(coordinator.executePreview(request({scalarOn("a1", qA)}, 4)));
    EXPECT_TRUE(older.cancelled);
    EXPECT_TRUE(older.projections.isEmpty());
    // Still the one request from the first batch: the older request was turned away before any
    // call.
    EXPECT_EQ(backend.requestCount(), 1);

    // Registers a new answer that is not held, so the following batches can finish. Generation 5
    // equals the latest and is therefore accepted.
    backend.on(QStringLiteral("POST"), kQueryA).reply(200, totalAnswer(8));
    EXPECT_EQ(lines(runTask(coordinator.executePreview(request({scalarOn("a1", qA)}, 5)))), QStringList{"a1=8"});
    // The same generation again once it finished.
    EXPECT_EQ(lines(runTask(coordinator.executePreview(request({scalarOn("a1", qA)}, 5)))), QStringList{"a1=8"});
}

}  // namespace
}  // namespace nuvra::reporting
