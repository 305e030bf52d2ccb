// The stand-in's demo saved queries and query templates are read by the
// client's strict binding reader, as the studio and the query designer read them.

#include "platform/reporting/contracts/query_binding/semantic_query_binding_v2.h"

#include "sandbox/reporting/reporting_demo_queries.h"
#include "sandbox/reporting/reporting_semantic_models.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Catches what the reader throws and records it under `what`, so one unreadable binding does not
// keep the later ones from being checked.
void expectReadable(const Json& binding, const std::string& what) {
    try {
        const SemanticQueryBindingV2 read = SemanticQueryBindingV2::fromJson(binding);
        EXPECT_FALSE(read.rootEntity.isEmpty()) << what;
    } catch (const std::exception& error) {
        ADD_FAILURE() << what << ": " << error.what();
    }
}

TEST(StandInBindings, DemoSavedQueriesAndTemplatesPassTheClientsReader) {
    // An empty list would let the loop below pass without checking a single binding, hence the
    // assertion first.
    const std::vector<Json> saved = sandbox::reporting::demoSavedQueries();
    ASSERT_FALSE(saved.empty());
    // at() runs before expectReadable is entered, so a query without "queryBinding" throws outside
    // its try block and ends the test.
    for (const Json& query : saved) expectReadable(query.at("queryBinding"), "saved query " + query.value("code", std::string()));
    int templates = 0;
    for (const char* model : {sandbox::reporting::kOperationsModel, sandbox::reporting::kRequestsModel}) {
        const std::optional<Json> catalog =
            sandbox::reporting::catalogOf(QLatin1String(sandbox::reporting::kApplication), QLatin1String(model));
        ASSERT_TRUE(catalog.has_value()) << model;
        for (const Json& each : catalog->value("queryTemplates", Json::array())) {
            expectReadable(each.at("queryBinding"), std::string("template of ") + model);
            ++templates;
        }
    }
    // Counted over both models: a catalog without "queryTemplates" reads as an empty array and is
    // accepted, as long as the other one has some.
    EXPECT_GT(templates, 0);
}

}  // namespace
}  // namespace nuvra
