/*
 * Checks the work-group client against a scripted backend: which path, query, headers and body go
 * out, and which records or exceptions come back. Each test starts its own backend, scripts an
 * answer for a method and path, runs the call to its end with runTask and then reads the recorded
 * request. A later script for the same method and path takes over from the earlier one, and the
 * tests rely on this to move from good answers to failing ones.
 */
#include "modules/work_groups/data/work_group_facade_service.h"

#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using nuvra::testing::clientOn;
using nuvra::testing::runTask;
using nuvra::testing::ScriptedResponse;

// The client hands the service only what is under data, so the answers below are wrapped this way
// while the service code sees the inner value.
Json envelope(const Json& data) { return Json{{"success", true}, {"data", data}}; }

Json group(const char* id, const char* status = "ACTIVE") { return Json{{"uuid", id}, {"name", id}, {"status", status}}; }

class WorkGroupServiceTest : public ::testing::Test {
protected:
    void SetUp() override { backend.start(); }
    WorkGroupFacadeService service() {
        return WorkGroupFacadeService(clientOn(backend.baseUrl(), QStringLiteral("tok-1"), QStringLiteral("org-1")));
    }
    nuvra::testing::TestBackend backend;
};

TEST_F(WorkGroupServiceTest, ListQueryAndHeadersFollowTheFacility) {
    struct Case {
        const char* name;
        std::optional<QString> facility;
        bool facilityOnly;
        std::optional<QString> status;
        std::optional<QString> search;
        const char* query;
        const char* facilityHeader;  // nullptr: not sent
    };
    // QString() is a value that is present but empty, std::nullopt one that is absent; both must
    // keep the key out of the query. The + in the search has to go out as %2B, because a bare + in
    // a query is commonly read as a space. The raw query is compared, so the key order counts too.
    const Case cases[] = {
        {"facility only without a facility", QString(), true, QStringLiteral("ACTIVE"), std::nullopt,
         "tenant_id=t1&status=ACTIVE", nullptr},
        {"facility only with a facility", QStringLiteral("f1"), true, std::nullopt, QStringLiteral("a+b"),
         "tenant_id=t1&facility_id=f1&scope_id=f1&scope_type=FACILITY&search=a%2Bb", "f1"},
        {"facility without the restriction", QStringLiteral("f1"), false, QString(), QString(), "tenant_id=t1&facility_id=f1",
         "f1"},
        {"nothing", std::nullopt, false, std::nullopt, std::nullopt, "tenant_id=t1", nullptr},
    };
    backend.on("GET", "/api/v1/work-groups/").reply(200, envelope(Json::array({group("g1")})));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkGroupFacadeService api = service();
        const auto groups = runTask(api.getWorkGroups(QStringLiteral("t1"), {c.facility, c.facilityOnly, c.status, c.search}));
        ASSERT_EQ(groups.size(), 1u);
        const auto& sent = backend.lastRequest();
        EXPECT_EQ(sent.rawQuery, c.query);
        EXPECT_EQ(sent.header("x-tenant-id"), "t1");
        EXPECT_EQ(sent.hasHeader("x-facility-id"), c.facilityHeader != nullptr);
        if (c.facilityHeader) {
            EXPECT_EQ(sent.header("x-facility-id"), c.facilityHeader);
        }
    }
}

TEST_F(WorkGroupServiceTest, ListShapesAndPaging) {
    WorkGroupFacadeService api = service();
    // An object without a results array is read as no groups, not as an error.
    backend.on("GET", "/api/v1/work-groups/").reply(200, envelope({{"items", Json::array({group("g1")})}}));
    EXPECT_TRUE(runTask(api.getWorkGroups(QStringLiteral("t1"))).empty());

    // Pages are followed until the count is reached.
    backend.on("GET", "/api/v1/work-groups/")
        .replySequence(
            {ScriptedResponse::json(200, envelope({{"results", {group("g1"), group("g2")}}, {"count", 3}, {"page", 1}})),
             ScriptedResponse::json(200, envelope({{"results", {group("g3")}}, {"count", 3}, {"page", 2}}))});
    // Requests recorded so far are dropped so that the indexes and the count below start with this
    // walk.
    backend.clearRequests();
    const auto paged = runTask(api.getWorkGroups(QStringLiteral("t1")));
    ASSERT_EQ(paged.size(), 3u);
    EXPECT_EQ(paged[2].uuid, "g3");
    ASSERT_EQ(backend.requestCount(), 2);
    // Page 1 is asked for without a page key; only the second request names one. Two groups of 3
    // lead to page 2, whose single group completes the count.
    EXPECT_FALSE(backend.requests()[0].queryValue(QStringLiteral("page")));
    EXPECT_EQ(backend.requests()[1].queryValue(QStringLiteral("page")), "2");

    // An empty page ends the walk even when the count promises more.
    backend.on("GET", "/api/v1/work-groups/")
        .replySequence({ScriptedResponse::json(200, envelope({{"results", {group("g1")}}, {"count", 40}})),
                        ScriptedResponse::json(200, envelope({{"results", Json::array()}, {"count", 40}}))});
    backend.clearRequests();
    EXPECT_EQ(runTask(api.getWorkGroups(QStringLiteral("t1"))).size(), 1u);
    EXPECT_EQ(backend.requestCount(), 2);

    // The text "oops" is not a group, and one such element makes the whole listing fail. This
    // check happens in the service, so the error keeps its type, while the 500 answer below comes
    // as the client's exception.
    backend.on("GET", "/api/v1/work-groups/").reply(200, envelope(Json::array({group("g1"), "oops"})));
    EXPECT_THROW(runTask(api.getWorkGroups(QStringLiteral("t1"))), WorkGroupTypeError);
    backend.on("GET", "/api/v1/work-groups/").reply(500, Json{{"code", "BOOM"}, {"message", "down"}});
    EXPECT_THROW(runTask(api.getWorkGroups(QStringLiteral("t1"))), NuvraApiException);
}

TEST_F(WorkGroupServiceTest, GroupWritesSendBothHeadersEvenWhenEmpty) {
    WorkGroupFacadeService api = service();
    backend.on("POST", "/api/v1/work-groups/").reply(201, envelope(group("g1", "DRAFT")));
    WorkGroupCreateDTO create;
    // The expected code below is WG- followed by the first eight characters of this uuid in
    // capitals.
    create.uuid = QStringLiteral("abcdef01-0000-4000-8000-000000000000");
    create.tenantId = QStringLiteral("t1");
    create.facilityId = QString();
    create.name = QStringLiteral(" Team ");
    EXPECT_EQ(runTask(api.createWorkGroup(create)).status, WorkGroupStatus::draft);
    auto sent = backend.lastRequest();
    EXPECT_EQ(sent.json()["code"], "WG-ABCDEF01");
    EXPECT_EQ(sent.json()["name"], "Team");
    EXPECT_EQ(sent.header("x-tenant-id"), "t1");
    // The service sets the empty facility; the transport leaves empty headers out.
    EXPECT_EQ(sent.header("x-facility-id"), "");

    struct Case {
        const char* path;
        std::function<QCoro::Task<WorkGroupDTO>(WorkGroupFacadeService&)> call;
    };
    // The id "g 1" holds a space, which must appear in the path as %20.
    const Case cases[] = {
        {"/api/v1/work-groups/g%201/activate/", [](auto& s) { return s.activateWorkGroup("g 1", "f1", "t1"); }},
        {"/api/v1/work-groups/g%201/suspend/", [](auto& s) { return s.suspendWorkGroup("g 1", "f1", "t1"); }},
        {"/api/v1/work-groups/g%201/archive/", [](auto& s) { return s.archiveWorkGroup("g 1", "f1", "t1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // All three answer SUSPENDED: the test looks at the route taken, not at the status.
        backend.on("POST", c.path).reply(200, envelope(group("g 1", "SUSPENDED")));
        EXPECT_EQ(runTask(c.call(api)).uuid, "g 1");
        sent = backend.lastRequest();
        EXPECT_EQ(sent.path, c.path);
        EXPECT_EQ(sent.header("x-facility-id"), "f1");
        EXPECT_TRUE(sent.body.isEmpty());
    }
    // An array where an object is due fails within the client's request and thus surfaces as
    // NuvraApiException, the same type as the refused transition after it.
    backend.on("POST", "/api/v1/work-groups/g1/activate/").reply(200, envelope(Json::array()));
    EXPECT_THROW(runTask(api.activateWorkGroup("g1", "f1", "t1")), NuvraApiException);
    backend.on("POST", "/api/v1/work-groups/g1/activate/")
        .reply(409, Json{{"code", "INVALID_STATE_TRANSITION"}, {"message", "no"}});
    EXPECT_THROW(runTask(api.activateWorkGroup("g1", "f1", "t1")), NuvraApiException);

    // A 204 has no body, so the delete must succeed without an object in the answer.
    backend.on("DELETE", "/api/v1/work-groups/g1/").replyEmpty(204);
    runTask(api.deleteWorkGroup("g1", "f1", "t1"));
    EXPECT_EQ(backend.lastRequest().method, "DELETE");
    EXPECT_EQ(backend.lastRequest().header("x-facility-id"), "f1");
    backend.on("DELETE", "/api/v1/work-groups/g2/").reply(403, Json{{"code", "PERMISSION_DENIED"}, {"message", "no"}});
    EXPECT_THROW(runTask(api.deleteWorkGroup("g2", "f1", "t1")), NuvraApiException);
    // Two dots as an id would change the meaning of the path; any standard exception is accepted
    // here.
    EXPECT_THROW(runTask(api.deleteWorkGroup("..", "f1", "t1")), std::exception);
}

TEST_F(WorkGroupServiceTest, MemberCallsSendTheTenantOnly) {
    WorkGroupFacadeService api = service();
    // The membership is ENDED and must still come through, which goes with only_active=false in
    // the query.
    backend.on("GET", "/api/v1/work-groups/g1/members/")
        .reply(200, envelope(Json::array({{{"uuid", "m1"}, {"person_id", "p1"}, {"membership_status", "ENDED"}}})));
    const auto members = runTask(api.getMembers("g1", "t1"));
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].membershipStatus, WorkGroupMembershipStatus::ended);
    auto sent = backend.lastRequest();
    EXPECT_EQ(sent.rawQuery, "only_active=false");
    EXPECT_FALSE(sent.hasHeader("x-facility-id"));
    EXPECT_EQ(sent.header("x-tenant-id"), "t1");
    // Members are read from a bare array only, so a record under results gives an empty list.
    backend.on("GET", "/api/v1/work-groups/g1/members/").reply(200, envelope({{"results", Json::array({{{"uuid", "m1"}}})}}));
    EXPECT_TRUE(runTask(api.getMembers("g1", "t1")).empty());

    backend.on("POST", "/api/v1/work-groups/g1/add_member/").reply(201, envelope({{"uuid", "m2"}, {"person_id", "p2"}}));
    WorkGroupMemberAddDTO add;
    add.personId = QStringLiteral("p2");
    EXPECT_EQ(runTask(api.addMember("g1", add, "t1")).uuid, "m2");
    sent = backend.lastRequest();
    // Only person_id was set; the other two keys are sent with their default values.
    EXPECT_EQ(sent.json(), (Json{{"person_id", "p2"}, {"is_primary", false}, {"notes", ""}}));
    EXPECT_FALSE(sent.hasHeader("x-facility-id"));

    for (const char* verb : {"end", "suspend", "reactivate"}) {
        SCOPED_TRACE(verb);
        const QString path = QStringLiteral("/api/v1/work-groups/memberships/m1/%1/").arg(QLatin1String(verb));
        // The same SUSPENDED answer is used for each verb, so the status check shows that the
        // answer is read and not derived from the verb; the path check tells the three calls
        // apart.
        backend.on("POST", path).reply(200, envelope({{"uuid", "m1"}, {"membership_status", "SUSPENDED"}}));
        WorkGroupMembershipDTO changed;
        if (QLatin1String(verb) == QLatin1String("end")) changed = runTask(api.endMembership("m1", "t1"));
        if (QLatin1String(verb) == QLatin1String("suspend")) changed = runTask(api.suspendMembership("m1", "t1"));
        if (QLatin1String(verb) == QLatin1String("reactivate")) changed = runTask(api.reactivateMembership("m1", "t1"));
        EXPECT_EQ(changed.membershipStatus, WorkGroupMembershipStatus::suspended);
        EXPECT_EQ(backend.lastRequest().path, path);
    }

    backend.on("POST", "/api/v1/work-groups/memberships/m1/assign_position/")
        .reply(201, envelope({{"uuid", "a1"}, {"position_code", "LEADER"}, {"is_active", true}}));
    EXPECT_TRUE(runTask(api.assignPosition("m1", "t1")).isActiveLeadership());
    EXPECT_EQ(backend.lastRequest().json(), (Json{{"position_code", "LEADER"}}));
    // The membership id goes into the path and the assignment id into the body; the empty 204
    // answer counts as success.
    backend.on("POST", "/api/v1/work-groups/memberships/m1/revoke_position/").replyEmpty(204);
    runTask(api.revokePosition("m1", "a1", "t1"));
    EXPECT_EQ(backend.lastRequest().json(), (Json{{"assignment_uuid", "a1"}}));
    backend.on("POST", "/api/v1/work-groups/memberships/m1/revoke_position/").reply(404, Json{{"code", "NOT_FOUND"}});
    EXPECT_THROW(runTask(api.revokePosition("m1", "a1", "t1")), NuvraApiException);
}

}  // namespace
}  // namespace nuvra
