/*
 * Drives both intake controllers through the Api repositories against a test back end, so the
 * checks can look at two sides: the state a controller exposes and the requests that arrived. The
 * free helpers build JSON answers, lookup rows and tasks, and the fixture's factories wire a
 * controller to the shared `backend`. A route has to be registered before the call that reaches
 * it. runTask drives a coroutine to its result, while tests about overlapping calls hold a route's
 * answer and release it later.
 */
#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_sample_repository.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"
#include "modules/laboratory/presentation/intake/direct_sample_intake_controller.h"
#include "modules/laboratory/presentation/intake/field_reception_intake_controller.h"

#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;
using test::envelope;
using test::errorBody;

const QString kIntake = QStringLiteral("/api/v1/laboratory/samples/direct-intake/");
const QString kRequests = QStringLiteral("/api/v1/laboratory/requests/");

// The id differs from the uuid, for example "id-a" beside "a", so a selection of "a" shows that
// items are picked by uuid.
Json itemJson(const char* uuid, const char* code) {
    return Json{{"uuid", uuid}, {"id", std::string("id-") + uuid}, {"laboratory_test_code", code}};
}

// The default mode brings no field collection warning; a test that wants the warning passes
// another mode.
Json detailJson(const char* id, Json items, const char* mode = "CUSTOMER_DELIVERY") {
    return Json{{"id", id}, {"request_number", id}, {"sample_delivery_mode", mode}, {"items", std::move(items)}};
}

// Each barcode doubles as the sample's uuid. The order of the list is the order in the answer, and
// firstBarcode depends on it.
Json samplesAnswer(std::initializer_list<const char*> barcodes) {
    Json samples = Json::array();
    for (const char* barcode : barcodes) samples.push_back(Json{{"uuid", barcode}, {"barcode", barcode}});
    return envelope(Json{{"samples", samples}});
}

// The expected count of 3 is not taken over as the sample count: the defaults row of
// CommandBodiesFollowTheEnteredValues uses this row and still posts 1.
LaboratoryRequestLookupDTO lookupRow(const char* uuid) {
    LaboratoryRequestLookupDTO row;
    row.requestUuid = QString::fromLatin1(uuid);
    row.requestNumber = QStringLiteral("LAB-") + row.requestUuid;
    row.expectedSamplesCount = 3;
    return row;
}

// By default the task can be received and has a request, so a test changes only what it is about.
// The counts agree with each other: 4 expected, 1 received, 3 remaining. Without withRequest,
// requestUuid is left as the record makes it.
FieldCollectionReceptionTaskDTO taskOf(const char* status, bool canReceive = true, bool withRequest = true) {
    FieldCollectionReceptionTaskDTO task;
    task.taskUuid = QStringLiteral("task-1");
    task.taskNumber = QStringLiteral("FCT-7");
    task.status = QString::fromLatin1(status);
    if (withRequest) task.requestUuid = QStringLiteral("req-9");
    task.requestNumber = QStringLiteral("LAB-9");
    task.customerOrganizationName = QStringLiteral("Acme");
    task.expectedSamplesCount = 4;
    task.receivedSamplesCount = 1;
    task.remainingSamplesCount = 3;
    task.canReceive = canReceive;
    for (const char* id : {"ti-1", "ti-2"}) {
        TaskRequestItemDTO item;
        item.requestItemUuid = QString::fromLatin1(id);
        item.testDefinitionCode = QStringLiteral("T-") + item.requestItemUuid;
        item.testNameEn = QStringLiteral("Test ") + item.requestItemUuid;
        task.items.push_back(item);
    }
    return task;
}

class IntakeControllersTest : public test::LabBackendTest {
protected:
    // With an initial request the controller starts loading items by itself, so that request's
    // route must be registered before this call.
    std::unique_ptr<DirectSampleIntakeController> direct(std::optional<LaboratoryRequestLookupDTO> initial = std::nullopt) {
        return std::make_unique<DirectSampleIntakeController>(
            "fac-1", std::move(initial), std::make_shared<ApiLabRequestRepository>(test::clientFor(backend)),
            std::make_shared<ApiLabSampleRepository>(test::clientFor(backend)), "ten-1");
    }
    // The user id is a distinctive text, so a test can search a sent body for it.
    std::unique_ptr<FieldReceptionIntakeController> field(FieldCollectionReceptionTaskDTO task) {
        return std::make_unique<FieldReceptionIntakeController>(
            "fac-1", std::make_shared<ApiLabSampleRepository>(test::clientFor(backend)), std::move(task), "ten-1",
            "user-secret-id");
    }
    // A direct intake with request r1 chosen and its items loaded.
    std::unique_ptr<DirectSampleIntakeController> loadedDirect() {
        // Once loaded, both items are selected, so tests start from the selection a, b.
        backend.on("GET", kRequests + "r1/")
            .reply(200, envelope(detailJson("r1", Json::array({itemJson("a", "CBR"), itemJson("b", "LL")}))));
        auto controller = direct();
        runTask(controller->setRequest(lookupRow("r1")));
        return controller;
    }
    // Tests compare this as text, so the order of the keys counts as well as their values.
    QString sentBody() const { return QString::fromStdString(backend.lastRequest().json().dump()); }
};

// Compares the whole body, so a key sent without need fails a row just as a missing one does.
TEST_F(IntakeControllersTest, CommandBodiesFollowTheEnteredValues) {
    struct Row {
        const char* name;
        std::function<void(LabSampleIntakeController&)> enter;
        bool field;
        const char* body;
    };
    // A location of blanks is trimmed to nothing and its key left out, as is a storage condition
    // that was never set; "  Shelf 2 " arrives as "Shelf 2". Type and container have defaults and
    // are sent even when untouched. Only field reception adds source_collection_task_uuid.
    const std::vector<Row> rows{
        {"defaults, blank location left out", [](auto& c) { c.setStorageLocation("   "); }, false,
         R"({"facility_id":"fac-1","request_uuid":"r1","sample_count":1,"request_item_uuids":["a","b"],)"
         R"("sample_type_code":"SAMPLE","container_type_code":"STANDARD"})"},
        {"every value given",
         [](auto& c) {
             c.setSampleCount(3);
             c.setSampleType("SOIL");
             c.setContainerType("BAG");
             c.setStorageCondition("COLD");
             c.setStorageLocation("  Shelf 2 ");
         },
         false,
         R"({"facility_id":"fac-1","request_uuid":"r1","sample_count":3,"request_item_uuids":["a","b"],)"
         R"("sample_type_code":"SOIL","container_type_code":"BAG","storage_condition_code":"COLD","location_code":"Shelf 2"})"},
        {"field reception names its task", [](auto& c) { c.setSampleCount(2); }, true,
         R"({"facility_id":"fac-1","request_uuid":"req-9","sample_count":2,"request_item_uuids":["ti-1","ti-2"],)"
         R"("sample_type_code":"SAMPLE","container_type_code":"STANDARD","source_collection_task_uuid":"task-1"})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Registered again on each pass, ahead of the submit that needs it.
        backend.on("POST", kIntake).reply(201, samplesAnswer({"LAB-1-S01"}));
        std::unique_ptr<LabSampleIntakeController> controller;
        if (row.field) {
            controller = field(taskOf("HANDED_OVER"));
        } else {
            controller = loadedDirect();
        }
        row.enter(*controller);
        const auto result = runTask(controller->submit(false));
        ASSERT_TRUE(result);
        EXPECT_EQ(sentBody(), QString::fromLatin1(row.body));
        // The tenant travels only as a header, while the facility is in both the headers and the
        // body.
        EXPECT_EQ(backend.lastRequest().header("x-tenant-id"), "ten-1");
        EXPECT_EQ(backend.lastRequest().header("x-facility-id"), "fac-1");
        // Only the field row can fail here, since the direct controller is never given a user id.
        EXPECT_FALSE(backend.lastRequest().body.contains("user-secret-id"));
    }
}

// When the task names no request, its own uuid takes that place, so "task-1" appears under both
// keys. The lower case status also shows that case does not matter.
TEST_F(IntakeControllersTest, TaskWithoutRequestSendsItselfAsRequestAndSource) {
    backend.on("POST", kIntake).reply(201, samplesAnswer({"X-S01"}));
    auto controller = field(taskOf("handed_over", true, false));
    EXPECT_EQ(controller->request()->requestUuid, "task-1");
    ASSERT_TRUE(runTask(controller->submit(true)));
    const Json body = backend.lastRequest().json();
    EXPECT_EQ(body.at("request_uuid"), "task-1");
    EXPECT_EQ(body.at("source_collection_task_uuid"), "task-1");
}

// Each submit stops at the first check that fails: first no request at all, then a request with
// nothing selected.
TEST_F(IntakeControllersTest, DirectChecksRunInOrder) {
    auto controller = direct();
    EXPECT_FALSE(runTask(controller->submit(false)));
    EXPECT_EQ(controller->errorMessage(), "msg_select_request_first");

    // A request without items loads without an error and clears the earlier message, but leaves
    // nothing to select, so the next submit gets as far as the selection check.
    backend.on("GET", kRequests + "r2/").reply(200, envelope(detailJson("r2", Json::array())));
    runTask(controller->setRequest(lookupRow("r2")));
    EXPECT_FALSE(controller->errorMessage());
    EXPECT_TRUE(controller->selectedItemUuids().isEmpty());
    EXPECT_FALSE(controller->canSubmit());
    EXPECT_FALSE(runTask(controller->submit(false)));
    EXPECT_EQ(controller->errorMessage(), "msg_select_at_least_one_test");
    EXPECT_EQ(backend.requestCount(), 1);  // only the detail; nothing was posted
}

// The order is status, then canReceive, then selection. The first row fails all three and reports
// the status, the second fails the last two and reports canReceive, and the third fails only the
// selection.
TEST_F(IntakeControllersTest, FieldChecksRunInOrder) {
    struct Row {
        const char* name;
        FieldCollectionReceptionTaskDTO task;
        bool clearSelection;
        const char* startMessage;
        const char* submitMessage;
    };
    // COMPLETED passes the status check too, and canReceive is true by default, so this task gets
    // as far as the selection check.
    FieldCollectionReceptionTaskDTO empty = taskOf("COMPLETED");
    empty.items.clear();
    const std::vector<Row> rows{
        {"assigned task refused from the start", taskOf("ASSIGNED", false), true, "msg_field_task_not_handed_over",
         "msg_field_task_not_handed_over"},
        {"cannot receive beats the empty selection", taskOf("HANDED_OVER", false), true, nullptr,
         "msg_field_task_cannot_receive"},
        {"nothing selected", taskOf("Handed_Over"), true, nullptr, "msg_select_at_least_one_test"},
        {"task without items", empty, false, nullptr, "msg_select_at_least_one_test"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto controller = field(row.task);
        // Only an unfit status is reported at construction. A task that cannot be received starts
        // without a message and is refused at submit.
        EXPECT_EQ(controller->errorMessage(),
                  row.startMessage ? std::optional<QString>(row.startMessage) : std::optional<QString>());
        if (row.clearSelection) controller->deselectAllItems();
        EXPECT_FALSE(controller->canSubmit());
        EXPECT_FALSE(runTask(controller->submit(false)));
        EXPECT_EQ(controller->errorMessage(), row.submitMessage);
    }
    // The eligibility message keeps refusing even with everything selected.
    auto assigned = field(taskOf("ASSIGNED"));
    // canReceive is true and both items are selected here, so the status alone causes the refusal.
    EXPECT_FALSE(runTask(assigned->submit(false)));
    EXPECT_EQ(assigned->errorMessage(), "msg_field_task_not_handed_over");
    // The count covers the whole test, so none of the refused submits above reached the back end.
    EXPECT_EQ(backend.requestCount(), 0);
}

// No route is registered, because the request and its items are built from the task itself. The
// number of tests is the number of task items, and each item carries the request's uuid as its
// requestId.
TEST_F(IntakeControllersTest, FieldContextComesFromTheTask) {
    auto controller = field(taskOf("HANDED_OVER"));
    const LaboratoryRequestLookupDTO& request = *controller->request();
    EXPECT_EQ(request.requestUuid, "req-9");
    EXPECT_EQ(request.organizationDisplayName, "Acme");
    EXPECT_EQ(request.projectDisplayName, "");
    EXPECT_EQ(request.testsCount, 2);
    EXPECT_EQ(request.remainingSamplesCount, 3);
    ASSERT_EQ(controller->availableItems().size(), 2u);
    EXPECT_EQ(controller->availableItems()[1].itemUuid(), "ti-2");
    EXPECT_EQ(controller->availableItems()[1].requestId, "req-9");
    EXPECT_EQ(controller->availableItems()[1].laboratoryTestCode, "T-ti-2");
    EXPECT_EQ(controller->selectedItemUuids(), (QStringList{"ti-1", "ti-2"}));
    EXPECT_TRUE(controller->canSubmit());
}

// Toggling an item off and on again moves it to the end, so a, b becomes b and then b, a.
// Selecting all after clearing restores the order of the available items.
TEST_F(IntakeControllersTest, SelectionKeepsInsertionOrder) {
    auto controller = loadedDirect();
    EXPECT_EQ(controller->selectedItemUuids(), (QStringList{"a", "b"}));
    controller->toggleItemSelection("a");
    EXPECT_EQ(controller->selectedItemUuids(), (QStringList{"b"}));
    controller->toggleItemSelection("a");
    EXPECT_EQ(controller->selectedItemUuids(), (QStringList{"b", "a"}));
    controller->deselectAllItems();
    EXPECT_TRUE(controller->selectedItemUuids().isEmpty());
    controller->selectAllItems();
    EXPECT_EQ(controller->selectedItemUuids(), (QStringList{"a", "b"}));
    // Counts below one are raised to 1, not refused.
    for (qint64 count : {0, -4}) {
        controller->setSampleCount(count);
        EXPECT_EQ(controller->sampleCount(), 1);
    }
}

// The mode is matched without regard to case or surrounding blanks. The message is only a warning:
// the items are loaded and selected, and canSubmit stays true. The sample type is set before the
// request, which shows that loading a request does not reset it.
TEST_F(IntakeControllersTest, FieldCollectionRequestWarnsButStillLoads) {
    backend.on("GET", kRequests + "rf/")
        .reply(200, envelope(detailJson("rf", Json::array({itemJson("a", "CBR")}), " field_collection ")));
    auto controller = direct();
    controller->setSampleType("SOIL");
    runTask(controller->setRequest(lookupRow("rf")));
    EXPECT_EQ(controller->errorMessage(), "err_field_collection_use_reception_tab");
    EXPECT_EQ(controller->selectedItemUuids(), (QStringList{"a"}));
    EXPECT_EQ(controller->sampleTypeCode(), "SOIL");
    EXPECT_TRUE(controller->canSubmit());
}

// After a failed submit the entered values must still be there, so the user can correct them and
// try again.
TEST_F(IntakeControllersTest, FailuresBecomeMessages) {
    struct Row {
        const char* name;
        int status;
        Json body;
        const char* key;
        std::optional<QString> detail;
    };
    // In the first row the server's text is left out of errorDetail, since the specific key
    // already explains the refusal. The second keeps the general key and passes the text on; the
    // third has no text to pass.
    const std::vector<Row> rows{
        {"field collection refusal", 400,
         errorBody("VALIDATION_ERROR", "source_collection_task_uuid is required for FIELD_COLLECTION"),
         "err_field_collection_use_reception_tab", std::nullopt},
        {"server detail", 409, errorBody("REQUEST_NOT_APPROVED", "Samples are taken for approved requests."),
         "msg_sample_intake_failed", QStringLiteral("Samples are taken for approved requests.")},
        {"no usable detail", 500, Json::object(), "msg_sample_intake_failed", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto controller = loadedDirect();
        // Both values differ from what loading gives, a count of 1 and the selection a, b, so a
        // reset during the failure would be noticed.
        controller->setSampleCount(4);
        controller->toggleItemSelection("a");
        backend.on("POST", kIntake).reply(row.status, row.body);
        EXPECT_FALSE(runTask(controller->submit(false)));
        // If the flag stayed set, later submits would be turned away as if one were still running.
        EXPECT_FALSE(controller->isSubmitting());
        EXPECT_EQ(controller->errorMessage(), row.key);
        EXPECT_EQ(controller->errorDetail(), row.detail);
        EXPECT_EQ(controller->sampleCount(), 4);
        EXPECT_EQ(controller->selectedItemUuids(), (QStringList{"b"}));
    }
}

TEST_F(IntakeControllersTest, UnreachableBackEndIsANetworkError) {
    // The locals hide the fixture's factories of the same names, which are bound to the running
    // `backend`. Here the connection itself fails, so there is no HTTP status or body, and loading
    // and submitting both report the same key.
    DirectSampleIntakeController direct("fac-1", std::nullopt,
                                        std::make_shared<ApiLabRequestRepository>(test::clientForClosedPort()),
                                        std::make_shared<ApiLabSampleRepository>(test::clientForClosedPort()), "ten-1");
    runTask(direct.setRequest(lookupRow("r1")));
    EXPECT_EQ(direct.errorMessage(), "msg_network_error");
    EXPECT_TRUE(direct.availableItems().empty());

    FieldReceptionIntakeController field("fac-1", std::make_shared<ApiLabSampleRepository>(test::clientForClosedPort()),
                                         taskOf("HANDED_OVER"), "ten-1", "u");
    EXPECT_FALSE(runTask(field.submit(false)));
    EXPECT_EQ(field.errorMessage(), "msg_network_error");
}

// The same empty 500 answer gives msg_sample_intake_failed on submit, but loading has a key of its
// own. The loading flag has to drop on this path too.
TEST_F(IntakeControllersTest, ItemsLoadFailureUsesItsOwnFallback) {
    backend.on("GET", kRequests + "r1/").reply(500, Json::object());
    auto controller = direct();
    runTask(controller->setRequest(lookupRow("r1")));
    EXPECT_EQ(controller->errorMessage(), "msg_request_items_load_failed");
    EXPECT_FALSE(controller->isLoadingItems());
}

// The older load is answered after the newer one has finished, and its late answer must change
// neither the request, the items nor the loading flag.
TEST_F(IntakeControllersTest, OnlyTheNewestRequestLoadApplies) {
    testing::Route& older = backend.on("GET", kRequests + "old/");
    older.reply(200, envelope(detailJson("old", Json::array({itemJson("o", "OLD")})))).hold();
    backend.on("GET", kRequests + "new/").reply(200, envelope(detailJson("new", Json::array({itemJson("n", "NEW")}))));
    auto controller = direct(lookupRow("old"));
    // Waits until the older request has reached the back end, so the two loads really overlap.
    ASSERT_TRUE(waitUntil([&] { return older.heldCount() == 1; }));
    EXPECT_TRUE(controller->isLoadingItems());
    runTask(controller->setRequest(lookupRow("new")));
    older.release();
    ASSERT_TRUE(waitUntil([&] { return backend.requestCount() == 2 && older.heldCount() == 0; }));
    // The back end letting go of the answer does not mean the controller has seen it. The pause
    // runs the event loop so that a wrong overwrite could happen before the checks.
    QTest::qWait(50);
    EXPECT_EQ(controller->request()->requestUuid, "new");
    ASSERT_EQ(controller->availableItems().size(), 1u);
    EXPECT_EQ(controller->availableItems()[0].itemUuid(), "n");
    EXPECT_FALSE(controller->isLoadingItems());
}

// A created answer with no samples still counts as success, so the result exists while its barcode
// and sample are none. shouldPrintLabels repeats the argument of submit and does not depend on the
// samples.
TEST_F(IntakeControllersTest, EmptySamplesAnswerIsASuccessWithoutBarcode) {
    backend.on("POST", kIntake).reply(201, envelope(Json{{"samples", Json::array()}}));
    auto controller = field(taskOf("HANDED_OVER"));
    const auto result = runTask(controller->submit(true));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->samples.empty());
    EXPECT_FALSE(result->firstBarcode);
    EXPECT_FALSE(result->sample());
    EXPECT_TRUE(result->shouldPrintLabels);

    // The same controller submits again, so a success does not block a later one. The first
    // barcode comes from the first sample in the answer.
    backend.on("POST", kIntake).reply(201, samplesAnswer({"LAB-9-S02", "LAB-9-S03"}));
    const auto two = runTask(controller->submit(false));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->firstBarcode, "LAB-9-S02");
    EXPECT_EQ(two->samples.size(), 2u);
    EXPECT_FALSE(two->shouldPrintLabels);
}

// The first submit is started but not awaited, and its held answer keeps it running while the
// second is tried.
TEST_F(IntakeControllersTest, SecondSubmitWhileOneRunsDoesNothing) {
    testing::Route& intake = backend.on("POST", kIntake);
    intake.reply(201, samplesAnswer({"A"})).hold();
    auto controller = field(taskOf("HANDED_OVER"));
    auto first = controller->submit(false);
    ASSERT_TRUE(waitUntil([&] { return intake.heldCount() == 1; }));
    EXPECT_TRUE(controller->isSubmitting());
    // Returns none at once, without waiting for the first submit or sending anything.
    EXPECT_FALSE(runTask(controller->submit(false)));
    intake.release();
    EXPECT_TRUE(runTask(std::move(first)));
    // A single hit shows that the second call posted nothing, while the first still finished with
    // its result.
    EXPECT_EQ(intake.hits(), 1);
}

}  // namespace
}  // namespace nuvra::lab
