/*
 * Runs the controller against a scripted back end and checks both its state and the requests it
 * sent. The fixture registers working replies for facilities, roles, rows and counts, then makes
 * the controller. A test replaces a reply by registering the same route again, and calls load() or
 * a setter followed by settle() before it looks at the result.
 */
#include "modules/enterprise_admin/security/presentation/enterprise_invitations_controller.h"

#include "modules/enterprise_admin/security/presentation/facility_registry_controller_test_support.h"
#include "modules/enterprise_admin/security/presentation/security_routes_test_support.h"
#include "modules/enterprise_admin/security/services/security_service_test_support.h"
#include "modules/facilities/services/facility_service.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using security_routes::kFacilities;
using security_routes::kRoles;

using testing::runTask;
using testing::waitUntil;

// Ends in a slash because the tests append row paths to it, such as "i1/audit/".
const QString kInvitations = QStringLiteral("/api/v1/organizations/invitations/");
const QString kInvitationsSummary = QStringLiteral("/api/v1/organizations/invitations/summary/");

// One facility whose status is the test's choice, which decides whether the controller goes on to
// ask for invitations.
Json facilities(const char* status) {
    return Json{{"success", true},
                {"data", {{"results", Json::array({Json{{"id", "F1"}, {"name", "Lab"}, {"status", status}}})}, {"count", 1}}}};
}

// The count is independent of the ids, so a short page can stand for a longer list on the server.
Json invitationsPage(std::initializer_list<const char*> ids, qint64 count) {
    Json results = Json::array();
    for (const char* id : ids) results.push_back(Json{{"id", id}, {"email", "a@b.io"}, {"status", "PENDING"}});
    return Json{{"results", results}, {"count", count}};
}

Json invitationsSummary(qint64 total) { return Json{{"data", {{"total", total}, {"pending", 1}, {"expiring_soon", 1}}}}; }

class InvitationsController : public enterprise_test::FacilityRegistryControllerTest<EnterpriseInvitationsController> {
protected:
    // The replies are registered before makeController(), so they are in place for any request.
    // The facility status is in lower case here, which also exercises the case-insensitive check
    // in hasActiveFacilities().
    InvitationsController() : FacilityRegistryControllerTest(kInvitations, kInvitationsSummary) {
        backend.on("GET", kFacilities).reply(200, facilities("active"));
        backend.on("GET", kRoles)
            .reply(200, Json{{"success", true},
                             {"data", {{"results", Json::array({Json{{"id", "R1"}, {"code", "LAB"}}})}, {"count", 1}}}});
        // Two rows with a count of 25 make three pages at the default size of 10; the paging test
        // relies on 3 being the last page.
        backend.on("GET", kInvitations).reply(200, invitationsPage({"i1", "i2"}, 25));
        backend.on("GET", kInvitationsSummary).reply(200, invitationsSummary(25));
        makeController();
        QObject::connect(controller.get(), &EnterpriseInvitationsController::changed, [this] { ++changes; });
    }

    int changes = 0;
};

TEST_F(InvitationsController, FirstLoadReadsFacilitiesRolesPageAndCounts) {
    // The controller reports loading even before load() is called, so a view never starts out
    // looking empty.
    EXPECT_TRUE(controller->isLoading());
    EXPECT_TRUE(controller->isFirstLoad());
    load();
    EXPECT_FALSE(controller->isLoading());
    EXPECT_FALSE(controller->isFirstLoad());
    EXPECT_TRUE(controller->hasActiveFacilities());
    EXPECT_EQ(controller->roles().size(), 1u);
    EXPECT_EQ(controller->invitations().size(), 2u);
    EXPECT_EQ(controller->totalPages(), 3);
    EXPECT_EQ(controller->summary().total, 25);
    // The load emits once at its start and once when the roles arrive, so passing 2 needs at least
    // one more from the refresh.
    EXPECT_GT(changes, 2);
    const auto facilitiesCall = backend.requestsTo(QStringLiteral("GET"), kFacilities);
    ASSERT_EQ(facilitiesCall.size(), 1u);
    EXPECT_EQ(facilitiesCall[0].queryValue(QStringLiteral("page_size")), QStringLiteral("100"));
    EXPECT_EQ(lastListQuery("page"), QStringLiteral("1"));
    EXPECT_EQ(lastListQuery("page_size"), QStringLiteral("10"));
}

// The facility request itself succeeds, so the empty result must come without an error and without
// a request for rows or counts.
TEST_F(InvitationsController, NoActiveFacilitySendsNoInvitationRequest) {
    backend.on("GET", kFacilities).reply(200, facilities("INACTIVE"));
    load();
    EXPECT_FALSE(controller->hasActiveFacilities());
    EXPECT_FALSE(controller->facilitiesError());
    EXPECT_TRUE(controller->invitations().empty());
    EXPECT_TRUE(backend.requestsTo(QStringLiteral("GET"), kInvitations).empty());
    EXPECT_TRUE(backend.requestsTo(QStringLiteral("GET"), kInvitationsSummary).empty());
}

TEST_F(InvitationsController, FacilityFailureShowsAsErrorAndRetryRecovers) {
    backend.on("GET", kFacilities).reply(500, Json{{"detail", "down"}});
    load();
    ASSERT_TRUE(controller->facilitiesError());
    // loadInitialData() copies the facility failure into the page's error, so the two must be
    // equal.
    EXPECT_EQ(controller->errorMessage(), controller->facilitiesError());
    EXPECT_FALSE(controller->isLoading());
    EXPECT_TRUE(backend.requestsTo(QStringLiteral("GET"), kInvitations).empty());
    // The second load must clear both errors before it can show rows.
    backend.on("GET", kFacilities).reply(200, facilities("ACTIVE"));
    load();
    EXPECT_FALSE(controller->errorMessage());
    EXPECT_EQ(controller->invitations().size(), 2u);
}

TEST_F(InvitationsController, ExpiringSoonAgainstTheStatusFilter) {
    load();
    controller->setExpiringSoonFilter();
    settle();
    EXPECT_EQ(controller->statusFilter(), QStringLiteral("PENDING"));
    EXPECT_TRUE(controller->expiringSoonOnly());
    EXPECT_EQ(lastListQuery("expires_within_hours"), QStringLiteral("48"));
    EXPECT_EQ(lastListQuery("status"), QStringLiteral("PENDING"));
    // A facility or search change keeps the 48-hour limit; just a status choice or a full clear
    // drops it.
    controller->setFacilityFilter(QStringLiteral("F1"));
    settle();
    controller->setSearchQuery(QStringLiteral("lab"));
    settle();
    EXPECT_TRUE(controller->expiringSoonOnly());
    EXPECT_EQ(lastListQuery("expires_within_hours"), QStringLiteral("48"));
    // The status is PENDING before and after this call, so the lost hour limit is the sole
    // difference in the query.
    controller->setStatusFilter(QStringLiteral("PENDING"));
    settle();
    EXPECT_FALSE(controller->expiringSoonOnly());
    EXPECT_FALSE(lastListQuery("expires_within_hours"));
    // An empty string must end up as no filter, not as a filter on an empty status.
    controller->setStatusFilter(QString());
    settle();
    EXPECT_FALSE(controller->statusFilter());
    controller->clearFilters();
    settle();
    EXPECT_FALSE(controller->hasFilters());
    EXPECT_TRUE(controller->searchQuery().isEmpty());
}

TEST_F(InvitationsController, PagingBoundsAndPageSize) {
    load();
    const auto listCalls = [this] { return backend.requestsTo(QStringLiteral("GET"), kInvitations).size(); };
    const size_t before = listCalls();
    // With pages 1 to 3, both 0 and 4 are out of range, and 10 is already the page size, so none
    // of the three calls may send a request.
    controller->setPage(0);
    controller->setPage(4);
    controller->setPageSize(10);
    EXPECT_EQ(listCalls(), before);
    EXPECT_FALSE(controller->isLoading());
    controller->setPage(3);
    settle();
    EXPECT_EQ(controller->currentPage(), 3);
    EXPECT_EQ(lastListQuery("page"), QStringLiteral("3"));
    // A new page size goes back from page 3 to page 1, because the old page number no longer
    // points at the same rows.
    controller->setPageSize(20);
    settle();
    EXPECT_EQ(controller->currentPage(), 1);
    EXPECT_EQ(lastListQuery("page_size"), QStringLiteral("20"));
}

TEST_F(InvitationsController, TheSummaryFollowsTheFacilityOnly) {
    load();
    controller->setRoleFilter(QStringLiteral("LAB"));
    settle();
    controller->setSearchQuery(QStringLiteral("x"));
    settle();
    auto summaries = backend.requestsTo(QStringLiteral("GET"), kInvitationsSummary);
    // Role and search must not reach the counts, so each summary request so far has an empty
    // query.
    for (const auto& sent : summaries) EXPECT_TRUE(sent.rawQuery.isEmpty());
    EXPECT_EQ(lastListQuery("role_code"), QStringLiteral("LAB"));
    controller->setFacilityFilter(QStringLiteral("F1"));
    settle();
    summaries = backend.requestsTo(QStringLiteral("GET"), kInvitationsSummary);
    EXPECT_EQ(summaries.back().rawQuery, QStringLiteral("facility=F1"));
}

TEST_F(InvitationsController, OverlappingRefreshesEndOnTheNewestFilter) {
    load();
    // The older search answers last; its page must not win.
    expectTheNewerSearchWins(&EnterpriseInvitationsController::invitations,
                             [](const char* id) { return invitationsPage({id}, 1); });
}

TEST_F(InvitationsController, AnActionReplacesTheSelectionAndAFailureDoesNotReload) {
    load();
    // The audit is a sub-route of the invitation, so its reply is registered for i1 alone.
    const QString audit = kInvitations + QStringLiteral("i1/audit/");
    backend.on("GET", audit).reply(200, Json{{"results", Json::array({Json{{"event_type", "INVITATION_SENT"}}})}});
    runTask(controller->openDrawer(controller->invitations()[0]));
    EXPECT_EQ(controller->auditEvents().size(), 1u);
    EXPECT_FALSE(controller->isAuditLoading());

    backend.on("POST", kInvitations + QStringLiteral("i1/revoke/"))
        .reply(200, Json{{"data", {{"id", "i1"}, {"status", "REVOKED"}}}});
    // Counted after the drawer is open, so the difference below comes from the actions alone.
    const size_t before = backend.requestsTo(QStringLiteral("GET"), kInvitations).size();
    EXPECT_TRUE(runTask(controller->revokeInvitation(QStringLiteral("i1"))));
    // The list reply still says PENDING for i1, so REVOKED can only have come from the action's
    // own answer.
    EXPECT_EQ(controller->selected()->status, QStringLiteral("REVOKED"));
    EXPECT_EQ(backend.requestsTo(QStringLiteral("GET"), kInvitations).size(), before + 1);

    backend.on("POST", kInvitations + QStringLiteral("i2/extend/")).reply(409, Json{{"detail", "not pending"}});
    EXPECT_FALSE(runTask(controller->extendInvitation(QStringLiteral("i2"))));
    EXPECT_TRUE(controller->errorMessage());
    // Still one more than before: the successful revoke reloaded the list and the failed extend
    // did not.
    EXPECT_EQ(backend.requestsTo(QStringLiteral("GET"), kInvitations).size(), before + 1);
    // With no reload after the failure, the last request is the extend call itself, which carries
    // its number of days in the body.
    EXPECT_EQ(backend.lastRequest().json(), (Json{{"days", 7}}));
    EXPECT_EQ(controller->invitations().size(), 2u);  // the page stays

    controller->closeDrawer();
    EXPECT_FALSE(controller->selected());
    EXPECT_TRUE(controller->auditEvents().empty());
}

TEST_F(InvitationsController, ALateAuditAnswerLandsOnlyForTheSelectedInvitation) {
    load();
    // The answer for i1 is delayed so that it arrives after the selection has moved to i2.
    backend.on("GET", kInvitations + QStringLiteral("i1/audit/"))
        .reply(
            testing::ScriptedResponse::json(200, Json{{"results", Json::array({Json{{"event_type", "OLD"}}})}}).withDelay(300));
    backend.on("GET", kInvitations + QStringLiteral("i2/audit/")).reply(200, Json{{"results", Json::array()}});
    // The first task is started but not waited for; the second runs to its end before the first is
    // finished.
    auto first = controller->openDrawer(controller->invitations()[0]);
    runTask(controller->openDrawer(controller->invitations()[1]));
    runTask(std::move(first));
    EXPECT_EQ(controller->selected()->id, QStringLiteral("i2"));
    // The audit of i2 has no events, so a single entry here would mean that the late answer for i1
    // had landed.
    EXPECT_TRUE(controller->auditEvents().empty());
    EXPECT_FALSE(controller->isAuditLoading());
}

}  // namespace
}  // namespace nuvra
