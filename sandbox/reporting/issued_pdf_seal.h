#pragma once

#include "sandbox/sandbox_forward.h"

#include <QByteArray>
#include <QString>

namespace nuvra::sandbox::reporting {

// The official PDF's SHA-256 (hex) becomes the content hash of the ledger
// entry of `number` in the caller's organization and the fingerprint of the
// verification record of `token`; the verification names the issuer the
// ledger names. Returns the hash.
QString sealIssuedPdf(SandboxServer& server, const Caller& caller, const QString& number, const QString& token,
                      const QByteArray& pdf);

}  // namespace nuvra::sandbox::reporting
