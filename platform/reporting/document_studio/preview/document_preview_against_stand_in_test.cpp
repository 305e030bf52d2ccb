#include "nuvra_documents/src/contracts/compiled_output_schema.h"
#include "platform/reporting/document_studio/preview/document_preview_coordinator.h"
#include "platform/reporting/document_studio/preview/document_preview_report_questions.h"
#include "platform/reporting/repositories/stand_in_repository_fixture.h"
#include "testing/demo_account_ids.h"
#include "testing/fixture_json.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using nuvra::testing::runTask;

const QString& kOpenRequests = nuvra::testing::demo_ids::queries::openRequests;
const QString& kByStatus = nuvra::testing::demo_ids::queries::requestsByStatus;

// A saved query's output schema as the studio's catalogue lists it.
documents::CompiledOutputSchema schemaOf(const StatisticalSavedQuerySource& source) {
    // Starts as an explicit empty array, so a source without fields gives "fields": [] and not the
    // null a default-constructed Json would hold.
    Json fields = Json::array();
    for (const Json& field : source.outputSchema) fields.push_back(field);
    return documents::CompiledOutputSchema::fromJson(Json{{"outputShape", toStdString(source.outputShape)}, {"fields", fields}});
}

// The preview's reads against the stand-in run as its own process, signed in
// as the laboratory administrator, with the open requests query timing out.
class PreviewAgainstStandIn : public StandInRepositoryTest {
protected:
    PreviewAgainstStandIn() : StandInRepositoryTest(QStringLiteral("lab.admin@demo.nuvra.local")) {}
    // Has to happen before the launch: a child process receives its environment when it starts,
    // and later changes in this process do not reach it.
    void beforeStart() override { qputenv("NUVRA_SANDBOX_REPORTING_TIMEOUT_QUERY", "open_requests"); }
    void afterStart() override { qunsetenv("NUVRA_SANDBOX_REPORTING_TIMEOUT_QUERY"); }
};

TEST_F(PreviewAgainstStandIn, QuestionsAnswersAndPreviewOfTheDemoQueries) {
    OrderedMap<DocumentPreviewQuestions> byQuery;
    byQuery.append(kByStatus, runTask(repository->queryParameterQuestions(scope, kByStatus)));
    byQuery.append(kOpenRequests, runTask(repository->queryParameterQuestions(scope, kOpenRequests)));
    const DocumentPreviewQuestions& asked = *byQuery.find(kByStatus);
    ASSERT_TRUE(asked.period.has_value());
    EXPECT_TRUE(asked.period->isDefault);
    EXPECT_EQ(asked.period->from.daysTo(asked.period->to), 30);
    // This query asks nothing, so the merged questions checked below come from the by-status query
    // alone.
    EXPECT_TRUE(byQuery.find(kOpenRequests)->parameters.isEmpty());
    EXPECT_FALSE(byQuery.find(kOpenRequests)->period.has_value());

    const auto merged = DocumentPreviewReportQuestions::merge(byQuery);
    QStringList codes;
    for (const auto& parameter : merged.parameters) codes.append(parameter.code);
    EXPECT_EQ(codes, (QStringList{"status", "request_ids", "received_on"}));
    // request_ids has no starting value and is left out, not sent as null. Comparing the dumped
    // text also pins the key order, status before received_on, which is not alphabetical. TODAY is
    // still a token at this point, not a resolved date.
    EXPECT_EQ(merged.initialAnswers().dump(), R"({"status":"SUBMITTED","received_on":"TODAY"})");

    // One table on each query, bound to the request number the catalogue lists.
    DocumentPreviewRequest request{.tenantId = scope.tenantId,
                                   .facilityId = scope.facilityId,
                                   .from = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC),
                                   .to = QDateTime::currentDateTimeUtc().addDays(1),
                                   .generation = 1,
                                   .parameterValues = merged.fanOut(Json{{"status", "NO_SUCH_STATUS"}}),
                                   .languageCode = QStringLiteral("en")};
    // Bindings are appended in catalogue order, and that order decides which query the coordinator
    // calls first.
    for (const StatisticalSavedQuerySource& source : runTask(repository->savedQuerySources(scope))) {
        if (source.savedQueryRef != kByStatus && source.savedQueryRef != kOpenRequests) continue;
        // The key has to equal the binding's reference, or the coordinator reports
        // QUERY_VERSION_SCHEMA_NOT_FOUND without making a call.
        request.schemas.insert(source.savedQueryRef, schemaOf(source));
        const QString id = source.savedQueryRef == kByStatus ? QStringLiteral("by-status") : QStringLiteral("open");
        request.bindings.append(documents::DocumentStudioReportBinding(
            id, id, source.savedQueryRef, documents::ReportObjectKind::table, documents::BindingCardinality::many,
            {documents::FieldMapping{QStringLiteral("test_request.request_number"), QStringLiteral("column")}}, Json::object(),
            std::nullopt));
    }
    // Both demo queries must be in the catalogue; otherwise one of the projections looked up below
    // would not exist.
    ASSERT_EQ(request.bindings.size(), 2);
    DocumentPreviewCoordinator coordinator(*repository);
    const DocumentPreviewBatchResult result = runTask(coordinator.executePreview(request));

    const DocumentObjectPreviewProjection* byStatus = result.projections.find(QStringLiteral("by-status"));
    ASSERT_NE(byStatus, nullptr);
    // The timeout of the other query must not affect this one: each query is a group of its own
    // and fails alone.
    EXPECT_TRUE(byStatus->succeeded) << byStatus->code.value_or(QString()).toStdString();
    // An answer without rows is a success, not a failure. NO_SUCH_STATUS was fanned out as the
    // status, so the table is expected to be empty.
    EXPECT_TRUE(byStatus->rows.isEmpty()) << "no request has the answered status";
    const DocumentObjectPreviewProjection* open = result.projections.find(QStringLiteral("open"));
    ASSERT_NE(open, nullptr);
    // The timeout set up by the fixture arrives as a failed projection with a code and a
    // localization key; executePreview itself does not throw.
    EXPECT_EQ(open->code, QStringLiteral("DATASET_TIMEOUT"));
    EXPECT_EQ(open->localizationKey, QStringLiteral("document_preview_timeout"));

    // The answers the inputs dialog first offers are accepted as they stand.
    request.generation = 2;
    // Unlike the first run, status is now SUBMITTED and received_on is TODAY, so this shows that
    // the token is accepted as an answer. The assertion is about success, not about the number of
    // rows.
    request.parameterValues = merged.fanOut(merged.initialAnswers());
    // Drops whichever binding the catalogue put last. The lookup of by-status below relies on that
    // being the open requests one.
    request.bindings.removeLast();
    const DocumentPreviewBatchResult submitted = runTask(coordinator.executePreview(request));
    ASSERT_NE(submitted.projections.find(QStringLiteral("by-status")), nullptr);
    EXPECT_TRUE(submitted.projections.find(QStringLiteral("by-status"))->succeeded);
}

// The demo template's chart, as the studio binds it, over the stand-in's
// answer on the demo samples.
TEST_F(PreviewAgainstStandIn, TheDemoTemplatesChartPreviewsItsPoints) {
    const Json document = nuvra::testing::readFixtureJson(QStringLiteral("document-studio/demo-report-template.json"));
    std::optional<documents::DocumentStudioReportBinding> chart;
    // Takes the binding by its id from the template, so the test follows the field mappings and
    // options stored there instead of repeating them.
    for (const Json& binding : document["bindings"])
        if (binding["id"] == "lab-monthly-samples-chart") chart = documents::DocumentStudioReportBinding::fromJson(binding);
    ASSERT_TRUE(chart.has_value());
    // No parameterValues are given, so the query runs without answers. The period reaches from
    // 2000 to one day past now, which keeps samples stamped today inside it.
    DocumentPreviewRequest request{.tenantId = scope.tenantId,
                                   .facilityId = scope.facilityId,
                                   .from = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC),
                                   .to = QDateTime::currentDateTimeUtc().addDays(1),
                                   .generation = 1,
                                   .languageCode = QStringLiteral("en")};
    request.bindings.append(*chart);
    for (const StatisticalSavedQuerySource& source : runTask(repository->savedQuerySources(scope))) {
        // One schema is enough here, since the request holds a single binding.
        if (source.savedQueryRef != chart->savedQueryRef()) continue;
        request.schemas.insert(source.savedQueryRef, schemaOf(source));
    }
    DocumentPreviewCoordinator coordinator(*repository);
    const DocumentPreviewBatchResult result = runTask(coordinator.executePreview(request));
    const DocumentObjectPreviewProjection* projected = result.projections.find(QStringLiteral("lab-monthly-samples-chart"));
    ASSERT_NE(projected, nullptr);
    // Asserted before the series is read, so that a failure prints its code instead of showing up
    // as a missing point.
    ASSERT_TRUE(projected->succeeded) << projected->code.value_or(QString()).toStdString();
    ASSERT_FALSE(projected->series.isEmpty()) << "the demo samples give the chart its points";
    for (const Json& point : projected->series) {
        // The dotted names are flat keys of the point object, not paths into nested objects.
        EXPECT_TRUE(point["sample.material"].is_string()) << point.dump();
        // A point without the count falls back to 0 and so fails the check just as a zero count
        // does.
        EXPECT_GT(point.value("sample.count", 0), 0) << point.dump();
    }
}

}  // namespace
}  // namespace nuvra::reporting
