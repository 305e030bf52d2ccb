#pragma once

#include <QString>

namespace nuvra {

// Puts the numbering registry's pages into the enterprise administration:
// its one client, repository and services, the ledger's facility source,
// and the page builders under their dotted ids and their screen-code ids.
class EnterpriseDocumentRegistryRegistrar {
public:
    static void registerPages();
    // The session's tenant at this moment; empty before a context is loaded.
    static QString currentTenantId();
};

}  // namespace nuvra
