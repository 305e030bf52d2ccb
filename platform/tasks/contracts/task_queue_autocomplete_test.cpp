// The queue picker: where its queues come from and how a queue shows.

#include "platform/tasks/contracts/task_queue_autocomplete.h"

#include "platform/tasks/service/task_service_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using tasks_test::envelope;

using testing::runTask;

// Runs the real service against a local test backend, so these tests cover the requests and the
// JSON reading as well as the picker.
class TaskQueuePicker : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        // Makes fac-1 the active facility, which both the picker's constructor and the provider's
        // search read through a static call. TearDown resets that shared state again.
        tasks_test::resetTaskWorld("ten-1", "fac-1");
        service = std::make_shared<PlatformTaskService>(
            PlatformTaskService::Options{tasks_test::clientOn(backend.baseUrl()), [] { return false; }});
    }
    void TearDown() override { tasks_test::resetTaskWorld(nullptr); }
    testing::TestBackend backend;
    std::shared_ptr<PlatformTaskService> service;
};

// Covers the three outcomes of loadAssignableQueues: the full list answers, only the eligible list
// answers, or neither does.
TEST_F(TaskQueuePicker, TheFullListIsAskedFirstThenTheEligibleOnes) {
    backend.on("GET", "/api/v1/assignments/queues/").reply(200, envelope(Json::array({Json{{"uuid", "all"}}})));
    EXPECT_EQ(runTask(loadAssignableQueues(service)).front().uuid, QStringLiteral("all"));
    // The eligible endpoint is a fallback, so a successful first request must not touch it.
    EXPECT_TRUE(backend.requestsTo("GET", "/api/v1/assignments/queues/eligible/").empty());

    // The same path now answers 403, which makes the service throw and sends the loader on to the
    // eligible queues.
    backend.on("GET", "/api/v1/assignments/queues/").reply(403, Json{{"detail", "Missing right."}});
    backend.on("GET", "/api/v1/assignments/queues/eligible/").reply(200, envelope(Json::array({Json{{"uuid", "mine"}}})));
    EXPECT_EQ(runTask(loadAssignableQueues(service)).front().uuid, QStringLiteral("mine"));

    // The full list still answers 403, so both requests fail. The second one is not caught, and
    // its error must reach the caller rather than turn into an empty list.
    backend.on("GET", "/api/v1/assignments/queues/eligible/").reply(500, Json{{"detail", "down"}});
    EXPECT_THROW(runTask(loadAssignableQueues(service)), NuvraApiException);
}

// Each queue tests one rule. q1 matches by name and code; q2 has a lower-case scope type and no
// is_active, and must still count as an active facility queue; q3 is dropped as inactive when
// loading; q4 belongs to another facility; q5 has tenant scope.
TEST_F(TaskQueuePicker, SearchesTheFacilitysActiveQueuesByNameOrCode) {
    backend.on("GET", "/api/v1/assignments/queues/")
        .reply(200, envelope(Json::array({
                        Json{{"uuid", "q1"},
                             {"name", "Sample reception"},
                             {"queue_code", "LAB-RCV"},
                             {"scope_type", "FACILITY"},
                             {"scope_uuid", "fac-1"}},
                        Json{{"uuid", "q2"}, {"name", "Archive"}, {"scope_type", "facility"}, {"scope_uuid", "fac-1"}},
                        Json{{"uuid", "q3"},
                             {"name", "Closed"},
                             {"scope_type", "FACILITY"},
                             {"scope_uuid", "fac-1"},
                             {"is_active", false}},
                        Json{{"uuid", "q4"}, {"name", "Elsewhere"}, {"scope_type", "FACILITY"}, {"scope_uuid", "fac-2"}},
                        Json{{"uuid", "q5"}, {"name", "Tenant desk"}, {"scope_type", "TENANT"}},
                    })));
    // No loader is given, so the provider falls back to loadAssignableQueues over the service.
    const auto settings = TaskQueueAutocomplete::settingsFor({.taskService = service}, QStringLiteral("fac-1"));
    EXPECT_EQ(settings.scope, design::NuvraLookupScope::facility);
    EXPECT_EQ(settings.filters.value(QStringLiteral("facility_id")).toString(), QStringLiteral("fac-1"));
    EXPECT_EQ(settings.entityType, QStringLiteral("tasks.task_queue"));
    EXPECT_TRUE(settings.openOnFocus);
    EXPECT_EQ(settings.minQueryLength, 0);
    struct Row {
        const char* text;
        QStringList found;
    };
    // An empty text lists the whole facility. " rcv " is trimmed and found in the code LAB-RCV,
    // "ARCH" matches Archive regardless of case, and "desk" matches only the tenant queue q5,
    // which the facility rule has already removed.
    const Row rows[] = {{"", {"q1", "q2"}}, {" rcv ", {"q1"}}, {"ARCH", {"q2"}}, {"desk", {}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        design::NuvraLookupQuery query;
        query.text = QString::fromLatin1(row.text);
        QStringList found;
        // All rows search through the same provider, so the later ones must be served from the
        // first load.
        for (const auto& queue : runTask(settings.provider->search(query)).items) found << queue.uuid;
        EXPECT_EQ(found, row.found);
    }
    // One load for the picker's life.
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/assignments/queues/").size(), 1u);

    const TaskQueueLookupPresentationAdapter adapter;
    TaskQueueModel queue;
    queue.name = QStringLiteral("Archive");
    EXPECT_EQ(adapter.title(queue), QStringLiteral("Archive"));
    // An empty code gives no subtitle at all instead of an empty string.
    EXPECT_FALSE(adapter.subtitle(queue));
    queue.queueCode = QStringLiteral("ARC");
    EXPECT_EQ(adapter.subtitle(queue), QStringLiteral("ARC"));
    EXPECT_EQ(adapter.icon(queue), QStringLiteral("inbox"));
}

TEST_F(TaskQueuePicker, AChoiceReportsTheQueueUuidAndAnythingElseNone) {
    std::vector<std::optional<QString>> reported;
    TaskQueueAutocomplete picker({.taskService = service,
                                  .loader = []() -> QCoro::Task<std::vector<TaskQueueModel>> {
                                      // A given loader takes precedence over the service, so this
                                      // test sets up no backend replies.
                                      TaskQueueModel queue;
                                      queue.uuid = QStringLiteral("q1");
                                      queue.name = QStringLiteral("Desk");
                                      co_return std::vector<TaskQueueModel>{queue};
                                  },
                                  .onChanged = [&](const std::optional<QString>& uuid) { reported.push_back(uuid); }});
    EXPECT_EQ(picker.objectName(), QStringLiteral("task_queue_lookup_fac-1"));
    TaskQueueModel queue;
    queue.uuid = QStringLiteral("q1");
    queue.name = QStringLiteral("Desk");
    // Selecting from code reports through onChanged just as a choice in the list would.
    picker.field()->selectValue(
        design::NuvraAutocompleteValue<TaskQueueModel>(design::NuvraSelectedEntity<TaskQueueModel>{queue}));
    picker.field()->selectValue(std::nullopt);
    // Stops the test here on a wrong count, since the lines below index into the vector.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0], QStringLiteral("q1"));
    EXPECT_FALSE(reported[1]);
}

}  // namespace
}  // namespace nuvra
