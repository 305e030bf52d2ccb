#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"

#include "modules/laboratory/infrastructure/repositories/lab_repository_stand_in_fixture.h"
#include "sandbox/files/file_endpoints.h"
#include "testing/demo_account_ids.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace test;

const QString& kTechnician = nuvra::testing::demo_ids::users::technician;
using test::accounts::kViewer;

// Base64 output is plain ASCII, so the Latin-1 conversion loses nothing.
QString base64Of(const QByteArray& bytes) { return QString::fromLatin1(bytes.toBase64()); }

// The repository's uploads against the stand-in's file store and requests.
class RequestAttachmentsOnStandIn : public LabRepositoryStandInTest {
protected:
    // File endpoints are registered through the base, so that uploads and download links have
    // routes to reach.
    RequestAttachmentsOnStandIn() : LabRepositoryStandInTest(sandbox::registerFileEndpoints) {}

    ApiLabRequestRepository repositoryFor(const QString& userId) { return ApiLabRequestRepository(clientFor(userId)); }

    // The repository is a named local so that it stays alive until runTask has finished the task.
    std::vector<Json> persist(const QString& userId, std::vector<Json> attachments) {
        auto repository = repositoryFor(userId);
        return runTask(repository.persistRequestAttachments(std::move(attachments), demo::laboratoryFacilityId, demo::tenantId));
    }

    // Goes around the repository with a plain HTTP client and follows the link from the metadata.
    // An entry that was never uploaded has no download_url, and at() then throws.
    sandbox::testsupport::HttpResult downloadAs(const QString& userId, const Json& metadata) {
        sandbox::testsupport::HttpClient client(port);
        client.setHeader("Authorization", "Bearer " + server.mintAccessToken(userId).toUtf8());
        return client.get(QString::fromStdString(metadata.at("download_url").get<std::string>()));
    }
};

TEST_F(RequestAttachmentsOnStandIn, UploadedFilesJoinTheCreatedRequestAndDownloadForItsReaders) {
    const QByteArray pdf = "%PDF-1.4\nletter\n%%EOF\n";
    // The second entry has a name and a size but no data_base64, so there is nothing to send. It
    // still comes back in its place, without a uuid.
    const auto metadata =
        persist(kTechnician, {Json{{"name", "letter.PDF"},
                                   {"size", "1 KB"},
                                   {"data_base64", "data:application/pdf;base64," + base64Of(pdf).toStdString()}},
                              Json{{"name", "too-big.pdf"}, {"size", "6 MB"}}});
    ASSERT_EQ(metadata.size(), 2u);
    const Json& stored = metadata[0];
    ASSERT_TRUE(stored.contains("uuid"));
    EXPECT_EQ(stored.at("id"), stored.at("uuid"));
    EXPECT_EQ(stored.at("name"), "letter.PDF");
    // The size is counted from the stored bytes, 22 here, not taken from the display text "1 KB".
    EXPECT_EQ(stored.at("size_bytes"), pdf.size());
    EXPECT_EQ(stored.at("content_type"), "application/pdf");
    EXPECT_FALSE(metadata[1].contains("uuid"));

    LabHybridRequestInput input;
    input.facilityId = demo::laboratoryFacilityId;
    input.customerOrganizationName = QStringLiteral("Northern Roads Directorate");
    input.projectName = QStringLiteral("Ring road bridge");
    const QString uuid = QString::fromStdString(stored.at("uuid").get<std::string>());
    input.attachmentUuids = {uuid};
    // The form data lists both entries, but only the uploaded one has an identifier to put in
    // attachment_uuids.
    input.dynamicFormData = Json{{"source_application", "laboratory"},
                                 {"client_request_id", "attach-1"},
                                 {"attachments", Json::array({stored, metadata[1]})},
                                 {"attachment_uuids", Json::array({uuid.toStdString()})}};
    input.intakeStatus = QStringLiteral("PENDING_APPROVAL");
    // The concrete cube test of the demo catalogue.
    input.items = {Json{{"test_version_uuid", "6f1c2a10-0000-4000-8000-0000000c1010"},
                        {"priority", "ROUTINE"},
                        {"expected_samples_count", 1},
                        {"notes", ""}}};
    auto repository = repositoryFor(kTechnician);
    const LaboratoryRequestDTO created = runTask(repository.createHybridRequest(input, demo::tenantId));
    ASSERT_EQ(created.attachments.size(), 2u);
    EXPECT_EQ(created.attachments[0].at("uuid"), stored.at("uuid"));

    // The reader is not the uploader: access comes through the created request, and the bytes must
    // match exactly.
    const auto download = downloadAs(kViewer, stored);
    ASSERT_EQ(download.status, 200);
    EXPECT_EQ(download.body, pdf);
}

TEST_F(RequestAttachmentsOnStandIn, RefusedUploadsFailTheWholeStep) {
    const Json small{{"name", "a.pdf"}, {"data_base64", base64Of("%PDF-1.4\n").toStdString()}};
    auto viewer = repositoryFor(kViewer);
    // The same user who may download above is refused when uploading.
    expectLabFailure<LabDomainRuleException>(
        failureOf(viewer.persistRequestAttachments({small}, demo::laboratoryFacilityId, demo::tenantId)), "FILE_UPLOAD_FAILED",
        "Failed to upload request attachment: ");

    // 5 * 1024 * 1024 is 5,242,880 bytes before base64. This entry comes first, so its refusal
    // fails the call even though a small file follows it.
    const Json large{{"name", "big.pdf"}, {"data_base64", base64Of(QByteArray(5 * 1024 * 1024, 'a')).toStdString()}};
    auto technician = repositoryFor(kTechnician);
    expectLabFailure<LabDomainRuleException>(
        failureOf(technician.persistRequestAttachments({large, small}, demo::laboratoryFacilityId, demo::tenantId)),
        "FILE_UPLOAD_FAILED", "Failed to upload request attachment: ");
}

}  // namespace
}  // namespace nuvra::lab
