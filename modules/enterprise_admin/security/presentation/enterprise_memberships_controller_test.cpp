/*
 * Runs the memberships controller against a scripted back end and checks both what it asks for and
 * what it keeps. The fixture registers a good reply for each route and records every changed()
 * signal; a test then swaps single replies to bring about a failure or a change. Requests are
 * compared by their query text, which shows that unset filters are left out.
 */
#include "modules/enterprise_admin/security/presentation/enterprise_memberships_controller.h"

#include "modules/enterprise_admin/security/presentation/facility_registry_controller_test_support.h"
#include "modules/enterprise_admin/security/presentation/membership_texts.h"
#include "modules/enterprise_admin/security/presentation/security_routes_test_support.h"
#include "modules/enterprise_admin/security/services/security_service_test_support.h"
#include "modules/facilities/services/facility_service.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using security_routes::kFacilities;
using security_routes::kMemberships;
using security_routes::kRoles;

using testing::runTask;
using testing::waitUntil;

const QString kMembershipsSummary = QStringLiteral("/api/v1/organizations/memberships/summary/");

// The count is given apart from the ids, so a short page can stand for a long list: two rows with
// a count of 25 make three pages of ten.
Json membershipsPage(std::initializer_list<const char*> ids, qint64 count) {
    Json results = Json::array();
    for (const char* id : ids) results.push_back(Json{{"id", id}, {"person_name", "Amal"}, {"status", "ACTIVE"}});
    return Json{{"results", results}, {"count", count}};
}

// The counters sit inside "data", while the page above has its fields at the top level. With a
// total of 25 the parts add up: 20 + 3 + 2.
Json membershipsSummary(qint64 total) {
    return Json{{"data", {{"total", total}, {"active", 20}, {"suspended", 3}, {"inactive", 2}}}};
}

Json roles(Json results) { return Json{{"success", true}, {"data", {{"results", std::move(results)}, {"count", 2}}}}; }

// Prepares the controller without loading it, so a test can replace replies before it calls
// load().
class MembershipsController : public enterprise_test::FacilityRegistryControllerTest<EnterpriseMembershipsController> {
protected:
    MembershipsController() : FacilityRegistryControllerTest(kMemberships, kMembershipsSummary) {
        backend.on("GET", kFacilities)
            .reply(200, Json{{"success", true},
                             {"data", {{"results", Json::array({Json{{"id", "F1"}, {"name", "Lab"}}})}, {"count", 1}}}});
        backend.on("GET", kRoles).reply(200, roles(Json::array({Json{{"id", "R1"}, {"code", "LAB"}, {"name", "Lab"}}})));
        backend.on("GET", kMemberships).reply(200, membershipsPage({"m1", "m2"}, 25));
        backend.on("GET", kMembershipsSummary).reply(200, membershipsSummary(25));
        makeController();
        // Connected before the first load so that its signals are recorded too. Each entry joins
        // the loading flag and the row count at that moment, such as "idle:2".
        QObject::connect(controller.get(), &EnterpriseMembershipsController::changed, [this] {
            events.push_back(
                QStringLiteral("%1:%2").arg(controller->isLoading() ? "loading" : "idle").arg(controller->memberships().size()));
        });
    }

    QStringList events;
};

TEST_F(MembershipsController, FirstLoadNotifiesOnlyAroundTheRefresh) {
    // The controller counts as loading from its creation, before anything has been requested.
    EXPECT_TRUE(controller->isLoading());
    load();
    // Start, refresh start, refresh end: the facility and role loads add nothing.
    EXPECT_EQ(events, (QStringList{"loading:0", "loading:0", "idle:2"}));
    EXPECT_EQ(controller->facilities().size(), 1u);
    EXPECT_EQ(controller->roles().size(), 1u);
    // 25 memberships at 10 to a page need three pages, the last one holding five.
    EXPECT_EQ(controller->totalPages(), 3);
    EXPECT_EQ(controller->summary().total, 25);
    const auto facilitiesCall = backend.requestsTo(QStringLiteral("GET"), kFacilities);
    ASSERT_EQ(facilitiesCall.size(), 1u);
    // The facilities fill a filter list, so they are asked for 100 at a time and not by the
    // table's page size of 10.
    EXPECT_EQ(facilitiesCall[0].queryValue(QStringLiteral("page_size")), QStringLiteral("100"));
    EXPECT_EQ(lists().back().rawQuery, QStringLiteral("page=1&page_size=10"));
}

TEST_F(MembershipsController, FailuresOfTheSideLoadsAreIgnored) {
    // A later reply for a route takes the place of the fixture's, so these loads fail while the
    // list itself still succeeds.
    backend.on("GET", kFacilities).reply(500, Json{{"detail", "down"}});
    backend.on("GET", kRoles).reply(500, Json{{"detail", "down"}});
    backend.on("GET", kMembershipsSummary).reply(500, Json{{"detail", "down"}});
    load();
    EXPECT_FALSE(controller->errorMessage());
    EXPECT_TRUE(controller->facilities().empty());
    EXPECT_TRUE(controller->roles().empty());
    // Failed counters leave the default summary and set no error; only the list's own failure,
    // below, does that.
    EXPECT_EQ(controller->summary(), MembershipSummaryDTO{});
    EXPECT_EQ(controller->memberships().size(), 2u);

    backend.on("GET", kMemberships).reply(500, Json{{"detail", "down"}});
    runTask(controller->refreshData());
    EXPECT_TRUE(controller->errorMessage());
    EXPECT_EQ(controller->memberships().size(), 2u);  // the previous page stays
    // The next good answer clears the error and replaces the rows that were kept through the
    // failure.
    backend.on("GET", kMemberships).reply(200, membershipsPage({"m3"}, 1));
    runTask(controller->refreshData());
    EXPECT_FALSE(controller->errorMessage());
    EXPECT_EQ(controller->memberships().size(), 1u);
}

TEST_F(MembershipsController, TilesToggleAndTheSummaryFollowsOnlyTheFacility) {
    load();
    controller->toggleStatusFilter(QStringLiteral("ACTIVE"));
    settle();
    EXPECT_EQ(controller->statusFilter(), QStringLiteral("ACTIVE"));
    EXPECT_EQ(lastListQuery("status"), QStringLiteral("ACTIVE"));
    // Another tile replaces the filter in one step. Pressing the same tile again, below, removes
    // it, and the status then leaves the query altogether.
    controller->toggleStatusFilter(QStringLiteral("SUSPENDED"));
    settle();
    EXPECT_EQ(controller->statusFilter(), QStringLiteral("SUSPENDED"));
    controller->toggleStatusFilter(QStringLiteral("SUSPENDED"));
    settle();
    EXPECT_FALSE(controller->statusFilter());
    EXPECT_FALSE(lastListQuery("status"));

    controller->setRoleFilter(QStringLiteral("LAB"));
    settle();
    controller->setSearchQuery(QStringLiteral("am"));
    settle();
    EXPECT_EQ(lastListQuery("role"), QStringLiteral("LAB"));
    EXPECT_EQ(lastListQuery("search"), QStringLiteral("am"));
    // Status, role and search have all been used by now, yet no summary request carried a query.
    // Only the facility, set next, adds one.
    for (const auto& sent : backend.requestsTo(QStringLiteral("GET"), kMembershipsSummary)) EXPECT_EQ(sent.rawQuery, QString());
    controller->setFacilityFilter(QStringLiteral("F1"));
    settle();
    EXPECT_EQ(backend.requestsTo(QStringLiteral("GET"), kMembershipsSummary).back().rawQuery, QStringLiteral("facility=F1"));

    controller->clearFilters();
    settle();
    EXPECT_FALSE(controller->hasFilters());
    EXPECT_EQ(lists().back().rawQuery, QStringLiteral("page=1&page_size=10"));
}

TEST_F(MembershipsController, PagingIgnoresOutOfRangeAndUnchangedValues) {
    load();
    const size_t loaded = lists().size();
    // With 25 rows there are pages 1 to 3, so 0 and 4 are out of range; a page size of 0 is
    // refused and 10 is the current one. None of the four may send a request.
    controller->setPage(0);
    controller->setPage(4);
    controller->setPageSize(0);
    controller->setPageSize(10);
    EXPECT_EQ(lists().size(), loaded);
    controller->setPage(3);
    settle();
    EXPECT_EQ(lastListQuery("page"), QStringLiteral("3"));
    controller->setPageSize(50);
    settle();
    // A new page size goes back to page 1, since page 3 need not exist with 50 rows to a page.
    EXPECT_EQ(lastListQuery("page"), QStringLiteral("1"));
    EXPECT_EQ(lastListQuery("page_size"), QStringLiteral("50"));
    // Just the two valid changes reached the server. This would also catch a late request from the
    // four ignored calls.
    EXPECT_EQ(lists().size(), loaded + 2);
}

TEST_F(MembershipsController, OverlappingRefreshesEndOnTheNewest) {
    load();
    // Each answer holds a single row with its own id, so the rows left at the end tell which
    // search won.
    expectTheNewerSearchWins(&EnterpriseMembershipsController::memberships,
                             [](const char* id) { return membershipsPage({id}, 1); });
}

TEST_F(MembershipsController, AChangeReplacesTheSelectionThenRefreshes) {
    load();
    backend.on("GET", kMemberships + QStringLiteral("m1/audit/"))
        .reply(200, Json{{"results", Json::array({Json{{"event_type", "MEMBERSHIP_STATUS_CHANGED"}}})}});
    runTask(controller->openDrawer(controller->memberships()[0]));
    EXPECT_EQ(controller->auditEvents().size(), 1u);
    EXPECT_FALSE(controller->isAuditLoading());

    backend.on("POST", kMemberships + QStringLiteral("m1/change-status/"))
        .reply(200, Json{{"data", {{"id", "m1"}, {"status", "SUSPENDED"}}}});
    const size_t before = lists().size();
    events.clear();
    EXPECT_TRUE(runTask(controller->changeStatus(QStringLiteral("m1"), QStringLiteral("SUSPENDED"))));
    // The new status can come only from the reply to the change, because the list reply still
    // gives m1 as ACTIVE.
    EXPECT_EQ(controller->selected()->status, QStringLiteral("SUSPENDED"));
    EXPECT_EQ(backend.requestsTo(QStringLiteral("POST"), kMemberships + QStringLiteral("m1/change-status/")).back().json(),
              (Json{{"status", "SUSPENDED"}}));
    EXPECT_EQ(lists().size(), before + 1);
    // The first signal reports the replaced selection, the other two the refresh around it. The
    // rows stay in place while it loads.
    EXPECT_EQ(events, (QStringList{"idle:2", "loading:2", "idle:2"}));

    // A refused change returns false and sets the error, but starts no refresh and leaves the
    // selection on m1.
    backend.on("POST", kMemberships + QStringLiteral("m2/change-status/")).reply(409, Json{{"message", "no"}});
    EXPECT_FALSE(runTask(controller->changeStatus(QStringLiteral("m2"), QStringLiteral("ACTIVE"))));
    EXPECT_TRUE(controller->errorMessage());
    EXPECT_EQ(lists().size(), before + 1);
    EXPECT_EQ(controller->selected()->id, QStringLiteral("m1"));

    backend.on("GET", kMemberships + QStringLiteral("m2/audit/")).reply(500, Json{{"detail", "down"}});
    runTask(controller->openDrawer(controller->memberships()[1]));
    // The one event loaded for m1 must not remain under m2 when m2's own audit cannot be read.
    EXPECT_TRUE(controller->auditEvents().empty());
    EXPECT_FALSE(controller->isAuditLoading());
    controller->closeDrawer();
    EXPECT_FALSE(controller->selected());
}

// The fixed choices are the empty code and four roles. The catalogue then adds LAB and AUDIT in
// its own order, while its STAFF is dropped as a repeat, which makes seven.
TEST(MembershipRoleOptions, FixedCodesComeFirstAndAreNotRepeated) {
    std::vector<EnterpriseRoleDTO> catalogue(3);
    catalogue[0].code = QStringLiteral("LAB");
    catalogue[0].name = QStringLiteral("Laboratory");
    catalogue[1].code = QStringLiteral("STAFF");
    catalogue[1].name = QStringLiteral("Staff again");
    catalogue[2].code = QStringLiteral("AUDIT");
    catalogue[2].name = QStringLiteral("Auditor");
    QStringList codes;
    QStringList labels;
    for (const auto& option : membership_texts::roleOptions(catalogue)) {
        codes << option.code;
        labels << option.label;
    }
    EXPECT_EQ(codes, (QStringList{"", "OWNER", "ADMIN", "STAFF", "VIEWER", "LAB", "AUDIT"}));
    EXPECT_EQ(labels.mid(5), (QStringList{"Laboratory (LAB)", "Auditor (AUDIT)"}));
    // An empty catalogue still leaves the five fixed choices, so the role filter works when the
    // roles cannot be loaded.
    EXPECT_EQ(membership_texts::roleOptions({}).size(), 5u);
}

}  // namespace
}  // namespace nuvra
