/*
 * Runs the resolver against a test backend with one query that has a placeholder, one with a fixed
 * filter value and one that answers with an error. The routes are registered first, then
 * repositoryOn starts the backend and builds the client on its address, and runTask drives the
 * coroutine to its result. The test then checks both the result and the catalog requests the
 * backend received.
 */
#include "platform/reporting/document_studio/preview/document_preview_placeholder_resolver.h"

#include "platform/network/client_test_support.h"
#include "platform/reporting/document_studio/preview/preview_test_support.h"
#include "platform/reporting/repositories/statistical_report_repository.h"
#include "platform/reporting/utils/semantic_layer_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using nuvra::testing::runTask;

const QString kWithPlaceholder = QStringLiteral("6f1c2a10-0000-4000-8000-000000005005");
const QString& kWithout = nuvra::testing::demo_ids::queries::openRequests;
const QString kBroken = QStringLiteral("6f1c2a10-0000-4000-8000-000000005009");

Json detail(const QString& id, Json filterValue) {
    return preview_testing::materialQueryDetail(toStdString(id), std::move(filterValue));
}

// The backend is started before its address is read for the client.
std::shared_ptr<StatisticalReportRepository> repositoryOn(nuvra::testing::TestBackend& backend) {
    backend.start();
    return std::make_shared<StatisticalReportRepository>(nuvra::testing::clientOn(backend.baseUrl()));
}

TEST(DocumentPreviewPlaceholderResolver, ListsOnlyQueriesWithPlaceholdersAndSkipsUnreadableOnes) {
    nuvra::testing::TestBackend backend;
    const QString queries = QStringLiteral("/api/v1/reporting/queries/");
    // A filter value in square brackets is what makes this query count as having a placeholder;
    // the plain Cement below does not.
    backend.on(QStringLiteral("GET"), queries + kWithPlaceholder + "/").reply(200, detail(kWithPlaceholder, "[Material]"));
    backend.on(QStringLiteral("GET"), queries + kWithout + "/").reply(200, detail(kWithout, "Cement"));
    backend.on(QStringLiteral("GET"), queries + kBroken + "/").reply(500, Json{{"code", "BROKEN"}});
    // A field and a dimension share one member code here, so the kind found later shows which list
    // won.
    backend.on(QStringLiteral("GET"), semantic_testing::kSemanticCatalogRoute)
        .reply(200,
               Json{{"fields", Json::array({{{"code", "sample.material"}, {"kind", "FIELD"}, {"labels", {{"en", "Field"}}}}})},
                    {"dimensions",
                     Json::array({{{"code", "sample.material"}, {"kind", "DIMENSION"}, {"labels", {{"en", "Material"}}}}})},
                    {"measures", Json::array()}});
    DocumentPreviewPlaceholderResolver resolver(repositoryOn(backend), QStringLiteral("tenant-1"), QStringLiteral("fac-7"));

    // The broken reference comes first, so the test also proves that the loop goes on after a
    // failure.
    const QList<DocumentPreviewPlaceholderQuery> found =
        runTask(resolver.inspect({kBroken, kWithout, kWithPlaceholder}, QStringLiteral("en"),
                                 [](const QString& ref) { return QStringLiteral("Query ") + ref.right(4); }));

    // Stops the test if the size is wrong, since the lines below index found[0].
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].savedQueryRef, kWithPlaceholder);
    // 5005 is the last four characters of the reference, as cut by the lambda above.
    EXPECT_EQ(found[0].queryName, QStringLiteral("Query 5005"));
    ASSERT_EQ(found[0].definitions.size(), 1);
    EXPECT_EQ(found[0].definitions[0].memberCode, QStringLiteral("sample.material"));
    ASSERT_TRUE(found[0].definitions[0].member.has_value());
    EXPECT_EQ(found[0].definitions[0].member->kind, QStringLiteral("DIMENSION"));  // the later member wins
    EXPECT_EQ(found[0].binding.rootEntity, QStringLiteral("sample"));

    const auto catalogue = backend.requestsTo(QStringLiteral("GET"), semantic_testing::kSemanticCatalogRoute);
    ASSERT_EQ(catalogue.size(), 1u);  // only the query with placeholders needs it
    EXPECT_EQ(catalogue[0].queryValue(QStringLiteral("application")), QStringLiteral("laboratory.construction"));
    EXPECT_EQ(catalogue[0].queryValue(QStringLiteral("semantic_model")), QStringLiteral("laboratory.operations"));
}

}  // namespace
}  // namespace nuvra::reporting
