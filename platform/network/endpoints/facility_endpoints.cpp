#include "platform/network/endpoints/facility_endpoints.h"

#include "platform/common/api_path.h"
#include "platform/common/api_query.h"

namespace nuvra::FacilityEndpoints {

namespace {

const QString kRegistry = QStringLiteral("/api/v1/facilities/registry/");

EndpointDescriptor call(QString path, HttpMethod method = HttpMethod::get) {
    return EndpointDescriptor{std::move(path), method, true, std::nullopt};
}

QString registryItem(const QString& id) { return kRegistry + ApiPath::segment(id) + u'/'; }

QString applications(const QString& facilityId) {
    return QStringLiteral("/api/v1/organizations/facilities/") + ApiPath::segment(facilityId) + QStringLiteral("/applications/");
}

QString trimmed(const std::optional<QString>& value) { return value ? value->trimmed() : QString(); }

}  // namespace

EndpointDescriptor list(const ListQuery& query) {
    ApiQuery parts;
    if (!query.paginate) parts.add(QStringLiteral("paginate"), QStringLiteral("false"));
    parts.add(QStringLiteral("page"), query.page);
    parts.add(QStringLiteral("page_size"), query.pageSize);
    parts.addIfNotEmpty(QStringLiteral("search"), trimmed(query.search));
    const QString status = trimmed(query.status).toUpper();
    if (status != QLatin1String("ALL")) parts.addIfNotEmpty(QStringLiteral("status"), status);
    parts.addIfNotEmpty(QStringLiteral("ordering"), trimmed(query.ordering));
    parts.addIfNotEmpty(QStringLiteral("organization_id"), trimmed(query.organizationId));
    return call(parts.isEmpty() ? kRegistry : kRegistry + u'?' + parts.toString());
}

EndpointDescriptor detail(const QString& id) { return call(registryItem(id)); }
EndpointDescriptor update(const QString& id) { return call(registryItem(id), HttpMethod::patch); }
EndpointDescriptor create() { return call(kRegistry, HttpMethod::post); }
EndpointDescriptor facilityTypes() { return call(QStringLiteral("/api/v1/facilities/facility_types/")); }
EndpointDescriptor categories() { return call(QStringLiteral("/api/v1/facilities/categories/")); }
EndpointDescriptor stats() { return call(QStringLiteral("/api/v1/facilities/stats/")); }
EndpointDescriptor bulkActions() { return call(kRegistry + QStringLiteral("bulk-actions/"), HttpMethod::post); }

EndpointDescriptor workLaunchAssignments(const QString& facilityId) { return call(applications(facilityId)); }

EndpointDescriptor workLaunchConfig(const QString& facilityId) {
    return call(applications(facilityId) + QStringLiteral("work-launch-config/"));
}

EndpointDescriptor assignApplication(const QString& facilityId) { return call(applications(facilityId), HttpMethod::post); }

EndpointDescriptor updateApplicationAssignment(const QString& facilityId, const QString& applicationCode) {
    return call(applications(facilityId) + ApiPath::segment(applicationCode) + u'/', HttpMethod::patch);
}

EndpointDescriptor deleteApplicationAssignment(const QString& facilityId, const QString& applicationCode) {
    return call(applications(facilityId) + ApiPath::segment(applicationCode) + u'/', HttpMethod::delete_);
}

}  // namespace nuvra::FacilityEndpoints
