#pragma once

#include "platform/design_system/components/lookup/nuvra_lookup_field_registry.h"

namespace nuvra {

// Registers the identity module's lookup fields at start-up.
class IdentityLookupRegistrar {
public:
    static void registerLookups();
    // The field the registered builder makes for a request.
    static QWidget* buildUserAccountField(QWidget* parent, const design::NuvraLookupFieldRequest& request);
    // The facility a request limits the lookup to, or empty.
    static QString scopeIdFor(const design::NuvraLookupFieldRequest& request);
};

}  // namespace nuvra
