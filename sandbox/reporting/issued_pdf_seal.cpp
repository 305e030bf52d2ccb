/*
 * Ties an issued PDF to its two records by one SHA-256, taken over the exact bytes passed in. The
 * ledger entry is updated first, because the issuer name read from it goes into the verification
 * row afterwards.
 */
#include "sandbox/reporting/issued_pdf_seal.h"

#include "sandbox/access_guard.h"
#include "sandbox/document_registry/official_ledger.h"
#include "sandbox/identifications/verifiable_documents.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"

#include <QCryptographicHash>

namespace nuvra::sandbox::reporting {

QString sealIssuedPdf(SandboxServer& server, const Caller& caller, const QString& number, const QString& token,
                      const QByteArray& pdf) {
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(pdf, QCryptographicHash::Sha256).toHex());
    ListQuery query;
    query.collection = QLatin1String(document_registry::ledgerCollection);
    // The scope keeps the search inside the caller's tenant and organization, so an equal number
    // elsewhere is not touched.
    query.scope = ResourceScope{caller.tenant, caller.organization, std::nullopt, std::nullopt};
    query.conditions.push_back({QStringLiteral("$.official_number"), number});
    query.limit = 1;
    // Stays empty when no ledger entry matches, and is then written as such.
    QString issuer;
    for (const ResourceRow& entry : server.resources().list(query).rows) {
        Json document = entry.document;
        document["sha256_hash"] = toStdString(hash);
        issuer = readString(document, "issuer_display_name");
        server.resources().update(entry, document);
    }
    // The UPDATE below needs this table to exist.
    ensureVerifiableDocumentTable(server.database());
    server.database().run(QStringLiteral("UPDATE idv_documents SET fingerprint = ?, issuer = ? WHERE token = ?"),
                          {hash, issuer, token});
    return hash;
}

}  // namespace nuvra::sandbox::reporting
