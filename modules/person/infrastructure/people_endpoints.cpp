#include "modules/person/infrastructure/people_endpoints.h"

#include "platform/common/api_path.h"

namespace nuvra {

namespace {
EndpointDescriptor authenticated(QString path, HttpMethod method) {
    return EndpointDescriptor{std::move(path), method, true, std::nullopt};
}

QString itemPath(const char* registry, const QString& id) {
    return QLatin1String(registry) + ApiPath::segment(id) + QLatin1Char('/');
}
}  // namespace

EndpointDescriptor PeopleEndpoints::list() { return authenticated(QLatin1String(kRegistryPath), HttpMethod::get); }
EndpointDescriptor PeopleEndpoints::create() { return authenticated(QLatin1String(kRegistryPath), HttpMethod::post); }
EndpointDescriptor PeopleEndpoints::details(const QString& id) {
    return authenticated(itemPath(kRegistryPath, id), HttpMethod::get);
}
EndpointDescriptor PeopleEndpoints::update(const QString& id) {
    return authenticated(itemPath(kRegistryPath, id), HttpMethod::patch);
}

EndpointDescriptor IdentityUserEndpoints::list() { return authenticated(QLatin1String(kRegistryPath), HttpMethod::get); }
EndpointDescriptor IdentityUserEndpoints::details(const QString& id) {
    return authenticated(itemPath(kRegistryPath, id), HttpMethod::get);
}

}  // namespace nuvra
