/*
 * Builds the portal calls from one root path: ofPortal() puts the encoded portal id after it, and
 * call() adds the verb and the defaults.
 */
#include "platform/network/endpoints/public_portal_endpoints.h"

#include "platform/common/api_path.h"

namespace nuvra::PublicPortalEndpoints {

namespace {

const QString kBase = QStringLiteral("/api/v1/public-portals/");

// `true` asks for credentials, and the empty optional keeps the client's default time-out.
EndpointDescriptor call(QString path, HttpMethod method = HttpMethod::get) {
    return EndpointDescriptor{std::move(path), method, true, std::nullopt};
}

// `tail` must bring its own closing "/".
QString ofPortal(const QString& portalId, const char* tail) {
    return kBase + ApiPath::segment(portalId) + u'/' + QLatin1String(tail);
}

}  // namespace

// Looks up by the facility's id, which ends the path, so ofPortal() does not fit here.
EndpointDescriptor byFacility(const QString& facilityId) {
    return call(kBase + QStringLiteral("portals/by-facility/") + ApiPath::segment(facilityId) + u'/');
}

EndpointDescriptor services(const QString& portalId) { return call(ofPortal(portalId, "services/")); }
EndpointDescriptor saveServices(const QString& portalId) { return call(ofPortal(portalId, "services/"), HttpMethod::put); }
EndpointDescriptor saveDraft(const QString& portalId) { return call(ofPortal(portalId, "draft/"), HttpMethod::put); }
EndpointDescriptor preview(const QString& portalId) { return call(ofPortal(portalId, "preview/")); }

}  // namespace nuvra::PublicPortalEndpoints
