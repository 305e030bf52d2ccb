/*
 * Checks the report template repository against a scripted backend, first with good answers to all
 * three calls, then with failures. The failures must come out with their own exception types, not
 * as laboratory failures.
 */
#include "modules/laboratory/infrastructure/repositories/api_lab_report_template_repository.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace test;

// Matches version id "v/1" with its slash encoded. Catalog and upload share this path and differ
// only by method.
const QString kTemplate = QStringLiteral("/api/v1/laboratory/catalog/versions/v%2F1/report-template/");

using ReportTemplateRepositoryTest = LabRepositoryTest<ApiLabReportTemplateRepository>;

// Filled by position: facility, tenant, version, content, file name, template name. All are text,
// so a swapped pair would still compile.
LabReportTemplateUpload upload(const char* base64) {
    return {"fac-1", "ten-1", "v/1", QString::fromLatin1(base64), "cube.docx", "Cube report"};
}

TEST_F(ReportTemplateRepositoryTest, CatalogUploadAndDownload) {
    backend.on("GET", kTemplate).reply(200, envelope(Json{{"placeholders", Json::array({Json{{"token", "{{a}}"}}})}}));
    backend.on("POST", kTemplate)
        .reply(200, envelope(Json{{"can_publish", true}, {"detected_placeholders", Json::array({"{{a}}"})}}));
    backend.on("GET", kTemplate + "download/").replyRaw(200, "PK\x03\x04");
    auto repo = repository();
    EXPECT_EQ(runTask(repo.fetchFieldCatalog("fac-1", "ten-1", "v/1")).placeholders.at(0).token, "{{a}}");
    EXPECT_EQ(backend.lastRequest().header("x-facility-id"), "fac-1");

    // "UEsDBA==" decodes to the four bytes PK\x03\x04. Finding them in the body below shows that
    // the decoded file is sent and not its Base64 text.
    const auto verdict = runTask(repo.uploadTemplate(upload("UEsDBA==")));
    EXPECT_TRUE(verdict.canPublish);
    const auto& sent = backend.lastRequest();
    EXPECT_TRUE(sent.header("content-type").startsWith("multipart/form-data"));
    EXPECT_TRUE(sent.body.contains("name=\"template_file\"; filename=\"cube.docx\""));
    EXPECT_TRUE(sent.body.contains("PK\x03\x04"));
    EXPECT_TRUE(sent.body.contains("Cube report"));
    EXPECT_EQ(sent.header("x-tenant-id"), "ten-1");

    EXPECT_EQ(runTask(repo.downloadTemplate("fac-1", "ten-1", "v/1")), QByteArray("PK\x03\x04"));
}

TEST_F(ReportTemplateRepositoryTest, FailuresReachTheCallerUnmapped) {
    auto repo = repository();
    EXPECT_THROW(runTask(repo.uploadTemplate(upload("not base64!"))), std::invalid_argument);
    // The text failed to decode before the client was called, so the backend has seen no request.
    EXPECT_EQ(backend.requestCount(), 0);
    // The status is 200, so this failure comes from reading the body, where text stands in place
    // of a list.
    backend.on("POST", kTemplate).reply(200, Json{{"invalid_placeholders", "x"}});
    EXPECT_THROW(runTask(repo.uploadTemplate(upload("UEsDBA=="))), LabRecordReadError);
    backend.on("GET", kTemplate).reply(403, errorBody("FORBIDDEN", "no"));
    EXPECT_THROW(runTask(repo.fetchFieldCatalog("fac-1", "ten-1", "v/1")), NuvraApiException);
    backend.on("GET", kTemplate + "download/").reply(404, errorBody("NOT_FOUND", "no template"));
    EXPECT_THROW(runTask(repo.downloadTemplate("fac-1", "ten-1", "v/1")), NuvraApiException);
}

}  // namespace
}  // namespace nuvra::lab
