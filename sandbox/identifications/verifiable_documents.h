#pragma once

#include "sandbox/identifications/document_token_signer.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox {

// An official document as its public verification shows it.
struct VerifiableDocument {
    QString tenant;
    QString number;
    QString title;
    QString issuer;
    QString issuedAt;
    QString fingerprint;   // SHA-256 (hex) of what was issued
    QString organization;  // where it was issued: labels of it are printed only there
    QString facility;
};

// The signer of document tokens under the stand-in's own key, made once per database.
DocumentTokenSigner documentTokenSigner(SandboxDatabase& db);

// The table of verifiable documents, made or brought up to date.
void ensureVerifiableDocumentTable(SandboxDatabase& db);

// Keeps a newly issued document (version 1, "VALID") for verification; its signed token.
QString registerVerifiableDocument(SandboxServer& server, const VerifiableDocument& document);

// The address at this stand-in that verifies the token (the public route):
// the port it listens on, else its default one.
QString verificationAddress(const SandboxServer& server, const QString& token);

}  // namespace nuvra::sandbox
