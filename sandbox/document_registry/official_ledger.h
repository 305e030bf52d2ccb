#pragma once

#include "platform/common/json.h"
#include "sandbox/resource_store.h"

namespace nuvra::sandbox::document_registry {

inline constexpr const char* ledgerCollection = "official_document_ledger";

// The ledger query of one tenant's organization: search over number, subject,
// recipient and type; direction and status matched exactly; the issuing
// facility when one is named. Newest issues first.
struct LedgerFilter {
    QString search;
    QString direction;
    QString status;
    QString issuingFacility;
};
ListQuery ledgerQuery(const QString& tenant, const QString& organization, const LedgerFilter& filter);

// An entry as the client reads it: its stored fields with id and tenant.
Json ledgerRecord(const ResourceRow& row);

}  // namespace nuvra::sandbox::document_registry
