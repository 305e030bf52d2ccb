#pragma once

#include "platform/common/json.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra::sandbox {

// The registry list's query as the client sends it.
struct FacilityListQuery {
    QString search;
    QString status;  // upper-cased; empty: any
    QString category;
    QString parentFacilityId;
    QString ordering;  // a whitelisted field, "-" for descending; empty: by code
    int page = 1;
    int pageSize = 20;
    bool paginate = true;

    // 400 for a page, page size or ordering it cannot use.
    static FacilityListQuery fromRequest(const SandboxRequest& request);
};

// One facility as both client readers take it: ids and texts as strings,
// counts as numbers, is_active a boolean, the identifier map as JSON text.
Json facilityItem(const ResourceRow& row, const QString& organizationName);
// {results, count, page, page_size, total_pages} of the matching facilities.
Json listFacilities(const std::vector<ResourceRow>& facilities, const FacilityListQuery& query, const QString& organizationName);
// The stored identifier map (an object, also when it was kept as text).
Json readIdentifierMap(const Json& document);

Json facilityTypes();
QString facilityTypeName(const QString& typeCode);
Json facilityCategories(const std::vector<ResourceRow>& facilities);
Json facilityStats(const std::vector<ResourceRow>& facilities, const QString& organizationName);

}  // namespace nuvra::sandbox
