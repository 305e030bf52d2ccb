/*
 * Builds the registry's list call by adding the parameters in a fixed order and passing them to
 * getWithQuery().
 */
#include "platform/network/endpoints/facility_endpoints.h"

#include "platform/common/api_query.h"

namespace nuvra::FacilityEndpoints {

namespace {

// Absent and blank values both come out empty, so addIfNotEmpty() drops either.
QString trimmed(const std::optional<QString>& value) { return value ? value->trimmed() : QString(); }

}  // namespace

EndpointDescriptor list(const ListQuery& query) {
    ApiQuery parts;
    // Sent only to switch paging off; page and page_size still follow it.
    if (!query.paginate) parts.add(QStringLiteral("paginate"), QStringLiteral("false"));
    parts.add(QStringLiteral("page"), query.page);
    parts.add(QStringLiteral("page_size"), query.pageSize);
    parts.addIfNotEmpty(QStringLiteral("search"), trimmed(query.search));
    // Trimmed and upper-cased before the comparison, so "all" and "ALL " both mean no filter.
    const QString status = trimmed(query.status).toUpper();
    if (status != QLatin1String("ALL")) parts.addIfNotEmpty(QStringLiteral("status"), status);
    parts.addIfNotEmpty(QStringLiteral("ordering"), trimmed(query.ordering));
    parts.addIfNotEmpty(QStringLiteral("organization_id"), trimmed(query.organizationId));
    return getWithQuery(QLatin1String(kFacilities) + QStringLiteral("registry/"), parts);
}

}  // namespace nuvra::FacilityEndpoints
