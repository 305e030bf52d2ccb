/*
 * Pins down what the request repository puts on the wire and how it reads the answers, using a
 * scripted backend that records each request. A test sets a reply for a method and path, runs the
 * repository's task to its end, then inspects the last recorded request or the exception that came
 * out. Together the tests cover queries and headers, id encoding, error mapping, exact bodies and
 * the attachment step. Replies set earlier in a test stay in force until replaced, so the order of
 * the steps within a test matters.
 */
#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"

#include "modules/laboratory/infrastructure/repositories/lab_attachment_metadata.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace test;

using test::paths::kRequests;
const QString kUpload = QStringLiteral("/api/v1/files/attachments/");

Json requestJson(const char* id) { return Json{{"id", id}, {"request_number", "LAB-1"}}; }

// The smallest useful input: everything left unset here shows up as null or as a default in the
// create body checked below.
LabHybridRequestInput hybridInput() {
    LabHybridRequestInput input;
    input.facilityId = "fac-1";
    input.customerOrganizationName = "Org";
    input.projectName = "Bridge";
    input.dynamicFormData = Json{{"source_application", "laboratory"}, {"client_request_id", "c-1"}};
    input.intakeStatus = "PENDING_APPROVAL";
    input.items = {Json{{"test_version_uuid", "v1"}, {"priority", "ROUTINE"}, {"expected_samples_count", 1}, {"notes", ""}}};
    return input;
}

using RequestRepositoryTest = LabRepositoryTest<ApiLabRequestRepository>;

TEST_F(RequestRepositoryTest, ListsSendFacilityQueryAndHeaders) {
    // The bare 5 is not an object and is skipped, so three rows give two requests and "r2" moves
    // to index 1.
    backend.on("GET", kRequests).reply(200, envelope(Json::array({requestJson("r1"), 5, requestJson("r2")})));
    auto repo = repository();
    // A null string stands for no search here, so the query must hold facility_id alone.
    const auto requests = runTask(repo.fetchLaboratoryRequests("fac-1", QString(), "ten-1"));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].id, "r2");
    const auto& sent = backend.lastRequest();
    EXPECT_EQ(sent.rawQuery, "facility_id=fac-1");
    EXPECT_EQ(sent.header("x-tenant-id"), "ten-1");
    EXPECT_EQ(sent.header("x-facility-id"), "fac-1");

    // List searches go out as typed, with the outer spaces kept, unlike the party search further
    // down.
    runTask(repo.fetchLaboratoryRequests("fac-1", QStringLiteral(" ab "), "ten-1"));
    EXPECT_EQ(backend.lastRequest().queryValue("search"), QStringLiteral(" ab "));

    // This list expects the rows directly. Wrapped in "results" they are not found, and the answer
    // is an empty list rather than a failure.
    backend.on("GET", kRequests + "my-requests/").reply(200, envelope(Json{{"results", Json::array({requestJson("x")})}}));
    EXPECT_TRUE(runTask(repo.fetchMyRequests("ten-1")).empty());
    EXPECT_EQ(backend.lastRequest().header("x-tenant-id"), "ten-1");
    EXPECT_FALSE(backend.lastRequest().hasHeader("x-facility-id"));

    backend.on("GET", kRequests + "provider-workbench/").reply(200, envelope(Json::array()));
    // Search is a null string and the end date an empty optional; both forms must leave their key
    // out of the query.
    LabWorkbenchQuery query{"fac-1", QString(), QStringLiteral("2025-01-04T00:00:00.000"), std::nullopt};
    // A null tenant drops the tenant header altogether instead of sending it empty.
    runTask(repo.fetchProviderWorkbenchRequests(query, QString()));
    EXPECT_EQ(backend.lastRequest().queryValue("date_from"), QStringLiteral("2025-01-04T00:00:00.000"));
    EXPECT_FALSE(backend.lastRequest().queryValue("search"));
    EXPECT_FALSE(backend.lastRequest().queryValue("date_to"));
    EXPECT_FALSE(backend.lastRequest().hasHeader("x-tenant-id"));
}

TEST_F(RequestRepositoryTest, LookupAndPartySearchReadTheirRows) {
    // The lookup also accepts rows that sit under a second "data" key inside the envelope.
    backend.on("GET", kRequests + "lookup/")
        .reply(200, envelope(Json{{"data", Json::array({Json{{"request_uuid", "r"}, {"tests_count", 2}}})}}));
    auto repo = repository();
    const auto rows = runTask(repo.lookupRequests("fac-1", "  ab ", "ten-1"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].testsCount, 2);
    EXPECT_EQ(backend.lastRequest().queryValue("search"), QStringLiteral("  ab "));

    // The reply has status 200, but its row has no request_uuid and gives the count as text. An
    // answer that cannot be read fails the call as NETWORK_ERROR instead of yielding a partial
    // row.
    backend.on("GET", kRequests + "lookup/").reply(200, envelope(Json::array({Json{{"tests_count", "2"}}})));
    expectLabFailure<LabDomainRuleException>(failureOf(repo.lookupRequests("fac-1", "", "ten-1")), "NETWORK_ERROR", "");

    // Of the three rows, the one with an empty name and the bare 3 are dropped, which leaves
    // "Firm".
    backend.on("GET", kRequests + "external-parties/")
        .reply(200, envelope(Json::array({Json{{"uuid", "p1"}, {"name", "Firm"}}, Json{{"uuid", "p2"}, {"name", ""}}, 3})));
    const auto parties = runTask(repo.searchExternalParties("fac-1", "  ab ", "ten-1"));
    ASSERT_EQ(parties.size(), 1u);
    EXPECT_EQ(parties[0].name, "Firm");
    // The party search is trimmed, "  ab " becoming "ab", and the facility does not appear in the
    // query.
    EXPECT_EQ(backend.lastRequest().rawQuery, "search=ab");
}

TEST_F(RequestRepositoryTest, IdsAreEncodedAndRefusedIdsSendNothing) {
    // Answers every GET, so a read with a bad id would succeed and be counted if it were sent at
    // all.
    backend.onMatch("GET", QRegularExpression(".*")).reply(200, envelope(requestJson("a/b")));
    auto repo = repository();
    EXPECT_EQ(runTask(repo.fetchLaboratoryRequestDetail("fac-1", "a/b", "ten-1")).id, "a/b");
    // The slash inside the id must be escaped to %2F. Left as it is, it would split the id into
    // two path segments and address another route.
    EXPECT_EQ(backend.lastRequest().path, "/api/v1/laboratory/requests/a%2Fb/");
    // Clears the record so that the count at the end covers only the refused ids.
    backend.clearRequests();
    // The ids "..", "" and "." would change the path itself rather than name a request. They are
    // refused before anything is sent, with the same kind of exception as other rule failures.
    expectLabFailure<LabDomainRuleException>(failureOf(repo.fetchLaboratoryRequestDetail("fac-1", "..", "ten-1")),
                                             "DOMAIN_RULE_VIOLATION", "Failed to fetch laboratory request detail: ");
    expectLabFailure<LabDomainRuleException>(failureOf(repo.deleteRequest("fac-1", "", "ten-1")), "DOMAIN_RULE_VIOLATION",
                                             "Failed to delete request: ");
    expectLabFailure<LabDomainRuleException>(failureOf(repo.fetchPrintData("fac-1", ".", "ten-1")), "DOMAIN_RULE_VIOLATION",
                                             "Failed to fetch request print data: ");
    EXPECT_EQ(backend.requestCount(), 0);
}

// The exception type follows the HTTP status while the code comes from the server's error body:
// 401 and 403 become permission failures, 404 not found, and 400, 409 and 500 domain rule
// failures.
TEST_F(RequestRepositoryTest, FailuresMapByStatus) {
    struct Row {
        int status;
        const char* code;
        int kind;  // 0 permission, 1 not found, 2 domain rule
    };
    const std::vector<Row> rows{{401, "NOT_AUTHENTICATED", 0},      {403, "FORBIDDEN", 0},    {404, "NOT_FOUND", 1},
                                {409, "REQUEST_DELETE_BLOCKED", 2}, {500, "SERVER_ERROR", 2}, {400, "BAD", 2}};
    auto repo = repository();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        // Each turn replaces the reply for the same route, so one repository goes through all the
        // statuses.
        backend.on("DELETE", kRequests + "r1/").reply(row.status, errorBody(row.code, "server says no"));
        const auto failure = failureOf(repo.deleteRequest("fac-1", "r1", "ten-1"));
        if (row.kind == 0) expectLabFailure<LabPermissionDeniedException>(failure, row.code, "server says no");
        if (row.kind == 1) expectLabFailure<LabNotFoundException>(failure, row.code, "server says no");
        if (row.kind == 2) expectLabFailure<LabDomainRuleException>(failure, row.code, "server says no");
    }
    // Nothing listens on this port, so there is no status and no error body to map. The repository
    // must supply the code CONNECTION_FAILED itself.
    ApiLabRequestRepository offline(test::clientForClosedPort());
    const auto failure = failureOf(offline.fetchLaboratoryRequests("fac-1", std::nullopt, "ten-1"));
    ASSERT_TRUE(failure);
    // Rethrown by hand because only the type and the code are checked here, not the message.
    try {
        std::rethrow_exception(failure);
    } catch (const LabDomainRuleException& error) {
        EXPECT_EQ(error.code(), "CONNECTION_FAILED");
    } catch (...) {
        ADD_FAILURE() << "a transport failure is a domain rule failure";
    }
    // A 204 has no body and no envelope, and must still count as success.
    backend.on("DELETE", kRequests + "r1/").replyEmpty(204);
    EXPECT_NO_THROW(runTask(repo.deleteRequest("fac-1", "r1", "ten-1")));
}

// The two bodies differ on purpose: create spells out its unset fields as null, while update
// leaves out the keys the form does not edit.
TEST_F(RequestRepositoryTest, CreateSendsTheFullBodyAndUpdateOnlyTheEditedKeys) {
    backend.on("POST", kRequests + "create-hybrid/").reply(201, envelope(requestJson("new")));
    backend.on("PATCH", kRequests + "r%2F1/").reply(200, envelope(requestJson("r/1")));
    auto repo = repository();
    EXPECT_EQ(runTask(repo.createHybridRequest(hybridInput(), "ten-1")).id, "new");
    const auto& created = backend.lastRequest();
    // On create the facility travels in the body, so no facility header is expected.
    EXPECT_FALSE(created.hasHeader("x-facility-id"));
    // Comparing the dumped text fixes the order of the keys as well as their values. The top-level
    // source_application is "external" even though the form data says "laboratory", and neither
    // attachment_uuids nor collection_visit appears when unset.
    EXPECT_EQ(created.json().dump(),
              R"({"facility_id":"fac-1","provider_organization_id":null,"customer_organization_uuid":null,)"
              R"("customer_facility_uuid":null,"customer_organization_name":"Org","customer_facility_name":null,)"
              R"("customer_contact_name":null,"customer_contact_phone":null,"customer_contact_email":null,)"
              R"("source_application":"external","source_project_uuid":null,"project_name":"Bridge",)"
              R"("project_number":null,"project_address":null,"project_component":null,"project_part_code":null,)"
              R"("specialization_snapshot":"engineering","dynamic_form_submission_uuid":null,)"
              R"("dynamic_form_data":{"source_application":"laboratory","client_request_id":"c-1"},)"
              R"("sample_delivery_mode":"CUSTOMER_DELIVERY","intake_status":"PENDING_APPROVAL",)"
              R"("items":[{"test_version_uuid":"v1","priority":"ROUTINE","expected_samples_count":1,"notes":""}]})");

    // Adds attachments and a collection visit to the base input, so that both optional keys must
    // turn up in the patch.
    auto input = hybridInput();
    input.attachmentUuids = {"a1"};
    input.sampleDeliveryMode = "FIELD_COLLECTION";
    input.collectionVisit = Json{{"site_address", "Site"}, {"preferred_date", nullptr}, {"time_slot", "MORNING"}};
    runTask(repo.updateHybridRequest("r/1", input, "ten-1"));
    const Json patch = backend.lastRequest().json();
    EXPECT_EQ(backend.lastRequest().method, "PATCH");
    std::vector<std::string> keys;
    // Keys are gathered in the order they were written, so moving one in the update body fails the
    // comparison below.
    for (const auto& [key, value] : patch.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"facility_id", "customer_organization_uuid", "customer_facility_uuid",
                                              "customer_organization_name", "customer_facility_name", "project_name",
                                              "project_part_code", "dynamic_form_data", "attachment_uuids",
                                              "sample_delivery_mode", "collection_visit", "intake_status", "items"}));
    // A null inside the visit is passed on as null; it is not stripped like an unset optional.
    EXPECT_TRUE(patch.at("collection_visit").at("preferred_date").is_null());
}

TEST_F(RequestRepositoryTest, IntakeDecisionSendsOnlyGivenKeys) {
    backend.on("POST", kRequests + "r1/intake-decision/").reply(200, envelope(requestJson("r1")));
    auto repo = repository();
    // The last three fields are empty optionals and must not reach the body, not even as null. The
    // request id goes into the path, and the facility into the query and the header.
    LabIntakeDecisionInput input{"r1",         "fac-1",      "REJECTED",  QStringLiteral("FACILITY_REJECTED"),
                                 std::nullopt, std::nullopt, std::nullopt};
    runTask(repo.providerIntakeDecision(input, "ten-1"));
    const auto& sent = backend.lastRequest();
    EXPECT_EQ(sent.json().dump(), R"({"decision":"REJECTED","reason_code":"FACILITY_REJECTED"})");
    EXPECT_EQ(sent.rawQuery, "facility_id=fac-1");
    EXPECT_EQ(sent.header("x-facility-id"), "fac-1");
}

TEST_F(RequestRepositoryTest, PrintDataReadsTokenAndSamples) {
    // The token is nested under "identity" in the answer but read into a top-level field of the
    // print data.
    backend.on("GET", kRequests + "r1/print-data/")
        .reply(200, envelope(Json{{"identity", {{"token", "tk"}}}, {"samples", Json::array({Json{{"uuid", "s1"}}})}}));
    auto repo = repository();
    const auto data = runTask(repo.fetchPrintData("fac-1", "r1", "ten-1"));
    EXPECT_EQ(data.token, "tk");
    EXPECT_EQ(data.samples.at(0).uuid, "s1");
}

// Three entries cover the three outcomes: already stored, no content, and new content. Only the
// last may cause a request.
TEST_F(RequestRepositoryTest, AttachmentsUploadOnlyNewContent) {
    // The upload answer is read without the envelope the other calls use, so its fields sit at the
    // top level.
    backend.on("POST", kUpload)
        .reply(201, Json{{"id", "srv-1"},
                         {"original_filename", "letter.PDF"},
                         {"file_size_bytes", 5},
                         {"mime_type", "application/pdf"},
                         {"download_url", "/d/srv-1"}});
    auto repo = repository();
    // "kept" carries content as well as an id. The id wins: no upload takes place, and the content
    // is left out of the metadata.
    const std::vector<Json> input{
        Json{{"id", "kept"}, {"data_base64", "aGVsbG8="}, {"name", "old.png"}},
        Json{{"name", "empty.doc"}, {"size", 3}},
        Json{{"name", "letter.PDF"}, {"data_base64", "data:application/pdf;base64,aGVsbG8="}, {"content_type", "text/html"}},
    };
    const auto metadata = runTask(repo.persistRequestAttachments(input, "fac-1", "ten-1"));
    ASSERT_EQ(metadata.size(), 3u);
    EXPECT_EQ(metadata[0].dump(), R"({"uuid":"kept","id":"kept","name":"old.png"})");
    EXPECT_EQ(metadata[1].dump(), R"({"name":"empty.doc","size":3})");
    // For an uploaded file the metadata follows the server's answer: file_size_bytes becomes
    // size_bytes, and mime_type becomes content_type in place of the "text/html" given in the
    // input.
    EXPECT_EQ(metadata[2].at("uuid"), "srv-1");
    EXPECT_EQ(metadata[2].at("content_type"), "application/pdf");
    EXPECT_EQ(metadata[2].at("size_bytes"), 5);
    ASSERT_EQ(backend.requestCount(), 1);
    const auto& upload = backend.lastRequest();
    EXPECT_EQ(upload.header("x-facility-id"), "fac-1");
    EXPECT_TRUE(upload.header("content-type").startsWith("multipart/form-data"));
    const QByteArray body = upload.body;
    EXPECT_TRUE(body.contains("name=\"file\"; filename=\"letter.PDF\""));
    // The data URL prefix is cut off and the rest decoded, so "aGVsbG8=" is sent as the five bytes
    // "hello".
    EXPECT_TRUE(body.contains("\r\n\r\nhello\r\n"));
    EXPECT_TRUE(body.contains("name=\"category\"\r\n\r\nlaboratory_requests"));
    EXPECT_TRUE(body.contains("name=\"mime_type\"\r\n\r\napplication/pdf"));
}

TEST_F(RequestRepositoryTest, MimeTypesComeFromTheExtensionTable) {
    struct Row {
        Json description;
        const char* mime;
    };
    // A listed content_type is trimmed and beats the extension, so " image/png " wins over .jpeg.
    // Without one, the extension decides regardless of case, as .JPG shows. An explicit extension
    // is taken as given: ".pdf" with its dot matches nothing, and the name is not tried instead.
    // Whatever is left becomes application/octet-stream.
    const std::vector<Row> rows{
        {Json{{"name", "scan.JPG"}}, "image/jpeg"},
        {Json{{"name", "scan.jpeg"}, {"content_type", " image/png "}}, "image/png"},
        {Json{{"name", "scan.pdf"}, {"extension", ".pdf"}}, "application/octet-stream"},
        {Json{{"name", "report.docx"}}, "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {Json{{"name", "page.html"}, {"content_type", "text/html"}}, "application/octet-stream"},
        {Json{{"filename", "noext"}}, "application/octet-stream"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.description.dump());
        EXPECT_EQ(attachmentUploadOf(row.description).mimeType, row.mime);
    }
}

TEST_F(RequestRepositoryTest, UploadFailuresStopAtTheFirst) {
    auto repo = repository();
    // Two entries that both need uploading, so a request count of 1 proves that the second was not
    // tried after the first failed.
    const std::vector<Json> two{Json{{"name", "a.pdf"}, {"data_base64", "aGVsbG8="}},
                                Json{{"name", "b.pdf"}, {"data_base64", "aGVsbG8="}}};
    // The upload succeeds by status, but its id is inside an envelope, where it is not looked for.
    // An upload without an identifier could not be linked to a request, so it counts as a failure.
    backend.on("POST", kUpload).reply(201, envelope(Json{{"id", "inside-data"}}));
    expectLabFailure<LabDomainRuleException>(failureOf(repo.persistRequestAttachments(two, "fac-1", "ten-1")),
                                             "FILE_UPLOAD_INVALID_RESPONSE",
                                             "File upload completed without a canonical attachment identifier.");
    EXPECT_EQ(backend.requestCount(), 1);

    backend.clearRequests();
    // The server's own code, SERVER_ERROR, is replaced by FILE_UPLOAD_FAILED, so callers handle
    // one code for a failed upload.
    backend.on("POST", kUpload).reply(500, errorBody("SERVER_ERROR", "disk full"));
    expectLabFailure<LabDomainRuleException>(failureOf(repo.persistRequestAttachments(two, "fac-1", "ten-1")),
                                             "FILE_UPLOAD_FAILED", "Failed to upload request attachment: ");
    EXPECT_EQ(backend.requestCount(), 1);

    backend.clearRequests();
    // Content that does not decode fails before any request is made, with the same code as a
    // refused upload.
    const std::vector<Json> broken{Json{{"name", "c.pdf"}, {"data_base64", "not base64 !!"}}};
    expectLabFailure<LabDomainRuleException>(failureOf(repo.persistRequestAttachments(broken, "fac-1", "ten-1")),
                                             "FILE_UPLOAD_FAILED", "Failed to upload request attachment: ");
    EXPECT_EQ(backend.requestCount(), 0);
}

}  // namespace
}  // namespace nuvra::lab
