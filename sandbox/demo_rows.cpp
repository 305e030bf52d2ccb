#include "sandbox/demo_rows.h"

#include "sandbox/demo_seed.h"
#include "sandbox/resource_store.h"

namespace nuvra::sandbox {

ResourceRow insertDemoRow(ResourceStore& store, const QString& collection, const QString& id, Json document,
                          const QString& facility, const QString& parent) {
    ResourceRow row;
    row.collection = collection;
    row.id = id;
    row.tenant = demo::tenantId;
    row.organization = demo::organizationId;
    row.facility = facility;
    row.parent = parent;
    row.document = std::move(document);
    return store.insert(std::move(row));
}

}  // namespace nuvra::sandbox
