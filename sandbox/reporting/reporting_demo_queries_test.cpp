/*
 * Previews two of the demo saved queries through the HTTP endpoints, over a few laboratory
 * requests the tests store themselves. The fixture registers the reporting endpoints and acts as
 * the laboratory administrator; each test stores its requests first and then posts a preview with
 * a period around their creation date. One test checks the kind of value behind each column of the
 * register, the other that a status condition works alike for a saved query and for its binding
 * sent unsaved.
 */
#include "sandbox/reporting/reporting_demo_queries.h"
#include "sandbox/laboratory/laboratory_test_stand_in.h"
#include "sandbox/reporting/reporting_endpoints.h"
#include "sandbox/reporting/reporting_test_support.h"
#include "sandbox/security/security_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace demo_queries_test {
namespace {

namespace users = security::testsupport::users;
using security::testsupport::HttpResult;

// The id is the one demoSavedQueries gives to request_register; the two have to change together.
const QString kRegisterPreview = QStringLiteral("/api/v1/reporting/queries/6f1c2a10-0000-4000-8000-000000005008/preview/");

// The register of the demo data, previewed as the studio does.
class DemoRegisterStandIn : public labtest::LaboratoryCallerStandIn {
protected:
    DemoRegisterStandIn() {
        registerReportingEndpoints(server);
        at(users::labAdmin);
    }

    // Requests get the creation time 2026-01-02 unless more says otherwise, which lies inside the
    // periods the tests ask for. Keys in more replace those set here, since update overwrites.
    void putRequest(const char* number, const char* delivery, Json items, Json more = Json::object()) {
        Json document{{"request_number", number},
                      {"sample_delivery_mode", delivery},
                      {"items", std::move(items)},
                      {"created_at", "2026-01-02T10:30:00Z"}};
        document.update(more);
        reporting::testsupport::putLaboratoryRow(server, "laboratory_requests", std::move(document));
    }
};

TEST_F(DemoRegisterStandIn, EveryColumnTypeComesBackAsItsKindOfValue) {
    // Two items make test_count 2, and their expected samples average (3 + 2) / 2 = 2.5 per test;
    // the single item of R-2 gives 4 / 1 = 4.
    putRequest("R-1", "FIELD_COLLECTION", Json::array({{{"expected_samples_count", 3}}, {{"expected_samples_count", 2}}}));
    putRequest("R-2", "CUSTOMER_DELIVERY", Json::array({{{"expected_samples_count", 4}}}));
    const HttpResult answer =
        client.send("POST", kRegisterPreview,
                    QByteArray::fromStdString(
                        Json{{"date_from", "2025-12-01T00:00:00.000Z"}, {"date_to", "2026-12-01T00:00:00.000Z"}}.dump()));
    ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    const Json rows = answer.json()["data"]["data"]["rows"];
    ASSERT_EQ(rows.size(), 2u) << rows.dump();
    std::map<std::string, Json> byNumber;
    for (const Json& row : rows) byNumber[row["test_request.request_number"]] = row;
    const Json& first = byNumber["R-1"];
    EXPECT_EQ(first["test_request.test_count"], 2);
    // The comparison above would hold for 2.0 too, as Json compares numbers by value, so the
    // integer type is checked apart.
    EXPECT_TRUE(first["test_request.test_count"].is_number_integer());
    EXPECT_EQ(first["test_request.samples_per_test"], 2.5);
    EXPECT_EQ(first["test_request.created_on"], "2026-01-02");
    // The test stores no updated_at of its own, so it only checks that a non-empty string comes
    // back.
    EXPECT_TRUE(first["test_request.updated_at"].is_string());
    EXPECT_FALSE(first["test_request.updated_at"].get<std::string>().empty());
    EXPECT_EQ(first["test_request.field_collection"], true);
    EXPECT_EQ(byNumber["R-2"]["test_request.field_collection"], false);
    EXPECT_EQ(byNumber["R-2"]["test_request.samples_per_test"], 4.0);
}

// Requests stored as the laboratory writes them, with an intake status and no
// "status": the demo query by status finds the ones of its default status,
// saved or sent unsaved with its own declared parameters.
TEST_F(DemoRegisterStandIn, TheQueryByStatusReadsTheIntakeStatusWithItsDefault) {
    putRequest("R-1", "CUSTOMER_DELIVERY", Json::array(),
               {{"intake_status", "SUBMITTED"}, {"processing_status", "NOT_RECEIVED"}});
    putRequest("R-2", "CUSTOMER_DELIVERY", Json::array(), {{"intake_status", "APPROVED"}, {"processing_status", "RECEIVED"}});
    putRequest("R-3", "FIELD_COLLECTION", Json::array(), {{"intake_status", "SUBMITTED"}});
    Json byStatus;
    for (const Json& query : reporting::demoSavedQueries())
        if (query["code"] == "requests_by_status") byStatus = query;
    // The search leaves byStatus null if no query has the code, so a renamed code stops the test
    // here.
    ASSERT_TRUE(byStatus.is_object());
    const Json window{{"date_from", "2025-12-01T00:00:00.000Z"}, {"date_to", "2026-12-01T00:00:00.000Z"}};
    Json unsaved = window;
    // Only the binding is added to the period, so SUBMITTED has to come from the binding's own
    // parameters.
    unsaved["query_binding_v2"] = byStatus["queryBinding"];
    const std::pair<QString, Json> calls[] = {
        {QStringLiteral("/api/v1/reporting/queries/") + toQString(byStatus["id"].get<std::string>()) + "/preview/", window},
        {QStringLiteral("/api/v1/reporting/queries/preview/"), unsaved}};
    for (const auto& [path, body] : calls) {
        const HttpResult answer = client.send("POST", path, QByteArray::fromStdString(body.dump()));
        ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
        const Json data = answer.json()["data"];
        // The unsaved preview puts its block under blockResults.main, while the saved one answers
        // with the block itself.
        const Json block = data.contains("blockResults") ? data["blockResults"]["main"] : data;
        const Json rows = block["data"]["rows"];
        // R-1 and R-3 are SUBMITTED; R-2, being APPROVED, has to be left out.
        ASSERT_EQ(rows.size(), 2u) << path.toStdString() << " " << block.dump();
        for (const Json& row : rows) EXPECT_EQ(row["test_request.status"], "SUBMITTED") << row.dump();
        EXPECT_EQ(rows[0]["test_request.request_number"], "R-1");
        EXPECT_EQ(rows[1]["test_request.request_number"], "R-3");
    }
}

}  // namespace
}  // namespace demo_queries_test
}  // namespace nuvra::sandbox
