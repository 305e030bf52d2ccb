/*
 * Checks the sample repository against a scripted backend: a test registers an answer for a method
 * and path, runs a repository call to completion, then inspects both the mapped result and the
 * last request recorded. Covered are queries and headers, exact JSON bodies, the guard on bulk
 * acceptance, tolerant list reading and the mapping of failures. Registering the same route again
 * swaps its answer, which several tests use to walk through cases in sequence.
 */
#include "modules/laboratory/infrastructure/repositories/api_lab_sample_repository.h"

#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace test;

// Ends in a slash because the tests append ids and action names straight to it.
const QString kSamples = QStringLiteral("/api/v1/laboratory/samples/");

// The barcode is the same for all samples, so tests tell them apart by uuid and status.
Json sampleJson(const char* uuid, const char* status = "RECEIVED") {
    return Json{{"uuid", uuid}, {"barcode", "LAB-1-S01"}, {"status", status}};
}

using SampleRepositoryTest = LabRepositoryTest<ApiLabSampleRepository>;

TEST_F(SampleRepositoryTest, ListsSendTheirQueriesAndHeaders) {
    // The stray 4 is not a sample and must be skipped, hence the expected size of 1.
    backend.on("GET", kSamples).reply(200, envelope(Json::array({sampleJson("s1"), 4})));
    auto repo = repository();
    EXPECT_EQ(runTask(repo.fetchFacilitySamples("fac-1", "", "ten-1")).size(), 1u);
    EXPECT_EQ(backend.lastRequest().rawQuery, "facility_id=fac-1");
    EXPECT_EQ(backend.lastRequest().header("x-tenant-id"), "ten-1");
    EXPECT_EQ(backend.lastRequest().header("x-facility-id"), "fac-1");
    // The empty tenant id must leave the header out altogether, not send it blank.
    runTask(repo.fetchFacilitySamples("fac-1", "r1", ""));
    EXPECT_EQ(backend.lastRequest().rawQuery, "facility_id=fac-1&request_uuid=r1");
    EXPECT_FALSE(backend.lastRequest().hasHeader("x-tenant-id"));

    // The same route now answers with a page object in place of a bare array.
    backend.on("GET", kSamples).reply(200, envelope(Json{{"results", Json::array({sampleJson("s1")})}, {"count", 30}}));
    // A null string and nullopt stand for the two dates, and both must vanish from the query.
    const auto page = runTask(repo.fetchFacilitySamplesPage({"fac-1", 2, 10, QString(), std::nullopt, "cube", "RECEIVED"}, "t"));
    EXPECT_EQ(page.totalCount, 30);
    EXPECT_EQ(page.page, 1);  // the answer's own, not the request's
    EXPECT_EQ(backend.lastRequest().rawQuery, "facility_id=fac-1&page=2&page_size=10&search=cube&stage=RECEIVED");

    backend.on("GET", kSamples + "ready-for-reception/")
        .reply(200, envelope(Json::array({Json{{"task_uuid", "t1"}, {"items", Json::array()}}})));
    EXPECT_EQ(runTask(repo.fetchTasksReadyForReception("fac-1", "ten-1")).at(0).taskUuid, "t1");
    EXPECT_EQ(backend.lastRequest().rawQuery, "facility_id=fac-1");
}

TEST_F(SampleRepositoryTest, LifecycleBodiesCarryOnlyTheirKeys) {
    // One row per call: the path after the sample id, the call to make and the exact body
    // expected.
    struct Row {
        const char* tail;
        std::function<QCoro::Task<void>(ApiLabSampleRepository&)> call;
        const char* body;
    };
    // The calls return tasks of different types, LabSampleDTO or Json. Wrapping them as Task<void>
    // lets one std::function type hold them all. The task is taken by value, so the wrapper's
    // coroutine frame owns it until it finishes.
    const auto discard = [](auto task) -> QCoro::Task<void> { co_await std::move(task); };
    const std::vector<Row> rows{
        {"receive/", [&](auto& r) { return discard(r.receiveSample("fac-1", "s/1", std::nullopt, "ten-1")); },
         R"({"facility_id":"fac-1"})"},
        {"receive/", [&](auto& r) { return discard(r.receiveSample("fac-1", "s/1", QStringLiteral("R-1"), "ten-1")); },
         R"({"facility_id":"fac-1","storage_location_code":"R-1"})"},
        {"accept/", [&](auto& r) { return discard(r.acceptSample("fac-1", "s/1", QStringLiteral("ok"), "ten-1")); },
         R"({"facility_id":"fac-1","notes":"ok"})"},
        {"reject/", [&](auto& r) { return discard(r.rejectSample("fac-1", "s/1", "DAMAGED", "ten-1")); },
         R"({"facility_id":"fac-1","rejection_reason_code":"DAMAGED"})"},
        {"retain/",
         [&](auto& r) {
             // The trailing empty braces are unset notes, which must leave no key in the body.
             return discard(r.retainSample("fac-1", "s/1", {"Room 2", "2026-06-01", {}}, "ten-1"));
         },
         R"({"storage_location":"Room 2","retention_until":"2026-06-01"})"},
        {"consume/", [&](auto& r) { return discard(r.consumeSample("fac-1", "s/1", false, std::nullopt, "ten-1")); },
         R"({"destructive_authorization":false})"},
        {"dispose/",
         [&](auto& r) {
             return discard(r.disposeSample("fac-1", "s/1", {"EXPIRED", QStringLiteral("D-9"), {}}, "ten-1"));
         },
         R"({"reason":"EXPIRED","document_reference":"D-9"})"},
    };
    // One answer serves all rows, since a sample object satisfies the sample reader as well as the
    // calls that return plain JSON.
    backend.onMatch("POST", QRegularExpression(".*")).reply(200, envelope(sampleJson("s/1", "ACCEPTED")));
    auto repo = repository();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tail);
        runTask(row.call(repo));
        const auto& sent = backend.lastRequest();
        // The slash inside the id "s/1" must arrive encoded, or it would split the id into two
        // path segments.
        EXPECT_EQ(sent.path, kSamples + "s%2F1/" + row.tail);
        // Compares dumped text, so an extra key, a null in place of a missing key or a changed key
        // order all fail.
        EXPECT_EQ(sent.json().dump(), row.body);
        EXPECT_EQ(sent.header("x-facility-id"), "fac-1");
        EXPECT_TRUE(sent.rawQuery.isEmpty());
    }
    EXPECT_EQ(runTask(repo.acceptSample("fac-1", "s/1", std::nullopt, "t")).status, LabSampleStatus::accepted);
}

TEST_F(SampleRepositoryTest, BulkAcceptNeedsASelection) {
    backend.on("POST", kSamples + "bulk-accept/").reply(200, envelope(Json{{"accepted_count", 2}, {"skipped_count", 1}}));
    auto repo = repository();
    // Both selectors are present but empty, and the notes "n" must not count as a selection.
    expectLabFailure<LabValidationException>(
        failureOf(repo.bulkAcceptSamples("fac-1", {QStringList{}, QStringLiteral(""), QStringLiteral("n")}, "ten-1")),
        "VALIDATION_ERROR", "Bulk accept needs");
    // Shows that the check acts before anything is sent.
    EXPECT_EQ(backend.requestCount(), 0);
    const auto result =
        runTask(repo.bulkAcceptSamples("fac-1", {QStringList{"a", "b"}, std::nullopt, QStringLiteral("  ok  ")}, "t"));
    EXPECT_EQ(result.acceptedCount, 2);
    EXPECT_EQ(backend.lastRequest().json().dump(), R"({"sample_uuids":["a","b"],"notes":"ok"})");
    // A request alone is a sufficient selection, and blank notes disappear instead of being sent
    // as an empty string.
    runTask(repo.bulkAcceptSamples("fac-1", {std::nullopt, QStringLiteral("r1"), QStringLiteral("  ")}, "t"));
    EXPECT_EQ(backend.lastRequest().json().dump(), R"({"request_uuid":"r1"})");
}

TEST_F(SampleRepositoryTest, DirectIntakeReadsCreatedSamples) {
    // The text "x" between two samples must be dropped without losing the one after it.
    backend.on("POST", kSamples + "direct-intake/")
        .reply(201, envelope(Json{{"samples", Json::array({sampleJson("a", "COLLECTED"), "x", sampleJson("b")})}}));
    auto repo = repository();
    DirectSampleIntakeCommandDTO command;
    command.facilityId = "fac-2";
    command.requestUuid = "r1";
    command.sampleCount = 2;
    command.sampleTypeCode = "CUBE";
    command.containerTypeCode = "MOULD";
    const auto samples = runTask(repo.directIntakeSamples(command, "ten-1"));
    // Asserted, not just expected, because the next line indexes the second element.
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[1].uuid, "b");
    // The facility given in the command must reach both the header and the body.
    EXPECT_EQ(backend.lastRequest().header("x-facility-id"), "fac-2");
    EXPECT_EQ(backend.lastRequest().json().at("facility_id"), "fac-2");
    // An answer without a "samples" key reads as no samples, not as a failure.
    backend.on("POST", kSamples + "direct-intake/").reply(201, envelope(Json::object()));
    EXPECT_TRUE(runTask(repo.directIntakeSamples(command, "ten-1")).empty());
}

TEST_F(SampleRepositoryTest, FailuresMapToLaboratoryExceptions) {
    auto repo = repository();
    // The HTTP status picks the exception type while code and message come from the error body:
    // 403 gives permission denied, 404 not found and 409 a domain rule failure.
    backend.on("GET", kSamples + "s1/").reply(403, errorBody("FORBIDDEN", "no right"));
    expectLabFailure<LabPermissionDeniedException>(failureOf(repo.getSampleDetail("fac-1", "s1", "t")), "FORBIDDEN", "no right");
    backend.on("GET", kSamples + "s1/").reply(404, errorBody("NOT_FOUND", "gone"));
    expectLabFailure<LabNotFoundException>(failureOf(repo.getSampleDetail("fac-1", "s1", "t")), "NOT_FOUND", "gone");
    backend.on("POST", kSamples + "s1/accept/").reply(409, errorBody("INVALID_TRANSITION", "not received"));
    expectLabFailure<LabDomainRuleException>(failureOf(repo.acceptSample("fac-1", "s1", std::nullopt, "t")), "INVALID_TRANSITION",
                                             "not received");
    // The status is 200 but the data is an array where one sample is expected, so the reader's
    // failure must surface as a laboratory exception too.
    backend.on("GET", kSamples + "s1/").reply(200, envelope(Json::array()));
    expectLabFailure<LabDomainRuleException>(failureOf(repo.getSampleDetail("fac-1", "s1", "t")), "NETWORK_ERROR", "");
    // Empties the request log so that the zero count below speaks for the disposal alone.
    backend.clearRequests();
    // The id ".." would step up a path level; it must fail before sending, under the failure text
    // of the operation.
    expectLabFailure<LabDomainRuleException>(failureOf(repo.disposeSample("fac-1", "..", {"X", {}, {}}, "t")),
                                             "DOMAIN_RULE_VIOLATION", "Failed to dispose sample: ");
    EXPECT_EQ(backend.requestCount(), 0);
}

}  // namespace
}  // namespace nuvra::lab
