/*
 * Serves the administration of provider routes: list, create, change and disable. Changes go
 * through one field-checking function that works on a copy of the document, so a refused body is
 * never partly saved. Only routes of the tenant's own scope can be written, and answers pass
 * through one conversion that withholds the secret reference.
 */
#include "sandbox/notifications/administration_support.h"
#include "sandbox/notifications/notification_administration.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"

#include "sandbox/caller_rows.h"
#include "sandbox/server_call.h"
namespace nuvra::sandbox::notifications {
namespace {

constexpr char kRoutes[] = "/api/v1/notifications/provider-routes/";

// The stored secret reference stays on the server; answers only say whether one is set.
Json routeJson(const ResourceRow& row) {
    // A copy, so removing the key for the answer leaves the stored document intact.
    Json out = row.document;
    out.erase("secret_ref_key");
    out["uuid"] = toStdString(row.id);
    // Must read the row's document, because the key is already gone from `out`.
    out["has_secret_reference"] = !readString(row.document, "secret_ref_key").isEmpty();
    return out;
}

// A document without a scope counts as a tenant route.
bool isTenantRoute(const Json& document) { return readString(document, "scope", QStringLiteral("TENANT")) == u"TENANT"; }

// Serves for stored documents and request bodies alike, since both carry the scope under the same
// key.
void requireTenantRoute(const Json& document) {
    if (!isTenantRoute(document)) throw ApiError::forbidden(QStringLiteral("Only the tenant's own routes can be changed."));
}

// Copies the writable fields the body names, checking their kinds.
void applyRouteFields(Json& document, const Json& body) {
    // Names missing from the body are skipped, which suits a partial update; createRoute therefore
    // has to demand these three itself.
    for (const char* key : {"route_code", "channel", "provider_adapter"}) {
        if (findMember(body, key) != nullptr) document[key] = toStdString(requiredText(body, key));
    }
    // Accepts integers only, so 1.5 and "10" are refused; no range is applied, and a negative
    // number passes.
    if (const Json* precedence = findMember(body, "precedence")) {
        if (!precedence->is_number_integer()) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("precedence must be a whole number."),
                                       Json{{"field", "precedence"}});
        }
        document["precedence"] = *precedence;
    }
    for (const char* key : {"is_default", "is_active"}) {
        if (const Json* flag = findMember(body, key)) {
            if (!flag->is_boolean()) {
                throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                           QStringLiteral("%1 must be true or false.").arg(QLatin1String(key)),
                                           Json{{"field", key}});
            }
            document[key] = *flag;
        }
    }
    for (const char* key : {"config_json", "healthcheck_config_json"}) {
        if (body.contains(key)) document[key] = objectMember(body, key, Json::object());
    }
    // Absent keeps the stored reference; null or blank clears it.
    if (body.contains("secret_ref_key")) {
        // Presence was tested with contains, so an explicit null arrives here and can be told
        // apart from an absent key.
        const Json& secret = body["secret_ref_key"];
        if (!secret.is_null() && !secret.is_string()) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("secret_ref_key must be text."),
                                       Json{{"field", "secret_ref_key"}});
        }
        // Text is trimmed first: "  " is stored as empty, and routeJson then reports
        // has_secret_reference as false.
        document["secret_ref_key"] = secret.is_string() ? toStdString(toQString(secret.get<std::string>()).trimmed()) : "";
    }
}

HttpReply createRoute(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const Json body = request.jsonObjectBody();
    // These defaults decide whatever the body leaves out. applyRouteFields copies neither scope
    // nor health_status, so a new route has TENANT and UNKNOWN whatever the body says.
    Json document{{"route_code", ""},
                  {"channel", ""},
                  {"provider_adapter", ""},
                  {"precedence", 100},
                  {"is_default", false},
                  {"health_status", "UNKNOWN"},
                  {"scope", "TENANT"},
                  {"config_json", Json::object()},
                  {"healthcheck_config_json", Json::object()},
                  {"is_active", true},
                  {"secret_ref_key", ""}};
    // A body naming another scope is refused instead of being quietly stored as TENANT.
    if (body.contains("scope")) requireTenantRoute(body);
    // Called only for its checks; the values are read again when the fields are applied.
    for (const char* key : {"route_code", "channel", "provider_adapter"}) requiredText(body, key);
    applyRouteFields(document, body);
    return HttpReply::envelope(routeJson(server.resources().insert(rowForCaller(caller, routesCollection, document))), 201);
}

HttpReply updateRoute(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& uuid) {
    const Json body = request.jsonObjectBody();
    const ResourceRow row = findManaged(server, routesCollection, uuid, caller);
    // The stored scope is checked first, so a route outside the tenant's scope cannot be changed
    // by sending "TENANT" in the body. The check on the body then refuses a request to move the
    // route to another scope.
    requireTenantRoute(row.document);
    if (body.contains("scope")) requireTenantRoute(body);
    // Every field check runs before the update, so an error thrown halfway leaves the stored row
    // unchanged.
    Json document = row.document;
    applyRouteFields(document, body);
    return HttpReply::envelope(routeJson(server.resources().update(row, document)));
}

// DELETE only clears is_active. The row and its settings stay stored, and a later PATCH with
// is_active true turns the route on again.
HttpReply disableRoute(SandboxServer& server, const Caller& caller, const QString& uuid) {
    const ResourceRow row = findManaged(server, routesCollection, uuid, caller);
    requireTenantRoute(row.document);
    Json document = row.document;
    document["is_active"] = false;
    server.resources().update(row, document);
    return HttpReply::empty(204);
}

}  // namespace

void registerProviderRouteEndpoints(SandboxServer& server) {
    // The list handler keeps this pointer, so the server must outlive its registered routes.
    SandboxServer* s = &server;
    const QString base = QString::fromLatin1(kRoutes);
    const QString one = base + QStringLiteral("{uuid}/");
    // The list goes inside an object under "results", not as a bare array.
    addAdministrationRoute(server, QStringLiteral("GET"), base, [s](const SandboxRequest&, const Caller& c, const PathParams&) {
        Json results = Json::array();
        for (const ResourceRow& row : listManaged(*s, routesCollection, c, QStringLiteral("route_code")))
            results.push_back(routeJson(row));
        return HttpReply::envelope(Json{{"results", results}});
    });
    addAdministrationRoute(server, QStringLiteral("POST"), base, serverCall(server, createRoute));
    addAdministrationRoute(server, QStringLiteral("PATCH"), one, serverCall(server, updateRoute, "uuid"));
    addAdministrationRoute(server, QStringLiteral("DELETE"), one, serverCall(server, disableRoute, "uuid"));
}

}  // namespace nuvra::sandbox::notifications
