#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QDate>
#include <QString>

namespace nuvra::sandbox::document_registry {

// One official document about to be numbered, issued at a facility.
struct OfficialDocument {
    QString documentTypeCode;
    QString tenant;
    QString organization;
    QString facility;
    QString documentId;
    QString subject;
    QString issuedBy;     // the issuing person's email
    QString issuanceKey;  // the issue that asked for the number
    QString contentHash;  // SHA-256 (hex) of the document's content
};

struct OfficialNumber {
    QString number;
    QString issuedAt;      // the moment, UTC
    QString officialDate;  // "yyyy-MM-dd": the calendar day at the issuing facility
};

// Draws the next number for the document from the scheme bound to its type
// at the most specific scope (the facility, then the organization, the
// tenant, the platform), in the bound scheme's published version, and
// appends it to the ledger; all in one transaction. The sequence starts
// again each year or month as the scheme's reset policy says. The date
// tokens and the periods follow the calendar day of the facility's time zone,
// else its organization's, else UTC. 409
// NO_NUMBERING_BINDING when no active binding numbers the type, 409
// NUMBERING_SCHEME_NOT_PUBLISHED when the bound scheme has no published version.
OfficialNumber issueOfficialNumber(SandboxServer& server, const OfficialDocument& document);

// The name of the scheme's sequence that numbers documents issued on `date`.
QString schemeSequenceName(const QString& schemeId, const QString& resetPolicy, const QDate& date);

}  // namespace nuvra::sandbox::document_registry
