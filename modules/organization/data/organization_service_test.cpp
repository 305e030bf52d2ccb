/*
 * Runs the organization client and OrganizationService against a scripted HTTP backend and checks
 * both sides of each call: the path, query, headers or body sent, and the value or exception that
 * comes out. The fixture starts a backend for each test, and client() then signs its requests with
 * a fixed token and organization. Later replies for a route take over from earlier ones, or are
 * played in sequence, which is how one test walks through good and malformed answers. A wrong JSON
 * kind has to surface as NuvraApiException, not as the mapper's own error.
 */
#include "modules/organization/data/organization_service.h"
#include "modules/organization/data/organization_api_client.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using nuvra::testing::clientOn;
using nuvra::testing::runTask;
using nuvra::testing::ScriptedResponse;

// Successful answers wrap their payload under "data"; the 409 further down is sent bare, without
// this wrapper.
Json envelope(const Json& data) { return Json{{"success", true}, {"data", data}}; }

class OrganizationCallsTest : public ::testing::Test {
protected:
    // Started before a test body runs, because client() builds its address from baseUrl().
    void SetUp() override { backend.start(); }
    PlatformApiClient client() { return clientOn(backend.baseUrl(), QStringLiteral("tok-1"), QStringLiteral("org-1")); }
    nuvra::testing::TestBackend backend;
};

TEST_F(OrganizationCallsTest, ListAndDetailGoWithTheirQueryAndAnEncodedId) {
    backend.on("GET", "/api/v1/organizations/organizations/")
        .reply(200, envelope({{"results", {{{"id", "o1"}, {"name", "One"}, {"status", "ACTIVE"}}}},
                              {"count", 41},
                              {"page", 1},
                              {"page_size", 20},
                              {"total_pages", 3}}));
    OrganizationApiClient api(client());
    OrganizationFilterDTO filter;
    // Outer blanks are trimmed and the plus is escaped, so " a+b " leaves as a%2Bb; a bare plus
    // could be read back as a space. Page 1 and size 20 are not set here and come from the
    // filter's defaults.
    filter.search = QStringLiteral(" a+b ");
    filter.ordering = QStringLiteral("-created_at");
    const auto page = runTask(api.listOrganizations(filter));
    ASSERT_EQ(page.items.size(), 1u);
    // The record has no active flag of its own, only the status "ACTIVE", and isActive still has
    // to be true.
    EXPECT_TRUE(page.items[0].isActive);
    EXPECT_EQ(page.totalCount, 41);
    const auto& sent = backend.lastRequest();
    EXPECT_EQ(sent.rawQuery, "page=1&page_size=20&ordering=-created_at&search=a%2Bb");
    EXPECT_EQ(sent.header("authorization"), "Bearer tok-1");
    EXPECT_EQ(sent.header("x-organization-id"), "org-1");

    // The slash inside the id must become %2F; otherwise "a/b" would span two path segments and
    // name another route.
    backend.on("GET", "/api/v1/organizations/organizations/a%2Fb/").reply(200, envelope({{"id", "a/b"}, {"name", "Slash"}}));
    EXPECT_EQ(runTask(api.getOrganization(QStringLiteral("a/b"))).name, "Slash");
    // Percent-encoding leaves dots alone, so ".." would stay a parent-directory step in the path;
    // the call has to throw instead.
    EXPECT_THROW(runTask(api.getOrganization(QStringLiteral(".."))), std::exception);

    // A detail must be an object and a listing must be a page, so an empty array fails both calls
    // even with status 200.
    backend.on("GET", "/api/v1/organizations/organizations/o2/").reply(200, envelope(Json::array()));
    EXPECT_THROW(runTask(api.getOrganization(QStringLiteral("o2"))), NuvraApiException);
    backend.on("GET", "/api/v1/organizations/organizations/").reply(200, envelope(Json::array()));
    EXPECT_THROW(runTask(api.listOrganizations(filter)), NuvraApiException);
}

TEST_F(OrganizationCallsTest, StructureReadsAcceptBothFormsAndFailOnAWrongKind) {
    OrganizationService service(client());
    // Departments and units are read from the same route, so the order of the calls below decides
    // which answer each one gets: a bare list for departments, a "results" page for units, then a
    // record whose code is the number 12.
    backend.on("GET", "/api/v1/organizations/units/")
        .replySequence({ScriptedResponse::json(200, envelope(Json::array({{{"unit_code", "A"}, {"staff_count", 3}}}))),
                        ScriptedResponse::json(200, envelope({{"results", {{{"code", "B"}}}}, {"count", 1}})),
                        ScriptedResponse::json(200, envelope(Json::array({{{"unit_code", 12}}})))});
    const auto departments = runTask(service.getDepartments());
    ASSERT_EQ(departments.size(), 1u);
    EXPECT_EQ(departments[0].staffCount, 3);
    const auto units = runTask(service.getUnits());
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].code, "B");
    // 12 is not a JSON string, so the mapper throws; the number is not converted to the text "12".
    EXPECT_THROW(runTask(service.getUnits()), NuvraApiException);
    // Covers all the reads above, the failing one included: none may add paging or filter
    // parameters.
    for (const auto& request : backend.requestsTo("GET", "/api/v1/organizations/units/")) EXPECT_TRUE(request.rawQuery.isEmpty());

    // The first tree has one child under the root. In the second, "children" is a text, which must
    // fail and not pass for a leaf.
    backend.on("GET", "/api/v1/organizations/tree/")
        .replySequence({ScriptedResponse::json(200, envelope({{"code", "R"}, {"children", {{{"code", "C"}}}}})),
                        ScriptedResponse::json(200, envelope({{"code", "R"}, {"children", "none"}}))});
    EXPECT_EQ(runTask(service.getTree()).children.size(), 1u);
    EXPECT_THROW(runTask(service.getTree()), NuvraApiException);
}

TEST_F(OrganizationCallsTest, CreateSendsTheCommandOnceAndReadsTheAnswerStrictly) {
    // The second, identical command meets a 409, so one test sees both the created record and the
    // refusal.
    backend.on("POST", "/api/v1/organizations/organizations/")
        .replySequence({ScriptedResponse::json(201, envelope({{"id", "n1"}, {"organization_code", "NEW"}, {"name", "New"}})),
                        ScriptedResponse::json(409, Json{{"code", "ORGANIZATION_CODE_TAKEN"}, {"detail", "taken"}})});
    OrganizationService service(client());
    CreateOrganizationCommand command{QStringLiteral("NEW"),
                                      QStringLiteral("New"),
                                      QStringLiteral("CR"),
                                      {},
                                      QStringLiteral("LLC"),
                                      QStringLiteral("HEALTHCARE"),
                                      {}};
    const auto created = runTask(service.createOrganization(command));
    EXPECT_EQ(created.name, "New");
    EXPECT_EQ(created.code, "NEW");
    EXPECT_EQ(backend.lastRequest().json(), command.toJson());
    try {
        runTask(service.createOrganization(command));
        // Without this line a call that wrongly succeeds would skip the catch block and the test
        // would pass.
        ADD_FAILURE() << "a taken code must fail";
    } catch (const NuvraApiException& e) {
        EXPECT_EQ(e.error().statusCode, 409);
    }
    // Two calls, two requests: the refused creation was not sent again.
    EXPECT_EQ(backend.requestsTo("POST", "/api/v1/organizations/organizations/").size(), 2u);
}

}  // namespace
}  // namespace nuvra
