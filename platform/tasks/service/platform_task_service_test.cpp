/*
 * Checks the task service against a scripted back end that records requests: what is sent for each
 * operation, what is cached, when a read falls back to its cached copy and what an offline
 * completion queues. A test scripts a route, runs a call to its end and then inspects the last
 * request, the cache or the sync queue. Scripting a route again replaces its earlier answer, which
 * several tests use to fill the cache first and fail the next read. The cache, the queue and the
 * facility selection are process-wide, so table tests clear the cache between rows when a copy
 * would change the result.
 */
#include "platform/tasks/service/platform_task_service.h"

#include "platform/common/api_path.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

namespace nuvra {
namespace {

using tasks_test::envelope;
using tasks_test::kTasks;
using tasks_test::taskJson;

using testing::runTask;

class TaskServiceCalls : public tasks_test::TaskServiceFixture {
protected:
    // "fac-ctx" is the facility of the context, as opposed to one selected on the task scope; the
    // tests tell the two apart by this name.
    TaskServiceCalls() : TaskServiceFixture("fac-ctx") {}

    // Fills the cache the way the application does, through a read. It leaves its GET route
    // scripted and adds one request to the recorded ones, which matters to tests that count them.
    void cacheRead(const char* id, int revision) {
        backend.on("GET", kTasks + id + "/").reply(200, envelope(taskJson(id, revision)));
        runTask(service().getTaskDetail(QString::fromLatin1(id)));
    }
};

// Each row runs one operation and compares the request it produced. A new operation needs a row
// that gives its exact path and tells an empty JSON object from no body.
TEST_F(TaskServiceCalls, EveryOperationSendsItsMethodPathAndBody) {
    // One answer serves all POST rows. It has to contain "task": without it a participant
    // completion would reload the task, and the last recorded request would be that GET instead of
    // the POST under test.
    backend.onMatch("POST", QRegularExpression(".*"))
        .reply(200, envelope(Json{{"uuid", "x"}, {"task", taskJson("t1", 2)}, {"removed", true}}));
    // The GET rows all read lists, for which an empty array is a valid answer.
    backend.onMatch("GET", QRegularExpression(".*")).reply(200, envelope(Json::array()));
    struct Row {
        const char* name;
        std::function<QCoro::Task<>(PlatformTaskService&)> call;
        const char* method;
        QString path;
        std::optional<Json> body;  // none: no body at all
    };
    // Drops the typed result so that operations with different answers fit the one signature in
    // Row. The task is taken by value and so lives in the coroutine while it is awaited.
    auto ignore = [](auto task) -> QCoro::Task<> { co_await std::move(task); };
    // The id "t/1" must arrive as one path segment, "t%2F1"; unescaped, its slash would address
    // another route. The participant id "p?1" tests the same for the start of a query.
    const QString t = kTasks + "t%2F1/";
    const std::vector<Row> rows{
        {"release", [&](auto& s) { return ignore(s.releaseClaim("t/1")); }, "POST", t + "release/", std::nullopt},
        {"start", [&](auto& s) { return ignore(s.startTask("t/1", 3)); }, "POST", t + "start/", Json{{"expected_revision", 3}}},
        {"restore", [&](auto& s) { return ignore(s.restoreTask("t/1", 0)); }, "POST", t + "restore/",
         Json{{"expected_revision", 0}}},
        {"complete", [&](auto& s) { return ignore(s.completeTask("t/1", QString(), Json::object())); }, "POST", t + "complete/",
         Json{{"remarks", ""}}},
        {"complete with data",
         [&](auto& s) {
             // Remarks that are not given are left out, while the row above passes an empty string
             // and sends "remarks": "". Its empty completion data is left out. A participant
             // completion differs: there even empty remarks are dropped.
             return ignore(s.completeTask("t/1", std::nullopt, Json{{"a", 1}}));
         },
         "POST", t + "complete/", Json{{"completion_data", {{"a", 1}}}}},
        {"participant claim", [&](auto& s) { return ignore(s.claimTaskParticipant("t/1", "p?1")); }, "POST",
         t + "participants/p%3F1/claim/", std::nullopt},
        {"participant release", [&](auto& s) { return ignore(s.releaseTaskParticipant("t/1", "p1")); }, "POST",
         t + "participants/p1/release/", std::nullopt},
        {"participant complete", [&](auto& s) { return ignore(s.completeTaskParticipant("t/1", "p1", "", Json::object())); },
         "POST", t + "participants/p1/complete/", Json::object()},
        {"participant complete with remarks", [&](auto& s) { return ignore(s.completeTaskParticipant("t/1", "p1", "ok")); },
         "POST", t + "participants/p1/complete/", Json{{"remarks", "ok"}}},
        {"watch", [&](auto& s) { return ignore(s.watchTask("t/1")); }, "POST", t + "watch/", Json::object()},
        {"unwatch", [&](auto& s) { return ignore(s.unwatchTask("t/1")); }, "POST", t + "unwatch/", Json::object()},
        {"revoke", [&](auto& s) { return ignore(s.revokeDelegation("t/1", "")); }, "POST", t + "revoke-delegation/",
         Json::object()},
        {"revoke with reason", [&](auto& s) { return ignore(s.revokeDelegation("t/1", "r")); }, "POST", t + "revoke-delegation/",
         Json{{"reason", "r"}}},
        {"comment", [&](auto& s) { return ignore(s.addComment("t/1", "hi")); }, "POST", t + "comments/", Json{{"body", "hi"}}},
        {"delete comments",
         [&](auto& s) {
             // Already returns QCoro::Task<>, so there is no result to drop.
             return s.deleteComments("t/1", {"c1", "c2"});
         },
         "POST", t + "comments/bulk-delete/", Json{{"comment_uuids", {"c1", "c2"}}}},
        {"checklist", [&](auto& s) { return ignore(s.addChecklistItem("t/1", "x")); }, "POST", t + "checklist/",
         Json{{"title", "x"}}},
        {"checklist state", [&](auto& s) { return ignore(s.setChecklistItemCompleted("t/1", "i1", true)); }, "POST",
         t + "checklist/i1/state/", Json{{"is_completed", true}}},
        {"checklist remove", [&](auto& s) { return ignore(s.removeChecklistItem("t/1", "i1")); }, "POST",
         t + "checklist/i1/remove/", std::nullopt},
        {"attach", [&](auto& s) { return ignore(s.attachFileReference("t/1", "f1")); }, "POST", t + "attachments/",
         Json{{"file_uuid", "f1"}, {"role", "GENERAL"}}},
        {"remove attachment", [&](auto& s) { return ignore(s.removeAttachment("t/1", "a1")); }, "POST",
         t + "attachments/a1/remove/", std::nullopt},
        {"open target", [&](auto& s) { return ignore(s.getTaskReminders("t/1")); }, "GET", t + "reminders/", std::nullopt},
        {"queues", [&](auto& s) { return ignore(s.getTaskQueues()); }, "GET", "/api/v1/assignments/queues/", std::nullopt},
        {"eligible queues", [&](auto& s) { return ignore(s.getTaskQueues(true)); }, "GET", "/api/v1/assignments/queues/eligible/",
         std::nullopt},
        {"policies", [&](auto& s) { return ignore(s.getRoutingPolicies(QString())); }, "GET",
         "/api/v1/assignments/routing-policies/", std::nullopt},
    };
    auto calls = service();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        runTask(row.call(calls));
        const auto& request = backend.lastRequest();
        EXPECT_EQ(request.method, row.method);
        EXPECT_EQ(request.path, row.path);
        EXPECT_EQ(request.header("X-Tenant-Id"), "ten-1");
        // The context does have a facility, but task requests name one only when it is selected on
        // the task scope.
        EXPECT_FALSE(request.hasHeader("X-Facility-Id"));
        // A row without a body demands zero bytes; Json::object() demands "{}". So release must
        // send nothing at all, and watch an empty object.
        if (row.body)
            EXPECT_EQ(request.json(), *row.body);
        else
            EXPECT_TRUE(request.body.isEmpty());
    }
    // The rows compare paths only, so the filter is checked here in the query.
    runTask(calls.getRoutingPolicies(QStringLiteral("laboratory.sample")));
    EXPECT_EQ(backend.lastRequest().rawQuery, "source_resource=laboratory.sample");
}

TEST_F(TaskServiceCalls, NoTenantFailsBeforeAnyRequest) {
    // Takes away the tenant that the fixture had set up.
    tasks_test::resetTaskWorld(nullptr);
    auto calls = service();
    try {
        runTask(calls.claimTask("t1"));
        FAIL() << "no error";
    } catch (const TaskServiceStateError& e) {
        EXPECT_STREQ(e.what(), kTaskTenantRequired);
    }
    EXPECT_THROW(runTask(calls.completeTask("t1")), TaskServiceStateError);
    EXPECT_THROW(runTask(calls.getTaskDetail("t1")), TaskServiceStateError);
    // An upload consists of two requests, and even the first, which sends the file, must not go
    // out without a tenant.
    EXPECT_THROW(runTask(calls.uploadAndAttachFile("t1", "x", "a.txt")), TaskServiceStateError);
    EXPECT_EQ(backend.requests().size(), 0u);

    // A copy cached under the empty tenant is answered instead.
    PlatformTaskService::cacheTask(PlatformTaskModel::fromJson(taskJson("t1", 4, "")));
    // The same read threw above, when nothing was cached. Now the lookup under the empty tenant
    // finds the task, whose own tenant is empty as well, and answers without a request.
    EXPECT_EQ(runTask(calls.getTaskDetail("t1")).revision, 4);
    EXPECT_EQ(backend.requests().size(), 0u);
}

// Two facilities are in play. Task requests carry the selected one or none, while the file upload
// carries the context's, whatever is selected.
TEST_F(TaskServiceCalls, FacilityHeaderOnlyFromTheTaskScope) {
    backend.on("POST", kTasks + "t1/comments/").reply(200, envelope(Json{{"uuid", "c1"}}));
    backend.on("POST", kTasks + "t1/attachments/").reply(200, envelope(Json{{"uuid", "a1"}}));
    backend.on("POST", "/api/v1/files/attachments/").reply(201, Json{{"uuid", "f9"}});
    auto calls = service();
    runTask(calls.addComment("t1", "a"));
    EXPECT_FALSE(backend.lastRequest().hasHeader("X-Facility-Id"));
    runTask(calls.uploadAndAttachFile("t1", "bytes", "a.txt"));
    // The upload is looked up by its path because the last request is the one that attaches the
    // file to the task.
    const auto uploads = backend.requestsTo("POST", "/api/v1/files/attachments/");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].header("X-Facility-Id"), "fac-ctx");
    EXPECT_TRUE(uploads[0].body.contains("name=\"category\"\r\n\r\ntasks"));
    EXPECT_FALSE(backend.lastRequest().hasHeader("X-Facility-Id"));
    // The id answered by the upload is what links the file to the task.
    EXPECT_EQ(backend.lastRequest().json()["file_uuid"], "f9");

    TaskFacilityScope::selection().setValue(QStringLiteral("fac-console"));
    runTask(calls.addComment("t1", "a"));
    EXPECT_EQ(backend.lastRequest().header("X-Facility-Id"), "fac-console");
    runTask(calls.uploadAndAttachFile("t1", "bytes", "a.txt"));
    // Index 1 is the second upload, made while "fac-console" was selected; it still names the
    // context's facility.
    EXPECT_EQ(backend.requestsTo("POST", "/api/v1/files/attachments/")[1].header("X-Facility-Id"), "fac-ctx");
    EXPECT_EQ(TaskFacilityScope::activeFacilityId(), "fac-console");
    // The scope type is matched without regard to case, and a tenant scope is not owned even when
    // the id is equal.
    EXPECT_TRUE(TaskFacilityScope::owns("facility", "fac-console"));
    EXPECT_FALSE(TaskFacilityScope::owns("TENANT", "fac-console"));
    // An empty selection counts as none, so the active facility is the context's again.
    TaskFacilityScope::selection().setValue(QString());
    EXPECT_EQ(TaskFacilityScope::activeFacilityId(), "fac-ctx");
}

// A success status is not enough: without a file id there is nothing to attach, so the call fails
// and the attach request is never sent.
TEST_F(TaskServiceCalls, UploadWithoutFileIdFails) {
    backend.on("POST", "/api/v1/files/attachments/").reply(201, Json{{"uuid", ""}});
    auto calls = service();
    try {
        runTask(calls.uploadAndAttachFile("t1", "x", "a.txt"));
        FAIL() << "no error";
    } catch (const TaskServiceStateError& e) {
        EXPECT_STREQ(e.what(), "Rorov Irozu upload did not return a file UUID.");
    }
    EXPECT_EQ(backend.requestsTo("POST", kTasks + "t1/attachments/").size(), 0u);
}

// A given revision wins over the cached one: 5 is sent although 3 is cached. Zero is a real value
// and is sent too. Only without either is the field left out, giving "{}".
TEST_F(TaskServiceCalls, ExpectedRevisionOfAClaim) {
    backend.onMatch("POST", QRegularExpression(".*")).reply(200, envelope(taskJson("t1", 9)));
    struct Row {
        const char* name;
        std::optional<qint64> given;
        bool cachedFirst;
        Json body;
    };
    const std::vector<Row> rows{{"given", 5, true, Json{{"expected_revision", 5}}},
                                {"zero", 0, false, Json{{"expected_revision", 0}}},
                                {"cached", std::nullopt, true, Json{{"expected_revision", 3}}},
                                {"none", std::nullopt, false, Json::object()}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The claim's answer, revision 9, is cached. Without this, the last row would find it and
        // send 9 instead of an empty object.
        PlatformCacheManager::instance().clear();
        if (row.cachedFirst) cacheRead("t1", 3);
        runTask(service().claimTask("t1", row.given));
        EXPECT_EQ(backend.lastRequest().json(), row.body);
    }
    // The last row began with an empty cache, so this copy can only come from the claim's answer.
    EXPECT_EQ(PlatformTaskService::findCachedTask("t1")->revision, 9);
}

TEST_F(TaskServiceCalls, CacheIsWrittenUnderTheTasksTenantAndReadUnderTheContexts) {
    backend.on("GET", kTasks + "t1/").reply(200, envelope(taskJson("t1", 2, "ten-2")));
    runTask(service().getTaskDetail("t1"));
    EXPECT_TRUE(PlatformCacheManager::instance().contains("taskhub:detail:ten-2:t1"));
    // The context's tenant is ten-1, so a task stored under ten-2 is not found for it.
    EXPECT_FALSE(PlatformTaskService::findCachedTask("t1"));
    cacheRead("t2", 2);
    ASSERT_TRUE(PlatformTaskService::findCachedTask("t2"));

    backend.on("POST", kTasks + "t2/comments/").reply(200, envelope(Json{{"uuid", "c1"}, {"body", "hi"}}));
    backend.on("POST", kTasks + "t3/comments/").reply(200, envelope(Json{{"uuid", "c1"}}));
    runTask(service().addComment("t2", "hi"));
    EXPECT_EQ(PlatformTaskService::findCachedTask("t2")->comments.size(), 1u);
    runTask(service().addComment("t3", "hi"));
    // A comment is added to a copy that exists but never creates one: a comment alone does not
    // make a task.
    EXPECT_FALSE(PlatformTaskService::findCachedTask("t3"));

    backend.on("POST", kTasks + "t2/release/").reply(200, envelope(taskJson("t2", 7)));
    runTask(service().releaseClaim("t2"));
    // The release answered revision 7, yet the copy stays at 2. Whoever writes next must take the
    // revision from the answer.
    EXPECT_EQ(PlatformTaskService::findCachedTask("t2")->revision, 2);
}

// A missing answer or a 500 says nothing about the task, so the copy may stand in for it. A 401,
// 403 or 404 is an answer, and showing the copy would hide it; an unreadable body is an error too.
TEST_F(TaskServiceCalls, ReadFallsBackToTheCopyOnlyOnTransportFailures) {
    struct Row {
        const char* name;
        std::function<void(testing::Route&)> script;
        bool fallsBack;
    };
    const std::vector<Row> rows{
        {"time-out", [](auto& r) { r.neverAnswer(); }, true},
        {"dropped", [](auto& r) { r.closeWithoutAnswer(); }, true},
        {"500",
         [](auto& r) {
             r.reply(500, Json{{"code", "BOOM"}, {"detail", "x"}});
         },
         true},
        {"401",
         [](auto& r) {
             r.reply(401, Json{{"code", "NOT_AUTHENTICATED"}, {"detail", "x"}});
         },
         false},
        {"403",
         [](auto& r) {
             r.reply(403, Json{{"code", "PERMISSION_DENIED"}, {"detail", "x"}});
         },
         false},
        {"404",
         [](auto& r) {
             r.reply(404, Json{{"code", "NOT_FOUND"}, {"detail", "x"}});
         },
         false},
        {"bad JSON", [](auto& r) { r.replyRaw(200, "{nope", "application/json"); }, false},
        {"not an object", [](auto& r) { r.reply(200, envelope(Json::array())); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlatformCacheManager::instance().clear();
        cacheRead("t1", 3);
        // Must follow cacheRead, which scripts the same route with a good answer; this replaces it
        // for the read under test.
        row.script(backend.on("GET", kTasks + "t1/"));
        auto calls = service();
        if (row.fallsBack) {
            EXPECT_EQ(runTask(calls.getTaskDetail("t1")).revision, 3);
        } else {
            EXPECT_THROW(runTask(calls.getTaskDetail("t1")), NuvraApiException);
        }
    }
    // Nothing listens on the port: the connection is refused.
    QUrl closed = backend.baseUrl();
    backend.stop();
    // The service is told that it is online, so the result comes from the refused connection and
    // not from an offline check.
    PlatformTaskService refused({tasks_test::clientOn(closed), [] { return false; }});
    // The copy is the one cached in the last row: a failed read does not remove it.
    EXPECT_EQ(runTask(refused.getTaskDetail("t1")).revision, 3);
    PlatformCacheManager::instance().clear();
    // With no copy to answer from, the transport error itself reaches the caller.
    EXPECT_THROW(runTask(refused.getTaskDetail("t1")), NuvraApiException);
}

TEST_F(TaskServiceCalls, OfflineCompletionIsQueuedAndAnsweredAsPending) {
    auto offline = service(true);
    // The pending answer is built from the cached task. Without one the call throws, and it must
    // not leave an item in the queue either.
    EXPECT_THROW(runTask(offline.completeTask("t1", QStringLiteral("r"))), TaskServiceStateError);
    EXPECT_EQ(SyncManager::instance().pendingItems().size(), 0u);
    cacheRead("t1", 3);
    // Selected so that the header check below proves something: the queued item carries the tenant
    // but not the facility.
    TaskFacilityScope::selection().setValue(QStringLiteral("fac-console"));
    const size_t sent = backend.requests().size();
    runTask(offline.completeTask("t1", QStringLiteral("r")));
    // Completing twice queues two items, but the pending actions still list "COMPLETE" once.
    const PlatformTaskModel answer = runTask(offline.completeTask("t1", QStringLiteral("r")));
    EXPECT_EQ(backend.requests().size(), sent);
    EXPECT_EQ(answer.status, "OPEN");
    EXPECT_EQ(answer.metadata[kOfflinePendingActionsKey], Json::array({"COMPLETE"}));
    EXPECT_EQ(PlatformTaskService::findCachedTask("t1")->metadata, answer.metadata);
    const auto& items = SyncManager::instance().pendingItems();
    ASSERT_EQ(items.size(), 2);
    const SyncItem& item = items.front();
    // Only the start of the id is compared; what follows the task id is left open.
    EXPECT_TRUE(item.id.startsWith("task-COMPLETE-t1-"));
    EXPECT_EQ(item.endpoint.path, kTasks + "t1/complete/");
    EXPECT_EQ(item.payload, (Json{{"remarks", "r"}}));
    EXPECT_EQ(item.headers, (Json{{"X-Tenant-Id", "ten-1"}}));
    EXPECT_EQ(item.operationType, "COMPLETE");
    EXPECT_TRUE(item.persistLocally);
    EXPECT_EQ(item.metadata, (Json{{"domain", "assignments"}, {"task_uuid", "t1"}, {"tenant_id", "ten-1"}}));
}

// The answer names only the participant. The service then reads the task with a GET, returns it
// and caches it, hence revision 6 in both places.
TEST_F(TaskServiceCalls, ParticipantCompletionWithoutTaskReloadsIt) {
    backend.on("POST", kTasks + "t1/participants/p1/complete/").reply(200, envelope(Json{{"participant", {{"uuid", "p1"}}}}));
    backend.on("GET", kTasks + "t1/").reply(200, envelope(taskJson("t1", 6)));
    const PlatformTaskModel task = runTask(service().completeTaskParticipant("t1", "p1"));
    EXPECT_EQ(task.revision, 6);
    EXPECT_EQ(PlatformTaskService::findCachedTask("t1")->revision, 6);
}

// A list may come bare or under "results". Entries that are not objects are skipped, so [policy,
// "x", null] gives 1. Any other shape gives an empty list and no error: "results" holding a string
// and a list under "items" both count 0.
TEST_F(TaskServiceCalls, ListsAreReadBareOrFromResults) {
    const Json policy{{"uuid", "p1"}, {"name", "A"}};
    struct Row {
        Json data;
        size_t count;
    };
    const std::vector<Row> rows{{Json::array({policy, "x", nullptr}), 1},
                                {Json{{"results", Json::array({policy})}}, 1},
                                {Json{{"results", "x"}}, 0},
                                {Json{{"items", Json::array({policy})}}, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.data.dump());
        backend.on("GET", "/api/v1/assignments/routing-policies/").reply(200, envelope(row.data));
        backend.on("GET", "/api/v1/assignments/queues/").reply(200, envelope(row.data));
        EXPECT_EQ(runTask(service().getRoutingPolicies()).size(), row.count);
        EXPECT_EQ(runTask(service().getTaskQueues()).size(), row.count);
    }
}

TEST_F(TaskServiceCalls, SmallRules) {
    auto calls = service();
    // With no ids to delete the call returns without a request.
    runTask(calls.deleteComments("t1", {}));
    EXPECT_EQ(backend.requests().size(), 0u);

    // Only the boolean true counts as removed; the string "true" gives false.
    backend.on("POST", kTasks + "t1/unwatch/")
        .replySequence({testing::ScriptedResponse::json(200, envelope(Json{{"removed", "true"}})),
                        testing::ScriptedResponse::json(200, envelope(Json{{"removed", true}}))});
    EXPECT_FALSE(runTask(calls.unwatchTask("t1")));
    EXPECT_TRUE(runTask(calls.unwatchTask("t1")));

    // A reminder that cannot be read fails the whole call with its own error type; it is not
    // skipped.
    backend.on("GET", kTasks + "t1/reminders/").reply(200, envelope(Json::array({Json{{"id", "1"}}})));
    EXPECT_THROW(runTask(calls.getTaskReminders("t1")), TaskReminderTypeError);

    // None of these is a path on the API origin. "//host/x" is the subtle one: it starts with a
    // slash, yet a URL resolver reads what follows as another host.
    for (const char* path : {"https://evil.example/x", "//evil.example/x", "relative/x", ""}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(runTask(calls.downloadAttachmentBytes(QString::fromLatin1(path))), std::invalid_argument);
    }
    // The two unwatch calls and the reminder read; the four refused downloads sent nothing.
    EXPECT_EQ(backend.requests().size(), 3u);
    backend.on("GET", "/api/v1/files/attachments/f1/download/").replyRaw(200, "PNG", "image/png");
    // The body is returned as raw bytes, without the envelope that the JSON answers have.
    EXPECT_EQ(runTask(calls.downloadAttachmentBytes("/api/v1/files/attachments/f1/download/")), "PNG");
    EXPECT_EQ(backend.lastRequest().header("X-Tenant-Id"), "ten-1");
    // An empty id would leave a hole in the path and address a different route, so it is refused
    // as a segment.
    EXPECT_THROW(runTask(calls.getTaskDetail("")), InvalidPathSegment);
}

}  // namespace
}  // namespace nuvra
