/*
 * Checks over HTTP that issued laboratory documents are listed and served consistently: the hash
 * in the list is SHA-256 of the served PDF, repeated downloads give identical bytes, and foreign
 * documents stay hidden. The fixture registers the laboratory endpoints and acts as the laboratory
 * director; the tests read the list through listed(), keyed by document code, and fetch files
 * through download(). Both helpers share one client, so the headers and sign-in that one call
 * leaves behind carry into the next. Where the demo data lacks a needed document, the test inserts
 * a row into the server's store before it lists.
 */
#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/laboratory/laboratory_test_stand_in.h"
#include "sandbox/reporting/reporting_test_support.h"
#include "sandbox/security/security_test_support.h"
#include "sandbox/word/word_reader.h"
#include "testing/pdf_page_image.h"

#include <QCryptographicHash>
#include <QThread>
#include <QTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace nuvra::sandbox {
namespace issued_documents_test {
namespace {

using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

const QString kDocuments = QStringLiteral("/api/v1/document_management/documents/");

class IssuedDocuments : public labtest::LaboratoryCallerStandIn {
protected:
    IssuedDocuments() {
        registerLaboratoryEndpoints(server);
        at(users::labDirector);
    }

    // The listed documents by code.
    std::map<std::string, Json> listed() {
        const HttpResult answer = client.get(kDocuments);
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        // Copied into a local, so the loop does not depend on the lifetime of what json() returns.
        const Json documents = answer.json()["data"];
        std::map<std::string, Json> byCode;
        // A repeated code keeps the last entry and entries without a code share the empty key, so
        // the map can be smaller than the list.
        for (const Json& document : documents) byCode[document.value("document_code", "")] = document;
        return byCode;
    }

    // A download as the archive sends it: no tenant or facility header.
    HttpResult download(const Json& document, const char* format) {
        client.removeHeader("X-Tenant-Id");
        client.removeHeader("X-Facility-Id");
        // kDocuments already ends in a slash: uuid u1 with format pdf gives
        // /api/v1/document_management/documents/u1/pdf/.
        const HttpResult answer =
            client.get(kDocuments + QString::fromStdString(document.value("uuid", "")) + "/" + format + "/");
        // Puts the headers back for the next listed(). The values are fixed to the demo tenant and
        // laboratory, whatever was set before the call.
        client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
        client.setHeader("X-Facility-Id", demo::laboratoryFacilityId.toUtf8());
        return answer;
    }
};

TEST_F(IssuedDocuments, ResultReportsAreLockedWithTheHashOfTheirPdf) {
    const std::map<std::string, Json> documents = listed();
    int reports = 0;
    for (const auto& [code, document] : documents) {
        // RPT-DRAFT-0001 does not match this prefix, so the draft, which has no version, stays out
        // of the LOCKED check.
        if (!code.starts_with("RPT-2026-")) continue;
        ++reports;
        EXPECT_EQ(document["document_type"], "LAB_TEST_REPORT") << code;
        EXPECT_EQ(document["status"], "LOCKED") << code;
        // An ASSERT, because versions[0] is read below and must exist.
        ASSERT_EQ(document["versions"].size(), 1u) << code;
        const HttpResult pdf = download(document, "pdf");
        ASSERT_EQ(pdf.status, 200) << code;
        EXPECT_EQ(document["versions"][0]["version_hash"],
                  QCryptographicHash::hash(pdf.body, QCryptographicHash::Sha256).toHex().toStdString())
            << code;
    }
    // Without this count the test would also pass on a list with no such report, as the loop would
    // have checked nothing.
    EXPECT_GE(reports, 1) << "the seeded approved result sets issued their reports";
}

// A PDF drawn again would carry a later moment.
void waitIntoTheNextSecond() { QThread::msleep(1000 - QTime::currentTime().msec() + 20); }

TEST_F(IssuedDocuments, AnIssuedDocumentIsTheSameBytesAtEveryDownloadAndItsListedHash) {
    const std::map<std::string, Json> before = listed();
    std::map<std::string, std::pair<QByteArray, QByteArray>> first;
    for (const auto& [code, document] : before) {
        // A document without versions has no listed hash to compare; skipping it here is also what
        // lets the second pass read versions[0].
        if (document["versions"].empty()) continue;
        first[code] = {download(document, "pdf").body, download(document, "docx").body};
    }
    // The two assertions make sure that a certificate and at least one result report take part in
    // the comparison.
    ASSERT_TRUE(first.contains("CERT-2026-0001"));
    ASSERT_GE(std::count_if(first.begin(), first.end(), [](const auto& e) { return e.first.starts_with("RPT-2026-"); }), 1);
    // At 250 ms past the second the wait is 1000 - 250 + 20 = 770 ms and ends 20 ms into the next
    // one. Without it, a PDF drawn anew within the same second could carry the same time and pass
    // as unchanged.
    waitIntoTheNextSecond();
    const std::map<std::string, Json> after = listed();
    for (const auto& [code, files] : first) {
        ASSERT_TRUE(after.contains(code)) << code;
        const Json& document = after.at(code);
        const QByteArray pdf = download(document, "pdf").body;
        EXPECT_TRUE(pdf.startsWith("%PDF")) << code;
        EXPECT_EQ(pdf, files.first) << code;
        EXPECT_EQ(download(document, "docx").body, files.second) << code;
        EXPECT_EQ(before.at(code)["versions"][0]["version_hash"], document["versions"][0]["version_hash"]) << code;
        // Two equal listed hashes could still both belong to other bytes; this ties the hash to
        // the file actually served.
        EXPECT_EQ(document["versions"][0]["version_hash"],
                  QCryptographicHash::hash(pdf, QCryptographicHash::Sha256).toHex().toStdString())
            << code;
    }
}

TEST_F(IssuedDocuments, DemoDocumentsOfOtherTypesAndStatesAreServedToo) {
    const std::map<std::string, Json> documents = listed();
    struct Expected {
        const char* code;
        const char* type;
        const char* status;
        std::size_t versions;
    };
    for (const Expected& e :
         {Expected{"CERT-2026-0001", "CERTIFICATE", "APPROVED", 1}, Expected{"RPT-DRAFT-0001", "LAB_TEST_REPORT", "DRAFT", 0},
          Expected{"CAL-2026-0001", "CALIBRATION_RECORD", "ISSUED", 1}}) {
        ASSERT_TRUE(documents.contains(e.code)) << e.code;
        const Json& document = documents.at(e.code);
        EXPECT_EQ(document["document_type"], e.type) << e.code;
        EXPECT_EQ(document["status"], e.status) << e.code;
        EXPECT_EQ(document["versions"].size(), e.versions) << e.code;
        // This holds for the draft too: it lists no version, yet both of its files can be
        // downloaded.
        EXPECT_TRUE(download(document, "pdf").body.startsWith("%PDF")) << e.code;
        EXPECT_EQ(word::scanDocx(download(document, "docx").body).errorCode, QString()) << e.code;
    }
}

// A summary PDF draws its title's brackets and Arabic letters as they are written, never as "?".
TEST_F(IssuedDocuments, SummaryPdfsDrawBracketsAndArabicTitles) {
    // insertRow takes the tenant and organization from the Caller and the facility as its own
    // argument, so no signed-in user is needed here.
    Caller system;
    system.tenant = demo::tenantId;
    system.organization = demo::organizationId;
    const QString arabicTitle = QStringLiteral("تقرير فحص الهبوط");
    // The row names no stored file, so its PDF is drawn from the row when it is downloaded.
    laboratory::insertRow(server, laboratory::kDocuments, system, demo::laboratoryFacilityId,
                          Json{{"uuid", "6f1c2a10-0000-4000-8000-0000000d0a01"},
                               {"document_number", "RPT-AR-0001"},
                               {"document_type", "LAB_TEST_REPORT"},
                               {"status", "LOCKED"},
                               {"title", toStdString(arabicTitle)},
                               {"issued_at", "2026-02-14T10:00:00Z"}});
    const std::map<std::string, Json> documents = listed();
    const struct {
        const char* code;
        QString title;
    } cases[] = {{"RPT-AR-0001", arabicTitle}, {"RPT-DRAFT-0001", QStringLiteral("Slump test report (draft)")}};
    for (const auto& c : cases) {
        ASSERT_TRUE(documents.contains(c.code)) << c.code;
        // Text taken from a PDF may hold Arabic presentation forms. NFKC folds them to the base
        // letters the title is written in, for example U+FEE3 to U+0645; without it the comparison
        // could fail on a correctly drawn title.
        const QString text =
            nuvra::testing::pdfText(download(documents.at(c.code), "pdf").body).normalized(QString::NormalizationForm_KC);
        EXPECT_TRUE(text.contains(c.title)) << c.code << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.code))) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1Char('?'))) << text.toStdString();
    }
}

TEST_F(IssuedDocuments, TheListKeepsToTheCallersOrganizationAndReaders) {
    ResourceRow foreign;
    foreign.collection = QLatin1String(laboratory::kDocuments);
    foreign.id = QStringLiteral("foreign-document");
    foreign.tenant = QStringLiteral("tenant-other");
    foreign.organization = QStringLiteral("organization-other");
    foreign.facility = QStringLiteral("facility-other");
    foreign.document = Json{{"uuid", "foreign-document"}, {"document_number", "FOREIGN-1"}};
    server.resources().insert(foreign);
    const std::map<std::string, Json> documents = listed();
    EXPECT_FALSE(documents.contains("FOREIGN-1"));
    // Shows that the list is filtered rather than merely empty.
    EXPECT_TRUE(documents.contains("CERT-2026-0001"));
    // Knowing the uuid is not enough, and a 404 instead of a 403 does not reveal that the document
    // exists.
    EXPECT_EQ(download(Json{{"uuid", "foreign-document"}}, "pdf").status, 404);

    reporting::testsupport::addLaboratoryTeacher(server);
    at(users::teacher);
    // A signed-in caller without the right to read results gets an empty list, not a refusal:
    // listed() itself expects status 200.
    EXPECT_TRUE(listed().empty());
    client.removeHeader("Authorization");
    EXPECT_EQ(client.get(kDocuments).status, 401);
}

}  // namespace
}  // namespace issued_documents_test
}  // namespace nuvra::sandbox
