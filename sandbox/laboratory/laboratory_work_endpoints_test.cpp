/*
 * Drives the laboratory's HTTP endpoints as different demo users and checks statuses, stored state
 * and side effects, from sample intake through testing and review to reports. The fixture
 * registers the endpoints on its server, and its helpers post, unwrap answers and register
 * samples. Tests choose the acting user with at() before they call, and usually read a record back
 * after a refused move to show that nothing changed. They lean on the demo data, so its ids,
 * request numbers and counts are part of what is being asserted.
 */
#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/laboratory/laboratory_test_routes.h"
#include "sandbox/laboratory/laboratory_test_stand_in.h"
#include "sandbox/word/word_reader.h"
#include "sandbox/word/word_writer.h"
#include "testing/pdf_page_image.h"

#include "sandbox/security/security_test_support.h"

#include <QSet>
#include <QUuid>

#include <optional>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

using labtest::kLab;
// Ids of demo requests in different states. The ids of seeded tests, samples and tasks are built
// from them: "t-" plus request and test code, "s-" plus request, "task-" plus request.
const QString kReceivedRequest = QStringLiteral("6f1c2a10-0000-4000-8000-00000000a004");
const QString kApprovedRequest = QStringLiteral("6f1c2a10-0000-4000-8000-00000000a003");
const QString kFieldRequest = QStringLiteral("6f1c2a10-0000-4000-8000-00000000a008");
const QString kReadyTest = QStringLiteral("t-6f1c2a10-0000-4000-8000-00000000a004-CONC-CUBE");
const QString kSeededSample = QStringLiteral("s-6f1c2a10-0000-4000-8000-00000000a004");

// An absent key reads as an empty string, so a missing field fails the comparison at hand instead
// of ending the test with an exception. A key that holds null or a number still throws.
std::string text(const Json& json, const char* key) { return json.value(key, std::string()); }

class LaboratoryWorkStandIn : public labtest::LaboratoryCallerStandIn {
protected:
    LaboratoryWorkStandIn() { registerLaboratoryEndpoints(server); }

    // Paths are relative to the laboratory root; endpoints elsewhere, such as documents and
    // organizations, go through client directly.
    HttpResult post(const QString& path, const Json& body = Json::object()) { return client.post(kLab + path, body); }
    // Only for calls that should succeed. A refusal is recorded with the answer's body, but the
    // test goes on, because a fatal assertion cannot be used in a function that returns a value.
    // Expected refusals are therefore checked on the raw result.
    Json data(const HttpResult& answer) {
        EXPECT_LT(answer.status, 300) << answer.body.toStdString();
        return answer.json()["data"];
    }

    // Registers samples straight at the laboratory, two unless told otherwise.
    Json intake(const QString& requestId, const Json& extra = Json::object()) {
        Json body{{"facility_id", toStdString(demo::laboratoryFacilityId)},
                  {"request_uuid", toStdString(requestId)},
                  {"sample_count", 2},
                  {"sample_type_code", "CONCRETE_CUBE"},
                  {"container_type_code", "MOULD"}};
        // Keys in extra replace the defaults, so passing sample_count 1 overrides the 2 above, and
        // new keys such as the source task are added.
        body.update(extra);
        return data(post("samples/direct-intake/", body));
    }
};

// The task starts with 1 sample received and 3 remaining. An intake of two leaves 1, and a further
// one leaves 0, which completes the task and takes it off the list of tasks ready for reception.
TEST_F(LaboratoryWorkStandIn, FieldIntakeCountsTowardsItsTaskUntilItCompletes) {
    const QString request = kFieldRequest;
    const std::string partlyReceived = "6f1c2a10-0000-4000-8000-000000005203";
    at(users::labAdmin);
    // Fetches the list anew on each call, so it shows the effect of the intakes in between. An
    // empty optional means that the task is no longer offered.
    const auto readyTask = [&](const std::string& uuid) -> std::optional<Json> {
        const Json tasks = data(client.get(kLab + "samples/ready-for-reception/?facility_id=" + demo::laboratoryFacilityId));
        for (const Json& task : tasks) {
            if (text(task, "task_uuid") == uuid) return task;
        }
        return std::nullopt;
    };
    const std::optional<Json> before = readyTask(partlyReceived);
    ASSERT_TRUE(before);
    EXPECT_EQ(text(*before, "status"), "HANDED_OVER");
    EXPECT_EQ(before->value("received_samples_count", 0), 1);
    EXPECT_EQ(before->value("remaining_samples_count", 0), 3);
    ASSERT_TRUE(readyTask("task-" + toStdString(kFieldRequest)));  // still assigned

    // A task of another request is not found.
    const HttpResult foreign =
        post("samples/direct-intake/", Json{{"facility_id", toStdString(demo::laboratoryFacilityId)},
                                            {"request_uuid", toStdString(request)},
                                            {"sample_count", 1},
                                            {"source_collection_task_uuid", "task-" + toStdString(kApprovedRequest)}});
    // Posted without the intake helper, since that would count the refusal as a failure.
    EXPECT_EQ(foreign.status, 404);

    const Json first = intake(request, {{"source_collection_task_uuid", partlyReceived}});
    ASSERT_EQ(first["samples"].size(), 2u);
    // Numbering goes on within the request, so the first sample of this intake is S02 and not S01.
    EXPECT_EQ(text(first["samples"][0], "barcode"), "LAB-2026-0008-S02");
    EXPECT_EQ(text(first["samples"][0], "status"), "COLLECTED");
    // 3 remaining less the 2 just registered.
    EXPECT_EQ(readyTask(partlyReceived)->value("remaining_samples_count", 0), 1);
    intake(request, {{"source_collection_task_uuid", partlyReceived}, {"sample_count", 1}});
    EXPECT_FALSE(readyTask(partlyReceived));  // remaining 0: complete
    const Json detail = data(client.get(kLab + "requests/" + request + "/"));
    for (const Json& task : detail["collection_tasks"]) {
        if (text(task, "uuid") == partlyReceived) {
            EXPECT_EQ(text(task, "status"), "COMPLETED");
        }
    }
}

// Walks one test through start, draft, submit, verify, approve and report. Steps are also tried
// too early or twice, and those attempts must answer 409 without disturbing the steps that follow.
TEST_F(LaboratoryWorkStandIn, TheReviewChainMovesInOrderAndRefusesSkips) {
    at(users::labAdmin);
    const QString test = "tests/" + kReadyTest + "/";
    EXPECT_EQ(post(test + "submit-for-review/").status, 409);
    EXPECT_EQ(post(test + "final-draft/").status, 409);  // not started yet
    EXPECT_EQ(text(data(post(test + "start/")), "status"), "IN_PROGRESS");
    EXPECT_EQ(post(test + "start/").status, 409);
    // POST creates the draft and PUT fills in its values, so the order of these two calls matters.
    const Json ensured = data(post(test + "final-draft/"));
    EXPECT_EQ(text(ensured, "result_status"), "DRAFT");
    const HttpResult saved = client.put(kLab + test + "final-draft/", Json{{"measurements", {{"strength_mpa", 31.5}}}});
    EXPECT_EQ(data(saved)["final_draft_values"][0]["value"], 31.5);

    // The test is in progress with a saved draft here, so neither verify nor approve may jump over
    // the submission.
    EXPECT_EQ(post(test + "verify/").status, 409);
    EXPECT_EQ(post(test + "approve/").status, 409);
    EXPECT_EQ(text(data(post(test + "submit-for-review/")), "status"), "READY_FOR_REVIEW");
    EXPECT_EQ(post(test + "submit-for-review/").status, 409);
    // In review the reviewer, who enters no results, still corrects a value before verifying.
    at(users::labReviewer);
    // The changed value is evaluated along with the save: 61.0 comes back as HIGH.
    const Json corrected = data(client.put(kLab + test + "final-draft/", Json{{"measurements", {{"strength_mpa", 61.0}}}}));
    EXPECT_EQ(corrected["final_draft_values"][0]["value"], 61.0);
    EXPECT_EQ(corrected["final_draft_values"][0]["evaluation_status"], "HIGH");
    at(users::labViewer);
    // Tried while the draft is still open to the reviewer, so the 403 comes from the viewer's
    // missing right and not from the state, which would give 409.
    EXPECT_EQ(client.put(kLab + test + "final-draft/", Json{{"measurements", {{"strength_mpa", 30}}}}).status, 403);
    at(users::labReviewer);
    EXPECT_EQ(text(data(post(test + "verify/")), "status"), "VERIFIED");
    // Reads the draft again to show that verifying kept the reviewer's correction and its
    // evaluation.
    const Json verified = data(client.get(kLab + test + "final-draft/"));
    EXPECT_EQ(verified["final_draft_values"][0]["value"], 61.0);
    EXPECT_EQ(verified["final_draft_values"][0]["evaluation_status"], "HIGH");
    // Verified, nothing changes any more.
    EXPECT_EQ(client.put(kLab + test + "final-draft/", Json{{"measurements", {{"strength_mpa", 30}}}}).status, 409);
    // The reviewer may verify but not approve, so the last step needs another user.
    at(users::labAdmin);
    EXPECT_EQ(text(data(post(test + "approve/")), "status"), "APPROVED");
    EXPECT_EQ(post(test + "approve/").status, 409);

    // The approval answers with APPROVED, while the test itself now reads COMPLETED. Its result
    // set id is what the report is generated from.
    const Json completed = data(client.get(kLab + test));
    EXPECT_EQ(text(completed, "status"), "COMPLETED");
    const QString setId = QString::fromStdString(text(completed, "result_set_uuid"));
    const Json report = data(post("results/" + setId + "/generate-report/"));
    EXPECT_FALSE(text(report, "document_number").empty());
    // Issuing the report also moves the request that the test belongs to.
    const Json request = data(client.get(kLab + "requests/" + kReceivedRequest + "/"));
    EXPECT_EQ(text(request, "processing_status"), "REPORT_ISSUED");

    const QString documents = "/api/v1/document_management/documents/" + QString::fromStdString(text(report, "document_uuid"));
    const HttpResult pdf = client.get(documents + "/pdf/");
    EXPECT_EQ(pdf.status, 200);
    EXPECT_TRUE(pdf.body.startsWith("%PDF-1.4"));
    // Finding the document number in the page text ties the PDF to this report, which the file
    // signature alone would not do.
    EXPECT_TRUE(nuvra::testing::pdfText(pdf.body).contains(QString::fromStdString(text(report, "document_number"))));
    const HttpResult docx = client.get(documents + "/docx/");
    EXPECT_EQ(docx.status, 200);
    // Checks that the reader gives an answer for the file, not which placeholders it finds.
    EXPECT_TRUE(word::docxPlaceholders(docx.body).has_value());
}

// Uses a request that already has several samples, where a new number could collide with an
// existing one, and compares two views of them: the sample list and the request's own detail.
TEST_F(LaboratoryWorkStandIn, DirectIntakeGivesABarcodeNoOtherSampleHas) {
    at(users::labAdmin);
    const QString request = QStringLiteral("6f1c2a10-0000-4000-8000-00000000a005");
    const QString facility = QStringLiteral("?facility_id=") + demo::laboratoryFacilityId;
    const auto samplesOf = [&] { return data(client.get(kLab + "samples/" + facility + "&request_uuid=" + request)); };
    // Collects ids into a set, so two samples sharing an id would lower the count compared at the
    // end.
    const auto listedOnRequest = [&] {
        QSet<QString> listed;
        const Json detail = data(client.get(kLab + "requests/" + request + "/"));
        for (const Json& sample : detail["samples"]) {
            listed.insert(QString::fromStdString(text(sample, "uuid")));
        }
        return listed;
    };
    // Every sample of the request is on its list.
    const Json before = samplesOf();
    ASSERT_GT(before.size(), 1u);
    QSet<QString> barcodes;
    for (const Json& sample : before) {
        EXPECT_TRUE(listedOnRequest().contains(QString::fromStdString(text(sample, "uuid")))) << text(sample, "barcode");
        barcodes.insert(QString::fromStdString(text(sample, "barcode")));
    }

    // The second round is checked against the barcode of the first as well, because each new one
    // is added to the set.
    for (int round = 0; round < 2; ++round) {
        const Json created = intake(request, {{"sample_count", 1}});
        ASSERT_EQ(created["samples"].size(), 1u);
        const QString barcode = QString::fromStdString(text(created["samples"][0], "barcode"));
        EXPECT_TRUE(barcode.startsWith("LAB-2026-0005-S")) << barcode.toStdString();
        EXPECT_FALSE(barcodes.contains(barcode)) << barcode.toStdString();
        barcodes.insert(barcode);
        // Searching the facility for the new barcode must give exactly one sample, which also
        // covers samples of other requests.
        const Json found = data(client.get(kLab + "samples/" + facility + "&search=" + barcode));
        EXPECT_EQ(found.size(), 1u) << barcode.toStdString();
    }
    EXPECT_EQ(samplesOf().size(), before.size() + 2);
    // Both sides are cast to one signed type, as the set's size is signed and the JSON array's is
    // not.
    EXPECT_EQ(qsizetype(listedOnRequest().size()), qsizetype(before.size() + 2));
}

// Sends blank or unknown values in otherwise valid calls. The answers must be 400 and name the
// offending field, and the samples must keep their status.
TEST_F(LaboratoryWorkStandIn, BlankReasonsLocationsAndUnknownOutcomesAreRefused) {
    at(users::labAdmin);
    // The first sample stays COLLECTED for the rejection, and the second is brought to ACCEPTED
    // for the storage attempt.
    const Json created = intake(kApprovedRequest, {{"sample_count", 2}});
    const QString first = QString::fromStdString(text(created["samples"][0], "uuid"));
    const QString second = QString::fromStdString(text(created["samples"][1], "uuid"));
    // Spaces alone count as no reason at all.
    const HttpResult blankReason = post("samples/" + first + "/reject/", {{"rejection_reason_code", "   "}});
    EXPECT_EQ(blankReason.status, 400);
    EXPECT_NE(blankReason.body.indexOf("rejection_reason_code"), -1);
    // Brings the sample to a state from which it can be retained, so that the blank location is
    // the only thing wrong with the request below; the retention date lies far ahead for the same
    // reason.
    data(post("samples/" + second + "/receive/"));
    data(post("samples/" + second + "/accept/"));
    const HttpResult noPlace =
        post("samples/" + second + "/retain/", {{"storage_location", " "}, {"retention_until", "2099-01-01"}});
    EXPECT_EQ(noPlace.status, 400);
    EXPECT_NE(noPlace.body.indexOf("storage_location"), -1);
    EXPECT_EQ(text(data(client.get(kLab + "samples/" + first + "/")), "status"), "COLLECTED");
    EXPECT_EQ(text(data(client.get(kLab + "samples/" + second + "/")), "status"), "ACCEPTED");

    const QString test = "tests/" + kReadyTest + "/";
    data(post(test + "start/"));
    data(post(test + "final-draft/"));
    // The measurement itself is valid; only the override's outcome is unknown. The error gives the
    // full path down to the parameter, so a form can mark the right field.
    const HttpResult banana =
        client.put(kLab + test + "final-draft/",
                   Json{{"measurements", {{"strength_mpa", 31.5}}}, {"evaluation_overrides", {{"strength_mpa", "BANANA"}}}});
    EXPECT_EQ(banana.status, 400);
    EXPECT_NE(banana.body.indexOf("evaluation_overrides.strength_mpa"), -1) << banana.body.toStdString();
    // The same call with a known outcome passes, and the manual FAIL is what the draft reports.
    const HttpResult manual =
        client.put(kLab + test + "final-draft/",
                   Json{{"measurements", {{"strength_mpa", 31.5}}}, {"evaluation_overrides", {{"strength_mpa", "FAIL"}}}});
    EXPECT_EQ(data(manual)["final_draft_values"][0]["evaluation_status"], "FAIL");
}

// Checks the arithmetic of the card before and after one intake instead of fixed totals, so the
// demo request may change its counts without breaking the test.
TEST_F(LaboratoryWorkStandIn, TheIntakeCardCountsTheSamplesReceived) {
    at(users::labAdmin);
    // The search may return several requests, so the row is picked by its id. A null result means
    // that it was not found, which the object check after the call catches.
    const auto card = [&] {
        const Json rows =
            data(client.get(kLab + "requests/lookup/?facility_id=" + demo::laboratoryFacilityId + "&search=LAB-2026-0003"));
        for (const Json& row : rows) {
            if (row.value("request_uuid", "") == toStdString(kApprovedRequest)) return row;
        }
        return Json();
    };
    const Json before = card();
    ASSERT_TRUE(before.is_object());
    const qint64 expected = before.value("expected_samples_count", 0);
    const qint64 received = before.value("received_samples_count", 0);
    // The fallback of -1 can never equal the right side, which is at least 0, so a missing field
    // fails. Remaining stops at zero: with 2 expected and 2 received, one more sample still leaves
    // 0.
    EXPECT_EQ(before.value("remaining_samples_count", qint64(-1)), std::max<qint64>(0, expected - received));
    intake(kApprovedRequest, {{"sample_count", 1}});
    const Json after = card();
    // The sample counts as received from its intake on, without a separate receive call.
    EXPECT_EQ(after.value("received_samples_count", qint64(0)), received + 1);
    EXPECT_EQ(after.value("remaining_samples_count", qint64(-1)), std::max<qint64>(0, expected - received - 1));
}

// Runs both tests of a request to approval and checks after the main steps that the samples and
// their allocations show the progress of the tests.
TEST_F(LaboratoryWorkStandIn, SamplesFollowTheirTestsUntilTheyAreCompleted) {
    at(users::labAdmin);
    const Json created = intake(kApprovedRequest);
    QStringList samples;
    for (const Json& sample : created["samples"]) {
        samples.append(QString::fromStdString(text(sample, "uuid")));
        // Both moves are needed in this order, as accepting a sample that has not been received is
        // refused.
        data(post("samples/" + samples.back() + "/receive/"));
        data(post("samples/" + samples.back() + "/accept/"));
    }
    ASSERT_EQ(samples.size(), 2);
    const auto sampleAt = [&](const QString& id) { return data(client.get(kLab + "samples/" + id + "/")); };
    // Compares every sample with the expected pair of states, and each allocation with the current
    // status of the test having the same code. The step name is printed on failure, because the
    // same check runs at several points.
    const auto expectSamples = [&](const char* status, const char* testingState, const char* step) {
        for (const QString& id : samples) {
            const Json sample = sampleAt(id);
            EXPECT_EQ(text(sample, "status"), status) << step;
            EXPECT_EQ(text(sample, "testing_state"), testingState) << step;
            for (const Json& allocation : sample["allocations"]) {
                const Json test = data(client.get(kLab + "requests/" + kApprovedRequest + "/"))["tests"];
                for (const Json& listed : test) {
                    if (text(listed, "laboratory_test_code") != text(allocation, "laboratory_test_code")) continue;
                    EXPECT_EQ(text(allocation, "laboratory_test_status"), text(listed, "status")) << step;
                }
            }
        }
    };
    expectSamples("ACCEPTED", "NOT_STARTED", "accepted");
    for (const QString& id : samples) {
        const Json sample = sampleAt(id);
        for (const Json& allocation : sample["allocations"]) {
            EXPECT_EQ(text(allocation, "laboratory_test_status"), "READY_FOR_EXECUTION");
        }
    }

    const Json tests = data(client.get(kLab + "requests/" + kApprovedRequest + "/"))["tests"];
    ASSERT_EQ(tests.size(), 2u);
    for (size_t n = 0; n < tests.size(); ++n) {
        const QString test = "tests/" + QString::fromStdString(text(tests[n], "uuid")) + "/";
        data(post(test + "start/"));
        // Starting the first test already moves the samples to PROCESSING, and starting the second
        // leaves them there.
        expectSamples("PROCESSING", "IN_PROGRESS", "started");
        data(post(test + "final-draft/"));
        data(client.put(kLab + test + "final-draft/", Json{{"measurements", {{"value", 1}}}}));
        data(post(test + "submit-for-review/"));
        data(post(test + "verify/"));
        data(post(test + "approve/"));
        // With one of two tests approved the samples must still be in progress; a check made only
        // at the end would miss a sample completed too early.
        if (n == 0) expectSamples("PROCESSING", "IN_PROGRESS", "one approved");
    }
    // Two separate fields: testing is COMPLETED, but the sample stays in PROCESSING until it is
    // stored, consumed or otherwise moved.
    expectSamples("PROCESSING", "COMPLETED", "all approved");
    QStringList completed;
    // The stage filter must find the samples by their testing state, as their status is still
    // PROCESSING.
    const QString stage = QStringLiteral("samples/?facility_id=") + demo::laboratoryFacilityId + "&stage=TESTS_COMPLETED";
    for (const Json& sample : data(client.get(kLab + stage))) completed.append(QString::fromStdString(text(sample, "uuid")));
    for (const QString& id : samples) EXPECT_TRUE(completed.contains(id)) << id.toStdString();
}

// Follows two new samples from intake to acceptance and watches how the request and its tests
// react. One accepted sample is enough to make a test ready.
TEST_F(LaboratoryWorkStandIn, DirectIntakeCreatesNumberedSamplesAndAcceptReadiesTests) {
    at(users::labAdmin);
    // Taken before the intake, so the later check counts the increase and does not depend on what
    // the request already lists.
    const size_t listedBefore = data(client.get(kLab + "requests/" + kApprovedRequest + "/"))["samples"].size();
    const Json created = intake(kApprovedRequest);
    ASSERT_EQ(created["samples"].size(), 2u);
    EXPECT_EQ(text(created["samples"][0], "barcode"), "LAB-2026-0003-S01");
    EXPECT_EQ(text(created["samples"][1], "barcode"), "LAB-2026-0003-S02");
    EXPECT_EQ(text(created["samples"][0], "status"), "COLLECTED");
    // The request has two tests, and the sample is allocated to both.
    EXPECT_EQ(created["samples"][0]["allocations"].size(), 2u);
    const Json request = data(client.get(kLab + "requests/" + kApprovedRequest + "/"));
    EXPECT_EQ(text(request, "processing_status"), "RECEIVED");
    EXPECT_EQ(request["samples"].size(), listedBefore + 2);

    const QString test = QString::fromStdString(text(request["tests"][0], "uuid"));
    // Registering samples links their barcodes to the test but does not make it ready; that takes
    // an accepted sample.
    EXPECT_EQ(text(data(client.get(kLab + "tests/" + test + "/")), "status"), "WAITING_SAMPLE");
    EXPECT_EQ(data(client.get(kLab + "tests/" + test + "/"))["sample_barcodes"].size(), 2u);
    const QString sample = QString::fromStdString(text(created["samples"][0], "uuid"));
    // Accepting needs a received sample; the refused move records nothing.
    EXPECT_EQ(post("samples/" + sample + "/accept/").status, 409);
    // The single entry comes from the intake.
    EXPECT_TRUE(data(client.get(kLab + "samples/" + sample + "/"))["custody_logs"].size() == 1u);
    EXPECT_EQ(text(data(post("samples/" + sample + "/receive/")), "status"), "RECEIVED");
    const Json accepted = data(post("samples/" + sample + "/accept/", {{"notes", "ok"}}));
    EXPECT_EQ(text(accepted, "status"), "ACCEPTED");
    EXPECT_EQ(text(accepted, "testing_state"), "NOT_STARTED");
    const Json ready = data(client.get(kLab + "tests/" + test + "/"));
    EXPECT_EQ(text(ready, "status"), "READY_FOR_EXECUTION");
    // Only one of the two samples is accepted so far, and yet the test is ready.
    EXPECT_EQ(ready.value("usable_samples_count", 0), 1);
    EXPECT_EQ(post("samples/" + sample + "/accept/").status, 409);

    // Everything but the task id is present, so the message shows that field requests accept
    // samples only through a collection task.
    const HttpResult field = post("samples/direct-intake/", Json{{"facility_id", toStdString(demo::laboratoryFacilityId)},
                                                                 {"request_uuid", toStdString(kFieldRequest)},
                                                                 {"sample_count", 1}});
    EXPECT_EQ(field.status, 400);
    EXPECT_EQ(field.json()["message"], "source_collection_task_uuid is required for FIELD_COLLECTION");
    EXPECT_EQ(post("samples/bulk-accept/", Json::object()).status, 400);
    // Only received samples are accepted in bulk: the collected one is skipped.
    const QString second = QString::fromStdString(text(created["samples"][1], "uuid"));
    EXPECT_EQ(text(data(post("samples/" + second + "/receive/")), "status"), "RECEIVED");
    // The first sample was accepted earlier and the second has just been received, so the bulk
    // call has one sample to accept.
    const Json bulk = data(post("samples/bulk-accept/", {{"request_uuid", toStdString(kApprovedRequest)}}));
    EXPECT_EQ(bulk["accepted_count"], 1);
    EXPECT_EQ(bulk["accepted_sample_uuids"], Json::array({toStdString(second)}));
    EXPECT_EQ(bulk["skipped_count"], bulk["skipped_sample_uuids"].size());
}

// Takes a sample through four recorded moves with two refused ones in between, then recomputes the
// hash chain from the stored log.
TEST_F(LaboratoryWorkStandIn, CustodyEntriesChainTheirHashes) {
    at(users::labAdmin);
    const QString sample = QString::fromStdString(text(intake(kApprovedRequest)["samples"][0], "uuid"));
    post("samples/" + sample + "/receive/", {{"storage_location_code", "R-1"}});
    post("samples/" + sample + "/accept/");
    // A retention date in the past is refused. This attempt must leave no entry, or the count of
    // four below would be wrong.
    EXPECT_EQ(
        post("samples/" + sample + "/retain/", {{"storage_location", "Cold room"}, {"retention_until", "2000-01-01"}}).status,
        400);
    post("samples/" + sample + "/retain/", {{"storage_location", "Cold room"}, {"retention_until", "2999-06-01"}});
    // A stored sample is no longer consumed.
    EXPECT_EQ(post("samples/" + sample + "/consume/", {{"destructive_authorization", false}}).status, 409);
    const Json stored = data(client.get(kLab + "samples/" + sample + "/"));
    EXPECT_EQ(text(stored, "status"), "STORED");
    const Json& logs = stored["custody_logs"];
    // Intake, receive, accept and the successful retain.
    ASSERT_EQ(logs.size(), 4u);
    // The first entry is hashed with an empty previous hash; after that each entry builds on the
    // one before, so changing an early entry breaks the later ones.
    QString previous;
    for (const Json& entry : logs) {
        Json bare = entry;
        // An entry's hash covers the entry without the hash itself, so the field has to be taken
        // out before recomputing.
        bare.erase("entry_hash");
        EXPECT_EQ(text(entry, "entry_hash"), toStdString(laboratory::custodyHash(previous, bare)));
        EXPECT_EQ(text(entry, "actor_user_id"), toStdString(users::labAdmin));
        previous = QString::fromStdString(text(entry, "entry_hash"));
    }
    // Entry 1 is the receive move, which stores the posted storage_location_code as the location
    // of the entry.
    EXPECT_EQ(text(logs[1], "location_code"), "R-1");
    const Json seeded = data(client.get(kLab + "samples/" + kSeededSample + "/"));
    EXPECT_EQ(seeded["custody_logs"].size(), 2u);
}

// First checks that the demo list contains samples in eight statuses, then tries allowed and
// refused moves on one collected and one received sample.
TEST_F(LaboratoryWorkStandIn, DemoSamplesCoverEveryStatusAndMovesFollowTheirRules) {
    at(users::technician);
    const Json listed = data(client.get(kLab + "samples/?facility_id=" + demo::laboratoryFacilityId + "&page=1&page_size=100"));
    // Takes either a bare array or a page with results. Both choices are existing objects, so the
    // reference stays valid as long as listed does.
    const Json& rows = listed.is_array() ? listed : listed["results"];
    QSet<QString> statuses;
    for (const Json& sample : rows) statuses.insert(QString::fromStdString(text(sample, "status")));
    for (const char* status : {"COLLECTED", "RECEIVED", "ACCEPTED", "REJECTED", "PROCESSING", "STORED", "CONSUMED", "DISPOSED"})
        EXPECT_TRUE(statuses.contains(QLatin1String(status))) << status;

    const QString collected = QStringLiteral("samples/6f1c2a10-0000-4000-8000-000000005020/");
    const QString received = QStringLiteral("samples/6f1c2a10-0000-4000-8000-000000005021/");
    // The actor comes from the token, never from the body.
    const Json moved = data(post(collected + "receive/", {{"actor_user_id", "x"}, {"actor_display_name", "Mallory"}}));
    // New entries are appended, so the last one belongs to the move just made.
    const Json& entry = moved["custody_logs"].back();
    EXPECT_EQ(text(entry, "action"), "RECEIVED");
    EXPECT_EQ(text(entry, "actor_user_id"), toStdString(users::technician));
    EXPECT_NE(text(entry, "actor_display_name"), "Mallory");
    // The ending Z marks the time as UTC.
    EXPECT_TRUE(text(entry, "timestamp").ends_with("Z"));
    EXPECT_EQ(post(collected + "receive/").status, 409);

    const Json rejected = data(post(received + "reject/", {{"rejection_reason_code", "Lid missing"}}));
    EXPECT_EQ(text(rejected, "status"), "REJECTED");
    EXPECT_EQ(text(rejected, "rejection_reason_code"), "Lid missing");
    // Remembered after the rejection, so the comparison below shows that neither of the two
    // refused moves added an entry.
    const size_t entries = rejected["custody_logs"].size();
    EXPECT_EQ(post(received + "accept/").status, 409);
    EXPECT_EQ(post(received + "reject/", {{"rejection_reason_code", "again"}}).status, 409);
    EXPECT_EQ(data(client.get(kLab + received))["custody_logs"].size(), entries);
}

// Covers the list's stage and search filters, then the moves that end a sample's life, each tried
// from states that allow or forbid it.
TEST_F(LaboratoryWorkStandIn, TheSamplesPageFiltersByStageAndSearchAndLaterMovesFollowTheirStates) {
    at(users::labAdmin);
    const QString page = kLab + "samples/?facility_id=" + demo::laboratoryFacilityId + "&page=1&page_size=200";
    const Json completed = data(client.get(page + "&stage=TESTS_COMPLETED"))["results"];
    ASSERT_FALSE(completed.empty());
    for (const Json& sample : completed) EXPECT_EQ(text(sample, "testing_state"), "COMPLETED");
    // The encoded space and the mixed case belong to the check. The words come from a project
    // name, and the hits must all belong to one request.
    const Json byProject = data(client.get(page + "&search=harbour%20QUAY"))["results"];
    ASSERT_FALSE(byProject.empty());
    for (const Json& sample : byProject) EXPECT_EQ(text(sample, "request_number"), "LAB-2026-0004");
    const Json all = data(client.get(page))["results"];
    // A lower bound, so more demo samples do not break the test. The page size of 200 leaves room
    // for them on one page.
    EXPECT_GE(all.size(), 55u);

    // Seeded register samples: 6100 collected, 6103 accepted, 6104 processing.
    const QString collected = QStringLiteral("samples/6f1c2a10-0000-4000-8000-000000006100/");
    const QString accepted = QStringLiteral("samples/6f1c2a10-0000-4000-8000-000000006103/");
    const QString processing = QStringLiteral("samples/6f1c2a10-0000-4000-8000-000000006104/");
    // A sample that was only collected can be neither disposed of nor consumed.
    EXPECT_EQ(post(collected + "dispose/", {{"reason", "EXPIRED_RETENTION"}}).status, 409);
    EXPECT_EQ(post(collected + "consume/").status, 409);
    const Json consumed = data(post(accepted + "consume/", {{"destructive_authorization", true}}));
    EXPECT_EQ(text(consumed, "status"), "CONSUMED");
    // Retaining works directly from PROCESSING and records a disposition; the stored sample can
    // then be disposed of.
    const Json retained =
        data(post(processing + "retain/", {{"storage_location", "Shelf 1"}, {"retention_until", "2999-01-01"}}));
    EXPECT_EQ(text(retained, "status"), "STORED");
    EXPECT_EQ(text(retained["disposition"], "disposition_type"), "RETAINED");
    EXPECT_EQ(text(data(post(processing + "dispose/", {{"reason", "EXPIRED_RETENTION"}})), "status"), "DISPOSED");
}

// One row for each refused pairing of user and action, followed by reads that the viewer may and
// may not do.
TEST_F(LaboratoryWorkStandIn, EachRightIsRefusedWithoutIt) {
    struct Row {
        const char* name;
        QString user;
        QString path;
        Json body;
    };
    // Many bodies are empty or made up on purpose. The technician's retain call has no storage
    // location, and yet 403 is expected rather than 400, so the right must be checked before the
    // content.
    const std::vector<Row> rows{
        {"viewer cannot receive", users::labViewer, "samples/" + kSeededSample + "/receive/", Json::object()},
        {"viewer cannot accept", users::labViewer, "samples/bulk-accept/", {{"request_uuid", "x"}}},
        {"viewer cannot reject", users::labViewer, "samples/" + kSeededSample + "/reject/", {{"rejection_reason_code", "X"}}},
        {"technician cannot retain", users::technician, "samples/" + kSeededSample + "/retain/", Json::object()},
        {"technician cannot consume", users::technician, "samples/" + kSeededSample + "/consume/", Json::object()},
        {"technician cannot dispose", users::technician, "samples/" + kSeededSample + "/dispose/", Json::object()},
        {"reviewer cannot register", users::labReviewer, "samples/direct-intake/", {{"request_uuid", "x"}}},
        {"reviewer cannot start", users::labReviewer, "tests/" + kReadyTest + "/start/", Json::object()},
        {"reviewer cannot enter", users::labReviewer, "tests/" + kReadyTest + "/final-draft/", Json::object()},
        {"technician cannot verify", users::technician, "tests/" + kReadyTest + "/verify/", Json::object()},
        {"reviewer cannot approve", users::labReviewer, "tests/" + kReadyTest + "/approve/", Json::object()},
        {"technician cannot report", users::technician, "results/rs-demo-4/generate-report/", Json::object()},
        // The director holds the template right (they approve official issues in the studio); the reviewer does not.
        {"reviewer cannot upload templates", users::labReviewer, "catalog/versions/v1/report-template/", Json::object()},
    };
    for (const Row& row : rows) {
        // Adds the row's name to a failure message, which otherwise would not tell which row
        // failed.
        SCOPED_TRACE(row.name);
        at(row.user);
        EXPECT_EQ(post(row.path, row.body).status, 403);
    }
    at(users::labViewer);
    EXPECT_EQ(client.get(kLab + "samples/?facility_id=" + demo::laboratoryFacilityId).status, 200);
    EXPECT_EQ(client.get(kLab + "reports/command-center/").status, 200);
    EXPECT_EQ(client.get(kLab + "catalog/versions/v1/report-template/").status, 403);
    // A user with no laboratory rights is refused even for reading.
    at(users::student);
    EXPECT_EQ(client.get(kLab + "tests/?page=1&page_size=10").status, 403);
}

// Checks that sorting, counting and filtering cover the complete set of tests and not just the
// page returned.
TEST_F(LaboratoryWorkStandIn, TestPagesCountAndOrderOnTheServer) {
    // Sets the clock to a fixed late date, so that some demo tests are overdue whatever day the
    // suite runs.
    now = QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
    at(users::labViewer);
    const Json page = data(client.get(kLab + "tests/?page=1&page_size=3&ordering=-request_number"));
    EXPECT_EQ(page["page_size"], 3);
    EXPECT_EQ(page["results"].size(), 3u);
    // The first page opens with the highest request number of every page.
    std::string highest;
    // Starts with one assumed page and takes the real total from each answer: 450 tests at 200 per
    // page would give 3 rounds. The highest number is found by comparing text.
    for (qint64 number = 1, pages = 1; number <= pages; ++number) {
        const Json next = data(client.get(kLab + "tests/?page_size=200&page=" + QString::number(number)));
        pages = next["total_pages"].get<qint64>();
        for (const Json& test : next["results"]) highest = std::max(highest, text(test, "request_number"));
    }
    EXPECT_EQ(text(page["results"][0], "request_number"), highest);
    // Equality is allowed because several tests can belong to one request.
    EXPECT_GE(text(page["results"][0], "request_number"), text(page["results"][1], "request_number"));
    EXPECT_GE(text(page["results"][1], "request_number"), text(page["results"][2], "request_number"));
    EXPECT_GE(page["status_counts"]["IN_PROGRESS"].get<int>(), 1);
    EXPECT_GE(page["overdue_count"].get<int>(), 1);
    const Json overdue = data(client.get(kLab + "tests/?page=1&page_size=50&overdue=true"));
    // The filtered list and the overdue counter must agree on the same number.
    EXPECT_EQ(overdue["count"], overdue["overdue_count"]);
    // An ordering that names no known field is refused rather than ignored.
    EXPECT_EQ(client.get(kLab + "tests/?ordering=id;drop").status, 400);
    const Json results = data(client.get(kLab + "results/?page=1&page_size=10&status=VERIFIED"));
    EXPECT_EQ(results["count"], 1);
    const Json staged = data(client.get(kLab + "results/rs-demo-2/staged-values/"));
    ASSERT_TRUE(staged.is_array());
    EXPECT_EQ(text(staged[0], "parameter_code"), "strength_mpa");
}

// Uploads a template with an unknown placeholder, then a valid one under an awkward file name, and
// checks what is stored and what the download returns.
TEST_F(LaboratoryWorkStandIn, TemplatesAreStoredUnderOurIdAndDownloadedWithASafeName) {
    at(users::labAdmin);
    const QByteArray docx = word::docxWithParagraphs({"Report {{request.number}}", "{{unknown}}"});
    const QByteArray boundary = "b0undary";
    // Builds the form body by hand: a file part, then a text part called name. Each boundary line
    // starts with two dashes and the closing one also ends with two, while the header carries the
    // bare boundary.
    const auto multipart = [&](const QByteArray& file, const QByteArray& name) {
        return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"template_file\"; filename=\"" + name +
               "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + file + "\r\n--" + boundary +
               "\r\nContent-Disposition: form-data; name=\"name\"\r\n\r\nCube report\r\n--" + boundary + "--\r\n";
    };
    // A version of the demo catalog without a template yet.
    const QString path = kLab + "catalog/versions/6f1c2a10-0000-4000-8000-0000000c1020/report-template/";
    const QByteArray type = "multipart/form-data; boundary=" + boundary;
    // Read without the data helper, so the status is left open; what counts is that the answer
    // forbids publishing and lists the placeholder it does not know.
    const Json refused = client.send("POST", path, multipart(docx, "a.docx"), type).json()["data"];
    EXPECT_EQ(refused["can_publish"], false);
    EXPECT_EQ(refused["invalid_placeholders"][0], "{{unknown}}");

    const QByteArray valid = word::docxWithParagraphs({"Report {{request.number}} {{test.code}}"});
    const Json accepted = client.send("POST", path, multipart(valid, "../../evil name.docx"), type).json()["data"];
    EXPECT_EQ(accepted["can_publish"], true);
    const Json fields = data(client.get(path));
    // The template's name comes from the form's text part and not from the file name.
    EXPECT_EQ(text(fields["existing_template"], "template_name"), "Cube report");
    EXPECT_EQ(text(fields["existing_template"], "file_name"), "../../evil name.docx");
    // Parsing gives a null id for anything that is not a UUID, so this shows that the stored id
    // was not taken from the uploaded name.
    EXPECT_FALSE(QUuid::fromString(QString::fromStdString(text(fields["existing_template"], "template_uuid"))).isNull());
    const HttpResult download = client.get(path + "download/");
    EXPECT_EQ(download.body, valid);
    // The name is sent twice: as given between quotes, and in the extended form, where a slash
    // becomes %2F and a space %20.
    EXPECT_TRUE(download.header("Content-Disposition").startsWith("attachment; filename=\"../../evil name.docx\""));
    EXPECT_TRUE(download.header("Content-Disposition").contains("filename*=UTF-8''..%2F..%2Fevil%20name.docx"));
    // The docx ending does not help when the content is not a zip archive.
    EXPECT_EQ(client.send("POST", path, multipart("not a zip", "x.docx"), type).status, 400);
}

// Checks that the reporting endpoints return plain numbers, with totals that match the demo data,
// and refuse unknown datasets and foreign organizations.
TEST_F(LaboratoryWorkStandIn, ReportingAnswersNumbersOnly) {
    at(users::labViewer);
    // The range is wide enough to hold every demo request, so the total does not depend on the day
    // of the run.
    const Json snapshot = data(post("reports/analytics-query/", {{"dataset", "laboratory.overview"},
                                                                 {"date_from", "2000-01-01T00:00:00.000Z"},
                                                                 {"date_to", "2100-12-31T23:59:59.999Z"},
                                                                 // A century of days is more than an answer holds.
                                                                 {"granularity", "MONTH"},
                                                                 {"filters", Json::object()}}));
    // The eight workflow requests and the 32 the requests hub shows, created
    // within the last weeks, and the 179 finished ones of the last 90 days.
    EXPECT_EQ(snapshot["summary"]["request_count"], 40 + 179);
    EXPECT_TRUE(snapshot["summary"]["received_sample_count"].is_number());
    for (const Json& row : snapshot["status_distribution"]) EXPECT_TRUE(row["count"].is_number());
    EXPECT_EQ(post("reports/analytics-query/", {{"dataset", "other"}}).status, 400);
    const Json center = data(client.get(kLab + "reports/command-center/?organization_id=" + demo::organizationId));
    EXPECT_EQ(center["operational_kpis"]["organization_approval_pending_requests"], 4);
    EXPECT_TRUE(center["trends"]["change_percent"].is_number());
    EXPECT_EQ(client.get(kLab + "reports/command-center/?organization_id=other").status, 403);
}

// The laboratory administrator may not change the organization's settings, although the settings
// concern the laboratory's dashboard.
TEST_F(LaboratoryWorkStandIn, DashboardSettingsNeedTheOrganizationRight) {
    const QString path = "/api/v1/organizations/organizations/" + demo::organizationId + "/";
    const Json body{{"settings", {{"lab_dashboard_config", {{"palette_id", "calm"}}}}}};
    at(users::labAdmin);
    EXPECT_EQ(client.patch(path, body).status, 403);
    at(users::admin);
    // The right is there, but the configuration must be an object and not a string.
    EXPECT_EQ(client.patch(path, Json{{"settings", {{"lab_dashboard_config", "calm"}}}}).status, 400);
    EXPECT_EQ(client.patch(path, body).status, 200);
    const Json organization = data(client.get(path));
    // The settings come back as JSON text inside a field, so they need parsing a second time.
    const Json settings = Json::parse(organization.value("settings_json", std::string("{}")));
    EXPECT_EQ(settings["lab_dashboard_config"]["palette_id"], "calm");
}

}  // namespace
}  // namespace nuvra::sandbox
