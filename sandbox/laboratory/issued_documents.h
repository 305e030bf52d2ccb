#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QByteArray>
#include <QStringList>

namespace nuvra::sandbox::laboratory {

// A one-page PDF holding the lines, drawn in the bundled faces (Arabic and Latin).
QByteArray onePagePdf(const QStringList& lines);

// The files of an issued document, the same bytes at every download: those
// kept in the file store when it names them ("pdf_file_uuid",
// "docx_file_uuid"), else drawn from its lines (a row added without them).
QByteArray issuedDocumentPdf(SandboxDatabase& db, const Json& document);
QByteArray issuedDocumentDocx(SandboxDatabase& db, const Json& document);

// Adds an issued document drawn from its lines, its PDF and Word file drawn
// once and kept in the file store, so its hash and each download agree.
ResourceRow insertIssuedDocument(SandboxServer& server, const Caller& caller, const QString& facility, Json document);

// The document as document management lists it: a result report is a
// LOCKED "LAB_TEST_REPORT"; its one version's hash is SHA-256 (hex) of its
// PDF. A draft has no version yet.
Json dmsDocumentJson(SandboxDatabase& db, const ResourceRow& row);

// Demo documents beside the result reports: an approved certificate, a
// draft report and a document of another type, once per database.
void seedDemoIssuedDocuments(SandboxServer& server);

// GET /api/v1/document_management/documents/: the documents of the
// caller's organization (and tenant) at the facilities where the caller
// may read results, newest first.
void registerIssuedDocumentList(SandboxServer& server);

}  // namespace nuvra::sandbox::laboratory
