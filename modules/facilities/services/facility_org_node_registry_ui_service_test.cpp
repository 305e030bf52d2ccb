/*
 * Runs the registry service against a scripted HTTP backend and checks both the requests it sends
 * and the state it ends up with. The service starts two loads in its constructor, so a typical
 * test first waits for them to finish, then clears or notes the request record and acts. Tasks the
 * service returns are run to their end with runTask; loads it starts by itself are awaited by
 * polling. Delayed answers are used to make loads overlap in a known order.
 */
#include "modules/facilities/services/facility_org_node_registry_ui_service.h"

#include "modules/facilities/infrastructure/facility_test_answers.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using facility_test::envelope;
using facility_test::kNodeRegistry;

using testing::runTask;
using testing::waitUntil;

const QString kTree = kNodeRegistry + QStringLiteral("tree/");

// Reports page 1 whatever page was asked for. That does no harm here, because the service takes
// its current page from its filter and not from the answer.
Json page(Json results, int count, int totalPages = 1) {
    return envelope(
        {{"results", std::move(results)}, {"count", count}, {"page", 1}, {"page_size", 20}, {"total_pages", totalPages}});
}

class OrgNodeService : public ::testing::Test {
protected:
    // Default answers for both loads: one registry unit, and a tree with a root a, its child b,
    // and c with an empty parent id. Tests that need something else script the same route again.
    void SetUp() override {
        backend.start();
        backend.on("GET", kNodeRegistry).reply(200, page({{{"id", "u1"}, {"name", "Quality"}}}, 1));
        backend.on("GET", kTree)
            .reply(200,
                   envelope({{"facility_id", "f1"},
                             {"nodes", {{{"id", "a"}}, {{"id", "b"}, {"parent_id", "a"}}, {{"id", "c"}, {"parent_id", ""}}}}}));
    }

    // With a facility given, both loads are already under way when this returns.
    std::unique_ptr<FacilityOrgNodeRegistryUiService> make(const QString& facility) {
        return std::make_unique<FacilityOrgNodeRegistryUiService>(FacilityOrgNodeApiClient(testing::clientOn(backend.baseUrl())),
                                                                  facility);
    }
    // Also true of a service that has sent nothing, so on its own it does not prove that a load
    // took place.
    static bool idle(const FacilityOrgNodeRegistryUiService& s) { return !s.isLoading(); }

    testing::TestBackend backend;
};

TEST_F(OrgNodeService, AnEmptyFacilitySendsNothingUntilOneIsSet) {
    auto service = make(QString());
    QSignalSpy spy(service.get(), &FacilityOrgNodeRegistryUiService::changed);
    // Gives a request that was started by mistake the chance to go out; without it the zero count
    // below would prove less.
    QCoreApplication::processEvents();
    runTask(service->loadNodes());
    runTask(service->loadTree());
    EXPECT_EQ(backend.requestCount(), 0);
    // The loads leave before beginLoad, so not even a loading signal is emitted.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(service->registry().totalPages, 0);
    // The constructor keeps the facility out of the stored filter.
    EXPECT_EQ(service->filter(), FacilityOrgNodeFilterDTO{});

    service->setFacility(QStringLiteral("f1"));
    // One request for the tree and one for the registry.
    ASSERT_TRUE(waitUntil([&] { return backend.requestCount() == 2 && idle(*service); }));
    EXPECT_EQ(backend.requestsTo("GET", kTree).front().rawQuery, QStringLiteral("facility_id=f1"));
    // Compares the whole query, so an extra condition would fail as well as a missing one.
    EXPECT_EQ(backend.requestsTo("GET", kNodeRegistry).front().rawQuery, QStringLiteral("page=1&page_size=20&facility_id=f1"));
    EXPECT_EQ(service->registry().items.size(), 1u);
    ASSERT_EQ(service->treeNodes().size(), 3u);
    // Only units without a parent id are expanded; an empty parent id counts as a parent.
    EXPECT_EQ(service->expandedIds(), QSet<QString>{QStringLiteral("a")});

    const int before = spy.count();
    service->setFacility(QStringLiteral("f1"));
    // The counts are read only after pending events have run, so a delayed load or signal would
    // show.
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), before);
    EXPECT_EQ(backend.requestCount(), 2);
}

TEST_F(OrgNodeService, AFacilityChangeGoesBackToPageOneAndClearsTheSelection) {
    auto service = make(QStringLiteral("f1"));
    ASSERT_TRUE(waitUntil([&] { return backend.requestCount() == 2 && idle(*service); }));
    service->selectNode(service->treeNodes().front());
    ASSERT_TRUE(service->selectedNode());
    // The page changes through the filter's copy; the registry is read with it.
    backend.clearRequests();
    // Adds one registry request to the cleared record. Together with the one setFacility starts,
    // that makes the two awaited below.
    runTask(service->loadNodes());

    service->setFacility(QStringLiteral("f2"));
    // Read straight after the call, with no events run in between: the reset must be complete when
    // setFacility returns. Once the new tree arrives, its root is put back among the expanded ids.
    EXPECT_FALSE(service->selectedNode());
    EXPECT_TRUE(service->expandedIds().isEmpty());
    EXPECT_EQ(service->filter().page, 1);
    EXPECT_EQ(service->filter().facilityId, "f2");
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", kNodeRegistry).size() == 2 && idle(*service); }));
    EXPECT_EQ(backend.requestsTo("GET", kNodeRegistry).back().rawQuery, QStringLiteral("page=1&page_size=20&facility_id=f2"));
}

TEST_F(OrgNodeService, SelectionNotifiesEveryTime) {
    auto service = make(QStringLiteral("f1"));
    // Loading must be over before the spy is attached, since the signals of a running load would
    // add to the three counted below.
    ASSERT_TRUE(waitUntil([&] { return idle(*service) && service->treeNodes().size() == 3; }));
    QSignalSpy spy(service.get(), &FacilityOrgNodeRegistryUiService::changed);
    const FacilityOrgNodeDTO unit = service->treeNodes()[1];
    service->selectNode(unit);
    service->selectNode(unit);
    service->selectNode(std::nullopt);
    // The repeated selection and the clearing count too, one signal each.
    EXPECT_EQ(spy.count(), 3);
    EXPECT_FALSE(service->selectedNode());
}

TEST_F(OrgNodeService, FailuresKeepTheDataAndAWrongKindFailsTheWholeRead) {
    auto service = make(QStringLiteral("f1"));
    ASSERT_TRUE(waitUntil([&] { return idle(*service) && service->treeNodes().size() == 3; }));
    // A 200 answer whose id is a number, not text. One such unit fails the whole read, so no
    // partial tree replaces the old one.
    backend.on("GET", kTree).reply(200, envelope({{"facility_id", "f1"}, {"nodes", {{{"id", 5}}}}}));
    backend.on("GET", kNodeRegistry).reply(500, Json{{"detail", "down"}});
    runTask(service->loadTree());
    EXPECT_TRUE(service->errorMessage());
    EXPECT_EQ(service->treeNodes().size(), 3u);
    // Starting this load clears the tree's error, so the text checked next can only come from the
    // registry's failure.
    runTask(service->loadNodes());
    ASSERT_TRUE(service->errorMessage());
    // The unit from the first load is still there after the 500.
    EXPECT_EQ(service->registry().items.size(), 1u);
    // Failed loads lower the running count as well.
    EXPECT_FALSE(service->isLoading());
}

TEST_F(OrgNodeService, OverlappingLoadsKeepTheNewestAnswerAndCountWhatRuns) {
    auto service = make(QStringLiteral("f1"));
    ASSERT_TRUE(waitUntil([&] { return idle(*service) && service->treeNodes().size() == 3; }));
    auto answer = [](Json data, int delayMs) { return testing::ScriptedResponse::json(200, std::move(data)).withDelay(delayMs); };
    // The first request is answered after 400 ms with "old", the second at once with "new", so the
    // answers arrive in reverse order.
    backend.on("GET", kNodeRegistry)
        .replySequence({answer(page({{{"id", "old"}}}, 1), 400), answer(page({{{"id", "new"}}}, 1), 0)});
    auto first = service->loadNodes();
    // The constructor's load was the first request and this is the second. Waiting until the
    // backend has it makes sure that it takes the slow answer.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kNodeRegistry, 2));
    // A tree load ends while the registry load still runs: still loading.
    runTask(service->loadTree());
    // The tree's load took the count from 2 to 1, not to 0.
    EXPECT_TRUE(service->isLoading());
    runTask(service->loadNodes());
    // The slow answer arrives here, after the newer one, and must be ignored.
    runTask(std::move(first));
    // The ignored load still lowered the count.
    EXPECT_FALSE(service->isLoading());
    ASSERT_EQ(service->registry().items.size(), 1u);
    EXPECT_EQ(service->registry().items[0].id, "new");

    // A late tree answer for a facility no longer selected is dropped.
    backend.on("GET", kTree)
        .replySequence({answer(envelope({{"facility_id", "f1"}, {"nodes", Json::array()}}), 400),
                        answer(envelope({{"facility_id", "f2"}, {"nodes", {{{"id", "z"}}}}}), 0)});
    auto late = service->loadTree();
    // Third tree request: the constructor's, the one run above, and this one. It has to reach the
    // backend before the facility changes, or the two answers would be swapped.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kTree, 3));
    service->setFacility(QStringLiteral("f2"));
    runTask(std::move(late));
    ASSERT_TRUE(waitUntil([&] { return idle(*service); }));
    // The late answer for f1 holds no units, so a size of 0 here would mean that it had been kept.
    ASSERT_EQ(service->treeNodes().size(), 1u);
    EXPECT_EQ(service->treeNodes()[0].id, "z");
}

// Uses the client directly. False must be sent as a condition of its own, while no value leaves
// the parameter out: mixing the two up would hide the active units from a plain listing.
TEST_F(OrgNodeService, TheActivityFilterReachesBothRequests) {
    FacilityOrgNodeApiClient client(testing::clientOn(backend.baseUrl()));
    FacilityOrgNodeFilterDTO filter;
    filter.facilityId = "f1";
    filter.isActive = false;
    runTask(client.getNodesRegistry(filter));
    EXPECT_EQ(backend.lastRequest().queryValue("is_active"), "false");
    runTask(client.getFacilityTree(QStringLiteral("f1"), false));
    EXPECT_EQ(backend.lastRequest().rawQuery, QStringLiteral("facility_id=f1&is_active=false"));
    runTask(client.getFacilityTree(QStringLiteral("f1"), std::nullopt));
    EXPECT_FALSE(backend.lastRequest().queryValue("is_active"));
}

// The registry queries after the first one, as sent.
QStringList registryQueries(const testing::TestBackend& backend, size_t skip) {
    QStringList out;
    const auto requests = backend.requestsTo("GET", kNodeRegistry);
    for (size_t i = skip; i < requests.size(); ++i) out << requests[i].rawQuery;
    return out;
}

TEST_F(OrgNodeService, SettersNarrowTheQueryAndGoBackToPageOne) {
    // 41 units at 20 a page make 3 pages. Scripted before the service exists, because setPage
    // takes its upper bound from the loaded answer.
    backend.on("GET", kNodeRegistry).reply(200, page({{{"id", "u1"}, {"name", "Quality"}}}, 41, 3));
    auto service = make(QStringLiteral("f1"));
    ASSERT_TRUE(waitUntil([&] { return backend.requestCount() == 2 && idle(*service); }));
    const QString base = QStringLiteral("page_size=20&facility_id=f1");

    // Two changes with no wait between them: both requests go out, in order. The second must drop
    // node_type from the query, not repeat SECTION.
    service->setNodeTypeFilter(QStringLiteral("SECTION"));
    service->setNodeTypeFilter(std::nullopt);
    // Skips the registry request made by the constructor.
    ASSERT_TRUE(waitUntil([&] { return registryQueries(backend, 1).size() == 2 && idle(*service); }));
    EXPECT_EQ(registryQueries(backend, 1), (QStringList{"page=1&" + base + "&node_type=SECTION", "page=1&" + base}));
    EXPECT_FALSE(service->filter().nodeType);

    // The switch: on asks for active units (tree too), off asks for all again.
    backend.clearRequests();
    service->setActiveFilter(true);
    // The active condition concerns both views, so one call sends two requests.
    ASSERT_TRUE(waitUntil([&] { return backend.requestCount() == 2 && idle(*service); }));
    EXPECT_EQ(registryQueries(backend, 0), QStringList{"page=1&" + base + "&is_active=true"});
    EXPECT_EQ(backend.requestsTo("GET", kTree).back().rawQuery, QStringLiteral("facility_id=f1&is_active=true"));
    service->setActiveFilter(std::nullopt);
    // The record was not cleared, so the count goes on from 2 to 4, and the query check below
    // skips the first registry request.
    ASSERT_TRUE(waitUntil([&] { return backend.requestCount() == 4 && idle(*service); }));
    EXPECT_EQ(registryQueries(backend, 1), QStringList{"page=1&" + base});
    EXPECT_EQ(backend.requestsTo("GET", kTree).back().rawQuery, QStringLiteral("facility_id=f1"));

    // Three keystrokes, three loads, each trimmed and on page 1.
    backend.clearRequests();
    // Moves off page 1, so that the searches below can show that they return to it.
    service->setPage(2);
    ASSERT_TRUE(waitUntil([&] { return backend.requestCount() == 1 && idle(*service); }));
    // The last two trim to the same text and still load twice: the service does not compare a
    // search with the one before.
    for (const char* typed : {" q", " qa", " qa "}) service->setSearchQuery(QString::fromLatin1(typed));
    ASSERT_TRUE(waitUntil([&] { return backend.requestCount() == 4 && idle(*service); }));
    EXPECT_EQ(registryQueries(backend, 0), (QStringList{"page=2&" + base, "page=1&" + base + "&search=q",
                                                        "page=1&" + base + "&search=qa", "page=1&" + base + "&search=qa"}));

    // Pages outside 1..total pages, the current page and the current view load nothing.
    backend.clearRequests();
    // The search went back to page 1, so this is the current page. Of the other two, 0 is too low
    // and 4 is past the 3 known pages.
    service->setPage(1);
    service->setPage(0);
    service->setPage(4);
    // The service starts in tree mode, so this is no change.
    service->setViewMode(FacilityOrgNodeViewMode::tree);
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.requestCount(), 0);
    // Each view loads only its own data: the registry for the table, the tree for the tree view.
    service->setViewMode(FacilityOrgNodeViewMode::table);
    ASSERT_TRUE(waitUntil([&] { return backend.requestCount() == 1 && idle(*service); }));
    EXPECT_EQ(backend.requests().front().path, kNodeRegistry);
    service->setViewMode(FacilityOrgNodeViewMode::tree);
    ASSERT_TRUE(waitUntil([&] { return backend.requestCount() == 2 && idle(*service); }));
    EXPECT_EQ(backend.requests().back().path, kTree);
}

TEST_F(OrgNodeService, WritesSendTheirBodiesThenReloadTreeAndRegistry) {
    const Json unit{{"id", "u1"}, {"code", "QA"}, {"name", "Quality 2"}, {"parent_id", "a"}};
    backend.on("POST", kNodeRegistry).reply(201, envelope(unit));
    backend.on("PATCH", kNodeRegistry + "u1/").reply(200, envelope(unit));
    backend.on("POST", kNodeRegistry + "u1/move/").reply(200, envelope(unit));
    backend.on("DELETE", kNodeRegistry + "u1/").replyEmpty(204);
    auto service = make(QStringLiteral("f1"));
    ASSERT_TRUE(waitUntil([&] { return backend.requestCount() == 2 && idle(*service); }));
    // Selects u1, the unit that the update, move and delete below act on.
    service->selectNode(service->registry().items.front());

    struct Case {
        const char* what;
        std::function<QCoro::Task<bool>()> write;
        QString method, path;
        Json body;
    };
    // The cases run in order on one service, so the delete has to stay last. The expected bodies
    // fix what is sent: texts are trimmed, a blank description is left out of a create, metadata
    // goes as an empty object, and a move to the top sends new_parent_id as null instead of
    // omitting it.
    const std::vector<Case> cases = {
        {"create",
         [&] {
             return service->createNode(
                 {.facilityId = "f1", .nodeType = "UNIT", .code = " QA ", .name = " Q ", .parentId = "a", .description = "  "});
         },
         "POST", kNodeRegistry,
         Json{{"facility_id", "f1"},
              {"node_type", "UNIT"},
              {"code", "QA"},
              {"name", "Q"},
              {"parent_id", "a"},
              {"metadata", Json::object()}}},
        {"update",
         [&] {
             return service->updateNode("u1", {" Quality 2 ", " Notes "});
         },
         "PATCH", kNodeRegistry + "u1/", Json{{"name", "Quality 2"}, {"description", "Notes"}}},
        {"move to the top", [&] { return service->moveNode("u1", std::nullopt); }, "POST", kNodeRegistry + "u1/move/",
         Json{{"new_parent_id", nullptr}}},
        {"delete", [&] { return service->deleteNode("u1"); }, "DELETE", kNodeRegistry + "u1/", Json()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend.clearRequests();
        // The task ends only after both reloads, so the requests can be counted without a further
        // wait.
        EXPECT_TRUE(runTask(c.write()));
        // The write itself, then the tree, then the registry.
        ASSERT_EQ(backend.requestCount(), 3);
        const auto& sent = backend.requests()[0];
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.path, c.path);
        // An empty body is compared as a null Json, which is how the table describes the delete.
        EXPECT_EQ(sent.body.isEmpty() ? Json() : Json::parse(sent.body.toStdString()), c.body);
        EXPECT_EQ(backend.requests()[1].path, kTree);
        EXPECT_EQ(backend.requests()[2].path, kNodeRegistry);
        EXPECT_FALSE(service->isLoading());
    }
    // The edit and the move put the answer in the selection; the delete clears it.
    EXPECT_FALSE(service->selectedNode());
}

TEST_F(OrgNodeService, ARefusedWriteKeepsTheSelectionAndReloadsNothing) {
    // The backend refuses with a 409, which reaches the service as an exception from the client.
    backend.on("DELETE", kNodeRegistry + "u1/")
        .reply(409, Json{{"success", false}, {"code", "NODE_HAS_CHILDREN"}, {"message", "Move its units first."}});
    backend.on("PATCH", kNodeRegistry + "u1/").reply(200, envelope({{"id", "u1"}, {"name", "Renamed"}}));
    auto service = make(QStringLiteral("f1"));
    ASSERT_TRUE(waitUntil([&] { return backend.requestCount() == 2 && idle(*service); }));
    service->selectNode(service->registry().items.front());
    backend.clearRequests();
    EXPECT_FALSE(runTask(service->deleteNode("u1")));
    // Only the delete was sent: a failed write skips the reloads.
    EXPECT_EQ(backend.requestCount(), 1);
    ASSERT_TRUE(service->errorMessage());
    EXPECT_FALSE(service->errorMessage()->isEmpty());
    EXPECT_FALSE(service->isLoading());
    // The selection is cleared only after a delete that went through.
    ASSERT_TRUE(service->selectedNode());
    EXPECT_TRUE(runTask(service->updateNode("u1", {"Renamed", std::nullopt})));
    // The reloaded registry still says "Quality", so the new name can only come from the answer to
    // the update.
    EXPECT_EQ(service->selectedNode()->name, "Renamed");
    // The refusal's text went when the update started, and the reloads added none.
    EXPECT_FALSE(service->errorMessage());
    // Deleting another unit keeps the selection; a bad id is refused before sending.
    backend.on("DELETE", kNodeRegistry + "u2/").replyEmpty(204);
    EXPECT_TRUE(runTask(service->deleteNode("u2")));
    EXPECT_TRUE(service->selectedNode());
    const int before = backend.requestCount();
    // Fails on the same path as a refused write and returns false, but the request count shows
    // that nothing was sent.
    EXPECT_FALSE(runTask(service->deleteNode("..")));
    EXPECT_EQ(backend.requestCount(), before);
}

}  // namespace
}  // namespace nuvra
