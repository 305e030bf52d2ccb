#include "platform/network/endpoints/facility_node_endpoints.h"

#include "platform/common/api_path.h"

namespace nuvra::FacilityNodeEndpoints {

namespace {

const QString kRegistry = QStringLiteral("/api/v1/facilities/nodes/registry/");

EndpointDescriptor call(QString path, HttpMethod method = HttpMethod::get) {
    return EndpointDescriptor{std::move(path), method, true, std::nullopt};
}

QString withQuery(const QString& path, const ApiQuery& query) { return query.isEmpty() ? path : path + u'?' + query.toString(); }

QString item(const QString& id) { return kRegistry + ApiPath::segment(id) + u'/'; }

}  // namespace

EndpointDescriptor registry(const ApiQuery& query) { return call(withQuery(kRegistry, query)); }
EndpointDescriptor tree(const ApiQuery& query) { return call(withQuery(kRegistry + QStringLiteral("tree/"), query)); }
EndpointDescriptor create() { return call(kRegistry, HttpMethod::post); }
EndpointDescriptor update(const QString& id) { return call(item(id), HttpMethod::patch); }
EndpointDescriptor move(const QString& id) { return call(item(id) + QStringLiteral("move/"), HttpMethod::post); }
EndpointDescriptor remove(const QString& id) { return call(item(id), HttpMethod::delete_); }

}  // namespace nuvra::FacilityNodeEndpoints
