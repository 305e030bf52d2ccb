// The issue road against the stand-in run as its own process with its demo
// data: the demo template generated, approved and issued; its official PDF is
// the template's document with its data, number and QR code, and the ledger,
// the archive and the public verification hold that PDF's SHA-256.

#include "platform/common/json.h"
#include "platform/identifications/codecs/barcode_reader.h"
#include "sandbox/demo_seed.h"
#include "testing/pdf_page_image.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::sandbox {
namespace {

// Every studio call of the test goes to this one template; the paths below are added after the
// slash.
const QString kStudio = QStringLiteral("/api/v1/reporting/document-studio/6f1c2a10-0000-4000-8000-000000006001/");

// What is left of an answer once its network reply is gone; status 0 means that no HTTP status
// came back.
struct Reply {
    int status = 0;
    QByteArray body;

    // With exceptions off, a body that is not JSON gives a discarded value instead of throwing.
    Json json() const { return Json::parse(body.constBegin(), body.constEnd(), nullptr, false); }
    // Needs a JSON object as the body, since value() throws on any other type; the test therefore
    // checks the status before it reads data.
    Json data() const { return json().value("data", Json()); }
};

// Signs in two users, because the one who requests an issue may not approve it, and sends their
// calls over real HTTP.
class OfficialIssueAgainstStandIn : public nuvra::testing::StandInProcessFixture {
protected:
    OfficialIssueAgainstStandIn() : StandInProcessFixture("Issue") {}

    void onStarted() override {
        admin = standIn.signIn(QStringLiteral("admin@demo.nuvra.local"), password);
        requester = standIn.signIn(QStringLiteral("lab.admin@demo.nuvra.local"), password);
        // An empty token would make call() send a public request, so the run stops here instead of
        // failing later with a misleading status.
        ASSERT_FALSE(admin.isEmpty());
        ASSERT_FALSE(requester.isEmpty());
    }

    // A call as `token` (none: a public one) at the demo organization, at the laboratory when `atFacility`.
    Reply call(const QString& token, const QByteArray& method, const QString& path, const Json& body = Json(),
               bool atFacility = true) {
        QNetworkRequest request(QUrl(standIn.origin() + path));
        // A public call carries neither the token nor the tenant, organization and facility
        // headers.
        if (!token.isEmpty()) {
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
            request.setRawHeader("X-Tenant-Id", demo::tenantId.toUtf8());
            request.setRawHeader("X-Organization-Id", demo::organizationId.toUtf8());
            if (atFacility) request.setRawHeader("X-Facility-Id", demo::laboratoryFacilityId.toUtf8());
        }
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        // A null body is sent as no bytes at all; dumping it would send the word "null". The
        // pointer deletes the reply when the call returns, after its body has been copied out.
        std::unique_ptr<QNetworkReply> reply(
            network.sendCustomRequest(request, method, body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump())));
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        // After a timeout the caller sees the failed status.
        EXPECT_TRUE(nuvra::testing::waitUntil([&] { return reply->isFinished(); }, std::chrono::seconds(60)))
            << path.toStdString();
        return Reply{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    QNetworkAccessManager network;
    QString admin;
    QString requester;
};

// Follows one document through the whole road: the requester runs the template and asks for
// approval, the admin approves, and the issued file is then compared with each place that keeps
// its hash. Each stage needs ids from the one before, so the statuses are asserted and a failed
// stage ends the test.
TEST_F(OfficialIssueAgainstStandIn, TheOfficialPdfIsTheTemplatesDocumentAndItsHashIsEverywhereTheSame) {
    const Reply ran =
        call(requester, "POST", kStudio + "execute/",
             Json{{"language", "en"},
                  {"effective_scope", {{"scope_type", "FACILITY"}, {"scope_id", toStdString(demo::laboratoryFacilityId)}}},
                  {"parameters", {{"date_from", "2020-01-01T00:00:00.000Z"}, {"date_to", "2030-12-31T23:59:59.000Z"}}}});
    ASSERT_EQ(ran.status, 200) << ran.body.toStdString();
    const QString execution = QString::fromStdString(ran.data().value("executionUuid", ""));
    const Reply requested = call(requester, "POST", kStudio + "executions/" + execution + "/issue-request/",
                                 Json{{"approvers", {toStdString(demo::users::admin)}}});
    ASSERT_EQ(requested.status, 200) << requested.body.toStdString();
    // The request names one approver, so this single approval is also the last one.
    const Reply decided =
        call(admin, "POST", kStudio + "executions/" + execution + "/issue-decision/", Json{{"decision", "APPROVE"}});
    ASSERT_EQ(decided.status, 200) << decided.body.toStdString();
    const Json issue = decided.data();
    // The answer to the last approval already says ISSUED, not APPROVED, and carries the number,
    // the address and the file id used below.
    ASSERT_EQ(issue["state"], "ISSUED");
    const QString number = QString::fromStdString(issue.value("official_number", ""));
    const QString address = QString::fromStdString(issue.value("verification_url", ""));

    // The last argument leaves out the facility header, so the file is fetched at organization
    // level.
    const Reply pdf = call(admin, "GET",
                           QStringLiteral("/api/v1/files/attachments/") +
                               QString::fromStdString(issue.value("official_pdf_file_uuid", "")) + "/download/",
                           Json(), false);
    ASSERT_EQ(pdf.status, 200);
    const QString shown = nuvra::testing::pdfText(pdf.body);
    for (const QString& expected :
         {QStringLiteral("Monthly laboratory report"), QStringLiteral("Requests in the period:"),
          QStringLiteral("Latest open request:"), QStringLiteral("Requests by status"), QStringLiteral("Samples by material"),
          QStringLiteral("Sample count"), QStringLiteral("Issued by the laboratory"), number})
        EXPECT_TRUE(shown.contains(expected)) << expected.toStdString() << " in\n" << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("sample.count"))) << "the series is named by its label, not its code";
    // The code is read from the drawn page, so this fails if the QR code is missing, unreadable or
    // drawn twice.
    const std::vector<identifications::DecodedBarcode> codes =
        identifications::readBarcodes(nuvra::testing::pdfPageImage(pdf.body));
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes.front().text, address);

    // Worked out here from the downloaded bytes, so the three stored hashes are compared with the
    // file itself and not just with each other.
    const std::string hash = QCryptographicHash::hash(pdf.body, QCryptographicHash::Sha256).toHex().toStdString();
    // The number is percent-encoded so that a character with a meaning in URLs cannot cut the
    // search short.
    const Reply ledger =
        call(admin, "GET",
             QStringLiteral("/api/v1/document-registry/ledger/?search=") + QString::fromLatin1(QUrl::toPercentEncoding(number)));
    ASSERT_EQ(ledger.status, 200) << ledger.body.toStdString();
    Json entry;
    // Copied into a variable because data() returns a temporary; looping over a reference into it
    // would read freed memory.
    const Json entries = ledger.data()["results"];
    // A search may also return other rows, so only an exact number counts; without one, entry
    // stays null and the assertion below fails.
    for (const Json& row : entries)
        if (row.value("official_number", "") == number.toStdString()) entry = row;
    ASSERT_TRUE(entry.is_object()) << ledger.body.toStdString();
    EXPECT_EQ(entry.value("sha256_hash", ""), hash) << "the ledger's hash is the PDF's";

    const Reply archive = call(admin, "GET", QStringLiteral("/api/v1/document_management/documents/"));
    ASSERT_EQ(archive.status, 200);
    Json archived;
    for (const Json& document : archive.data())
        if (document.value("document_code", "") == number.toStdString()) archived = document;
    ASSERT_TRUE(archived.is_object()) << "the archive lists " << number.toStdString();
    EXPECT_EQ(archived["versions"][0].value("version_hash", ""), hash) << "the archive's hash is the PDF's";

    const Reply verified = call(QString(), "GET", QUrl(address).path());
    ASSERT_EQ(verified.status, 200) << verified.body.toStdString();
    EXPECT_EQ(verified.data().value("fingerprint", ""), hash) << "the verification's hash is the PDF's";
    // Checked first, because two missing names would both read as "" and pass the comparison
    // below.
    EXPECT_FALSE(verified.data().value("issuer_display_name", "").empty());
    EXPECT_EQ(verified.data().value("issuer_display_name", ""), entry.value("issuer_display_name", ""))
        << "the verification names the issuer the ledger names";
}

}  // namespace
}  // namespace nuvra::sandbox
