/*
 * Runs the controller against a scripted backend and checks what it requests, what it keeps and
 * what it announces. Each test scripts the replies first, then drives the controller's tasks to
 * their end with runTask. Held, delayed or sequenced replies create the overlaps and failures that
 * the generation counter and the dispose flag have to handle. Spies and the mutations counter show
 * how often a change was reported.
 */
#include "platform/reporting/document_studio/query_management/query_management_controller.h"

#include "platform/reporting/document_studio/query_management/query_management_fixture.h"
#include "platform/reporting/repositories/saved_queries_changed_notice.h"
#include "testing/run_task.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;
using namespace nuvra::reporting::qm_testing;

namespace {

// The backend is declared before the controller, so it is destroyed after it and outlives the
// repository calls the controller makes.
class QueryManagementControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        // The callback only counts, so mutations equals the number of changes the controller
        // treated as successful.
        controller =
            std::make_unique<QueryManagementController>("fac-1", repositoryOn(backend), "tenant-1", [this] { ++mutations; });
    }

    // Goes through filteredQueries(), so the names reflect the current filters as well as the
    // payload.
    QStringList listedNames() const {
        QStringList names;
        for (const auto& row : controller->filteredQueries()) names << row.name.value("en");
        return names;
    }

    int requestsTo(const QString& method, const QString& path) const {
        int n = 0;
        // Adds one when both method and path match, since the combined test is a bool.
        for (const auto& r : backend.requests()) n += r.method == method && r.path == path;
        return n;
    }

    TestBackend backend;
    std::unique_ptr<QueryManagementController> controller;
    int mutations = 0;
};

}  // namespace

TEST_F(QueryManagementControllerTest, LoadsInScopeAndSkipsWhileLoading) {
    auto& list = backend.on("GET", kQueriesPath);
    // Holding the reply keeps the first fetch open, so the second load() is sure to meet loading_
    // still set.
    list.reply(200, queryListJson(Json::array({queryRowJson("q1", "أ", "One")}))).hold();
    auto first = controller->load();
    auto second = controller->load();  // skipped: a fetch is running
    EXPECT_TRUE(controller->loading());
    // Waits until the request has reached the backend; releasing earlier would find nothing held.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return list.heldCount() == 1; }));
    list.release();
    runTask(std::move(first));
    runTask(std::move(second));
    // One request for two load() calls shows that the second was skipped rather than queued.
    EXPECT_EQ(requestsTo("GET", kQueriesPath), 1);
    const auto& request = backend.requests().front();
    EXPECT_EQ(request.queryValue("application"), "laboratory.construction");
    EXPECT_EQ(request.header("x-tenant-id"), "tenant-1");
    EXPECT_EQ(request.header("x-facility-id"), "fac-1");
    EXPECT_FALSE(controller->loading());
    EXPECT_EQ(listedNames(), QStringList{"One"});
}

// The first reply is delayed, so the older answer arrives after the newer one. Without the
// generation check it would replace New with Old.
TEST_F(QueryManagementControllerTest, OnlyTheNewestFetchCounts) {
    backend.on("GET", kQueriesPath)
        .replySequence(
            {nuvra::testing::ScriptedResponse::json(200, queryListJson(Json::array({queryRowJson("old", "", "Old")})))
                 .withDelay(300),
             nuvra::testing::ScriptedResponse::json(200, queryListJson(Json::array({queryRowJson("new", "", "New")})))});
    auto superseded = controller->refresh();
    auto newest = controller->refresh();
    // The newest task is finished first, then the superseded one, so the checks run after the late
    // answer has had its chance to do harm.
    runTask(std::move(newest));
    runTask(std::move(superseded));
    EXPECT_EQ(listedNames(), QStringList{"New"});
    EXPECT_FALSE(controller->loading());
}

// The controller stays alive here, so this covers the disposed_ flag and not the case of a deleted
// controller.
TEST_F(QueryManagementControllerTest, AnswersAfterDisposeChangeNothing) {
    backend.on("GET", kQueriesPath).reply(200, queryListJson(Json::array({queryRowJson("q1", "", "One")}))).delay(200);
    QSignalSpy changes(controller.get(), &QueryManagementController::changed);
    auto fetching = controller->load();
    EXPECT_EQ(changes.count(), 1);  // loading
    controller->dispose();
    runTask(std::move(fetching));
    // The count is still the one from the start of the fetch, so the late answer neither stored a
    // payload nor sent a signal.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(controller->payload().has_value());
}

// The sequence answers the load with one row and the refresh with a 403. The error code has to
// appear while the row from the first answer is still there.
TEST_F(QueryManagementControllerTest, AFailedLoadKeepsThePreviousRows) {
    backend.on("GET", kQueriesPath)
        .replySequence({nuvra::testing::ScriptedResponse::json(200, queryListJson(Json::array({queryRowJson("q1", "", "One")}))),
                        nuvra::testing::ScriptedResponse::json(403, Json{{"code", "PERMISSION_DENIED"}})});
    runTask(controller->load());
    runTask(controller->refresh());
    EXPECT_EQ(controller->errorCode(), QStringLiteral("qm_error_permission_denied"));
    EXPECT_EQ(controller->payload()->queries.size(), 1);
}

TEST_F(QueryManagementControllerTest, ChangesRefreshAndAnnounceTheScope) {
    backend.on("GET", kQueriesPath).reply(200, queryListJson(Json::array({queryRowJson("q1", "قديم", "Old")})));
    backend.on("PUT", kQueriesPath + "q1/").reply(200, Json{{"success", true}, {"data", {{"id", "q1"}, {"revision", 4}}}});
    backend.on("POST", kQueriesPath + "q1/duplicate/").reply(201, Json{{"success", true}, {"data", {{"id", "q2"}}}});
    backend.on("DELETE", kQueriesPath + "q1/").reply(200, Json{{"success", true}, {"data", {{"deleted", true}}}});
    runTask(controller->load());
    // Created after the load, so only notices caused by the three changes are counted.
    QSignalSpy notices(&SavedQueriesChangedNotice::instance(), &SavedQueriesChangedNotice::savedQueriesChanged);

    // The spaces around the new name are deliberate: the request body checked below must hold it
    // trimmed.
    EXPECT_TRUE(runTask(controller->renameQuery(controller->payload()->queries.front(), "tr", " Yeni ")));
    const auto put =
        std::find_if(backend.requests().begin(), backend.requests().end(), [](const auto& r) { return r.method == "PUT"; });
    // Ends the test before the iterator is used if no PUT was sent.
    ASSERT_NE(put, backend.requests().end());
    // The body carries the row's revision and the full set of names. Adding tr must leave the
    // existing ar and en names in place, not send the new one alone.
    EXPECT_EQ(put->json(), (Json{{"revision", 3}, {"name", {{"ar", "قديم"}, {"en", "Old"}, {"tr", "Yeni"}}}}));
    EXPECT_TRUE(runTask(controller->duplicateQuery("q1")));
    EXPECT_TRUE(runTask(controller->deleteQuery("q1")));

    // mutations counts calls of the callback from SetUp, while notices come from a shared
    // instance, so the two are checked separately.
    EXPECT_EQ(mutations, 3);
    ASSERT_EQ(notices.count(), 3);
    EXPECT_EQ(notices.front().at(0).toString(), "tenant-1");
    EXPECT_EQ(notices.front().at(1).toString(), "fac-1");
    EXPECT_EQ(requestsTo("GET", kQueriesPath), 4);  // the load and one refresh per change
}

// Two of the cases share status 409 and differ only in the code in the body, so the expected
// message cannot be derived from the status alone.
TEST_F(QueryManagementControllerTest, AFailedChangeSetsItsSafeCodeAndAnnouncesNothing) {
    struct Case {
        int status;
        const char* code;
        const char* expected;
    } cases[] = {{409, "QUERY_CHANGED", "qm_error_query_changed"},
                 {409, "REVISION_CONFLICT", "qm_error_stale_version"},
                 {404, "NOT_FOUND", "qm_error_not_found"}};
    backend.on("GET", kQueriesPath).reply(200, queryListJson(Json::array({queryRowJson("q1", "", "Old")})));
    runTask(controller->load());
    QSignalSpy notices(&SavedQueriesChangedNotice::instance(), &SavedQueriesChangedNotice::savedQueriesChanged);
    for (const Case& c : cases) {
        backend.on("PUT", kQueriesPath + "q1/").reply(c.status, Json{{"code", c.code}});
        // The first row can be taken again for each case, because a failed change does not fetch
        // and leaves the payload as it was.
        EXPECT_FALSE(runTask(controller->renameQuery(controller->payload()->queries.front(), "en", "New")));
        EXPECT_EQ(controller->errorCode(), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(notices.count(), 0);
    EXPECT_EQ(mutations, 0);
    // Only the initial load was sent, so none of the three failures led to a refresh.
    EXPECT_EQ(requestsTo("GET", kQueriesPath), 1);
}

// The dataset named shared exists under both applications and only1 just under app1, which gives
// one switch that keeps the choice and one that has to clear it.
TEST_F(QueryManagementControllerTest, ChoosingAnApplicationKeepsOrClearsTheDataset) {
    backend.on("GET", kQueriesPath)
        .reply(200, queryListJson(Json::array({queryRowJson("a", "", "A", true, "shared", "app1"),
                                               queryRowJson("b", "", "B", true, "only1", "app1"),
                                               queryRowJson("c", "", "C", true, "shared", "app2")})));
    runTask(controller->load());
    controller->setSelectedDataset("shared");
    // app2 also has shared, so the dataset stays and both filters together leave only C.
    controller->setSelectedApplication("app2");
    EXPECT_EQ(controller->selectedDataset(), "shared");
    EXPECT_EQ(listedNames(), QStringList{"C"});
    controller->setSelectedApplication("app1");
    controller->setSelectedDataset("only1");
    // app2 has no only1. Had the dataset been kept, the two filters would match no row and the
    // list would be empty.
    controller->setSelectedApplication("app2");
    EXPECT_EQ(controller->selectedDataset(), QString());
    EXPECT_EQ(listedNames(), QStringList{"C"});

    // Setting the same text twice must give one signal, because the setter returns early when
    // nothing changes.
    QSignalSpy changes(controller.get(), &QueryManagementController::changed);
    controller->setSearchText("x");
    controller->setSearchText("x");
    EXPECT_EQ(changes.count(), 1);
}
