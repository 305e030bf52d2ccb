/*
 * Checks the service through a real repository talking to a scripted HTTP backend, and its
 * template conversion without any backend. The backend tests cover the scope sent with requests,
 * the exact blank query built from a catalog and the error for a catalog with no usable root. The
 * template test separates a binding that cannot be read from a readable one that belongs to
 * another source.
 */
#include "platform/reporting/presentation/controllers/query_builder_entry_service.h"

#include "platform/common/error_kinds.h"
#include "platform/network/client_test_support.h"
#include "platform/reporting/contracts/query_binding/query_binding_format_error.h"
#include "platform/reporting/utils/semantic_layer_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;
using nuvra::testing::runTask;
using nuvra::testing::TestBackend;

namespace {

// Wraps catalog data in the success envelope that the catalog route replies with; the source list
// is served as a bare array.
Json entryEnvelope(Json data) { return Json{{"success", true}, {"status", "SUCCESS"}, {"data", std::move(data)}}; }

// The first two entities each fail one condition, so "request" must be chosen. It sets neither
// flag, which shows that an absent flag counts as true, and "sample" after it shows that the first
// match wins.
const char* const kEntryCatalog = R"({"applicationCode": "lab", "semanticModelCode": "ops", "schemaVersion": "1.2.0",
  "entities": [{"code": "hidden", "discoverable": false}, {"code": "lab", "rootable": false},
               {"code": "request"}, {"code": "sample"}],
  "queryTemplates": [{"code": "t1", "queryBinding": {}}]})";

class QueryBuilderEntryServiceTest : public ::testing::Test {
protected:
    void SetUp() override { backend.start(); }

    // Each call makes a new service and repository on the same backend, so nothing is carried from
    // one call to the next except the recorded requests.
    QueryBuilderEntryService service() {
        return {std::make_shared<StatisticalReportRepository>(nuvra::testing::clientOn(backend.baseUrl())), "tenant-1", "fac-1"};
    }

    TestBackend backend;
};

// Matches the identity in kEntryCatalog by default; the template test varies one part at a time.
StatisticalDataSourceDescriptor labSource(const char* schemaVersion = "1.2.0") {
    StatisticalDataSourceDescriptor source;
    source.code = "lab.ops";
    source.applicationCode = "lab";
    source.semanticModelCode = "ops";
    source.schemaVersion = QString::fromUtf8(schemaVersion);
    return source;
}

}  // namespace

using namespace nuvra::reporting::semantic_testing;

TEST_F(QueryBuilderEntryServiceTest, LoadsSourcesAndPreparesTheBlankQuery) {
    backend.on("GET", kSemanticSourcesRoute)
        .reply(200, Json::array({{{"code", "lab.ops"}, {"entityCount", 3}, {"relationCount", 1}}}));
    backend.on("GET", kSemanticCatalogRoute).reply(200, entryEnvelope(jsonLiteral(kEntryCatalog)));

    const auto sources = runTask(service().loadDataSources("laboratory.construction"));
    ASSERT_EQ(sources.size(), 1);
    EXPECT_EQ(sources[0].entityCount, 3);
    // The tenant and facility given to the constructor travel as headers, while the application is
    // a query parameter.
    EXPECT_EQ(backend.requests().back().header("X-Tenant-Id"), "tenant-1");
    EXPECT_EQ(backend.requests().back().header("X-Facility-Id"), "fac-1");
    EXPECT_EQ(backend.requests().back().queryValue("application"), "laboratory.construction");

    const QueryBuilderSourcePreparation prepared = runTask(service().prepareDataSource(labSource()));
    EXPECT_EQ(prepared.catalog.queryTemplates.size(), 1);
    // The full binding is compared, so parts the service leaves unset must also appear in their
    // written form: empty arrays and a null filterTree.
    EXPECT_EQ(prepared.binding, jsonLiteral(R"({"version": 2,
      "semanticIdentity": {"applicationCode": "lab", "semanticModelCode": "ops", "semanticSchemaVersion": "1.2.0"},
      "rootEntity": "request", "selectedEntities": ["request"], "members": [], "expectedShape": "ROWSET",
      "filterTree": null, "grouping": [], "sort": [], "limit": 100, "parameters": []})"));
    // What the designer reads back is the contract's own form.
    EXPECT_EQ(SemanticQueryBindingV2::fromJson(prepared.binding).toJson(), prepared.binding);
}

TEST_F(QueryBuilderEntryServiceTest, ASourceWithoutARootableEntityIsEmpty) {
    // One entity fails on each flag, so the catalog is not empty and yet offers no root.
    backend.on("GET", kSemanticCatalogRoute)
        .reply(200, entryEnvelope(jsonLiteral(R"({"entities": [{"code": "a", "rootable": false},
                                                             {"code": "b", "discoverable": false}]})")));
    // Caught by hand to compare the message, because the controller tells an empty source from
    // other failures by that text.
    try {
        runTask(service().prepareDataSource(labSource()));
        FAIL() << "an empty source was prepared";
    } catch (const StateError& error) {
        EXPECT_EQ(error.message(), "QUERY_SOURCE_EMPTY");
    }
}

TEST(QueryBuilderEntryTemplates, TemplatesMustBeReadableAndOfTheSourcesIdentity) {
    const char* const identity = R"({"applicationCode": "lab", "semanticModelCode": "ops", "semanticSchemaVersion": "1.2.0"})";
    // Has no filterTree, so finding one in the result proves that the binding was parsed and
    // written again, not just copied.
    Json good = jsonLiteral(R"({"version": 2, "rootEntity": "request", "selectedEntities": ["request"],
      "members": [{"memberCode": "request.number", "role": "FIELD"}], "expectedShape": "ROWSET",
      "grouping": [], "sort": [], "limit": 50, "parameters": []})");
    good["semanticIdentity"] = jsonLiteral(identity);
    struct Row {
        const char* schemaVersion;
        const char* applicationCode;
        const char* modelCode;
        const char* failure;  // none: read
    };
    // After the matching row, each row changes a single part of the source's identity, so every
    // comparison is shown to refuse on its own.
    const Row rows[] = {
        {"1.2.0", "lab", "ops", nullptr},
        {"2.0.0", "lab", "ops", "QUERY_TEMPLATE_IDENTITY_MISMATCH"},
        {"1.2.0", "other", "ops", "QUERY_TEMPLATE_IDENTITY_MISMATCH"},
        {"1.2.0", "lab", "other", "QUERY_TEMPLATE_IDENTITY_MISMATCH"},
    };
    for (const Row& row : rows) {
        StatisticalDataSourceDescriptor source = labSource(row.schemaVersion);
        source.applicationCode = QString::fromUtf8(row.applicationCode);
        source.semanticModelCode = QString::fromUtf8(row.modelCode);
        const StatisticalQueryTemplate queryTemplate{"t1", {}, good};
        if (!row.failure) {
            const Json read = QueryBuilderEntryService::bindingFromTemplate(source, queryTemplate);
            // The template's own limit is kept, in contrast to the 100 of a blank query.
            EXPECT_EQ(read["limit"], 50);
            EXPECT_TRUE(read.contains("filterTree"));  // written back in the contract's form
            continue;
        }
        try {
            QueryBuilderEntryService::bindingFromTemplate(source, queryTemplate);
            // Reached when a mismatched template raises nothing; the failure is recorded and the
            // remaining rows still run.
            ADD_FAILURE() << "accepted " << row.schemaVersion;
        } catch (const StateError& error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(row.failure));
        }
    }
    // The identity still matches the source, so the refusal can come from the version alone, and
    // it must be the reader's format error and not a StateError.
    Json unreadable = good;
    unreadable["version"] = "query_binding_v2";
    EXPECT_THROW(QueryBuilderEntryService::bindingFromTemplate(labSource(), {"t1", {}, unreadable}), QueryBindingFormatError);
}
