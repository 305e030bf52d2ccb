/*
 * Checks the service's membership calls against a scripted backend, in the same register, run and
 * inspect cycle for each reply. The cases fix the exact query strings and paths, the defaults used
 * for missing fields, and the line between replies that yield an empty result and replies that
 * must fail. That line differs from call to call: the summary falls back to zeros on an unusable
 * body, while a status change reports an error.
 */
#include "modules/enterprise_admin/security/services/security_service_test_support.h"
#include "platform/network/http_exception.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;

const QString kMembershipsBase = QStringLiteral("/api/v1/organizations/memberships/");

// Adds a shorthand for the list request to the shared service fixture, for tests that care about
// the reply and not about the query.
class MembershipCalls : public enterprise_test::OrganizationSecurityServiceTest {
protected:
    // Asks for 10 entries a page and leaves page, role and status to their default arguments. The
    // page size matters to the callers: their expected page totals are worked out from it.
    QCoro::Task<PaginationResponse<FacilityMembershipDTO>> firstPage() {
        return service->getMembershipsPaginated(std::nullopt, 10, QString());
    }
};

TEST_F(MembershipCalls, ListQueryKeepsItsOrderAndEncodesValues) {
    backend.on("GET", kMembershipsBase).reply(200, Json{{"results", Json::array({Json{{"id", "m1"}}})}, {"count", 1}});
    struct Row {
        std::optional<QString> facility, role, status;
        QString search;
        qint64 page;
        QString rawQuery;
    };
    // Empty filters vanish just like missing ones. In the last row the facility value contains
    // "&status=REVOKED"; its ampersand and equals sign become %26 and %3D, so it stays one value
    // and the real status parameter is still SUSPENDED.
    const std::vector<Row> rows = {
        {std::nullopt, std::nullopt, std::nullopt, "", 1, "page=1&page_size=20"},
        {QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), "", 3, "page=3&page_size=20"},
        {QStringLiteral("f&status=REVOKED"), QStringLiteral("LAB TECH"), QStringLiteral("SUSPENDED"), "a+b", 2,
         "page=2&page_size=20&facility=f%26status%3DREVOKED&role=LAB%20TECH&status=SUSPENDED&search=a%2Bb"},
    };
    for (const Row& row : rows) {
        const auto page = runTask(service->getMembershipsPaginated(row.facility, 20, row.search, row.page, row.role, row.status));
        ASSERT_EQ(page.items.size(), 1u);
        // The reply carries no page number, so the value must come from the request.
        EXPECT_EQ(page.page, row.page);
        expectLastGet(kMembershipsBase, row.rawQuery);
    }
}

TEST_F(MembershipCalls, ListReadsItemsAndCountsPages) {
    // Each odd field tests one reading rule: a numeric id becomes the text "7", "joined_at" fills
    // createdAt, and the string "true" does not count as active. The empty "roles" array is
    // present, so it wins over "assigned_roles". Names, role code and status are left out to bring
    // up their defaults.
    const Json item{{"id", 7},
                    {"person_id", "p1"},
                    {"user_id", "u1"},
                    {"person_email", "a@b.io"},
                    {"facility_id", "f1"},
                    {"roles", Json::array()},
                    {"assigned_roles", Json::array({"OWNER"})},
                    {"is_active", "true"},
                    {"joined_at", "2026-01-02T00:00:00Z"},
                    {"invitation_id", ""}};
    backend.on("GET", kMembershipsBase).reply(200, Json{{"results", Json::array({item})}, {"count", 25}});
    const auto page = runTask(firstPage());
    EXPECT_EQ(page.totalCount, 25);
    // 25 entries at 10 a page round up to 3 pages.
    EXPECT_EQ(page.totalPages, 3);
    ASSERT_EQ(page.items.size(), 1u);
    const FacilityMembershipDTO& read = page.items[0];
    EXPECT_EQ(read.id, QStringLiteral("7"));
    EXPECT_EQ(read.userId, QStringLiteral("u1"));
    EXPECT_EQ(read.personName, QStringLiteral("—"));
    EXPECT_EQ(read.facilityName, QStringLiteral("—"));
    EXPECT_EQ(read.roleCode, QStringLiteral("STAFF"));
    EXPECT_EQ(read.status, QStringLiteral("ACTIVE"));
    EXPECT_TRUE(read.roles.empty());
    EXPECT_FALSE(read.isActive);
    // The status reads ACTIVE by default, yet the membership is not currently active, so the
    // status text alone does not decide it.
    EXPECT_FALSE(read.isCurrentlyActive());
    EXPECT_EQ(read.createdAt, QStringLiteral("2026-01-02T00:00:00Z"));
    // An empty invitation id is kept as a present but empty value; the reply further down, without
    // the key, gives no value.
    EXPECT_EQ(read.invitationId, QString());

    // With "roles" null instead of an empty array, the roles are taken from "assigned_roles".
    const Json assigned{{"roles", nullptr}, {"assigned_roles", Json::array({Json{{"code", "A"}, {"name", "Lead"}}})}};
    backend.on("GET", kMembershipsBase).reply(200, Json{{"results", Json::array({assigned})}});
    const auto fallback = runTask(firstPage());
    ASSERT_EQ(fallback.items.at(0).roles.size(), 1u);
    EXPECT_EQ(fallback.items[0].roles[0].name, QStringLiteral("Lead"));
    // Without a "count" the total stays 0 even though one item was read; the total is not derived
    // from the items. The page total still has a minimum of 1.
    EXPECT_EQ(fallback.totalCount, 0);
    EXPECT_EQ(fallback.totalPages, 1);
    EXPECT_FALSE(fallback.items[0].invitationId);
}

TEST_F(MembershipCalls, ListShapesThatGiveEmptyOrFail) {
    // A body that is no object, and success codes other than 200, give an empty page instead of an
    // error. The 201 body does hold a "results" array, which shows that the code alone is enough
    // to ignore it. The requested page 4 and size 50 are still reported.
    for (const auto& [status, body] :
         {std::pair{200, Json::array()}, std::pair{201, Json{{"results", Json::array({Json{}})}}}, std::pair{204, Json{}}}) {
        backend.on("GET", kMembershipsBase).reply(status, body);
        const auto page = runTask(service->getMembershipsPaginated(std::nullopt, 50, QString(), 4));
        EXPECT_TRUE(page.items.empty()) << status;
        EXPECT_EQ(page.totalCount, 0);
        EXPECT_EQ(page.totalPages, 1);
        EXPECT_EQ(page.page, 4);
        EXPECT_EQ(page.pageSize, 50);
    }
    // Under a 200 reply, a present key of the wrong type must fail and not pass as empty:
    // "results" as an object, an entry that is a number, "roles" as a string, "assigned_roles" as
    // an object, and a count given as text.
    const std::vector<Json> failing = {
        Json{{"results", Json::object()}},
        Json{{"results", Json::array({1})}},
        Json{{"results", Json::array({Json{{"roles", "OWNER"}}})}},
        Json{{"results", Json::array({Json{{"assigned_roles", Json::object()}}})}},
        Json{{"results", Json::array()}, {"count", "12"}},
    };
    for (const Json& body : failing) {
        backend.on("GET", kMembershipsBase).reply(200, body);
        EXPECT_NE(failureText(firstPage()), QStringLiteral("<no failure>")) << body.dump();
    }
    backend.on("GET", kMembershipsBase).reply(500, Json{{"detail", "down"}});
    EXPECT_THROW(runTask(firstPage()), HttpException);
}

TEST_F(MembershipCalls, SummaryFollowsTheFacilityAndFallsBackToZero) {
    const QString path = kMembershipsBase + QStringLiteral("summary/");
    backend.on("GET", path).reply(200, Json{{"data", {{"total", 4}, {"active", 2}, {"inactive", nullptr}, {"revoked", 1}}}});
    // The null "inactive" reads as 0, and the 1 sent under "revoked" turns up in none of the four
    // values.
    EXPECT_EQ(runTask(service->getMembershipSummary(QStringLiteral("F&x=1"))), (MembershipSummaryDTO{4, 2, 0, 0}));
    EXPECT_EQ(backend.lastRequest().rawQuery, QStringLiteral("facility=F%26x%3D1"));
    runTask(service->getMembershipSummary(QString()));
    EXPECT_EQ(backend.lastRequest().rawQuery, QString());
    // A body without a usable "data" object gives an all-zero summary, where the invitation
    // summary would fail.
    for (const Json& body : {Json{{"total", 4}}, Json{{"data", Json::array()}}, Json::array()}) {
        backend.on("GET", path).reply(200, body);
        EXPECT_EQ(runTask(service->getMembershipSummary()), MembershipSummaryDTO{}) << body.dump();
    }
    // The body is well formed here, but the 202 code makes the summary fall back to zeros.
    backend.on("GET", path).reply(202, Json{{"data", {{"total", 4}}}});
    EXPECT_EQ(runTask(service->getMembershipSummary()), MembershipSummaryDTO{});
    // A counter of the wrong type is an error, not a zero, so the fallback doesn't hide it.
    backend.on("GET", path).reply(200, Json{{"data", {{"total", "4"}}}});
    EXPECT_NE(failureText(service->getMembershipSummary()), QStringLiteral("<no failure>"));
    backend.on("GET", path).reply(403, Json{{"detail", "no"}});
    EXPECT_THROW(runTask(service->getMembershipSummary()), HttpException);
}

TEST_F(MembershipCalls, AuditPathHoldsTheIdAsOneSegment) {
    // The id "../m?1" must stay one segment: its slash becomes %2F and its question mark %3F, so
    // it can neither climb the path nor start a query.
    const QString path = kMembershipsBase + QStringLiteral("..%2Fm%3F1/audit/");
    backend.on("GET", path).reply(200, Json{{"results", Json::array({Json{{"event_type", "STATUS_CHANGED"}}, Json::object()})}});
    const auto events = runTask(service->getMembershipAudit(QStringLiteral("../m?1")));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].eventType, QStringLiteral("STATUS_CHANGED"));
    // The second entry is an empty object and still yields an event, with the default type
    // "EVENT".
    EXPECT_EQ(events[1].eventType, QStringLiteral("EVENT"));
    EXPECT_EQ(backend.lastRequest().path, path);
    // A null "results" or a bare array means no events, while the wrongly typed lists in the loop
    // after this one must fail.
    for (const Json& body : {Json{{"results", nullptr}}, Json::array()}) {
        backend.on("GET", path).reply(200, body);
        EXPECT_TRUE(runTask(service->getMembershipAudit(QStringLiteral("../m?1"))).empty()) << body.dump();
    }
    for (const Json& body : {Json{{"results", Json::object()}}, Json{{"results", Json::array({"x"})}}}) {
        backend.on("GET", path).reply(200, body);
        EXPECT_NE(failureText(service->getMembershipAudit(QStringLiteral("../m?1"))), QStringLiteral("<no failure>"));
    }
    // HTTP errors reach the caller here, unlike in the invitation audit, which returns an empty
    // list.
    backend.on("GET", path).reply(404, Json{{"detail", "gone"}});
    EXPECT_THROW(runTask(service->getMembershipAudit(QStringLiteral("../m?1"))), HttpException);
}

// The new status travels in the JSON body and the id in the path. The id used here contains
// "&status=REVOKED" to show that it can't alter the status sent.
TEST_F(MembershipCalls, ChangeStatusPostsTheTargetAndReadsData) {
    const QString path = kMembershipsBase + QStringLiteral("m1%26status%3DREVOKED/change-status/");
    backend.on("POST", path).reply(200, Json{{"data", {{"id", "m1"}, {"status", "SUSPENDED"}, {"is_active", false}}}});
    const FacilityMembershipDTO changed =
        runTask(service->changeMembershipStatus(QStringLiteral("m1&status=REVOKED"), QStringLiteral("SUSPENDED")));
    EXPECT_EQ(changed.status, QStringLiteral("SUSPENDED"));
    const auto sent = backend.lastRequest();
    EXPECT_EQ(sent.method, QStringLiteral("POST"));
    EXPECT_EQ(sent.path, path);
    EXPECT_EQ(sent.rawQuery, QString());
    EXPECT_EQ(sent.json(), Json({{"status", "SUSPENDED"}}));
    // Success needs both a 200 code and a "data" object. A bare membership under 200 and a wrapped
    // one under 201 fail with the same message, so a caller never takes a doubtful reply for a
    // completed change.
    for (const auto& [status, body] : {std::pair{200, Json{{"id", "m1"}}}, std::pair{201, Json{{"data", {{"id", "m1"}}}}}}) {
        backend.on("POST", path).reply(status, body);
        EXPECT_EQ(failureText(service->changeMembershipStatus(QStringLiteral("m1&status=REVOKED"), QStringLiteral("ACTIVE"))),
                  QStringLiteral("Exception: Failed to change membership status"));
    }
    backend.on("POST", path).reply(409, Json{{"message", "not allowed"}});
    EXPECT_THROW(runTask(service->changeMembershipStatus(QStringLiteral("m1&status=REVOKED"), QStringLiteral("ACTIVE"))),
                 HttpException);
}

}  // namespace
}  // namespace nuvra
