/*
 * Runs the organization security service's invitation calls against a scripted backend and checks
 * both directions of each exchange. A test registers a reply for a method and path, drives the
 * returned task to its end with runTask, then inspects the decoded result and the request the
 * backend recorded last. Registering the same method and path again has to replace the earlier
 * reply, because the tests step through good, odd and failing answers on one path. Failures show
 * up either as text from failureText or as a thrown HttpException.
 */
#include "modules/enterprise_admin/security/services/security_service_test_support.h"
#include "platform/common/api_path.h"
#include "platform/network/http_exception.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;

const QString kInvitationsBase = QStringLiteral("/api/v1/organizations/invitations/");

// The status goes in exactly as given, so a test can send "pending" in lower case and check that
// the service hands back "PENDING".
Json invitation(const char* id, const char* status) { return Json{{"id", id}, {"email", "a@b.io"}, {"status", status}}; }

using InvitationCalls = enterprise_test::OrganizationSecurityServiceTest;

// Compares the raw query as one string, so a change in parameter order fails here even if the
// server would accept it.
TEST_F(InvitationCalls, ListQueryKeepsItsOrderAndSkipsEmptyFilters) {
    backend.on("GET", kInvitationsBase).reply(200, Json{{"results", Json::array({invitation("i1", "pending")})}, {"count", 1}});
    // Hours come first in the row because they are the first argument of the call, yet
    // expires_within_hours is the last parameter in the query.
    struct Row {
        std::optional<qint64> hours;
        std::optional<QString> facility, role, status;
        QString search;
        QString rawQuery;
    };
    // The first two rows show that a missing filter and an empty string both leave no parameter
    // behind. The third row fixes the encoding: the space in "f 1" becomes %20, the ampersand in
    // "LAB&X" becomes %26, and the plus in "a+b" becomes %2B, since a bare plus could be read as a
    // space.
    const std::vector<Row> rows = {
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "", "page=2&page_size=10"},
        {std::nullopt, QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), "", "page=2&page_size=10"},
        {48, QStringLiteral("f 1"), QStringLiteral("LAB&X"), QStringLiteral("PENDING"), "a+b",
         "page=2&page_size=10&facility=f%201&role_code=LAB%26X&status=PENDING&search=a%2Bb&expires_within_hours=48"},
        {std::nullopt, std::nullopt, std::nullopt, QStringLiteral("ACCEPTED"), "x",
         "page=2&page_size=10&status=ACCEPTED&search=x"},
    };
    for (const Row& row : rows) {
        const auto page =
            runTask(service->getInvitationsPaginated(row.hours, row.facility, 2, 10, row.role, row.search, row.status));
        // Stops the test on a wrong size, because the next line indexes the first item.
        ASSERT_EQ(page.items.size(), 1u);
        EXPECT_EQ(page.items[0].status, QStringLiteral("PENDING"));
        expectLastGet(kInvitationsBase, row.rawQuery);
    }
}

// Covers which reply shapes count as a list, how the totals are worked out, and which shapes must
// fail.
TEST_F(InvitationCalls, ListCountsPagesAndFailures) {
    struct Row {
        Json body;
        qint64 pageSize, totalCount, totalPages;
        size_t items;
    };
    const Json three = Json::array({invitation("a", "PENDING"), invitation("b", "PENDING"), invitation("c", "PENDING")});
    // Total pages round up and are at least one: 25 entries at 10 a page give 3, 12 at 5 give 3,
    // and 0 give 1. The total comes from "count" or "total", a numeric string such as "12" is
    // accepted, and without either the number of items is used, so three items give 3. A null
    // "results" falls through to "items".
    const std::vector<Row> rows = {
        {Json{{"results", Json::array()}}, 10, 0, 1, 0},
        {Json{{"items", three}, {"total", 25}}, 10, 25, 3, 3},
        {Json{{"results", three}, {"count", "12"}}, 5, 12, 3, 3},
        {Json{{"results", three}}, 10, 3, 1, 3},
        {Json{{"results", nullptr}, {"items", three}, {"count", 30}}, 10, 30, 3, 3},
    };
    for (const Row& row : rows) {
        backend.on("GET", kInvitationsBase).reply(200, row.body);
        const auto page = runTask(
            service->getInvitationsPaginated(std::nullopt, std::nullopt, 1, row.pageSize, std::nullopt, QString(), std::nullopt));
        EXPECT_EQ(page.totalCount, row.totalCount) << row.body.dump();
        EXPECT_EQ(page.totalPages, row.totalPages) << row.body.dump();
        EXPECT_EQ(page.items.size(), row.items) << row.body.dump();
        EXPECT_EQ(page.pageSize, row.pageSize);
    }
    // Makes a new task on each call, so it has to be called after the reply it is meant to receive
    // has been registered.
    const auto list = [this] {
        return service->getInvitationsPaginated(std::nullopt, std::nullopt, 1, 10, std::nullopt, QString(), std::nullopt);
    };
    // An object without a known list key is an error, unlike an empty "results" array, which is a
    // valid empty page.
    backend.on("GET", kInvitationsBase).reply(200, Json{{"data", Json::array()}});
    EXPECT_EQ(failureText(list()), QStringLiteral("Exception: Invitations response does not contain results."));
    backend.on("GET", kInvitationsBase).reply(200, Json::array());
    EXPECT_EQ(failureText(list()), QStringLiteral("Exception: Invalid invitations response."));
    // From here two cases check just that some failure is reported, not its wording: a list entry
    // that is no object, and a count that is text but no number.
    backend.on("GET", kInvitationsBase).reply(200, Json{{"results", Json::array({1})}});
    EXPECT_NE(failureText(list()), QStringLiteral("<no failure>"));
    backend.on("GET", kInvitationsBase).reply(200, Json{{"results", Json::array()}, {"count", "many"}});
    EXPECT_NE(failureText(list()), QStringLiteral("<no failure>"));
    backend.on("GET", kInvitationsBase).reply(500, Json{{"detail", "down"}});
    EXPECT_THROW(runTask(list()), HttpException);
}

TEST_F(InvitationCalls, SummaryReadsDataAndFollowsTheFacility) {
    const QString path = kInvitationsBase + QStringLiteral("summary/");
    // The null "declined" must read as 0, while the other counters keep their values.
    backend.on("GET", path)
        .reply(200, Json{{"data", {{"total", 4}, {"pending", 2}, {"declined", nullptr}, {"expiring_soon", 1}}}});
    const InvitationSummaryDTO summary = runTask(service->getInvitationSummary(QStringLiteral("F/1")));
    EXPECT_EQ(summary.total, 4);
    EXPECT_EQ(summary.declined, 0);
    EXPECT_EQ(summary.expiringSoon, 1);
    EXPECT_EQ(backend.lastRequest().rawQuery, QStringLiteral("facility=F%2F1"));
    // An empty facility id is treated like a missing one, so no query is sent at all.
    runTask(service->getInvitationSummary(QString()));
    EXPECT_EQ(backend.lastRequest().rawQuery, QString());
    // Counters outside "data" are refused, not read as a bare summary.
    backend.on("GET", path).reply(200, Json{{"total", 4}});
    EXPECT_EQ(failureText(service->getInvitationSummary()), QStringLiteral("Exception: Invalid invitation summary response."));
    // A count given as the string "4" fails here, although the paginated list accepts "12" as its
    // count.
    backend.on("GET", path).reply(200, Json{{"data", {{"total", "4"}}}});
    EXPECT_NE(failureText(service->getInvitationSummary()), QStringLiteral("<no failure>"));
    backend.on("GET", path).reply(403, Json{{"detail", "no"}});
    EXPECT_THROW(runTask(service->getInvitationSummary()), HttpException);
}

// The audit call turns bad bodies and HTTP errors into an empty list, so its callers can't tell a
// failed lookup from an invitation without events.
TEST_F(InvitationCalls, AuditNeverFails) {
    // The slash in the id "i/1" must become %2F, or it would split the id into two path segments.
    const QString path = kInvitationsBase + QStringLiteral("i%2F1/audit/");
    backend.on("GET", path).reply(200, Json{{"results", Json::array({Json{{"event_type", "INVITATION_SENT"}}})}});
    const auto events = runTask(service->getInvitationAudit(QStringLiteral("i/1")));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].eventType, QStringLiteral("INVITATION_SENT"));
    EXPECT_EQ(backend.lastRequest().path, path);
    // Three unusable bodies: no "results" key, an entry that is a string, and a bare array.
    for (const Json& body : {Json{{"data", Json::array()}}, Json{{"results", Json::array({"x"})}}, Json::array()}) {
        backend.on("GET", path).reply(200, body);
        EXPECT_TRUE(runTask(service->getInvitationAudit(QStringLiteral("i/1"))).empty()) << body.dump();
    }
    backend.on("GET", path).reply(404, Json{{"detail", "gone"}});
    EXPECT_TRUE(runTask(service->getInvitationAudit(QStringLiteral("i/1"))).empty());
}

TEST_F(InvitationCalls, CreateBodyKeysInOrderWithTheStaffTier) {
    // The bodies below are compared byte for byte, so key order counts. The call takes the
    // facility before the organization while the body lists the organization first, and the email
    // keeps its surrounding spaces. The STAFF tier is no argument of the call; the service adds
    // it.
    backend.on("POST", kInvitationsBase).reply(200, Json{{"data", invitation("new", "PENDING")}});
    const FacilityInvitationDTO created = runTask(service->createInvitation(QStringLiteral(" t@x.io "), QStringLiteral("F1"),
                                                                            QStringLiteral("O1"), QStringLiteral("R1"), 14));
    EXPECT_EQ(created.id, QStringLiteral("new"));
    EXPECT_EQ(backend.lastRequest().body,
              QByteArray(R"({"organization_id":"O1","facility_id":"F1","email":" t@x.io ","membership_tier":"STAFF",)"
                         R"("security_role_id":"R1","expires_in_days":14})"));
    EXPECT_EQ(backend.lastRequest().header("content-type"), QByteArray("application/json"));
    // A missing role and an empty one both drop security_role_id. With the expiry argument left
    // out, expires_in_days is dropped too.
    for (const std::optional<QString>& role : {std::optional<QString>(), std::optional<QString>(QString())}) {
        runTask(service->createInvitation(QStringLiteral("t@x.io"), QStringLiteral("F1"), QStringLiteral("O1"), role));
        EXPECT_EQ(backend.lastRequest().body,
                  QByteArray(R"({"organization_id":"O1","facility_id":"F1","email":"t@x.io","membership_tier":"STAFF"})"));
    }
    backend.on("POST", kInvitationsBase).reply(409, Json{{"detail", "duplicate"}});
    EXPECT_THROW(
        runTask(service->createInvitation(QStringLiteral("t@x.io"), QStringLiteral("F1"), QStringLiteral("O1"), std::nullopt)),
        HttpException);
}

// The four actions share one contract, so the table holds just what differs: the last path
// segment, the call itself and the body it posts.
TEST_F(InvitationCalls, ActionsReadWrappedBareOrUnusableAnswers) {
    struct Row {
        const char* segment;
        std::function<QCoro::Task<FacilityInvitationDTO>(QString)> call;
        QByteArray body;
    };
    // Only extend sends a body; its 7 days are fixed in the service, not chosen by the caller.
    const std::vector<Row> rows = {
        {"resend/", [this](QString id) { return service->resendInvitation(std::move(id)); }, {}},
        {"extend/", [this](QString id) { return service->extendInvitation(std::move(id)); }, R"({"days":7})"},
        {"revoke/", [this](QString id) { return service->revokeInvitation(std::move(id)); }, {}},
        {"archive/", [this](QString id) { return service->archiveInvitation(std::move(id)); }, {}},
    };
    for (const Row& row : rows) {
        const QString path = kInvitationsBase + QStringLiteral("a%20b/") + QLatin1String(row.segment);
        backend.on("POST", path).reply(200, Json{{"data", invitation("x", "revoked")}});
        EXPECT_EQ(runTask(row.call(QStringLiteral("a b"))).status, QStringLiteral("REVOKED")) << row.segment;
        EXPECT_EQ(backend.lastRequest().path, path);
        EXPECT_EQ(backend.lastRequest().body, row.body) << row.segment;
        backend.on("POST", path).reply(200, invitation("bare", "accepted"));
        EXPECT_EQ(runTask(row.call(QStringLiteral("a b"))).id, QStringLiteral("bare"));
        // A 200 reply with an unusable body is no failure: the result is a default invitation,
        // with an empty id and counted as pending.
        backend.on("POST", path).reply(200, Json::array());
        const FacilityInvitationDTO defaults = runTask(row.call(QStringLiteral("a b")));
        EXPECT_TRUE(defaults.id.isEmpty());
        EXPECT_TRUE(defaults.isPending());
        backend.on("POST", path).reply(409, Json{{"detail", "not pending"}});
        EXPECT_THROW(runTask(row.call(QStringLiteral("a b"))), HttpException) << row.segment;
    }
    // An empty id has to be rejected before anything is sent, which the unchanged request count
    // proves.
    const int before = backend.requestCount();
    EXPECT_THROW(runTask(service->revokeInvitation(QString())), InvalidPathSegment);
    EXPECT_EQ(backend.requestCount(), before);
}

TEST_F(InvitationCalls, UserCheckTrimsAndNeverFails) {
    const QString path = kInvitationsBase + QStringLiteral("check-user/");
    backend.on("POST", path).reply(200, Json{{"success", true}, {"registered", true}, {"user", {{"username", "t"}}}});
    // The spaces and the newline around the address are removed before posting, whereas
    // createInvitation sends the address untouched.
    const Json found = runTask(service->checkUserEmail(QStringLiteral("  t@x.io \n")));
    EXPECT_EQ(found["registered"], true);
    EXPECT_EQ(found["user"]["username"], "t");
    EXPECT_EQ(backend.lastRequest().body, QByteArray(R"({"email":"t@x.io"})"));
    backend.on("POST", path).reply(200, Json::array());
    // The expected text has "success" ahead of "registered", so this relies on Json keeping
    // insertion order instead of sorting its keys.
    EXPECT_EQ(runTask(service->checkUserEmail(QStringLiteral("t@x.io"))).dump(), R"({"success":false,"registered":false})");
    backend.on("POST", path).reply(429, Json{{"detail", "slow down"}});
    // An HTTP error is caught and returned as a normal result with registered false and an error
    // text, so callers must look at "error" to tell it from an unknown user.
    const Json failed = runTask(service->checkUserEmail(QStringLiteral("t@x.io")));
    EXPECT_EQ(failed["registered"], false);
    // Must hold before the lookup below, because indexing a const Json by a missing key is not a
    // checked operation.
    ASSERT_TRUE(failed.contains("error"));
    EXPECT_FALSE(failed["error"].get<std::string>().empty());
}

}  // namespace
}  // namespace nuvra
