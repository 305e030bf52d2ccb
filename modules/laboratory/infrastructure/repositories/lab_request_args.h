#pragma once

// Request arguments and answer readers the laboratory repositories share.

#include "modules/laboratory/contracts/common/lab_json_fields.h"
#include "modules/laboratory/infrastructure/repositories/lab_rest_call.h"

#include <initializer_list>
#include <optional>

namespace nuvra::lab {

// The laboratory headers of the tenant and facility.
inline RequestArgs headerArgs(const QString& tenantId, const QString& facilityId) {
    RequestArgs args;
    args.headers = labHeaders(tenantId, facilityId);
    return args;
}

// The headers, with the facility in the query as well.
inline RequestArgs facilityQueryArgs(const QString& tenantId, const QString& facilityId) {
    RequestArgs args = headerArgs(tenantId, facilityId);
    args.queryParameters.set(QStringLiteral("facility_id"), textJson(facilityId));
    return args;
}

// A filter of a page query: sent only when given and not empty.
struct LabQueryFilter {
    const char* key;
    const std::optional<QString>& value;
};

// The facility's query for one page ("page", "page_size"), then each filter
// that is given, in order.
inline RequestArgs pageQueryArgs(const QString& tenantId, const QString& facilityId, qint64 page, qint64 pageSize,
                                 std::initializer_list<LabQueryFilter> filters) {
    RequestArgs args = facilityQueryArgs(tenantId, facilityId);
    args.queryParameters.set(QStringLiteral("page"), page);
    args.queryParameters.set(QStringLiteral("page_size"), pageSize);
    for (const LabQueryFilter& filter : filters) putQueryIfPresent(args.queryParameters, filter.key, filter.value);
    return args;
}

// The headers with `body` as the data.
inline RequestArgs bodyArgs(const QString& tenantId, const QString& facilityId, Json body) {
    RequestArgs args = headerArgs(tenantId, facilityId);
    args.data = std::move(body);
    return args;
}

inline const ResponseMapper<Json> kObject = [](const Json& data) { return objectAnswer(data); };

}  // namespace nuvra::lab
