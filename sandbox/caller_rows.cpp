/*
 * Builds a row in memory whose tenant and organization come from the caller, not from the
 * document. Nothing is stored here, and the id is left unset.
 */
#include "sandbox/caller_rows.h"

#include "sandbox/access_guard.h"

namespace nuvra::sandbox {

ResourceRow rowForCaller(const Caller& caller, const QString& collection, Json document, const QString& facility) {
    return ResourceRow{
        .collection = collection,
        .tenant = caller.tenant,
        .organization = caller.organization,
        .facility = facility,
        .document = std::move(document),
    };
}

}  // namespace nuvra::sandbox
