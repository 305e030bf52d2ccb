/*
 * Drives the report template routes through a test client and checks the placeholders offered, the
 * verdict on an upload, the stored versions and the refusals. Uploads go through a hand-built
 * multipart body, and broken archives are zipped in memory. The cube version starts with the
 * seeded template, while the slump version starts with none, so a refused upload there can be
 * checked by its template still being null. A last test, without a server, reads the demo files
 * back from disk.
 */
#include "sandbox/demo_seed.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/laboratory/laboratory_report_template_demo.h"
#include "sandbox/laboratory/laboratory_test_stand_in.h"
#include "sandbox/security/security_test_support.h"
#include "sandbox/word/word_reader.h"
#include "sandbox/word/word_writer.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

// Ends in a slash so that "download/" can be appended to reach the file route.
const QString kTemplatePath = QStringLiteral("/api/v1/laboratory/catalog/versions/") +
                              QLatin1String(laboratory::kDemoTemplateVersionId) + QStringLiteral("/report-template/");
// The slump version: no template yet.
const QString kSlumpPath =
    QStringLiteral("/api/v1/laboratory/catalog/versions/6f1c2a10-0000-4000-8000-0000000c1020/report-template/");
const QByteArray kBoundary = "t3mpl4te";

// Carries two parts, the file and a name field. The fixed name "Slump certificate" is what a
// published template later shows as its template_name, whichever version it was uploaded to.
QByteArray multipart(const QByteArray& file, const QByteArray& name = "report.docx") {
    return "--" + kBoundary + "\r\nContent-Disposition: form-data; name=\"template_file\"; filename=\"" + name +
           "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + file + "\r\n--" + kBoundary +
           "\r\nContent-Disposition: form-data; name=\"name\"\r\n\r\nSlump certificate\r\n--" + kBoundary + "--\r\n";
}

QByteArray zipOf(const QMap<QString, QByteArray>& entries) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        QuaZipFile file(&zip);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly, QuaZipNewInfo(it.key())));
        file.write(it.value());
        file.close();
    }
    // Closing writes the zip's central directory into the buffer; bytes returned before this would
    // not be a readable archive.
    zip.close();
    return bytes;
}

QStringList texts(const Json& list) {
    QStringList out;
    for (const Json& item : list) out << QString::fromStdString(item.get<std::string>());
    return out;
}

class ReportTemplateStandIn : public labtest::LaboratoryCallerStandIn {
protected:
    ReportTemplateStandIn() { registerLaboratoryEndpoints(server); }
    // The switch is an environment variable of the whole process, so it is cleared after each
    // test, even one that stopped at a failed assertion. Otherwise later uploads would answer 503.
    ~ReportTemplateStandIn() override { qunsetenv("NUVRA_SANDBOX_REPORT_RENDERER_DOWN"); }

    HttpResult upload(const QString& path, const QByteArray& docx) {
        return client.send("POST", path, multipart(docx), "multipart/form-data; boundary=" + kBoundary);
    }
};

// A version of this organization's catalog is not found by an administrator
// of another one, whatever the route.
TEST_F(ReportTemplateStandIn, AnotherOrganizationFindsNoVersionOfOurs) {
    const QString outsider = QStringLiteral("6f1c2a10-0000-4000-8000-00000000fa01");
    server.users().createUser(UserAccount{outsider, QStringLiteral("outsider@example.org"), QStringLiteral("outsider"),
                                          QStringLiteral("Outside Administrator"), true},
                              QStringLiteral("Outsider-Password-1"));
    // The membership is in the demo tenant but in another organization, so the organization is
    // what has to keep the version out of reach.
    server.users().addMembership(Membership{outsider, demo::tenantId, homedemo::healthOrganizationId, homedemo::clinicFacilityId,
                                            QStringLiteral("ORG_ADMIN")});
    signInAs(outsider, homedemo::healthOrganizationId);
    client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
    client.setHeader("X-Facility-Id", homedemo::clinicFacilityId.toUtf8());
    const HttpResult fields = client.get(kTemplatePath);
    EXPECT_EQ(fields.status, 404) << fields.body.toStdString();
    EXPECT_EQ(client.get(kTemplatePath + "download/").status, 404);
    // The body is no Word document, yet the answer is 404 and not 400: the version is checked
    // before the file is looked at.
    EXPECT_EQ(upload(kTemplatePath, "not read").status, 404);
}

TEST_F(ReportTemplateStandIn, OffersPlaceholdersOfEveryCategoryForTheVersion) {
    at(users::labAdmin);
    const HttpResult answer = client.get(kTemplatePath);
    ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    const Json data = answer.json()["data"];
    QStringList paths;
    for (const Json& placeholder : data["placeholders"]) paths << QString::fromStdString(placeholder.value("path", ""));
    for (const char* path : {"report.number", "certificate.number", "report.verification_qr", "customer.name", "project.name",
                             "request.number", "test.code", "field.comp_strength", "results.comp_strength.value", "samples[]"}) {
        EXPECT_TRUE(paths.contains(QLatin1String(path))) << path;
    }
    // These checks run just for placeholders that are present; the loop above has already made
    // sure that both paths are in the list.
    for (const Json& placeholder : data["placeholders"]) {
        if (placeholder["path"] == "samples[]") {
            EXPECT_EQ(placeholder["kind"], "collection");
            EXPECT_EQ(placeholder["closing_token"], "{{/samples}}");
        }
        if (placeholder["path"] == "report.verification_qr") {
            EXPECT_EQ(placeholder["kind"], "qr");
        }
    }
    // The demo version has its template from the start.
    EXPECT_EQ(data["existing_template"]["version_number"], 1);
    EXPECT_EQ(data["existing_template"]["status"], "PUBLISHED");
    EXPECT_TRUE(client.get(kSlumpPath).json()["data"]["existing_template"].is_null());
    // The slump version offers its own parameter, not the cube's.
    EXPECT_FALSE(client.get(kSlumpPath).body.contains("field.comp_strength"));
    EXPECT_TRUE(client.get(kSlumpPath).body.contains("field.slump"));
}

TEST_F(ReportTemplateStandIn, DetectsTokensOverRunsAndInFootersAndPublishesTheNextVersion) {
    at(users::labAdmin);
    // A readable document with unknown tokens is a normal answer with status 200 and a negative
    // verdict, not an error.
    const HttpResult refused = upload(kTemplatePath, laboratory::demoInvalidTemplate());
    ASSERT_EQ(refused.status, 200) << refused.body.toStdString();
    const Json verdict = refused.json()["data"];
    EXPECT_EQ(verdict["can_publish"], false);
    // The order is that of the scan: body tokens as they appear, then the footer's, so the issue
    // date comes last. The split report number comes out as one token.
    EXPECT_EQ(texts(verdict["detected_placeholders"]),
              QStringList({"{{report.number}}", "{{customer.phone}}", "{{result.old_value}}", "{{report.issue_date}}"}));
    EXPECT_EQ(texts(verdict["invalid_placeholders"]), QStringList({"{{customer.phone}}", "{{result.old_value}}"}));
    // Still 1, the seeded version: the refused upload replaced nothing.
    EXPECT_EQ(client.get(kTemplatePath).json()["data"]["existing_template"]["version_number"], 1);

    const HttpResult accepted = upload(kTemplatePath, laboratory::demoValidTemplate());
    EXPECT_EQ(accepted.json()["data"]["can_publish"], true);
    EXPECT_TRUE(accepted.json()["data"]["invalid_placeholders"].empty());
    const Json existing = client.get(kTemplatePath).json()["data"]["existing_template"];
    // The seeded template had number 1, so the first accepted upload gets 1 + 1 = 2, under a new
    // id.
    EXPECT_EQ(existing["version_number"], 2);
    EXPECT_EQ(existing["status"], "PUBLISHED");
    EXPECT_EQ(existing["template_name"], "Slump certificate");
    EXPECT_NE(existing["template_uuid"], "6f1c2a10-0000-4000-8000-000000007700");
    // Compares the download with a freshly built document, so this also needs the writer to give
    // the same bytes for the same input.
    EXPECT_EQ(client.get(kTemplatePath + "download/").body, laboratory::demoValidTemplate());
}

TEST_F(ReportTemplateStandIn, RefusesWhatIsNoWordDocumentOrTooLarge) {
    at(users::labAdmin);
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* code;
    };
    // Each archive but the last lacks or breaks one thing a Word document needs. The last is well
    // formed but holds a part one byte larger than the unpacked limit.
    const std::vector<Case> cases{
        {"not a zip", "plain text, no archive", "INVALID_DOCX"},
        {"no document part", zipOf({{"[Content_Types].xml", "<Types/>"}, {"word/other.xml", "<x/>"}}), "INVALID_DOCX"},
        {"no content types", zipOf({{"word/document.xml", "<w:document/>"}}), "INVALID_DOCX"},
        {"broken xml", zipOf({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", "<w:document><w:p>"}}), "INVALID_DOCX"},
        {"unpacks past the cap",
         zipOf({{"[Content_Types].xml", "<Types/>"},
                {"word/document.xml", "<w:document/>"},
                {"word/media/fill.bin", QByteArray(word::kMaxDocxUncompressedBytes + 1, '\0')}}),
         "FILE_TOO_LARGE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpResult answer = upload(kSlumpPath, c.bytes);
        EXPECT_EQ(answer.status, 400);
        EXPECT_EQ(answer.json().value("code", std::string()), c.code) << answer.body.toStdString();
    }
    // The oversized part is all zeros and compresses to less than 1 MiB, which shows that a small
    // upload can still unpack past the cap.
    EXPECT_LT(zipOf({{"word/media/fill.bin", QByteArray(word::kMaxDocxUncompressedBytes + 1, '\0')}}).size(), 1024 * 1024);
    // These bytes are no archive either, but the code is about size: the size is checked first,
    // and a file of exactly kMaxDocxBytes is already refused.
    EXPECT_EQ(word::scanDocx(QByteArray(word::kMaxDocxBytes, 'x')).errorCode, "FILE_TOO_LARGE");
    EXPECT_TRUE(client.get(kSlumpPath).json()["data"]["existing_template"].is_null());
}

TEST_F(ReportTemplateStandIn, UploadsNeedTheTemplateRightAndAWorkingRenderer) {
    // Not the director: they hold the template right to approve official issues in the studio.
    at(users::labReviewer);
    // The document is a valid one, so the 403 can come from the missing right alone.
    EXPECT_EQ(upload(kSlumpPath, laboratory::demoValidTemplate()).status, 403);
    at(users::labAdmin);
    qputenv("NUVRA_SANDBOX_REPORT_RENDERER_DOWN", "1");
    // The same document now meets the switch: an administrator gets past the right check and is
    // stopped with 503 before anything is stored.
    const HttpResult down = upload(kSlumpPath, laboratory::demoValidTemplate());
    EXPECT_EQ(down.status, 503);
    EXPECT_EQ(down.json().value("code", std::string()), "REPORT_RENDERER_UNAVAILABLE");
    EXPECT_TRUE(client.get(kSlumpPath).json()["data"]["existing_template"].is_null());
}

TEST(DemoReportTemplatesTest, AreWrittenIntoTheDataFolder) {
    QTemporaryDir folder;
    const QStringList written = laboratory::writeDemoReportTemplates(folder.path());
    ASSERT_EQ(written.size(), 2);
    QFile valid(folder.filePath("demo-template-valid.docx"));
    ASSERT_TRUE(valid.open(QIODevice::ReadOnly));
    // Seven tokens are expected: opening, inner and closing tokens of the samples loop count one
    // by one, and the footer's token follows the body's.
    EXPECT_EQ(word::scanDocx(valid.readAll()).placeholders,
              QStringList({"{{report.number}}", "{{customer.name}}", "{{test.name}}", "{{#samples}}", "{{code}}", "{{/samples}}",
                           "{{report.issue_date}}"}));
    EXPECT_TRUE(QFile::exists(folder.filePath("demo-template-invalid.docx")));
}

}  // namespace
}  // namespace nuvra::sandbox
