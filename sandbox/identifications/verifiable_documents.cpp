/*
 * Keeps issued documents in a table under signed tokens and builds the address that verifies them.
 * Registering a document first brings the table up to date, then has a signer issue the token that
 * becomes the row's primary key. The signing key lives in the same database as the rows, so it is
 * kept for as long as they are.
 */
#include "sandbox/identifications/verifiable_documents.h"

#include "platform/common/crypto.h"
#include "sandbox/demo_seed.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"

#include <QSqlQuery>

namespace nuvra::sandbox {

DocumentTokenSigner documentTokenSigner(SandboxDatabase& db) {
    QByteArray key = QByteArray::fromBase64(db.meta(QStringLiteral("idv_document_key")).toLatin1());
    // Whatever does not decode to exactly 32 bytes counts as no key. The new one is stored before
    // it is used, so later calls sign with the same key.
    if (key.size() != 32) {
        key = crypto::privateRandomBytes(32);
        db.setMeta(QStringLiteral("idv_document_key"), QString::fromLatin1(key.toBase64()));
    }
    return DocumentTokenSigner(key);
}

void ensureVerifiableDocumentTable(SandboxDatabase& db) {
    db.run(
        "CREATE TABLE IF NOT EXISTS idv_documents (token TEXT PRIMARY KEY, tenant TEXT NOT NULL, number TEXT, "
        "issuer TEXT, issued_at TEXT, version INTEGER, fingerprint TEXT, status TEXT, superseded_by TEXT, title TEXT)");
    // Databases made before documents carried their titles.
    if (!db.run("SELECT 1 FROM pragma_table_info('idv_documents') WHERE name = 'title'").next())
        db.run("ALTER TABLE idv_documents ADD COLUMN title TEXT");
    // And before they named where they were issued: until then only the demo laboratory issued any.
    if (!db.run("SELECT 1 FROM pragma_table_info('idv_documents') WHERE name = 'facility'").next()) {
        db.run("ALTER TABLE idv_documents ADD COLUMN organization TEXT");
        db.run("ALTER TABLE idv_documents ADD COLUMN facility TEXT");
        // Runs only when the columns have just been added, so documents registered later keep the
        // place they came with. Rows of other tenants stay NULL.
        db.run("UPDATE idv_documents SET organization = ?, facility = ? WHERE tenant = ?",
               {demo::organizationId, demo::laboratoryFacilityId, demo::tenantId});
    }
}

QString registerVerifiableDocument(SandboxServer& server, const VerifiableDocument& document) {
    SandboxDatabase& db = server.database();
    ensureVerifiableDocumentTable(db);
    const QString token = documentTokenSigner(db).issue();
    // superseded_by is left out and starts as NULL.
    db.run(
        "INSERT INTO idv_documents (token, tenant, number, issuer, issued_at, version, fingerprint, status, title, organization, "
        "facility) VALUES (?, ?, ?, ?, ?, 1, ?, 'VALID', ?, ?, ?)",
        {token, document.tenant, document.number, document.issuer, document.issuedAt, document.fingerprint, document.title,
         document.organization, document.facility});
    return token;
}

QString verificationAddress(const SandboxServer& server, const QString& token) {
    // Demo documents are issued before the server listens: they name its default port.
    const quint16 port = server.port() != 0 ? server.port() : SandboxOptions{}.port;
    // The token is filled in last, so a percent sign in it is not taken for a placeholder.
    return QStringLiteral("http://127.0.0.1:%1/api/v1/identifications/verify/%2/").arg(port).arg(token);
}

}  // namespace nuvra::sandbox
