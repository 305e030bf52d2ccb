/*
 * Stores issued laboratory documents together with their PDF and DOCX files, and lists them as
 * document management entries. Inserting a document renders both files, keeps them in the file
 * store and writes their ids into the document, which the content functions later follow back to
 * the same bytes. Documents without such an id are rendered on request from the same text lines.
 * The list applies the reading right facility by facility.
 */
#include "sandbox/laboratory/issued_documents.h"

#include "sandbox/access_guard.h"
#include "sandbox/demo_seed.h"
#include "sandbox/files/file_category.h"
#include "sandbox/files/stored_files.h"
#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/pdf/word_layout_pdf.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/word/word_writer.h"

#include <QCryptographicHash>

#include <algorithm>

namespace nuvra::sandbox::laboratory {
namespace {

const char kReadRight[] = "laboratory.result.view";

// The text of a rendered document, shared by PDF and DOCX so that both say the same. The number
// always takes the first line, while the other members are left out when empty.
QStringList linesOf(const Json& document) {
    QStringList lines{readString(document, "document_number")};
    for (const char* key : {"title", "request_number", "test_code", "issued_at"}) {
        const QString line = readString(document, key);
        if (!line.isEmpty()) lines << line;
    }
    return lines;
}

// Used for both sorting and display, so that a document without `issued_at` is listed under the
// creation time it shows.
QString issuedAt(const ResourceRow& row) { return readString(row.document, "issued_at", row.createdAt); }

// Documents other than the result reports: made by the stand-in alone.
struct DemoDocument {
    const char* id;
    const char* number;
    const char* type;
    const char* status;
    const char* approval;
    const char* title;
    const char* issuedAt;
};

const DemoDocument kDemoDocuments[] = {
    {"6f1c2a10-0000-4000-8000-0000000d0001", "CERT-2026-0001", "CERTIFICATE", "APPROVED", "APPROVED",
     "Concrete cube strength certificate", "2026-02-10T09:30:00Z"},
    {"6f1c2a10-0000-4000-8000-0000000d0002", "RPT-DRAFT-0001", "LAB_TEST_REPORT", "DRAFT", "PENDING", "Slump test report (draft)",
     "2026-02-12T11:00:00Z"},
    {"6f1c2a10-0000-4000-8000-0000000d0003", "CAL-2026-0001", "CALIBRATION_RECORD", "ISSUED", "NOT_REQUIRED",
     "Compression machine calibration", "2026-01-20T08:15:00Z"},
};

}  // namespace

// Sets each line as a paragraph of its own at size 14.
QByteArray onePagePdf(const QStringList& lines) {
    word::WordLayout layout;
    for (const QString& line : lines) {
        word::WordBlock block;
        block.paragraph.text = line;
        block.paragraph.fontSize = 14;
        layout.blocks << block;
    }
    return pdf::wordLayoutPdf(layout);
}

// Prefers the kept file, so repeated downloads return the same bytes; only a document without a
// file id is drawn anew.
QByteArray issuedDocumentPdf(SandboxDatabase& db, const Json& document) {
    const QString kept = readString(document, "pdf_file_uuid");
    return kept.isEmpty() ? onePagePdf(linesOf(document)) : storedFileContent(db, kept);
}

QByteArray issuedDocumentDocx(SandboxDatabase& db, const Json& document) {
    const QString kept = readString(document, "docx_file_uuid");
    return kept.isEmpty() ? word::docxWithParagraphs(linesOf(document)) : storedFileContent(db, kept);
}

// Takes the document by value because it adds the two file ids before the row is written. The
// files are stored first, so the inserted row already names both of them.
ResourceRow insertIssuedDocument(SandboxServer& server, const Caller& caller, const QString& facility, Json document) {
    // A PDF carries the moment it was drawn, so it is drawn once, here, and kept.
    ensureFileTable(server.database());
    const QString number = readString(document, "document_number");
    // Stores one file under the caller's tenant, organization and user, and records its new id in
    // the document under `key`.
    const auto keep = [&](const char* key, const QString& name, const QByteArray& content) {
        const QString uuid = newUuid();
        insertStoredFile(server.database(),
                         StoredFile{uuid, caller.tenant, caller.organization, QLatin1String(kIssuedDocumentFileCategory), name,
                                    content, caller.user.id, facility});
        document[key] = toStdString(uuid);
    };
    keep("pdf_file_uuid", number + QStringLiteral(".pdf"), onePagePdf(linesOf(document)));
    // The file id added just before does not alter this text, since `linesOf` reads only its own
    // fixed set of members.
    keep("docx_file_uuid", number + QStringLiteral(".docx"), word::docxWithParagraphs(linesOf(document)));
    return insertRow(server, kDocuments, caller, facility, document);
}

// Fills the members a stored document may lack: status LOCKED, type LAB_TEST_REPORT and approval
// APPROVED. Any document that is not a DRAFT thus shows exactly one version.
Json dmsDocumentJson(SandboxDatabase& db, const ResourceRow& row) {
    const Json& d = row.document;
    const QString status = readString(d, "status", QStringLiteral("LOCKED"));
    Json versions = Json::array();
    if (status != QLatin1String("DRAFT")) {
        // Hashes the PDF bytes themselves, so a kept file gives the same hash on every call. This
        // loads the whole file for each listed document that is not a draft.
        const QByteArray hash = QCryptographicHash::hash(issuedDocumentPdf(db, d), QCryptographicHash::Sha256).toHex();
        versions.push_back({{"version_number", 1},
                            {"version_hash", hash.toStdString()},
                            {"attachments", Json::array({{{"attachment_role", "PDF"}}, {{"attachment_role", "DOCX"}}})}});
    }
    Json content = Json::object();
    for (const char* key : {"title", "request_number", "test_code"}) {
        // Members the document lacks are left out of `content_json` rather than sent as null.
        if (d.contains(key)) content[key] = d[key];
    }
    return Json{{"uuid", toStdString(row.id)},
                {"document_code", d.value("document_number", "")},
                {"document_type", toStdString(readString(d, "document_type", QStringLiteral("LAB_TEST_REPORT")))},
                {"status", toStdString(status)},
                {"approval_state", toStdString(readString(d, "approval_state", QStringLiteral("APPROVED")))},
                {"created_at", toStdString(issuedAt(row))},
                {"content_json", std::move(content)},
                {"versions", std::move(versions)}};
}

void seedDemoIssuedDocuments(SandboxServer& server) {
    // Looks for the first demo document only, in any scope. If it is there nothing is added, which
    // keeps a second call from storing the documents and their files again; an entry added to the
    // table later does not reach a store that is already seeded.
    if (server.resources().find(QLatin1String(kDocuments), QLatin1String(kDemoDocuments[0].id), ResourceScope{})) return;
    // Stands in for a signed-in user: it has the demo tenant and organization but sets no user, so
    // the files are stored without a named owner.
    Caller system;
    system.tenant = demo::tenantId;
    system.organization = demo::organizationId;
    for (const DemoDocument& d : kDemoDocuments) {
        insertIssuedDocument(server, system, demo::laboratoryFacilityId,
                             Json{{"uuid", d.id},
                                  {"document_number", d.number},
                                  {"document_type", d.type},
                                  {"status", d.status},
                                  {"approval_state", d.approval},
                                  {"title", d.title},
                                  {"issued_at", d.issuedAt}});
    }
}

// Adds the list route. The handler keeps a reference to `server`, which must outlive the route.
void registerIssuedDocumentList(SandboxServer& server) {
    server.routes().addHandler(
        "GET", QStringLiteral("/api/v1/document_management/documents/"), ScopeRule::organizationWide(),
        [&server](const SandboxRequest&, const Caller& caller, const PathParams&) {
            // A caller without a tenant is not narrowed by tenant, but the organization always
            // applies. Facility stays open here because the right is checked row by row below.
            const ResourceScope scope{caller.tenant.isEmpty() ? std::nullopt : std::optional<QString>(caller.tenant),
                                      caller.organization, std::nullopt, std::nullopt};
            std::vector<ResourceRow> rows = rowsIn(server, kDocuments, scope);
            // Newest first, comparing timestamps as text, which works as long as they share one
            // ISO form in UTC. The demo documents come out as 2026-02-12, 2026-02-10, 2026-01-20.
            // Equal times keep the order of the store.
            std::stable_sort(rows.begin(), rows.end(),
                             [](const ResourceRow& a, const ResourceRow& b) { return issuedAt(a) > issuedAt(b); });
            Json documents = Json::array();
            for (const ResourceRow& row : rows) {
                // The route's rule covers the organization as a whole, so this check is what hides
                // documents of facilities where the caller may not read results. It comes before
                // `dmsDocumentJson`, so no PDF is loaded and hashed for a hidden row.
                if (!security::holdsAtFacility(server, caller.user.id, caller.organization, row.facility,
                                               QLatin1String(kReadRight)))
                    continue;
                documents.push_back(dmsDocumentJson(server.database(), row));
            }
            return HttpReply::envelope(documents);
        });
}

}  // namespace nuvra::sandbox::laboratory
