/*
 * Answers the portal studio's requests: finding a facility's portal, reading and saving its
 * service placements, saving a draft and previewing a page. Handlers for a given portal go through
 * portalRow, which finds it within the caller's organization and then demands administrator rights
 * at its facility. Content rules are left to savedDraft and previewOf; the handlers gather what
 * those need from the store and write the result back. Placements and draft content live in the
 * same document, but are saved by separate routes.
 */
#include "sandbox/public_portals/public_portal_endpoints.h"

#include "sandbox/access_rule.h"
#include "sandbox/api_error.h"
#include "sandbox/public_portals/portal_content.h"
#include "sandbox/public_portals/public_portal_store.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/server_call.h"

#include <QUuid>

namespace nuvra::sandbox::public_portals {

namespace {

// The rights behind the portal studio, held at the portal's facility: the
// organization's administration, or the facility's own administrator's, as
// the route table declares them.
const AccessRule& portalRule() {
    // Looked up on the first call and then kept. Reads, previews and service saves thus ask for
    // the same rights as saving a draft.
    static const AccessRule rule =
        declaredRule(QStringLiteral("PUT"), QStringLiteral("/api/v1/public-portals/{portal_id}/draft/"));
    return rule;
}

// The slots go by position: organization second, facility third.
ResourceScope inOrganization(const Caller& caller) { return {std::nullopt, caller.organization, std::nullopt, std::nullopt}; }

QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// Either of the rule's two rights is enough, and an unset one is skipped. A refusal is recorded
// before the throw, as nothing after it would run; the record names the first right even when the
// rule has two.
void requireAdministrator(SandboxServer& server, const Caller& caller, const QString& facility) {
    for (const QString& right : {portalRule().right, portalRule().otherRight}) {
        if (!right.isEmpty() && security::holdsAtFacility(server, caller.user.id, caller.organization, facility, right)) return;
    }
    security::recordAudit(server, caller, QStringLiteral("AUTHORIZATION_DENIED"),
                          Json{{"permission_code", toStdString(portalRule().right)}, {"decision", "DENIED"}});
    throw ApiError::forbidden(QStringLiteral("Only an administrator of this facility may edit its portal."));
}

// A portal of the caller's organization that the caller may administer.
ResourceRow portalRow(SandboxServer& server, const Caller& caller, const QString& portalId) {
    // The lookup comes first because the rights are tested at the facility named in the row. A
    // portal of another organization answers 404, like one that does not exist.
    const auto row = server.resources().find(QLatin1String(portalsCollection), portalId, inOrganization(caller));
    if (!row) throw ApiError::notFound(QStringLiteral("No such portal."));
    requireAdministrator(server, caller, row->facility);
    return *row;
}

HttpReply byFacility(SandboxServer& server, const Caller& caller, const QString& facilityId) {
    if (!server.resources().find(QLatin1String(facilitiesCollection), facilityId, inOrganization(caller))) {
        throw ApiError::notFound(QStringLiteral("No such facility."));
    }
    // Placed before the portal search, so a caller without the rights gets 403 whether or not the
    // facility has a portal.
    requireAdministrator(server, caller, facilityId);
    ListQuery query;
    query.collection = QLatin1String(portalsCollection);
    query.scope = ResourceScope{std::nullopt, caller.organization, facilityId, std::nullopt};
    // Only the first row is used below, so one is enough.
    query.limit = 1;
    const ListResult found = server.resources().list(query);
    if (found.rows.empty()) throw ApiError::notFound(QStringLiteral("This facility has no portal."));
    return HttpReply::envelope(profileOf(found.rows.front().document));
}

HttpReply placementsReply(const Json& portal) {
    return HttpReply::envelope(Json{{"placements", readArray(portal, "placements")}});
}

// The body's placements checked against the facility's services; the
// placement ids and service names stay the server's.
Json storedPlacements(SandboxServer& server, const ResourceRow& portal, const Json& body) {
    // The list replaces the stored one as a whole: a service left out loses its placement, and an
    // empty list removes them all. One bad entry throws before the caller updates anything.
    const Json* placements = findMember(body, "placements");
    if (placements == nullptr || !placements->is_array()) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("placements must be a list."));
    }
    Json stored = Json::array();
    for (const Json& placement : *placements) {
        const QString serviceId = readString(placement, "facilityServiceUuid");
        // An empty id skips the lookup and is refused like an unknown one. The scope takes
        // organization and facility from the portal, so a service of a sister facility is refused
        // too.
        const auto service = serviceId.isEmpty()
                                 ? std::nullopt
                                 : server.resources().find(QLatin1String(servicesCollection), serviceId,
                                                           {std::nullopt, portal.organization, portal.facility, std::nullopt});
        if (!service) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                       QStringLiteral("%1 is not a service of this facility.").arg(serviceId));
        }
        QString placementId;
        // Matches on the service, not on an id sent by the client. If service S is stored under
        // placement A and the body lists S and T, S keeps A and T gets a new id.
        for (const Json& earlier : readArray(portal.document, "placements")) {
            if (readString(earlier, "facilityServiceUuid") == serviceId) placementId = readString(earlier, "uuid");
        }
        // The name is copied from the service at the time of the save, whatever the body says.
        // Omitted settings default to order 0, not featured, visible and the DETAILS variant.
        stored.push_back(
            Json{{"uuid", toStdString(placementId.isEmpty() ? newId() : placementId)},
                 {"facilityServiceUuid", toStdString(serviceId)},
                 {"serviceName", service->document.value("name", Json(""))},
                 {"localizedPresentation", readObject(placement, "localizedPresentation")},
                 {"displayOrder", readInt(placement, "displayOrder", 0)},
                 {"isFeatured", readBool(placement, "isFeatured", false)},
                 {"isVisible", readBool(placement, "isVisible", true)},
                 {"callToActionVariant", toStdString(readString(placement, "callToActionVariant", QStringLiteral("DETAILS")))}});
    }
    return stored;
}

HttpReply saveServices(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& portalId) {
    const ResourceRow row = portalRow(server, caller, portalId);
    // Changing a copy of the whole document keeps the draft content. The content hash stays as it
    // was, so a draft open elsewhere can still be saved.
    Json document = row.document;
    document["placements"] = storedPlacements(server, row, request.jsonObjectBody());
    return placementsReply(server.resources().update(row, document).document);
}

bool slugTaken(SandboxServer& server, const ResourceRow& portal, const Json& body) {
    const Json* slug = findMember(body, "slug");
    // Not reported here: savedDraft refuses a missing or non-text slug with its own message.
    if (slug == nullptr || !slug->is_string()) return false;
    ListQuery query;
    query.collection = QLatin1String(portalsCollection);
    query.conditions.push_back({QStringLiteral("$.slug"), toQString(slug->get<std::string>())});
    // One of the rows may be this portal itself, which keeps its slug on most saves. Asking for a
    // single row could return just that one and miss the other; with two, another portal still
    // shows up.
    query.limit = 2;
    for (const ResourceRow& other : server.resources().list(query).rows) {
        if (other.id != portal.id) return true;
    }
    return false;
}

HttpReply saveDraft(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& portalId) {
    const ResourceRow row = portalRow(server, caller, portalId);
    const Json body = request.jsonObjectBody();
    // Works out the whole new document before the update, so a conflict or a bad value throws with
    // nothing written. The time is used only if the portal has no first publishing time yet; the
    // new id names this version.
    const Json saved = savedDraft(row.document, body, slugTaken(server, row, body), server.resources().timestampNow(), newId());
    return HttpReply::envelope(profileOf(server.resources().update(row, saved).document));
}

HttpReply preview(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& portalId) {
    const ResourceRow row = portalRow(server, caller, portalId);
    // A facility that is not found leaves the name empty and does not fail the preview.
    const auto facility = server.resources().find(QLatin1String(facilitiesCollection), row.facility, {});
    const QString name = facility ? readString(facility->document, "name") : QString();
    // An empty parameter counts as missing, so "?lang=" shows the portal's default language.
    const auto query = [&](const char* key, const QString& fallback) {
        const QString value = request.queryValue(QLatin1String(key)).value_or(QString());
        return value.isEmpty() ? fallback : value;
    };
    // Nothing is stored: theme and colour mode apply to this answer only. The language is not
    // checked against the supported ones; previewOf falls back when it has no text for it.
    return HttpReply::envelope(previewOf(row.document, name, query("lang", readString(row.document, "defaultLocale")),
                                         query("theme", readString(row.document, "themeCode")),
                                         query("color_mode", QStringLiteral("light"))));
}

}  // namespace

void registerPublicPortalEndpoints(SandboxServer& server) {
    seedPublicPortalDemo(server);
    security::installRightCheck(server);
    // Handlers keep this pointer, so the server must outlive its routes.
    SandboxServer* s = &server;
    RouteTable& routes = server.routes();
    // The routes ask for organization scope; the narrower facility check happens inside the
    // handlers, once the facility is known.
    const ScopeRule scope = ScopeRule::organizationWide();
    routes.addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/public-portals/portals/by-facility/{facility_id}/"), scope,
                      serverCall(server, byFacility, "facility_id"));
    // Reading placements goes through portalRow as well, so it needs the same administrator rights
    // as saving them.
    routes.addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/public-portals/{portal_id}/services/"), scope,
                      [s](const SandboxRequest&, const Caller& c, const PathParams& p) {
                          return placementsReply(portalRow(*s, c, p.value(QStringLiteral("portal_id"))).document);
                      });
    routes.addHandler(QStringLiteral("PUT"), QStringLiteral("/api/v1/public-portals/{portal_id}/services/"), scope,
                      serverCall(server, saveServices, "portal_id"));
    routes.addHandler(QStringLiteral("PUT"), QStringLiteral("/api/v1/public-portals/{portal_id}/draft/"), scope,
                      serverCall(server, saveDraft, "portal_id"));
    routes.addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/public-portals/{portal_id}/preview/"), scope,
                      serverCall(server, preview, "portal_id"));
}

}  // namespace nuvra::sandbox::public_portals
