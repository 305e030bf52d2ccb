/*
 * Runs the controller against a scripted HTTP backend and checks both its visible state and the
 * requests it sent. The fixture registers a good page and summary reply, builds the controller and
 * counts its changed() signals. Tests replace single replies to bring about failures, delays and
 * overlaps, then either run a task to its end or wait for the signal that closes a background
 * reload. Most begin with a load, because page bounds and rows come from the first reply.
 */
#include "modules/enterprise_admin/security/presentation/enterprise_roles_controller.h"

#include "modules/enterprise_admin/security/presentation/security_routes_test_support.h"
#include "modules/enterprise_admin/security/services/security_service_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using security_routes::kRoles;

using testing::runTask;
using testing::waitUntil;

const QString kRolesSummary = QStringLiteral("/api/v1/organizations/security-roles/summary/");

// Each id also serves as code and name. The count and page total are independent of the rows
// given, so two rows can pose as the first page of 25.
Json rolesPage(std::initializer_list<const char*> ids, qint64 count, qint64 pages) {
    Json results = Json::array();
    for (const char* id : ids) results.push_back(Json{{"id", id}, {"code", id}, {"name", id}});
    return Json{{"success", true}, {"data", {{"results", results}, {"count", count}, {"total_pages", pages}}}};
}

// Derives the other counts from the total: 25 gives 23 custom and 24 active, with system and
// protected fixed at 2.
Json rolesSummary(qint64 total) {
    return Json{{"success", true},
                {"data", {{"total", total}, {"system", 2}, {"custom", total - 2}, {"active", total - 1}, {"protected", 2}}}};
}

EnterpriseRoleDTO role(const char* id) {
    EnterpriseRoleDTO r;
    r.id = QString::fromLatin1(id);
    r.code = r.id;
    return r;
}

class RolesController : public enterprise_test::SecurityServiceTest {
protected:
    RolesController() {
        const QUrl base = backend.baseUrl();
        backend.on("GET", kRoles).reply(200, rolesPage({"r1", "r2"}, 25, 3));
        backend.on("GET", kRolesSummary).reply(200, rolesSummary(25));
        // Passing the fixture's service keeps the controller off the facade's. Construction sends
        // no request, so a test can still see the state before loading.
        controller = std::make_unique<EnterpriseRolesController>(service.get());
        QObject::connect(controller.get(), &EnterpriseRolesController::changed, [this] { ++changes; });
    }

    void load() { runTask(controller->loadInitialData()); }
    // Counts page requests only; those for the summary go to another path.
    size_t listCalls() const { return backend.requestsTo(QStringLiteral("GET"), kRoles).size(); }
    // Runs a setter and waits for the reload it started to end.
    void settle(const std::function<void()>& act) {
        // Setters do not emit changed() themselves; the signal comes when their refresh ends. The
        // action must therefore start a refresh, or the wait runs out after five seconds.
        const int before = changes;
        act();
        ASSERT_TRUE(waitUntil([&] { return changes > before; }, std::chrono::seconds(5)));
    }
    // Empty when the latest page request lacked the parameter, and also when no page was requested
    // at all.
    std::optional<QString> lastQuery(const char* name) const {
        const auto sent = backend.requestsTo(QStringLiteral("GET"), kRoles);
        return sent.empty() ? std::nullopt : sent.back().queryValue(QString::fromLatin1(name));
    }

    std::unique_ptr<EnterpriseRolesController> controller;
    int changes = 0;
};

TEST_F(RolesController, FirstLoadReadsThePageThenTheSummary) {
    EXPECT_TRUE(controller->isLoading());
    load();
    EXPECT_FALSE(controller->isLoading());
    EXPECT_FALSE(controller->error());
    ASSERT_EQ(controller->roles().size(), 2u);
    EXPECT_EQ(controller->totalCount(), 25);
    EXPECT_EQ(controller->totalPages(), 3);
    EXPECT_EQ(controller->summary().total, 25);
    EXPECT_EQ(controller->summary().protectedCount, 2);
    const auto& log = backend.requests();
    ASSERT_GE(log.size(), 2u);
    // The log order shows that the page is requested before the summary.
    EXPECT_EQ(log[0].path, kRoles);
    EXPECT_EQ(log[1].path, kRolesSummary);
    EXPECT_EQ(lastQuery("page"), QStringLiteral("1"));
    EXPECT_EQ(lastQuery("page_size"), QStringLiteral("10"));
    EXPECT_FALSE(lastQuery("search"));
    EXPECT_FALSE(lastQuery("is_system"));
    EXPECT_FALSE(lastQuery("status"));
}

TEST_F(RolesController, SettersGoBackToPageOneAndSendTheirFilters) {
    load();
    struct Case {
        const char* what;
        std::function<void(EnterpriseRolesController&)> act;
        const char* query;
        std::optional<QString> sent;
    };
    // The rows run in order on one controller, so filters pile up until a later row removes them:
    // the empty search undoes the first row, and the clear row drops the system and status
    // filters. That is why no filter is left at the end.
    const std::vector<Case> cases = {
        {"search", [](auto& c) { c.setSearchQuery(QStringLiteral("lab")); }, "search", QStringLiteral("lab")},
        {"empty search", [](auto& c) { c.setSearchQuery(QString()); }, "search", std::nullopt},
        {"system", [](auto& c) { c.setIsSystemFilter(true); }, "is_system", QStringLiteral("true")},
        {"custom", [](auto& c) { c.setIsSystemFilter(false); }, "is_system", QStringLiteral("false")},
        {"active", [](auto& c) { c.setIsActiveFilter(true); }, "status", QStringLiteral("ACTIVE")},
        {"inactive", [](auto& c) { c.setIsActiveFilter(false); }, "status", QStringLiteral("INACTIVE")},
        {"clear", [](auto& c) { c.clearFilters(); }, "status", std::nullopt},
        {"page size", [](auto& c) { c.setPageSize(20); }, "page_size", QStringLiteral("20")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Starting from page 3 makes the return to page 1 visible. The scripted reply reports 3
        // pages for every query, so this move is accepted each time.
        settle([&] { controller->setPage(3); });
        ASSERT_EQ(controller->currentPage(), 3);
        settle([&] {
            row.act(*controller);
            // Checked inside the action because the page is reset at once, before the reply
            // arrives.
            EXPECT_EQ(controller->currentPage(), 1);
        });
        EXPECT_EQ(lastQuery("page"), QStringLiteral("1"));
        EXPECT_EQ(lastQuery(row.query), row.sent);
    }
    EXPECT_FALSE(controller->hasFilters());
}

TEST_F(RolesController, PageOutsideItsBoundsAndTheSameSizeSendNothing) {
    load();
    const size_t before = listCalls();
    // The loaded reply has 3 pages, so these values lie just below, further below and just above
    // the valid range.
    for (qint64 page : {qint64(0), qint64(-1), qint64(4)}) controller->setPage(page);
    // 10 is the size the controller starts with, so this changes nothing.
    controller->setPageSize(10);
    QCoreApplication::processEvents();
    EXPECT_EQ(listCalls(), before);
    EXPECT_EQ(controller->currentPage(), 1);
    settle([&] { controller->setPage(3); });
    EXPECT_EQ(lastQuery("page"), QStringLiteral("3"));
}

TEST_F(RolesController, ErrorStaysOnlyUntilTheNextGoodLoadAndKeepsTheRows) {
    load();
    // Only the summary fails; the page request before it still succeeds and its rows are stored.
    backend.on("GET", kRolesSummary).reply(500, Json{{"detail", "summary down"}});
    runTask(controller->refreshData());
    ASSERT_TRUE(controller->error());
    EXPECT_EQ(controller->roles().size(), 2u);  // the new rows stay
    backend.on("GET", kRolesSummary).reply(200, rolesSummary(25));
    runTask(controller->refreshData());
    EXPECT_FALSE(controller->error());
}

TEST_F(RolesController, OnlyTheNewestOfOverlappingReloadsIsApplied) {
    load();
    backend.on("GET", kRoles).delay(300).reply(200, rolesPage({"old"}, 1, 1));
    auto slow = controller->refreshData();
    // The load sent the first page request and the slow refresh the second. Waiting for it to
    // arrive ensures that it meets the delayed reply before the next line replaces that reply.
    ASSERT_TRUE(waitUntil([&] { return listCalls() == 2; }, std::chrono::seconds(5)));
    backend.on("GET", kRoles).reply(200, rolesPage({"new"}, 1, 1));
    runTask(controller->refreshData());
    // The slow refresh holds number 2 while the newest is 3, so its late answer is dropped.
    // Running it to the end proves that it does not overwrite the newer row.
    runTask(std::move(slow));
    ASSERT_EQ(controller->roles().size(), 1u);
    EXPECT_EQ(controller->roles()[0].id, QStringLiteral("new"));
}

TEST_F(RolesController, DrawerLoadsTheAuditAndDropsAStaleAnswer) {
    load();
    // The delay keeps the first role's audit pending while the second drawer opens and finishes.
    backend.on("GET", kRoles + QStringLiteral("r1/audit/"))
        .delay(300)
        .reply(200, Json{{"results", Json::array({Json{{"event_type", "OLD"}}})}});
    backend.on("GET", kRoles + QStringLiteral("r2/audit/"))
        .reply(200, Json{{"results", Json::array({Json{{"event_type", "ROLE_CREATED"}, {"payload", {{"code", "r2"}}}}})}});
    auto first = controller->openDrawer(role("r1"));
    // True before the task is awaited, since opening the drawer marks the audit as loading right
    // away.
    EXPECT_TRUE(controller->isAuditLoading());
    runTask(controller->openDrawer(role("r2")));
    // Letting the late answer arrive makes the checks below meaningful: the second role and its
    // single event must survive it.
    runTask(std::move(first));
    ASSERT_EQ(controller->selected()->id, QStringLiteral("r2"));
    ASSERT_EQ(controller->auditEvents().size(), 1u);
    EXPECT_EQ(controller->auditEvents()[0].eventType, QStringLiteral("ROLE_CREATED"));
    EXPECT_FALSE(controller->isAuditLoading());
}

TEST_F(RolesController, FailedAuditLeavesTheHistoryEmpty) {
    load();
    backend.on("GET", kRoles + QStringLiteral("r1/audit/")).reply(500, Json{{"detail", "down"}});
    runTask(controller->openDrawer(role("r1")));
    EXPECT_TRUE(controller->auditEvents().empty());
    EXPECT_FALSE(controller->isAuditLoading());
    // An audit failure stays within the drawer and does not reach the page's error.
    EXPECT_FALSE(controller->error());
    controller->closeDrawer();
    EXPECT_FALSE(controller->selected());
}

TEST_F(RolesController, DeletingTheShownRoleClosesTheDrawerAnotherLeavesItOpen) {
    load();
    backend.on("GET", kRoles + QStringLiteral("r1/audit/")).reply(200, Json{{"results", Json::array()}});
    backend.on("DELETE", kRoles + QStringLiteral("r2/")).replyEmpty(204);
    backend.on("DELETE", kRoles + QStringLiteral("r1/")).replyEmpty(204);
    runTask(controller->openDrawer(role("r1")));
    EXPECT_TRUE(runTask(controller->deleteSecurityRole(QStringLiteral("r2"))));
    // The drawer shows r1, so deleting r2 must leave it open.
    EXPECT_TRUE(controller->selected());
    // Taken after the first deletion's refresh, so the later comparison sees only requests caused
    // by the second.
    const size_t before = listCalls();
    EXPECT_TRUE(runTask(controller->deleteSecurityRole(QStringLiteral("r1"))));
    EXPECT_FALSE(controller->selected());
    EXPECT_GT(listCalls(), before);
}

TEST_F(RolesController, FailedDeleteKeepsRowsAndDrawerAndTellsWhy) {
    load();
    backend.on("GET", kRoles + QStringLiteral("r1/audit/")).reply(200, Json{{"results", Json::array()}});
    backend.on("DELETE", kRoles + QStringLiteral("r1/"))
        .reply(409, Json{{"code", "ROLE_IN_USE"}, {"error", "The role is still assigned to users."}});
    runTask(controller->openDrawer(role("r1")));
    const size_t before = listCalls();
    EXPECT_FALSE(runTask(controller->deleteSecurityRole(QStringLiteral("r1"))));
    ASSERT_TRUE(controller->error());
    // The text from the reply's error field must reach the user, not just the fact that the
    // deletion failed.
    EXPECT_TRUE(controller->error()->contains(QStringLiteral("still assigned"))) << controller->error()->toStdString();
    EXPECT_TRUE(controller->selected());
    EXPECT_EQ(controller->roles().size(), 2u);
    // A failed deletion returns before the refresh, so no further page request is sent.
    EXPECT_EQ(listCalls(), before);
}

}  // namespace
}  // namespace nuvra
